#pragma once
// A horizontal slider that shows its value in a floating tool-tip label
// above the handle while the user drags it. The owner answers updateLabel
// (on handle press and every value change) with setLabelText. A context
// menu event is always handled by the slider itself (plain sliders show
// none), whatever the context-menu policy. Volume fractions map the value
// range onto 0 … 1 for the engine's volumes.
//
// GUI thread only; the label is a top-level window owned by the slider.
#include "widgets/ToolTipLabel.h"

#include <QSlider>

class SVSlider : public QSlider
{
    Q_OBJECT
public:
    explicit SVSlider(QWidget* parent = nullptr);
    ~SVSlider() override;

    void setLabelText(const QString& text);
    void setLabelEnabled(bool enabled);
    bool isLabelEnabled() const { return labelEnabled; }
    ToolTipLabel& valueLabel() { return label; }

    // (value - minimum) / (maximum - minimum).
    float volume() const;
    // value = lrint((maximum - minimum) * x + minimum + 1e-11).
    void setVolume(float x);

    // The style's handle rectangle at the current value.
    QRect handleRect() const;

signals:
    void updateLabel();

public slots:
    void slotSliderPressed();
    void slotSliderMoved(int value);
    void slotSliderReleased();
    void slotUpdatePosition();
    void slotValueChanged(int value);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool labelEnabled = true;
    ToolTipLabel label;
};
