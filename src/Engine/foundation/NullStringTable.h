#pragma once
// A string table with no texts: lookups leave their output as it was or give
// an empty text, translate() gives its argument back. Like every table it
// becomes current while it exists. Useful where code needs a table but the
// texts do not matter (tests, tools).
#include "foundation/StringTable.h"

class NullStringTable : public StringTable
{
public:
    NullStringTable() = default;
    ~NullStringTable() = default;

    void getStdString(StringID id, std::string& out) override;
    void formatStdString(StringID id, std::string& out, ...) override;
    std::string translate(const std::string& name) override;
    // Assigns the empty text.
    QString& getText(StringID id, QString& out) override;
    QString getString(StringID id) override;
    // Nothing to refill.
    void retranslate() override;
};
