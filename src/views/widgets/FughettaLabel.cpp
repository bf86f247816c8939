/*
 * Sizes the label by the display factors and paints its text itself instead of leaving that to
 * QLabel.
 */
#include "widgets/FughettaLabel.h"

#include "display/CDPI.h"
#include "settings/FontTable.h"
#include "widgets/MusicFont.h"

#include <QFontMetrics>
#include <QPainter>

FughettaLabel::FughettaLabel(QWidget* parent)
    : QLabel(parent)
{
    const CDPI& dpi = CDPI::getInstance();
    setFixedSize(static_cast<int>(24 * dpi.getFactorX()), static_cast<int>(24 * dpi.getFactorY()));
}

QFont FughettaLabel::musicFont()
{
    QFont font(QString::fromLatin1(MusicFont::familyName));
    // A pixel size of 24 * 4/3 = 32 does not follow the display factors, unlike the widget's own
    // size.
    font.setPixelSize(static_cast<int>(24 * FontTable::pointsToPixels));
    return font;
}

void FughettaLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont font = musicFont();
    painter.setFont(font);
    painter.setPen(palette().color(foregroundRole()));
    // The measured width centres the text; the y passed to drawText is the baseline.
    const QRect bounds = QFontMetrics(font).boundingRect(text());
    painter.drawText((width() - bounds.width()) / 2, height() / 2, text());
}
