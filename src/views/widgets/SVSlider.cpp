/*
 * Turns the slider's press, move, release and change signals into the life of a floating value
 * label. A press asks the owner for text through updateLabel, then shows the label and queues its
 * placement over the handle; moves place it again and release closes it. While the label is
 * disabled, new text is dropped and nothing is shown or placed.
 */
#include "widgets/SVSlider.h"

#include <QContextMenuEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <cmath>

SVSlider::SVSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QSlider::sliderPressed, this, &SVSlider::slotSliderPressed);
    connect(this, &QSlider::sliderMoved, this, &SVSlider::slotSliderMoved);
    connect(this, &QSlider::sliderReleased, this, &SVSlider::slotSliderReleased);
    connect(this, &QSlider::valueChanged, this, &SVSlider::slotValueChanged);
    // Showing the tool-tip window once, invisibly, makes the first real
    // showing appear at once and in place.
    label.setWindowOpacity(0.0);
    label.show();
    label.hide();
    label.setWindowOpacity(1.0);
}

SVSlider::~SVSlider() = default;

void SVSlider::setLabelText(const QString& text)
{
    if (labelEnabled)
        label.setTipText(text);
}

void SVSlider::setLabelEnabled(bool enabled)
{
    labelEnabled = enabled;
    if (!enabled && label.isVisible())
        label.close();
}

float SVSlider::volume() const
{
    const int span = maximum() - minimum();
    if (span == 0)
        return 0.0f;
    return static_cast<float>(value() - minimum()) / static_cast<float>(span);
}

void SVSlider::setVolume(float x)
{
    // The small addend sends ties upward, since lrint by default rounds them to even: with range 0
    // to 5 and x = 0.5, 2.5 would give 2 but gives 3.
    setValue(static_cast<int>(std::lrint((maximum() - minimum()) * static_cast<double>(x) + minimum() + 1e-11)));
}

QRect SVSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void SVSlider::slotUpdatePosition()
{
    if (!labelEnabled)
        return;
    const QRect handle = handleRect();
    const int centreX = (handle.left() + handle.right()) / 2;
    const QPoint point(centreX - label.width() / 2, -height());
    label.placeAt(mapToGlobal(point));
}

void SVSlider::slotSliderMoved(int)
{
    slotUpdatePosition();
}

void SVSlider::slotSliderPressed()
{
    emit updateLabel();
    if (!labelEnabled)
        return;
    label.show();
    // Queued, so the label's width is read only after show() has returned.
    QTimer::singleShot(0, this, &SVSlider::slotUpdatePosition);
}

void SVSlider::slotSliderReleased()
{
    label.close();
}

void SVSlider::slotValueChanged(int)
{
    if (labelEnabled)
        emit updateLabel();
}

bool SVSlider::event(QEvent* event)
{
    // Caught ahead of QSlider::event, where the context-menu policy would apply; the virtual call
    // still reaches a subclass's menu.
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QSlider::event(event);
}

void SVSlider::contextMenuEvent(QContextMenuEvent* event)
{
    // Left unaccepted, the event would travel on to the parent widget.
    event->accept();
}
