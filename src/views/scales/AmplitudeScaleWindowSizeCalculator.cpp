/*
 * Sets the axis kind from the layout before the base class update runs, because the width
 * AxisPainter asks for depends on that kind.
 */
#include "scales/AmplitudeScaleWindowSizeCalculator.h"

#include "settings/WindowLayout.h"

AmplitudeScaleWindowSizeCalculator::AmplitudeScaleWindowSizeCalculator(const Options::WindowLayout* layout)
    : ScaleWindowSizeCalculator(AxisPainter::Amplitude, layout)
{
    update();
}

void AmplitudeScaleWindowSizeCalculator::update()
{
    painter.kind = layoutOptions().waveformUseDB ? AxisPainter::Intensity : AxisPainter::Amplitude;
    ScaleWindowSizeCalculator::update();
}
