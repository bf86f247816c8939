#pragma once
// Taking a profile file ("*.svpr", also "*.sv") into a collection of stored
// profiles, without any user interface: the profile manager's Import and the
// main view's opening of a profile file both go through it and show the
// outcome themselves.
//
// The whole file is loaded into a Profile before anything is stored, so a
// failed import leaves the collection exactly as it was. The entry is built
// from the file's header, marked read-only, and stored under the header's
// name (or the fallback name when the header has none), a taken name getting
// a number. A file whose tag equals the tag of an entry already in the
// collection is that entry: it is made current and nothing is added. An empty
// tag matches nothing: the import gets a fresh tag, so two untagged files
// are two profiles.
//
// Outside files never choose folders, files or program paths: attributes
// whose name ends in "Folder", "Path", "Dir", "Directory" or "File" (other
// than the truth values "true" and "false"; StoredProfileSequences has the
// rule) are removed from the imported document, and applying the profile
// puts the live values in their place (StoredProfileSequences::
// keepLiveFolderPaths), so the user's folders stay as they are.
//
// Files above maxProfileFileBytes are refused. Errors are logged at level
// Error ("Error loading file: <path>: <reason>") and answered as Failed;
// nothing throws. GUI thread only.
#include "foundation/UserReason.h"
#include "settings/SettingsSchemaSchemes.h"

#include <string>

namespace AdvXMLParser
{
class Element;
}

struct ProfileImportOutcome
{
    enum Status
    {
        Added,          // a new entry, current
        AlreadyPresent, // an entry with the same tag was made current
        EmptyFile,      // the file holds nothing
        Failed          // unreadable, malformed, too large or refused
    };
    Status status = Failed;
    std::string name;  // the entry's name in the collection (Added, AlreadyPresent)
    // Failed: the reason, for the user (shown()) and the log (english()).
    UserReason reason;
};

constexpr long long maxProfileFileBytes = 32LL * 1024 * 1024;

ProfileImportOutcome importProfileIntoCollection(const std::string& path, SettingsSchemaManager& collection,
                                                 const std::string& fallbackName);

// Removes the folder and program path attributes (see above) from the element
// and everything below it; answers how many were removed.
int removeFolderPathAttributes(AdvXMLParser::Element& element);
