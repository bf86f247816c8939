#pragma once
// A named collection of schemes of one type: colour maps, font and colour
// schemes, hot-key schemes, toolbar layouts, vocal-range sets, tone-generator
// presets and stored settings profiles each live in one.
//
// The collection holds its schemes under unique names (byte-wise order),
// remembers the current one, keeps the names the scheme lists hide and those
// the user shows again, and the order of categories. It reads and writes
// itself as one XML element (the traits' tableElementName), which is also its
// key inside a Profile. The built-in schemes come from the defaults file; the
// user's file adds the user's schemes and the current name on top
// (loadingUserSettings set) and never holds a built-in scheme.
//
// T, the scheme type, is a LoadableFromXML that is default-constructible and
// copy-assignable, with public bool members readOnly ("readOnly") and
// isDefault ("isDefault", built in) and setDefaults() that restores its own
// built-in content. A categorised collection (C = IsCategorized) also needs
// T::getCategory() const -> std::string. N is the name policy, TranslateNames
// in every collection. SchemeCollectionTraits<T> names the elements and the
// load filter (see SchemeCollectionTraits.h).
//
// Protection: built-in schemes are never renamed, deleted or made writable;
// read-only schemes may be copied but neither renamed nor deleted; saving
// over a protected name stores a numbered copy instead. Refused operations
// answer false and change nothing.
//
// Editing pages and dialogs work on a copy (copy construction) and assign it
// back on confirmation. `current` points into `schemes`; it stays valid until
// that scheme is removed or the collection is read or assigned, which resolve
// it again. GUI thread only; no locking. Reading never fails on content; an
// exception from T's own reader passes to the caller.
#include "settings/LoadableFromXML.h"
#include "settings/SchemeCollectionTraits.h"
#include "settings/SettingsGlobals.h"
#include "settings/TranslateNames.h"
#include "xml/AdvXMLParser.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace SchemaManagerDetail
{
// The trailing run of '0'..'9' of a name and the text before it.
void splitTrailingNumber(const std::string& name, std::string& prefix, std::uint64_t& number);
// Writes one line to the log about a scheme element that was left out.
void logSkippedScheme(const std::string& tableElementName, const std::string& reason);
// Every attribute value of the element, in document order.
std::vector<std::string> attributeValues(const AdvXMLParser::Element& element);
// The first child element of that name, or the null element.
const AdvXMLParser::Element& firstChildElement(const AdvXMLParser::Element& parent, const std::string& name);
// Adds one attribute holding a text (written as it is, escaped by the writer).
void setTextAttribute(AdvXMLParser::Element& element, const std::string& name, const std::string& value);
// "Hidden" / "Unhidden": attributes "h0", "h1", ... holding the names in order.
void writeNameList(AdvXMLParser::Element& table, const char* childName, const std::set<std::string>& names);
} // namespace SchemaManagerDetail

template <typename T, typename C, typename N>
class SchemaManager : public LoadableFromXML
{
public:
    using SchemeType = T;
    using Traits = SchemeCollectionTraits<T>;
    using SchemeMap = std::map<std::string, T>;

    SchemaManager() = default;
    SchemaManager(const SchemaManager& other)
        : LoadableFromXML()
    {
        *this = other;
    }
    ~SchemaManager() override = default;

    // Copies the schemes and names; defaultCategory and writeAll keep their
    // own values, and the current scheme is found again among the copies.
    SchemaManager& operator=(const SchemaManager& other)
    {
        if (this == &other)
            return *this;
        schemes = other.schemes;
        displayNames = other.displayNames;
        hiddenNames = other.hiddenNames;
        unhiddenNames = other.unhiddenNames;
        categoryOrder = other.categoryOrder;
        currentName = other.currentName;
        defaultName = other.defaultName;
        current = nullptr;
        setCurrent(currentName);
        return *this;
    }

    static const char* tableElementName() { return Traits::tableElementName; }
    static const char* schemeElementName() { return Traits::schemeElementName; }

    // Makes the scheme of that name current. True when the current name or
    // scheme changed; a name that no scheme has changes nothing.
    bool setCurrent(const std::string& name)
    {
        auto found = schemes.find(name);
        if (found == schemes.end())
            return false;
        const bool changed = currentName != name || current != &found->second;
        currentName = name;
        current = &found->second;
        return changed;
    }

    // The scheme of that name, or null.
    T* find(const std::string& name)
    {
        auto found = schemes.find(name);
        return found == schemes.end() ? nullptr : &found->second;
    }
    const T* find(const std::string& name) const
    {
        auto found = schemes.find(name);
        return found == schemes.end() ? nullptr : &found->second;
    }

    // Shows (removes from the hidden names, adds to the un-hidden ones) or
    // hides a scheme or category name.
    void setVisible(const std::string& name, bool visible)
    {
        if (visible) {
            hiddenNames.erase(name);
            unhiddenNames.insert(name);
        } else {
            hiddenNames.insert(name);
            unhiddenNames.erase(name);
        }
    }

    // A name that no scheme has: the name itself when free, else the name
    // with its trailing decimal number (0 when it has none) counted up until
    // free: "Standard" -> "Standard1", "Mine 7" -> "Mine 8", "Take 09" ->
    // "Take 10".
    std::string makeUniqueName(const std::string& name) const
    {
        if (schemes.find(name) == schemes.end())
            return name;
        std::string prefix;
        std::uint64_t number = 0;
        SchemaManagerDetail::splitTrailingNumber(name, prefix, number);
        // The candidates are all different, so at most schemes.size() of them
        // can be taken.
        for (std::uint64_t step = 1;; ++step) {
            std::string candidate = prefix + std::to_string(number + step);
            if (schemes.find(candidate) == schemes.end())
                return candidate;
        }
    }

    // Stores a copy of the scheme as a writable user scheme under the name
    // and makes it current; the name used is written back. keepName false:
    // a taken name always gets a number; true: only a read-only or built-in
    // scheme of that name is kept, a writable user scheme is overwritten.
    // False (nothing changed) for an empty name.
    bool saveAs(std::string& name, const T& scheme, bool keepName)
    {
        if (name.empty())
            return false;
        const T* existing = find(name);
        if (!keepName || (existing && (existing->readOnly || existing->isDefault)))
            name = makeUniqueName(name);
        T& entry = schemes[name];
        if (&entry != &scheme)
            entry = scheme;
        entry.readOnly = false;
        entry.isDefault = false;
        currentName = name;
        current = &entry;
        return true;
    }

    // Stores a copy of a scheme from outside (a profile, an imported file)
    // with its flags and makes it current; the name used is written back. A
    // taken name gets a number when its scheme is read-only or when
    // replaceWritable is false. Answers setCurrent's result.
    bool addScheme(std::string& name, const T& scheme, bool replaceWritable)
    {
        const T* existing = find(name);
        if (existing && (existing->readOnly || !replaceWritable))
            name = makeUniqueName(name);
        T& entry = schemes[name];
        if (&entry != &scheme)
            entry = scheme;
        return setCurrent(name);
    }

    // Gives the current user scheme another name; a different name that is
    // taken gets a number. False for no current scheme or a protected one.
    bool rename(const std::string& newName)
    {
        if (!current || current->readOnly || current->isDefault)
            return false;
        const std::string oldName = currentName;
        std::string name = newName;
        const bool ok = saveAs(name, *current, name == oldName);
        if (ok && currentName != oldName)
            schemes.erase(oldName);
        return ok;
    }

    // Deletes the current user scheme; the one before it in name order (or
    // after it, for the first) becomes current. False for a protected scheme,
    // no current scheme, or the last scheme unless allowLast.
    bool removeCurrent(bool allowLast)
    {
        auto found = schemes.find(currentName);
        if (found == schemes.end() || found->second.readOnly || found->second.isDefault)
            return false;
        if (schemes.size() < 2 && !allowLast)
            return false;
        auto next = schemes.end();
        if (found != schemes.begin())
            next = std::prev(found);
        else if (std::next(found) != schemes.end())
            next = std::next(found);
        const std::string nextName = next == schemes.end() ? std::string() : next->first;
        const bool hasNext = next != schemes.end();
        current = nullptr;
        schemes.erase(found);
        if (hasNext) {
            setCurrent(nextName);
        } else {
            currentName.clear();
        }
        return true;
    }

    // Writes an edited scheme back into the current one. A read-only current
    // scheme is kept: the edit becomes a new numbered user scheme that is
    // current, and the answer is true. False otherwise (also when there is
    // no current scheme, which the callers rule out).
    bool commitCurrent(const T& scheme)
    {
        if (!current)
            return false;
        if (!current->readOnly) {
            if (current != &scheme)
                *current = scheme;
            current->readOnly = false;
            current->isDefault = false;
            return false;
        }
        std::string name = makeUniqueName(currentName);
        saveAs(name, scheme, false);
        return true;
    }

    // Categorised collections: the scheme's category as the scheme reports
    // it, or defaultCategory when that is empty.
    std::string getCategory(const T& scheme) const
    {
        static_assert(C::categorized, "only categorised collections have categories");
        std::string category = scheme.getCategory();
        return category.empty() ? defaultCategory : category;
    }

    // The text to show for a scheme name: its display name when one was
    // read, else the name itself.
    std::string getDisplayName(const std::string& name) const
    {
        auto found = displayNames.find(name);
        return found == displayNames.end() ? name : found->second;
    }

    std::string getRootElementName() const override { return Traits::tableElementName; }

    // Reads the table element. Outside the user's file everything but the
    // un-hidden names is replaced; the user's file is merged into what the
    // defaults gave, without built-in schemes.
    void readFromXML(const AdvXMLParser::Element& table) override
    {
        using namespace SchemaManagerDetail;
        if (!loadingUserSettings) {
            current = nullptr;
            schemes.clear();
            displayNames.clear();
            hiddenNames.clear();
            categoryOrder.clear();
        }
        for (const std::string& value : attributeValues(firstChildElement(table, "Hidden")))
            hiddenNames.insert(N::translate(value));
        for (const std::string& value : attributeValues(firstChildElement(table, "Unhidden")))
            unhiddenNames.insert(N::translate(value));
        for (const std::string& name : unhiddenNames)
            hiddenNames.erase(name);
        for (const std::string& value : attributeValues(firstChildElement(table, "CategoryOrder")))
            categoryOrder.push_back(N::translate(value));

        const std::string schemeElement = Traits::schemeElementName;
        for (const AdvXMLParser::XMLNode* node : table.children) {
            if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != schemeElement)
                continue;
            const auto* element = static_cast<const AdvXMLParser::Element*>(node);
            const AdvXMLParser::Attribute* nameAttribute = element->getAttribute("name");
            if (AdvXMLParser::isNull(nameAttribute)) {
                // Storing it under some other scheme's name would overwrite
                // that scheme with unrelated content.
                logSkippedScheme(Traits::tableElementName, "it has no \"name\"");
                continue;
            }
            const std::string name = nameAttribute->getValue();
            if (loadingUserSettings) {
                if (currentFileVersion < 2) {
                    if (schemes.find(name) != schemes.end())
                        continue;
                } else if (element->getAttribute("isDefault")->getValue() == "true") {
                    continue;
                }
            }
            const std::string displayName = loadingUserSettings ? name : N::translate(name);
            T scheme;
            scheme.readFromXML(*element);
            if (!Traits::keepAfterLoad(scheme))
                continue;
            schemes[name] = scheme;
            displayNames[name] = displayName;
        }

        const std::string currentValue = table.getAttribute("current")->getValue();
        if (hiddenNames.find(currentValue) == hiddenNames.end())
            setCurrent(currentValue);

        if (!loadingUserSettings && schemes.empty() && !defaultName.empty()) {
            T& standard = schemes[defaultName];
            standard.setDefaults();
            standard.readOnly = true;
        }
        // The schemes were replaced: the pointer must name one of the new ones.
        if (!current)
            setCurrent(currentName);
        if (currentName.empty() && !schemes.empty())
            setCurrent(schemes.begin()->first);
    }

    // Writes the user schemes (all schemes with writeAll) in name order, the
    // current name and the hidden and un-hidden names. The category order
    // comes from the defaults alone and is not written.
    void writeToXML(AdvXMLParser::Element& table) const override
    {
        using namespace SchemaManagerDetail;
        for (const auto& entry : schemes) {
            if (entry.second.isDefault && !writeAll)
                continue;
            AdvXMLParser::Element& element = *table.addElement(Traits::schemeElementName);
            setTextAttribute(element, "name", entry.first);
            entry.second.writeToXML(element);
        }
        setTextAttribute(table, "current", currentName);
        writeNameList(table, "Hidden", hiddenNames);
        writeNameList(table, "Unhidden", unhiddenNames);
    }

    SchemeMap schemes;
    std::map<std::string, std::string> displayNames;
    std::set<std::string> hiddenNames;
    std::set<std::string> unhiddenNames;
    std::vector<std::string> categoryOrder;
    T* current = nullptr; // not owning: an element of schemes
    std::string currentName;
    std::string defaultName;
    std::string defaultCategory;
    bool writeAll = false;
};
