#pragma once
// What the audio-file edit commands need of the open file's shared session
// state: the file model, its waveform overview, its sliders and markers,
// the time formatter of its descriptions and the hooks that bring the
// selection and the views in step after an edit. The engine's file session implements it; tests use a small
// stand-in. Not owned by the commands; it must outlive them. GUI thread.
#include "audio/FrameRange.h"

#include <cstdint>

class FileManagerBase;
class FileMarkerData;
class FrameNumberFormatter;
class PeakData;
class SliderData;

namespace FileManagerCommands
{

class EditSession
{
public:
    virtual ~EditSession() = default;

    // The file model; the commands need a FileManager and refuse anything
    // else with std::bad_cast.
    virtual FileManagerBase* getFileModel() = 0;
    // The waveform overview the commands patch; none by default.
    virtual PeakData* getPeakData() { return nullptr; }
    // The file's overtone sliders, whose temporal list follows the edits;
    // none by default.
    virtual SliderData* getSliderData() { return nullptr; }
    // The file's markers, which follow the edits that change the length;
    // none by default.
    virtual FileMarkerData* getMarkerData() { return nullptr; }
    // A command has put the markers in new places or back where they were
    // (before afterEdit): their views redraw them.
    virtual void markersMoved() {}
    // The formatter of the file's times; none: plain seconds with 3 decimals.
    virtual const FrameNumberFormatter* getFrameNumberFormatter() { return nullptr; }
    // After every edit: select `selection` (null: leave the selection, empty:
    // clear it); `resetTimeRange` makes every view show the whole file.
    virtual void afterEdit(const FrameRange* selection, bool resetTimeRange)
    {
        (void)selection;
        (void)resetTimeRange;
    }
    // After undoing a delete: the first view's time ruler shows {0, frames}.
    virtual void setVisibleRange(const FrameRange& frames) { (void)frames; }
    // After a crop: the first view's frequency view keeps its span but
    // starts at frame 0.
    virtual void scrollFrequencyViewToStart() {}
};

} // namespace FileManagerCommands
