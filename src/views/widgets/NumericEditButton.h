#pragma once
// The narrow drop-down button of a numeric edit field. Pressing it pops up
// a horizontal slider under the pointer; dragging without releasing moves
// the slider, and every position reached after the first sideways movement
// is emitted as a value (valueChanged, in steps = spin value / single step),
// linearly or on a log2 scale rounded to two significant digits. Releasing
// closes the popup.
//
// GUI thread only. Owns the popup slider and its value converter; the link
// to its NumericEditSpinBox is a plain pointer set by the spin box's setup
// and never cleared, so both must share their owner's lifetime. Nothing
// fails: without a spin box the button works on its remembered position,
// positions outside the slider range are clamped by the slider.
#include "analysis/LinLogConverter.h"

#include <QEvent>
#include <QToolButton>

class NumericEditSlider;
class NumericEditSpinBox;

class NumericEditButton : public QToolButton
{
    Q_OBJECT
    friend class NumericEditSpinBox;
    friend class NumericEditWidget;

public:
    explicit NumericEditButton(QWidget* parent = nullptr);
    ~NumericEditButton() override;

    NumericEditSpinBox* attachedSpinBox() const { return spinBox; }
    NumericEditSlider* popupSlider() const { return slider; }
    const LinLogConverter& converter() const { return mapping; }
    bool isHovered() const { return hover; }
    // The position last set on or read from the slider.
    int sliderPosition() const { return position; }
    // The value (in steps) that slider position p stands for.
    double valueOfPosition(int p) const;
    // The slider position of a value in steps.
    int positionOfValue(double steps) const;

signals:
    void valueChanged(double steps);

public slots:
    void setLogarithmic(bool logarithmic);
    bool isLogarithmic() const { return logarithmicFlag; }
    void setRange(double minimumSteps, double maximumSteps);
    void setValue(double steps);
    bool isSliderVisible() const;
    void slotValueChangedFromSlider(int p);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The pointer's global x; tests replace it.
    virtual int currentPointerX() const;

private:
    void openPopup();
    void forwardToSlider(QEvent::Type type, const QPoint& globalPosition);

    NumericEditSpinBox* spinBox = nullptr;
    NumericEditSlider* slider = nullptr;
    bool logarithmicFlag = false;
    LinLogConverter mapping;
    bool hover = false;
    bool tracking = false;
    bool waitForMove = false;
    int recordedPointerX = 0;
    int position = 0;
};
