#pragma once
// What a scheme collection (SchemaManager) needs to know about its scheme type
// beyond the type itself, and the tag types of its template arguments.
//
// Each scheme type that has a collection specialises SchemeCollectionTraits
// once, beside the declaration of its global collection:
//
//   template <> struct SchemeCollectionTraits<ToolbarSchema> : SchemeCollectionKeepAll
//   {
//       static constexpr const char* tableElementName = "ToolbarSchemaTable";
//       static constexpr const char* schemeElementName = "ToolbarSchema";
//   };
//
// tableElementName is the collection's element (and its key inside a
// profile); schemeElementName is the element of one scheme. keepAfterLoad is
// the load filter: it is asked about every scheme after the scheme has read
// its element, and a scheme it refuses is dropped. takeOwnIdentity is called
// on a copy the user makes of a scheme before it is stored. Header only, no
// state.
#include <string>

// How the scheme editor lists a collection: under category headings or in one
// flat list. Only categorised collections answer SchemaManager::getCategory.
struct IsCategorized
{
    static constexpr bool categorized = true;
};

struct IsNotCategorized
{
    static constexpr bool categorized = false;
};

// What a copy the user makes of a scheme needs to become a scheme of its
// own: nothing, for schemes without an identity beyond their name.
struct SchemeCollectionPlainCopies
{
    template <typename T>
    static void takeOwnIdentity(T&)
    {
    }
};

// Base for traits whose collection keeps every scheme it reads.
struct SchemeCollectionKeepAll : SchemeCollectionPlainCopies
{
    template <typename T>
    static bool keepAfterLoad(const T&)
    {
        return true;
    }
};

// Base for traits whose collection keeps only the schemes whose isVisible is
// true after reading.
struct SchemeCollectionKeepVisible : SchemeCollectionPlainCopies
{
    template <typename T>
    static bool keepAfterLoad(const T& scheme)
    {
        return scheme.isVisible;
    }
};

// Deliberately left undefined: a collection of a scheme type without a
// specialisation does not compile.
template <typename T>
struct SchemeCollectionTraits;
