#pragma once
// One in-process look at a media file through the FFmpeg libraries: whether
// it holds a sound stream and a video stream, its duration, and whether a
// decoder for the chosen stream exists. Nothing is decoded.
//
// Used by the conversion cache and the converter on the GUI thread; one probe
// per look. Only local files are opened: the path is handed to FFmpeg as a
// "file:" URL with the protocol whitelist "file", so a path never reaches a
// network or device protocol. Failure is a false answer from open; close
// runs on every exit path (also from the destructor).
#include <string>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;

class WaveViewLoadListener;

class MediaProbe
{
public:
    MediaProbe();
    ~MediaProbe();
    MediaProbe(const MediaProbe&) = delete;
    MediaProbe& operator=(const MediaProbe&) = delete;

    // Path as UTF-8 bytes. True when the file has a sound or a video stream
    // and a decoder for the chosen one (the sound stream when there is one)
    // was found and opened.
    // With a listener, a cancel stops FFmpeg's reading at once (its
    // interrupt callback) and open answers false.
    bool open(const std::string& path, WaveViewLoadListener* listener = nullptr);
    void close();

    // Seconds; 0 when closed or unknown.
    double durationSeconds() const;
    // The file has only a video stream (no sound of its own).
    bool isVideoOnly() const { return videoStream >= 0 && (audioStream < 0 || audioStream == videoStream); }

    AVFormatContext* format = nullptr;
    int audioStream = -1;
    int videoStream = -1;
    AVCodecContext* codecContext = nullptr;
    const AVCodec* decoder = nullptr;
};
