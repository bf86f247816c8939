/*
 * Turns a frame number into seconds text, through the formatter if one is set.
 */
#include "edit/AudioFileEditTarget.h"

#include "audio/FileManager.h"
#include "display/FrameNumberFormatter.h"
#include "foundation/CNumericLocale.h"

namespace FileManagerCommands
{

std::string AudioFileEditTarget::timeText(int32_t frame) const
{
    const int rate = model ? model->getSampleRate() : 0;
    // 66150 frames at 44100 give 1.5; without a model or a positive rate the time is 0.
    const double seconds = rate > 0 ? static_cast<double>(frame) / rate : 0.0;
    if (formatter) {
        char buffer[80] = {};
        formatter->format(buffer, sizeof buffer, 3, false, seconds);
        return buffer;
    }
    return CNumeric::format("%.3f", seconds);
}

} // namespace FileManagerCommands
