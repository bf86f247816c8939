/*
 * Rewrites the label's text in place; a size of 12, for example, appears as "16".
 */
#include "widgets/FontSizePlaceholder.h"

#include "settings/FontTable.h"

#include <QLabel>

void replaceFontSizePlaceholder(QLabel* label, int size)
{
    QString text = label->text();
    text.replace(QStringLiteral("FONT_SIZE"), QString::number(size * FontTable::pointsToPixels, 'g', 6));
    label->setText(text);
}
