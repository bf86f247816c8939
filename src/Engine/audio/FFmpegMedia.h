#pragma once
// Everything done with FFmpeg: in-process probing helpers (through
// MediaProbe), the extension list of every format FFmpeg knows, version
// reports for the log, and conversions run by the separate "ffmpeg" program.
//
// GUI thread only. A conversion is synchronous: the caller stays inside
// until the program ends while user-interface events keep being processed,
// so a progress dialog's cancel button works. The program is started with
// QProcess and an argument list (never through a shell), with "-nostdin" and
// "file:" paths so that no name is taken for an option or a protocol.
// Progress comes from the "frame_pts_time:" lines of its standard error; a
// cancel from the listener kills it and answers false (the caller removes
// the partial target). Failures are false answers with a log line.
#include <QString>

#include <set>
#include <string>

class WaveViewLoadListener;

// Once per process: FFmpeg's log goes to our log (repeats skipped).
void initFFmpeg();

// Probes `source`; with probeOnly answers whether it is a video without a
// sound stream and converts nothing. Otherwise converts it into `target`
// (a WAV) with the program; hasVideo and durationSeconds (when given) are
// filled when the probe opened the file.
// `messages` (when given) receives the last lines of the program's
// diagnostic output that are no progress lines: on failure its reasons.
bool convertAudioFileWithFFmpeg(const std::string& source, const std::string& target, WaveViewLoadListener* listener,
                                bool* hasVideo, double* durationSeconds, bool probeOnly, QString* messages = nullptr);

// Runs the program to convert source into target; progress is measured
// against durationSeconds (values at or below 0 count as 1 second).
bool runFFmpegConversion(const std::string& source, const std::string& target, WaveViewLoadListener* listener,
                         double durationSeconds, QString* messages = nullptr);

// The converter program: the one set with setFFmpegExecutablePath, else
// "ffmpeg" in the application folder, else "ffmpeg" found once on PATH;
// empty when there is none.
QString getFFmpegExecutablePath();
// Replaces the search (tests, a user choice); an empty path restores it.
void setFFmpegExecutablePath(const QString& path);

// One line per library ("avutil  ", "avcodec ", "avformat") with its
// version, then "avformat config:  " and the build configuration.
QString getFFmpegVersionReport();
// The program's path and what "ffmpeg -version" prints (at most 30 s);
// "ERROR: could not find ffmpeg exe" without a program.
QString getFFmpegProgramVersion();
// Adds the extensions of every muxer and demuxer (each once, lower case as
// FFmpeg lists them) to `extensions`.
void getFFmpegFileExtensions(std::set<std::string>& extensions);

// Further conversions through the same program; no other part of the
// system calls them. quality 0 = 320 kbit/s, else VBR quality - 1.
bool encodeMp3WithFFmpeg(const std::string& source, int channels, const std::string& target, int quality,
                         WaveViewLoadListener* listener, double durationSeconds);
bool addAudioTrackWithFFmpeg(const std::string& first, const std::string& second, const std::string& target,
                             WaveViewLoadListener* listener, double durationSeconds);

// The last "frame_pts_time:" value of a chunk of the program's standard
// error; false when the chunk holds none.
bool lastFramePtsTime(const QString& text, double& seconds);
