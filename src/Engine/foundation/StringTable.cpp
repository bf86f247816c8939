#include "foundation/StringTable.h"

#include <atomic>

namespace
{
// Atomic so that a log line written on another thread while the application
// object is being torn down reads either the table or null, never a torn value.
std::atomic<StringTable*> currentTable{nullptr};
}

StringTable* StringTable::getInstance()
{
    return currentTable.load(std::memory_order_acquire);
}

QString StringTable::currentString(int id)
{
    StringTable* table = getInstance();
    return table ? table->getString(static_cast<StringID>(id)) : QString();
}

std::string StringTable::translateUserContent(const std::string& text)
{
    StringTable* table = getInstance();
    return table && !text.empty() ? table->translate(text) : text;
}

StringTable::StringTable()
{
    currentTable.store(this, std::memory_order_release);
}

StringTable::~StringTable()
{
    currentTable.store(nullptr, std::memory_order_release);
}
