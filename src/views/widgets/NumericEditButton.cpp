/*
 * Turns one press, drag and release on the button into values picked on a popup slider. The event
 * filter opens the popup, passes moves and the release on to the slider and then hides it; the
 * slider's valueChanged comes back through slotValueChangedFromSlider(), which converts the
 * position to steps and emits it. The flags tracking and waitForMove hold back changes caused by
 * the opening itself. setLogarithmic() must come before setRange(), which picks the scale from
 * that flag.
 */
#include "widgets/NumericEditButton.h"

#include "widgets/DropDownButtonLook.h"
#include "widgets/NumericEditMapping.h"
#include "widgets/NumericEditSlider.h"
#include "widgets/NumericEditSpinBox.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionToolButton>

NumericEditButton::NumericEditButton(QWidget* parent)
    : QToolButton(parent)
{
    DropDownButtonLook::setUp(this);
    mapping.setScaleMode(1, false);

    slider = new NumericEditSlider(this);
    slider->setOrientation(Qt::Horizontal);
    slider->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    slider->setStyleSheet(QStringLiteral("background-color: palette(window); border-style: solid; border-width: 1px;"
                                         "border-color: palette(dark);border-radius: 3px;"));
    connect(slider, &QSlider::valueChanged, this, &NumericEditButton::slotValueChangedFromSlider);
}

NumericEditButton::~NumericEditButton() = default;

void NumericEditButton::setLogarithmic(bool logarithmic)
{
    logarithmicFlag = logarithmic;
}

void NumericEditButton::setRange(double minimumSteps, double maximumSteps)
{
    // On the log scale the slider runs from 1 to 100 and the converter holds the real range; on
    // the linear one a position is the step count itself, with fractional limits truncated.
    if (logarithmicFlag) {
        mapping.setRange(false, minimumSteps, maximumSteps);
        mapping.setPixelSize(100);
        slider->setRange(1, 100);
    } else {
        slider->setRange(static_cast<int>(minimumSteps), static_cast<int>(maximumSteps));
    }
}

int NumericEditButton::positionOfValue(double steps) const
{
    return logarithmicFlag ? NumericEditMapping::logarithmicPosition(mapping, steps)
                           : NumericEditMapping::linearPosition(steps);
}

double NumericEditButton::valueOfPosition(int p) const
{
    return logarithmicFlag ? NumericEditMapping::logarithmicValue(mapping, p) : static_cast<double>(p);
}

void NumericEditButton::setValue(double steps)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(positionOfValue(steps));
    // Read back because the slider clamps: 150 on a range up to 100 is remembered as 100.
    position = slider->value();
}

bool NumericEditButton::isSliderVisible() const
{
    return slider->isVisible();
}

int NumericEditButton::currentPointerX() const
{
    return QCursor::pos().x();
}

void NumericEditButton::slotValueChangedFromSlider(int p)
{
    if (!slider->isVisible() || !tracking)
        return;
    // Changes are dropped while the pointer is still at the x of the press. The first sideways
    // move clears the flag, so a later return to that x emits as usual.
    if (waitForMove && currentPointerX() == recordedPointerX)
        return;
    tracking = true;
    waitForMove = false;
    position = p;
    emit valueChanged(valueOfPosition(p));
}

void NumericEditButton::openPopup()
{
    if (spinBox) {
        const QSignalBlocker blocker(spinBox);
        setValue(spinBox->value() / spinBox->singleStep());
    } else {
        const QSignalBlocker blocker(slider);
        slider->setValue(position);
    }

    const QPoint pointer = QCursor::pos();
    // Read after the value is set, because the value decides where the handle sits. With a handle
    // from x 40 to 50, hx is 45, and a pointer at 300 puts the popup at 255, so the handle lands
    // under the pointer.
    const QRect handle = slider->handleRect();
    const int hx = (handle.left() + handle.right()) / 2;
    const int hy = (handle.top() + handle.bottom()) / 2;

    slider->move(pointer.x() - hx, mapToGlobal(QPoint(0, 0)).y() + height());
    slider->show();
    slider->raise();
    setDown(true);

    tracking = false;
    waitForMove = false;
    // The button received the real press, so the slider gets one of its own on the handle to start
    // the drag. It is sent synchronously while tracking is false, so a value change it triggers is
    // not emitted.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(hx, hy), QPointF(hx, hy), QPointF(slider->mapToGlobal(QPoint(hx, hy))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &press);

    recordedPointerX = currentPointerX();
    tracking = true;
    waitForMove = true;
}

void NumericEditButton::forwardToSlider(QEvent::Type type, const QPoint& globalPosition)
{
    const QPointF local = slider->mapFromGlobal(globalPosition);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton)
                                                                        : Qt::MouseButtons(Qt::LeftButton);
    // postEvent() takes ownership, so this event must be on the heap, unlike the press in
    // openPopup().
    QApplication::postEvent(slider, new QMouseEvent(type, local, local, QPointF(globalPosition), Qt::LeftButton,
                                                    buttons, Qt::NoModifier));
}

bool NumericEditButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || !isEnabled())
        return QToolButton::eventFilter(watched, event);

    bool inside = hover;
    if (DropDownButtonLook::hoverPosition(this, event, inside)) {
        if (inside != hover) {
            hover = inside;
            update();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        openPopup();
        return true;
    case QEvent::MouseMove:
        forwardToSlider(QEvent::MouseMove, static_cast<QMouseEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease:
        forwardToSlider(QEvent::MouseButtonRelease, static_cast<QMouseEvent*>(event)->globalPos());
        // The posted release is delivered only after this hide, so a value change it causes fails
        // the visibility check in slotValueChangedFromSlider().
        slider->hide();
        setDown(false);
        setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void NumericEditButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    DropDownButtonLook::paint(this, option);
}
