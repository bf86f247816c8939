#pragma once
// Texts of the RtAudio layer: the prefix each API's device names get in the
// input list, and the names of RtAudio's error types for the log.
// Reentrant; no failures (unknown values give "" or "UNKNOWN").
#include <QString>

#include <vector>

// RtAudio API number → prefix: ALSA "ALSA: ", PulseAudio "PulseAudio: ",
// JACK "JACK: ", Core Audio "", WASAPI "WASAPI: ", ASIO "ASIO: ",
// DirectSound "DirectSound: "; others "".
QString apiPrefix(int rtAudioApi);

// 0 "WARNING" … 10 "THREAD_ERROR".
const char* rtAudioErrorTypeName(int type);

// The RtAudio APIs the rescans and the report visit: those of ALSA,
// PulseAudio and JACK that the library was built with, in that order.
std::vector<int> compiledRtAudioApis();
