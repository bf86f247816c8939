#include "settings/StoredProfileNaming.h"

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
        if (existing != &profile)
            *existing = profile;
        existing->readOnly = false;
        existing->isDefault = false;
        profiles.setCurrent(name);
        result.kind = StoredProfileNaming::Overwritten;
    } else {
        const bool protectedName = existing != nullptr;
        profiles.saveAs(name, profile, false);
        result.kind = protectedName ? StoredProfileNaming::StoredAsCopy : StoredProfileNaming::Added;
    }
    result.name = name;
    return result;
}
