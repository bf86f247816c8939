#pragma once
// Process-wide pixel sizes of the time scales and the time ruler, scaled
// once for the display by initTimeScaleSizes (the analysis window and every
// time ruler run it; later runs change nothing): the selection-edge
// tolerance, the smallest width of the ruler's range slider and the half
// width of its narrow form. 0 before the first run. GUI thread only.
void initTimeScaleSizes();

namespace TimeScaleSizes
{
int selectionEdgeTolerance();
int smallestSliderWidth();
int narrowSliderHalfWidth();
} // namespace TimeScaleSizes
