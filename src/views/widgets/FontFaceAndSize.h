#pragma once
// The small fixed fonts of editor widgets (handle labels and the like):
// face "Arial", normal weight, at a font-table size, which is in 1/72-inch
// units of a 96-dpi display, so the point size is size * 4/3. GUI thread
// only; nothing fails.
#include <QFont>

void applyFontFaceAndSize(QFont& font, int size);
