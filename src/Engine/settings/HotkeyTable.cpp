/*
 * Holds the live table as a function-local static and answers questions about single rows from it.
 */
#include "settings/HotkeyTable.h"

namespace HotkeyTable
{

namespace
{
bool isValidRow(int row)
{
    return row >= 0 && row < HotkeyTableInstance::rowCount;
}
}

HotkeyTableInstance& instance()
{
    static HotkeyTableInstance liveTable;
    return liveTable;
}

QKeySequence getFirstKey(int row)
{
    // keyAt checks the row itself, so no isValidRow test is needed here.
    return instance().keyAt(row, 0);
}

std::string getFirstKeyText(int row)
{
    return getFirstKey(row).toString(QKeySequence::NativeText).toUtf8().toStdString();
}

int getNameId(int row)
{
    return isValidRow(row) ? instance().nameIds[row] : -1;
}

bool isGroup(int row)
{
    return isValidRow(row) && instance().isGroup[row];
}

} // namespace HotkeyTable
