/*
 * Looks up the LAME encoder's functions at run time and keeps them in one process-wide table.
 * loadLameLibrary checks that each required name resolves, fills a local table and copies it into
 * the shared one, which lame() hands out by reference. The mutex covers loading alone: lame() and
 * replaceEntryPoints take no lock, so a caller needs a successful load behind it before it uses
 * either.
 */
#include "audio/LameLibrary.h"

#include "foundation/Log.h"

#include <QLibrary>

#include <mutex>

namespace LameLibrary
{
namespace
{

// Every pointer is null until a load succeeds, so a call through the table before then would
// crash.
EntryPoints entryPoints;
bool loaded = false;
std::mutex loading;

// Every name the encoder needs present, also those we never call.
const char* const requiredNames[] = {
    "lame_init", "lame_set_preset", "lame_set_in_samplerate", "lame_set_num_channels", "lame_set_copyright",
    "lame_set_original", "lame_set_extension", "lame_set_error_protection", "lame_set_strict_ISO", "lame_set_brate",
    "lame_set_compression_ratio", "lame_set_quality", "lame_set_lowpassfreq", "lame_set_highpassfreq",
    "lame_set_lowpasswidth", "lame_set_highpasswidth", "lame_set_mode", "lame_set_force_ms", "lame_close",
    "lame_set_VBR", "lame_set_VBR_quality", "lame_set_VBR_mean_bitrate_kbps", "lame_set_VBR_min_bitrate_kbps",
    "lame_set_VBR_max_bitrate_kbps", "lame_set_noATH", "lame_set_ATHtype", "lame_set_useTemporal",
    "lame_init_params", "lame_encode_buffer", "lame_encode_buffer_interleaved", "lame_encode_flush",
    "get_lame_short_version", "lame_get_lametag_frame", "lame_set_bWriteVbrTag"};

template <typename Pointer>
void resolve(QLibrary& library, Pointer& pointer, const char* name)
{
    // The cast takes its type from the table's field, so a name paired with the wrong field still
    // compiles and fails only when called.
    pointer = reinterpret_cast<Pointer>(library.resolve(name));
}

} // namespace

bool loadLameLibrary()
{
    // A save's writing thread may load it while the GUI thread asks too.
    std::lock_guard<std::mutex> lock(loading);
    if (loaded)
        return true;
    QLibrary library(QStringLiteral("mp3lame"), 0);
    bool complete = library.load();
    // The && stops looking up names once the load has failed or one name is missing.
    for (const char* name : requiredNames)
        complete = complete && library.resolve(name) != nullptr;
    if (!complete) {
        Logger::logError("Could not locate lame");
        return false;
    }
    EntryPoints found;
    resolve(library, found.init, "lame_init");
    resolve(library, found.setPreset, "lame_set_preset");
    resolve(library, found.setInSampleRate, "lame_set_in_samplerate");
    resolve(library, found.setNumChannels, "lame_set_num_channels");
    resolve(library, found.close, "lame_close");
    resolve(library, found.initParams, "lame_init_params");
    resolve(library, found.encodeBuffer, "lame_encode_buffer");
    resolve(library, found.encodeBufferInterleaved, "lame_encode_buffer_interleaved");
    resolve(library, found.encodeFlush, "lame_encode_flush");
    resolve(library, found.shortVersion, "get_lame_short_version");
    resolve(library, found.getLametagFrame, "lame_get_lametag_frame");
    resolve(library, found.setWriteVbrTag, "lame_set_bWriteVbrTag");
    // Copied only when complete, with loaded set after it, so a failed attempt leaves the shared
    // table as it was.
    entryPoints = found;
    loaded = true;
    // The QLibrary object goes; the library stays loaded for the run.
    Logger::logf(Logger::Message, "using LAME %s version %s", library.fileName().toUtf8().constData(),
                 entryPoints.shortVersion());
    return true;
}

const EntryPoints& lame()
{
    return entryPoints;
}

void replaceEntryPoints(const EntryPoints& replacement)
{
    entryPoints = replacement;
}

} // namespace LameLibrary
