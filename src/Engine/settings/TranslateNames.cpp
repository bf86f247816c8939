#include "settings/TranslateNames.h"

#include "foundation/StringTable.h"
#include "settings/SettingsGlobals.h"

std::string TranslateNames::translate(const std::string& name)
{
    // The user's own file holds the names as the user typed them.
    if (loadingUserSettings)
        return name;
    StringTable* table = StringTable::getInstance();
    return table ? table->translate(name) : name;
}
