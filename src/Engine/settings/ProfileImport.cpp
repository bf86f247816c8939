/*
 * Turns a profile file into an entry of the collection. The path passes cheap checks on the file's
 * kind and size, is parsed into a local Profile, and has its folder attributes stripped from the
 * tree. The tag then decides between selecting an existing entry and adding a new one. Exceptions
 * from loading or storing end in the same logged Failed outcome as a refused file.
 */
#include "settings/ProfileImport.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "settings/StoredProfileSequences.h"
#include "xml/AdvXMLParser.h"

#include <QFileInfo>

#include <exception>

namespace
{
bool isFolderPathAttribute(const AdvXMLParser::Attribute& attribute)
{
    if (!StoredProfileSequences::namesFileSystemPlace(attribute.getName()))
        return false;
    // Switches such as "useRecordingFolder" choose nothing by themselves.
    const std::string value = attribute.getValue();
    // The comparison is exact: "useRecordingFolder" set to "true" survives, while the same
    // attribute set to "1" counts as a path and is removed.
    return value != "true" && value != "false";
}

ProfileImportOutcome failed(const std::string& path, const UserReason& reason)
{
    ProfileImportOutcome outcome;
    outcome.status = ProfileImportOutcome::Failed;
    outcome.reason = reason;
    Logger::logErrorf("Error loading file: %s: %s", path.c_str(), reason.english().c_str());
    return outcome;
}
} // namespace

int removeFolderPathAttributes(AdvXMLParser::Element& element)
{
    int removed = 0;
    for (auto it = element.attributes.begin(); it != element.attributes.end();) {
        if (isFolderPathAttribute(**it)) {
            // The vector holds plain pointers, so erase alone would not free the attribute; erase
            // also returns the next position, which is why only the other branch advances.
            delete *it;
            it = element.attributes.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    for (AdvXMLParser::XMLNode* child : element.children) {
        if (child->isType(AdvXMLParser::ELEMENT_NODE))
            removed += removeFolderPathAttributes(static_cast<AdvXMLParser::Element&>(*child));
    }
    return removed;
}

ProfileImportOutcome importProfileIntoCollection(const std::string& path, SettingsSchemaManager& collection,
                                                 const std::string& fallbackName)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || !info.isFile())
        return failed(path, UserReason("ProfileImport", QT_TRANSLATE_NOOP("ProfileImport", "the file does not exist")));
    // A file of exactly 33554432 bytes still passes.
    if (info.size() > maxProfileFileBytes)
        return failed(path, UserReason("ProfileImport",
                                       QT_TRANSLATE_NOOP("ProfileImport", "the file is too large for a profile")));
    // Answered before parsing, because Profile treats an empty text as a parse error and the
    // outcome would be Failed instead of EmptyFile.
    if (info.size() == 0) {
        ProfileImportOutcome outcome;
        outcome.status = ProfileImportOutcome::EmptyFile;
        return outcome;
    }

    try {
        Profile loaded;
        loaded.loadFromFile(path.c_str());
        if (!loaded.getDocument() || !loaded.getDocument()->getRoot()) {
            ProfileImportOutcome outcome;
            outcome.status = ProfileImportOutcome::EmptyFile;
            return outcome;
        }
        // Must come before the entry is built from the profile, so that the entry starts from the
        // stripped document.
        removeFolderPathAttributes(*loaded.getDocument()->getRoot());

        SettingsSchema entry(loaded);
        entry.readOnly = true;
        entry.isDefault = false;
        entry.isVisible = true;
        std::string name = loaded.name.empty() ? fallbackName : loaded.name;

        ProfileImportOutcome outcome;
        if (!entry.tag.empty()) {
            for (const auto& existing : collection.schemes) {
                if (existing.second.tag == entry.tag) {
                    collection.setCurrent(existing.first);
                    outcome.status = ProfileImportOutcome::AlreadyPresent;
                    outcome.name = existing.first;
                    return outcome;
                }
            }
        } else {
            entry.tag = createUniqueId();
        }
        collection.addScheme(name, entry, false);
        outcome.status = ProfileImportOutcome::Added;
        outcome.name = name;
        return outcome;
    } catch (const NMException& error) {
        // An NMException brings a UserReason of its own, while other exceptions offer only their
        // what() text.
        return failed(path, error.getReason());
    } catch (const std::exception& error) {
        return failed(path, UserReason(std::string(error.what())));
    }
}
