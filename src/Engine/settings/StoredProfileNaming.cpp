#include "settings/StoredProfileNaming.h"

#include "foundation/FileUtils.h"

#include <QString>

std::string trimmedProfileName(const std::string& name)
{
    return QString::fromUtf8(name.data(), static_cast<int>(name.size())).trimmed().toUtf8().toStdString();
}

StoredProfileNaming storeProfileUnderName(SettingsSchemaManager& profiles, const std::string& typedName,
                                          const SettingsSchema& profile)
{
    StoredProfileNaming result;
    result.requestedName = trimmedProfileName(typedName);
    if (result.requestedName.empty())
        return result;
    std::string name = result.requestedName;
    SettingsSchema* existing = profiles.find(name);
    if (existing && !existing->readOnly && !existing->isDefault) {
        // Another profile's content under this name is no longer the
        // profile an earlier export of either of them was.
        const bool sameProfile = !existing->tag.empty() && existing->tag == profile.tag;
        if (existing != &profile)
            *existing = profile;
        if (!sameProfile)
            existing->tag = createUniqueId();
        existing->readOnly = false;
        existing->isDefault = false;
        profiles.setCurrent(name);
        result.kind = StoredProfileNaming::Overwritten;
    } else {
        const bool protectedName = existing != nullptr;
        profiles.saveAs(name, profile, false);
        // A new entry is a profile of its own, never the one it was prepared
        // from (import would take either for the other).
        profiles.current->tag = createUniqueId();
        result.kind = protectedName ? StoredProfileNaming::StoredAsCopy : StoredProfileNaming::Added;
    }
    result.name = name;
    return result;
}
