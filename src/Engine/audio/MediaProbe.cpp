/*
 * Opens a local media file with FFmpeg, notes its first sound and first video stream and opens a
 * decoder for one of them. open starts by closing what an earlier call left, so one probe can be
 * used again, and the results stay in the public fields until close.
 */
#include "audio/MediaProbe.h"

#include "audio/FFmpegMedia.h"
#include "devices/WaveViewLoadListener.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

MediaProbe::MediaProbe()
{
    initFFmpeg();
}

MediaProbe::~MediaProbe()
{
    close();
}

// Can run at any stage of open and more than once, since both FFmpeg calls set the pointer they
// are given to null. The decoder is only forgotten, because FFmpeg owns it.
void MediaProbe::close()
{
    if (codecContext)
        avcodec_free_context(&codecContext);
    if (format)
        avformat_close_input(&format);
    decoder = nullptr;
    audioStream = -1;
    videoStream = -1;
}

namespace
{
int interruptWhenCancelled(void* listener)
{
    return static_cast<WaveViewLoadListener*>(listener)->isCancelled() ? 1 : 0;
}
} // namespace

bool MediaProbe::open(const std::string& path, WaveViewLoadListener* listener)
{
    close();
    if (path.empty())
        return false;
    if (listener) {
        // The context is made by hand so that the callback is already in place while
        // avformat_open_input reads; with a null format that call allocates its own.
        format = avformat_alloc_context();
        if (!format)
            return false;
        format->interrupt_callback.callback = interruptWhenCancelled;
        format->interrupt_callback.opaque = listener;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a name such as "http:x" or "concat:a|b" a
    // local file name.
    const std::string url = "file:" + path;
    const int opened = avformat_open_input(&format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        // On failure avformat_open_input has already freed the context, also one allocated above.
        format = nullptr;
        return false;
    }
    if (avformat_find_stream_info(format, nullptr) < 0) {
        close();
        return false;
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVMediaType type = format->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_AUDIO && audioStream < 0)
            audioStream = static_cast<int>(i);
        if (type == AVMEDIA_TYPE_VIDEO && videoStream < 0)
            videoStream = static_cast<int>(i);
    }
    if (format->nb_streams == 0 || (audioStream < 0 && videoStream < 0))
        return false;
    // Without sound the video stream takes both places; isVideoOnly recognises this by the equal
    // indices.
    if (audioStream < 0)
        audioStream = videoStream;
    const AVCodecParameters* parameters = format->streams[audioStream]->codecpar;
    decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder)
        return false;
    codecContext = avcodec_alloc_context3(decoder);
    if (!codecContext || avcodec_parameters_to_context(codecContext, parameters) < 0)
        return false;
    return avcodec_open2(codecContext, decoder, nullptr) >= 0;
}

double MediaProbe::durationSeconds() const
{
    if (!format || format->duration == AV_NOPTS_VALUE || format->duration < 0)
        return 0.0;
    // FFmpeg counts the duration in microseconds here: 2500000 gives 2.5 seconds.
    return static_cast<double>(format->duration) / AV_TIME_BASE;
}
