#pragma once
// Process-wide sizes and tolerances of the overtone sliders, scaled for the
// screen (CDPI) when the first slider is constructed. hitTolerance is replaced
// by the layout's "hitTolerancePx" whenever slider data is read, and
// matchingToleranceHz by its "highlightToleranceHz". GUI thread only.
class SliderMetrics
{
public:
    static SliderMetrics& instance();

    double hitTolerance;
    double handleOffset;
    double gripOffset;
    double labelMargin;
    int markerWidth; // always odd
    double matchingToleranceHz = 0.01;

    // The process-wide playing state the line colours follow.
    bool selectedLinesPlaying = false;
    bool focusedLinePlaying = false;
    int playingCounter = 1;

private:
    SliderMetrics();
};
