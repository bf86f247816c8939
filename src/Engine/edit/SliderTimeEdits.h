#pragma once
// How the temporal overtone sliders follow an edit that cuts or inserts
// time: a family of free functions over the temporal list of a SliderData
// (the active list when temporal sliders are shown, the inactive one
// otherwise). Band times are seconds; they are compared as frames,
// lrint(seconds / secondsPerFrame + 1e-11). After either edit the slider
// data recounts and refreshes the list. GUI thread (the slider data's).
#include "audio/FrameRange.h"

#include <cstddef>
#include <vector>

class OvertoneSlider;
class SliderData;

namespace FileManagerCommands
{

std::vector<OvertoneSlider>& temporalSliders(SliderData& data);

// Sliders before r stay, those inside it go, those after it move left by its
// length, those that overlap it lose the overlap.
void removeTimeFromSliders(SliderData& data, const FrameRange& r, double secondsPerFrame);

// r holds the inserted frames. From index `first` on: sliders that end
// before r.start stay, one that spans r.start is split into {b, r.start} and
// {r.end, e + length}, the rest move right by the length.
void insertTimeIntoSliders(SliderData& data, const FrameRange& r, double secondsPerFrame, std::size_t first = 0);

} // namespace FileManagerCommands
