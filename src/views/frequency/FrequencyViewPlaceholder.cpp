/*
 * Passes the cell's rectangle on as the child's geometry and supplies its fill colour.
 */
#include "frequency/FrequencyViewPlaceholder.h"

#include "settings/ColorTable.h"

FrequencyViewPlaceholder::FrequencyViewPlaceholder(bool spectrum, bool secondary, MultiOpenGLWindow* parent, int id)
    : OpenGLChildWindow(parent, id), spectrum(spectrum), secondary(secondary)
{
}

void FrequencyViewPlaceholder::placeView(const QRect& rect)
{
    setGeometry(rect);
}

bool FrequencyViewPlaceholder::backgroundColor(int* colour) const
{
    // The colour is optional; the mask keeps the low 24 bits.
    if (colour)
        *colour = ColorTable::getColor(ColorTable::EmptyBackground) & 0xFFFFFF;
    return true;
}
