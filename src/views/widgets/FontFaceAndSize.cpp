/*
 * Sets face, weight and size in place: size 9 gives 12 points, while zero or less keeps the font's
 * size.
 */
#include "widgets/FontFaceAndSize.h"

void applyFontFaceAndSize(QFont& font, int size)
{
    font.setFamily(QStringLiteral("Arial"));
    font.setBold(false);
    font.setWeight(QFont::Normal);
    if (size > 0)
        font.setPointSizeF(size * 4.0 / 3.0);
}
