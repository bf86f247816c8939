#pragma once
// Frame arithmetic shared by the time-ruler model and the update manager:
// 64-bit products brought back into the 32-bit frame range without wrapping.
#include "audio/FrameRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ColumnFrames
{

inline int32_t saturate(int64_t value)
{
    return int32_t(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                     std::min<int64_t>(std::numeric_limits<int32_t>::max(), value)));
}

// The frames that a range of spectrogram columns covers.
inline FrameRange columnFrames(const FrameRange& columns, int32_t framesPerColumn)
{
    return FrameRange{saturate(int64_t(columns.start) * framesPerColumn),
                      saturate(int64_t(columns.end) * framesPerColumn)};
}

} // namespace ColumnFrames
