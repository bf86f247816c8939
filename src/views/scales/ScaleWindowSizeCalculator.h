#pragma once
// Answers the layout's size questions for one axis kind exactly as a scale
// window of that kind would, without a window: the analysis window keeps one
// per kind (time, intensity, two frequency axes, vibrato rate) and one for
// the amplitude scale. It re-reads "useVerticalScaleText", "hideScaleLabels"
// and the axis font on construction and on every customisation notice.
//
// The window-layout options are read through the pointer given (the global
// options' record in the program); null reads the factory defaults. GUI
// thread only.
#include "engine/CustomUIListener.h"
#include "display/RangeMapping.h"
#include "scales/AxisPainter.h"
#include "scales/ScaleWindowBase.h"

namespace Options
{
class WindowLayout;
}

class ScaleWindowSizeCalculator : public ScaleWindowBase, public CustomUIListener
{
public:
    ScaleWindowSizeCalculator(int axisKind, const Options::WindowLayout* layout);
    ~ScaleWindowSizeCalculator() override;

    void setHorizontal(bool horizontal) override { this->horizontal = horizontal; }
    int getRequiredSize(bool compact) override;
    int getRequiredLabelSize(bool compact) override;
    // Options and axis font again.
    virtual void update();
    void customUIChanged() override { update(); }

    int getTextHeight() const { return textHeight; }
    int getAxisKind() const { return painter.kind; }

protected:
    const Options::WindowLayout& layoutOptions() const;

    bool horizontal = false;
    bool verticalText = false;
    int textHeight = 0;
    RangeMapping mapping;
    AxisPainter painter;

private:
    const Options::WindowLayout* layout;
};
