/*
 * Stores the table's entry counts and derives the value-to-index mapping from them.
 */
#include "settings/ColorLookupTable.h"

ColorLookupTable::ColorLookupTable(int entryCount, int reservedCount)
    : entryCount(entryCount)
    , reservedCount(reservedCount)
{
}

ColorLookupTable::~ColorLookupTable() = default;

void ColorLookupTable::setSize(int newEntryCount, int newReservedCount)
{
    entryCount = newEntryCount;
    reservedCount = newReservedCount;
}

void ColorLookupTable::setValueRange(double top, double range)
{
    // Reads the counts as they stand, so setSize has to come first.
    mapping.setRanges(top - range, top, double(reservedCount), double(entryCount));
}
