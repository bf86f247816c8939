/*
 * Shows a colour gradient as a vertical bar with a level axis on its left and a handle for each
 * stop, and turns mouse and key input into changes of the model. Resizing computes the geometry
 * that painting and mouse handling share. positionMapping ties rows to stop positions from 1 at
 * the top to 0 at the bottom, while axisMapping ties the same rows to levels. Edits go to the
 * model first, then request a repaint and notify the listener.
 */
#include "customize/ColorGradientEditor.h"

#include "widgets/UserPrompter.h"

#include "display/CDPI.h"
#include "drawing/DeviceContextHelpers.h"
#include "input/CursorManager.h"
#include "settings/ColorTable.h"
#include "widgets/FontFaceAndSize.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace
{
// One decimal is kept: -12.34 becomes "-12.3".
QString levelText(double level)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", 1, level);
    return QString::fromLatin1(text);
}
} // namespace

ColorGradientEditor::ColorGradientEditor(QWidget* parent)
    : QWidget(parent), lookupTable(4096, 96), handleHalfHeight(CDPI::getInstance().scaleY(5)),
      axisPainter(&axisMapping, nullptr)
{
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change on hovering over a handle.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::ClickFocus);
    setFixedWidth(static_cast<int>(std::lround(CDPI::getInstance().scaleX(120.0))));
    axisPainter.updateFontAndColor();
    axisPainter.kind = AxisPainter::Decibel;
}

ColorGradientEditor::~ColorGradientEditor() = default;

void ColorGradientEditor::updateFontAndColor()
{
    axisPainter.updateFontAndColor();
    update();
}

// Worked example: with width 120 and an axis width of 40, right() is 119, the bar spans columns 41
// to 118, quarter is 78 / 4 = 19 and the handles span 60 to 99.
void ColorGradientEditor::updateLayout()
{
    bounds = QRect(0, 0, width(), height()); // right() = width - 1
    const int w = axisPainter.requiredWidth(false);
    barLeft = w + 1;
    barRight = bounds.right() - 1;
    const int quarter = (bounds.right() - w - 1) / 4;
    handleLeft = w + quarter + 1;
    handleRight = bounds.right() - quarter - 1;
    // The bar is inset so that the end handles fit. With height 200 and half height 5 it covers
    // rows 5 to 193; the handle at row 5 spans 0 to 11 and the one at row 193 spans 188 to 199.
    barTop = bounds.top() + handleHalfHeight;
    barBottom = bounds.bottom() - handleHalfHeight - 1;
    positionMapping.setRanges(1.0, 0.0, barTop, barBottom);
}

double ColorGradientEditor::positionAt(int y) const
{
    return positionMapping.toSource(y);
}

int ColorGradientEditor::rowOf(double position) const
{
    // The cast drops the fraction: 57.9 becomes row 57.
    return static_cast<int>(positionMapping.toTarget(position));
}

void ColorGradientEditor::resizeEvent(QResizeEvent*)
{
    updateLayout();
}

void ColorGradientEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(bounds, deviceContextColor(ColorTable::getColor(64)));
    // Both end rows count, so 5 to 193 gives 189. A widget too low for the bar gives zero or less
    // and shows only the background.
    const int count = barBottom - barTop + 1;
    if (count <= 0)
        return;
    // Set again at each paint from the current axisTop and axisRange, and before the handles are
    // drawn, because labelOf reads this mapping.
    axisMapping.setRanges(axisTop, axisTop - axisRange, barTop, barBottom);
    lookupTable.setSize(count, 0);
    model.fillColorLookupTable(lookupTable, ColorTable::getColor(7), 0.0f);
    ++tableFills;

    // Entry 0 is painted at barBottom and later entries go upward. The minimum keeps the loop
    // inside the table should it hold fewer entries than there are rows.
    const int rows = std::min(count, static_cast<int>(lookupTable.entries.size()));
    for (int i = 0; i < rows; ++i)
        painter.fillRect(QRect(QPoint(barLeft, barBottom - i), QPoint(barRight, barBottom - i)),
                         deviceContextColor(static_cast<int>(lookupTable.entries[static_cast<std::size_t>(i)])));

    painter.save();
    // axisMapping already puts the top level at the top row: the axis is
    // drawn with the mapping as it is (downward), not flipped.
    axisPainter.paintVertical(&painter, bounds.left(), barLeft - 2, barTop, barBottom, axisTop - axisRange, axisTop,
                              true, false);
    painter.restore();

    if (model.useGenerator)
        return;
    QFont labelFont = font();
    applyFontFaceAndSize(labelFont, 8);
    painter.setFont(labelFont);
    const int ascent = painter.fontMetrics().ascent();
    for (ColorGradientModel::Slider& slider : model.getSliders()) {
        const int y = rowOf(slider.pos);
        const QRect handle(QPoint(handleLeft, y - handleHalfHeight), QPoint(handleRight, y + handleHalfHeight + 1));
        const QBrush savedBrush = painter.brush();
        const QPen savedPen = painter.pen();
        painter.setBrush(deviceContextColor(slider.color));
        QPen pen;
        makeDeviceContextPen(pen, &slider == model.getSelectedSlider() ? 0x0000ff : 0xffffff, 1,
                             deviceContextPenDotted);
        painter.setPen(pen);
        painter.drawLine(barRight, y, barLeft - 2, y);
        // With a one-pixel pen drawRect covers one pixel more than the given width and height, so
        // both are reduced to keep the outline on the handle's own edges.
        painter.drawRect(QRect(handle.left(), handle.top(), handle.width() - 1, handle.height() - 1));
        painter.setBrush(savedBrush);
        painter.setPen(savedPen);

        // Stored in the model's own slider, hence the loop by reference. After a stop moves, its
        // rectangle stays the old one until the next paint.
        slider.handleLeft = handle.left();
        slider.handleTop = handle.top();
        slider.handleRight = handle.right();
        slider.handleBottom = handle.bottom();
        slider.handleCenter = y;

        // The exclusive or inverts all three channels: 0x102030 gives 0xefdfcf.
        painter.setPen(deviceContextColor(slider.color ^ 0xffffff));
        const Qt::BGMode savedMode = painter.backgroundMode();
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.drawText(QPoint(handleLeft + 3, y - handleHalfHeight + ascent), labelOf(slider.pos));
        painter.setBackgroundMode(savedMode);
        painter.setPen(savedPen);
    }
}

QString ColorGradientEditor::labelOf(double position) const
{
    // Position to row to level: position 1.0 maps to barTop and so to axisTop. toTarget is used
    // directly, without the whole-row cast of rowOf.
    return levelText(axisMapping.toSource(positionMapping.toTarget(position)));
}

void ColorGradientEditor::tellListener()
{
    if (listener)
        listener->gradientChanged();
}

// True only when the stop's colour changed. No stop, a cancelled prompt and the same colour again
// all give false, so callers do not notify the listener for nothing.
bool ColorGradientEditor::askStopColor(ColorGradientModel::Slider* slider)
{
    if (!slider)
        return false;
    UserPrompter& ask = prompter ? *prompter : UserPrompter::standard();
    const QColor chosen = ask.askColor(this, tr("Color"), deviceContextColor(slider->color));
    if (!chosen.isValid())
        return false;
    const int color = deviceContextColorRef(chosen);
    // Only the low 24 bits are compared: a stored 0x01102030 equals a chosen 0x102030 and is left
    // as it is.
    if ((slider->color & 0xffffff) == color)
        return false;
    slider->color = color;
    return true;
}

void ColorGradientEditor::setColorOfSelected()
{
    if (askStopColor(model.getSelectedSlider())) {
        tellListener();
        update();
    }
}

void ColorGradientEditor::deleteSelected()
{
    const std::size_t before = model.getSliders().size();
    model.deleteSelectedSlider();
    update();
    // End stops and an empty selection are refused: nothing to tell.
    if (model.getSliders().size() != before)
        tellListener();
}

void ColorGradientEditor::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::OtherFocusReason);
        model.setSelectedSlider(model.findSlider(at.x(), at.y()));
        model.beginSliderDrag();
        // Starting values for mouseMoveEvent: the drag position for the fine steps, and the
        // pressed row for the threshold.
        lastDragPosition = positionAt(at.y());
        pressY = at.y();
        dragging = false;
        leftButtonDown = true;
        update();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::OtherFocusReason);
        event->accept();
        ColorGradientModel::Slider* hit = model.findSlider(at.x(), at.y());
        if (!hit)
            return;
        model.setSelectedSlider(hit);
        update();
        // Deleting the old menu runs its destroyed handler at once, before `menu` takes the new
        // pointer, so the handler cannot clear the new one.
        delete menu;
        menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* setColor = menu->addAction(tr("Set Color"));
        QAction* remove = menu->addAction(tr("Delete"));
        // popup() returns at once and the action fires later, when `hit` may no longer be valid or
        // selected. The id is kept and looked up again instead.
        const int id = hit->id;
        const auto reselect = [this, id] {
            for (ColorGradientModel::Slider& slider : model.getSliders()) {
                if (slider.id == id)
                    model.setSelectedSlider(&slider);
            }
        };
        connect(setColor, &QAction::triggered, this, [this, reselect] {
            reselect();
            setColorOfSelected();
        });
        connect(remove, &QAction::triggered, this, [this, reselect] {
            reselect();
            deleteSelected();
        });
        connect(menu, &QObject::destroyed, this, [this] { menu = nullptr; });
        menu->popup(event->globalPos());
        return;
    }
    QWidget::mousePressEvent(event);
}

void ColorGradientEditor::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    CursorManager::setCursor(model.findSlider(at.x(), at.y()) ? CursorManager::PointingHand : CursorManager::None);
    ColorGradientModel::Slider* selected = model.getSelectedSlider();
    if (!selected)
        return;
    // A press at row 100 becomes a drag at row 104 or 96, so a click with slight movement does not
    // shift the stop.
    if (!dragging && std::abs(at.y() - pressY) < 4)
        return;
    dragging = true;
    const double pos = positionAt(at.y());
    const double delta = pos - lastDragPosition;
    // Updated on moves of either kind, so pressing Shift in mid-drag continues from the latest
    // pointer position without a jump.
    lastDragPosition = pos;
    double target = pos;
    const bool fine = ((event->buttons() & Qt::LeftButton) && (event->modifiers() & Qt::ShiftModifier))
                      || (event->buttons() & Qt::RightButton);
    if (fine)
        target = selected->pos + 0.1 * delta;
    else if (!leftButtonDown)
        return;
    model.moveSelectedSlider(target);
    update();
    // The listener hears of each step during the drag, not just of the final position.
    tellListener();
}

void ColorGradientEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The selection is kept, so the Delete key still acts on the stop just dragged.
        dragging = false;
        leftButtonDown = false;
    }
    QWidget::mouseReleaseEvent(event);
}

// Qt sends this in place of the second press, and the base class is not called, so mousePressEvent
// does not run and no plain drag starts from the second click.
void ColorGradientEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->pos();
    if (at.y() > barBottom)
        return;
    const std::size_t before = model.getSliders().size();
    ColorGradientModel::Slider* slider = model.findOrInsertSlider(at.x(), at.y(), positionAt(at.y()));
    // The stop count before and after tells an inserted stop from one that was found.
    const bool added = model.getSliders().size() != before;
    const bool recoloured = askStopColor(slider);
    // A new stop is shown whatever the colour answer, so it is stored too.
    if (added || recoloured)
        tellListener();
    update();
}

void ColorGradientEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        deleteSelected();
        return;
    }
    // The base class ignores the other keys, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(event);
}
