#pragma once
// What a marker list knows of one file for its time texts: the caller's two
// texts (the first is the file's name), the duration of a frame, the frame
// count, the caller's integer, and the time unit (FrameNumberFormatter type
// index) for the file's whole duration: minutes below 60 minutes, else
// hours. A plain value.
#include <cstdint>
#include <string>

struct MarkerFileEntry
{
    std::string name;
    std::string secondText;
    double secondsPerFrame = 0;
    int32_t frameCount = 0;
    int32_t value = 0;
    int timeUnit = 1; // FrameNumberFormatter::MinutesTypeIndex

    // Fills the entry and picks the time unit.
    static MarkerFileEntry make(const std::string& name, const std::string& secondText, double secondsPerFrame,
                                int32_t frameCount, int32_t value);
};
