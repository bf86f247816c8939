/*
 * Answers lookups without any texts: std::string outputs stay untouched, QString results are one
 * shared null string, and translate() echoes its argument.
 */
#include "foundation/NullStringTable.h"

namespace
{
const QString& nullString()
{
    static const QString s_nullString;
    return s_nullString;
}
}

void NullStringTable::getStdString(StringID, std::string&)
{
}

void NullStringTable::formatStdString(StringID, std::string&, ...)
{
}

std::string NullStringTable::translate(const std::string& name)
{
    return name;
}

QString& NullStringTable::getText(StringID, QString& out)
{
    // Unlike getStdString(), this overwrites what the caller had in `out`.
    out = nullString();
    return out;
}

QString NullStringTable::getString(StringID)
{
    return nullString();
}

void NullStringTable::retranslate()
{
}
