/*
 * Derives a plot rectangle from the widget size and the axis font, and offers mappings from
 * amplitude and harmonic number to coordinates. The rectangle is laid out in the constructor and
 * again on each resize, so amplitudeToY follows the current size. Painting does not use it: the
 * harmonic axis is computed from the widget's width and height directly.
 */
#include "widgets/HarmonicAmplitudeEditor.h"

#include "display/CDPI.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace
{
constexpr unsigned int scaleFontEntry = 1; // "Scales"
constexpr unsigned int scaleTextColour = 66; // "ScaleFont"
constexpr unsigned int scaleTickColour = 67; // "ScaleTicks"
} // namespace

HarmonicAmplitudeEditor::HarmonicAmplitudeEditor(QWidget* parent)
    : QWidget(parent)
    , margin(CDPI::getInstance().scaleY(5))
{
    setMouseTracking(true);
    layoutPlot();
}

QFont HarmonicAmplitudeEditor::axisFont() const
{
    return FontTable::getFont(scaleFontEntry).toQFont();
}

int HarmonicAmplitudeEditor::axisWidth() const
{
    // The amplitude labels "0" … "1" at the left of the plot.
    return QFontMetrics(axisFont()).horizontalAdvance(QStringLiteral("1.0"));
}

// Both corners are inclusive. With a 300 x 200 widget, a margin of 5 and an axis width of 20, the
// plot runs from (21, 5) to (298, 193).
void HarmonicAmplitudeEditor::layoutPlot()
{
    plot = QRect(QPoint(axisWidth() + 1, margin), QPoint(width() - 2, height() - 2 - margin));
}

// Linear between the plot's edges: with top 5 and bottom 193, 0.5 gives 99. Values outside 0 to 1
// are not clamped.
double HarmonicAmplitudeEditor::amplitudeToY(double amplitude) const
{
    return plot.bottom() + (plot.top() - plot.bottom()) * amplitude;
}

// The result lacks the 10 pixels by which the painted axis is inset. At a width of 350 the step is
// 330 / 11 = 30, so harmonic 3 gives 60 while its tick stands at 70.
double HarmonicAmplitudeEditor::harmonicToX(double harmonic) const
{
    return (harmonic - 1.0) * (width() - 20) / (harmonicCount - 1);
}

void HarmonicAmplitudeEditor::resizeEvent(QResizeEvent*)
{
    layoutPlot();
}

void HarmonicAmplitudeEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::gray);
    // A horizontal axis for harmonics 1 … 12 from x = 10 to width - 10.
    const QFont font = axisFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    const int left = 10;
    const int right = width() - 10;
    const int axisY = height() - metrics.height() - 2;
    painter.setPen(ColorTable::getQColor(scaleTickColour));
    painter.drawLine(left, axisY, right, axisY);
    for (int n = 1; n <= harmonicCount; ++n) {
        // lrint normally rounds halves to the even neighbour; the tiny addend makes an exact half
        // go up instead.
        const int x = left + static_cast<int>(std::lrint((n - 1) * (right - left) / double(harmonicCount - 1) + 1e-11));
        painter.setPen(ColorTable::getQColor(scaleTickColour));
        painter.drawLine(x, axisY - 3, x, axisY + 3);
        const QString label = QString::number(n);
        painter.setPen(ColorTable::getQColor(scaleTextColour));
        painter.drawText(x - metrics.horizontalAdvance(label) / 2, axisY + 4 + metrics.ascent(), label);
    }
}

void HarmonicAmplitudeEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    // popup returns at once, so the handler does not wait for a choice.
    if (contextMenu)
        contextMenu->popup(event->globalPos());
    event->accept();
}

void HarmonicAmplitudeEditor::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void HarmonicAmplitudeEditor::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void HarmonicAmplitudeEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// Accepting the event keeps keys such as Escape from travelling on to the parent dialog.
void HarmonicAmplitudeEditor::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
