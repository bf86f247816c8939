#pragma once
// The LAME MP3 encoder, loaded at run time (QLibrary "mp3lame", version 0:
// the system's libmp3lame.so.0) and never linked at build time. Loading
// resolves every entry point by name; when the library or any entry point is
// missing, "Could not locate lame" is logged and MP3 export fails without
// touching anything else. A failed load is tried again on the next call; a
// successful one stays for the rest of the run.
//
// Any thread, one encoder per thread: loading is serialised, and the
// pointers are written only while loading. The library is always looked up by its system name; no
// setting or outside text names the file that is loaded.
#include <lame/lame.h>

namespace LameLibrary
{

struct EntryPoints
{
    decltype(&::lame_init) init = nullptr;
    decltype(&::lame_set_preset) setPreset = nullptr;
    decltype(&::lame_set_in_samplerate) setInSampleRate = nullptr;
    decltype(&::lame_set_num_channels) setNumChannels = nullptr;
    decltype(&::lame_close) close = nullptr;
    decltype(&::lame_init_params) initParams = nullptr;
    decltype(&::lame_encode_buffer) encodeBuffer = nullptr;
    decltype(&::lame_encode_buffer_interleaved) encodeBufferInterleaved = nullptr;
    decltype(&::lame_encode_flush) encodeFlush = nullptr;
    decltype(&::get_lame_short_version) shortVersion = nullptr;
    decltype(&::lame_get_lametag_frame) getLametagFrame = nullptr;
    decltype(&::lame_set_bWriteVbrTag) setWriteVbrTag = nullptr;
};

bool loadLameLibrary();
// Valid after loadLameLibrary answered true.
const EntryPoints& lame();
// Puts these entry points in place of the loaded ones (after a successful
// loadLameLibrary), so that tests can hand the writer an encoder that fails.
// No product code calls it.
void replaceEntryPoints(const EntryPoints& replacement);

} // namespace LameLibrary
