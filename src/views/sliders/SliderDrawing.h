#pragma once
// Lays out and draws the overtone sliders of a file: label sizes, the pixel
// positions of the lines, the lines with their stacked labels, the handles
// and grip of each band, the separators between bands and the time bars of
// temporal sliders. The positions and rectangles stored in the sliders and
// lines are what the hit tests use until the next drawing.
//
// Called by the frequency views' renderers (draw, then drawFrames) and the
// time ruler (drawTimeBars) on the GUI thread inside a paint pass. Nothing
// fails; a slider without overtone lines draws nothing.
#include <functional>

class FilterDrawContext;
class OvertoneSlider;
class QPainter;
class SliderData;
class SliderDrawTarget;

namespace SliderDrawing
{

// Bit of the label override mask that turns off moving a label clear of
// earlier labels.
constexpr unsigned noStackingBit = 0x40;

void measureLabels(OvertoneSlider& slider, SliderDrawTarget& target, bool showNote, bool showFreq);
void layoutLines(OvertoneSlider& slider, SliderDrawTarget& target);
void drawLines(OvertoneSlider& slider, SliderDrawTarget& target);
void drawHandles(OvertoneSlider& slider, SliderDrawTarget& target);

// Pixel of a time on the ruler and of a frequency across it.
using TimePixel = std::function<int(double seconds)>;
using FrequencyPixel = std::function<int(float frequency)>;
void drawTimeBars(const OvertoneSlider& slider, QPainter& painter, const TimePixel& timePixel,
                  const FrequencyPixel& frequencyPixel, bool selected);

// The same bars as rectangles of a drawing context (the time ruler's OpenGL
// pass): one bar per temporal slider at its fundamental and, with overtones,
// one at its top overtone.
void drawTimeBars(const SliderData& data, FilterDrawContext& target, const TimePixel& timePixel,
                  const FrequencyPixel& frequencyPixel);

void draw(SliderData& data, SliderDrawTarget& target, bool flag);
void drawFrames(SliderData& data, SliderDrawTarget& target);
void drawTimeBars(const SliderData& data, QPainter& painter, const TimePixel& timePixel,
                  const FrequencyPixel& frequencyPixel);

} // namespace SliderDrawing
