#include "settings/SchemaManagerProxy.h"

namespace ProfileProxies
{
namespace SchemaManagerProxyDetail
{

std::string importedSchemeName()
{
    std::string name;
    if (StringTable* table = StringTable::getInstance())
        table->getStdString(static_cast<StringTable::StringID>(65), name);
    // An empty name would be refused by every later rename or save.
    if (name.empty())
        name = "Imported Profile";
    return name;
}

} // namespace SchemaManagerProxyDetail
} // namespace ProfileProxies
