#pragma once
// What the record and insert commands keep in step besides the block list:
// the open file's model (its files, mutex and sample rate), its waveform
// overview and the file session's after-edit step (selection and views).
//
// Filled by the file session that builds the commands; nothing is owned and
// everything must outlive the commands. `peaks`, `formatter` and `afterEdit`
// may be empty (tests, files without views). Used on the GUI thread.
#include "audio/FrameRange.h"

#include <cstdint>
#include <functional>
#include <string>

class FileManager;
class FrameNumberFormatter;
class PeakData;

namespace FileManagerCommands
{

struct AudioFileEditTarget
{
    FileManager* model = nullptr;
    PeakData* peaks = nullptr;
    // Writes the times of the descriptions; without one they are seconds
    // with three decimals.
    const FrameNumberFormatter* formatter = nullptr;
    // The file session's after-edit step: the range to select (null: keep
    // no selection change, an empty range: clear it) and whether the views
    // reset.
    std::function<void(const FrameRange* selection, bool reset)> afterEdit;

    void notify(const FrameRange* selection, bool reset) const
    {
        if (afterEdit)
            afterEdit(selection, reset);
    }
    // A frame as the text of a description: frame / sample rate in seconds.
    std::string timeText(int32_t frame) const;
};

} // namespace FileManagerCommands
