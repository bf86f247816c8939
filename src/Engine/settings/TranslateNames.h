#pragma once
// The name policy of every scheme collection (third argument of
// SchemaManager): names, hidden names and categories read from any file but
// the user's own settings file are shown in the interface language.
//
// translate() answers the string table's user-content translation of the
// name, or the name itself while loadingUserSettings is set or when no string
// table exists. GUI thread only, like every settings load.
#include <string>

struct TranslateNames
{
    static std::string translate(const std::string& name);
};
