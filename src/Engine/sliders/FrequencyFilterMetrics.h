#pragma once
// The display lengths of the frequency-filter drawing, scaled once for the
// screen (CDPI) on first use and kept for the rest of the run. GUI thread.
class FrequencyFilterMetrics
{
public:
    static const FrequencyFilterMetrics& instance();

    double frameInset;   // also the track width
    double thinLine;
    double line;
    double symbolLine;
    double knobLine;
    double buttonHalfSize;
    double gap;
    double sliderHalfWidth;

private:
    FrequencyFilterMetrics();
};
