/*
 * Uses FFmpeg in two ways: the linked libraries serve probing, logging, version numbers and the
 * list of file extensions, while conversions run the ffmpeg program as a child process. Each kind
 * of conversion builds an argument list and a set of texts and hands both to runProgram. That
 * function removes the old target, starts the process and polls its error output for progress, for
 * a cancel and for the reason of a failure. The program's path is looked up once and then kept for
 * the whole run of the application, unless a path was set explicitly.
 */
#include "audio/FFmpegMedia.h"

#include "audio/FFmpegProcessConverter.h"
#include "audio/MediaProbe.h"
#include "devices/WaveViewLoadListener.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace
{

constexpr int ffmpegLogLevel = 48;

bool ffmpegInitialised = false;
// The log line being assembled and the last one written; FFmpeg may call
// from any thread, so the line state is guarded.
QMutex logLineMutex;
// Keeps an unfinished line between calls of the callback; atLineStart tells whether the next piece
// begins a new line or is appended.
char logLine[1024];
std::string lastLogLine;
int repeatCount = 0;
bool atLineStart = true;

// FFmpeg may hand over one line in several calls. The pieces "Stream " and "#0\n" are collected in
// logLine, and one entry "Stream #0" is written when the newline arrives.
void ffmpegLogCallback(void* context, int level, const char* format, va_list arguments)
{
    // The level set with av_log_set_level is applied by FFmpeg's default callback, so a callback
    // of our own has to filter by itself.
    if (level > ffmpegLogLevel)
        return;
    QMutexLocker lock(&logLineMutex);
    std::size_t used = 0;
    // By FFmpeg's convention a logging context is a struct whose first member points to its
    // AVClass, hence the cast to a pointer to a pointer.
    AVClass* avClass = context ? *static_cast<AVClass**>(context) : nullptr;
    if (avClass && atLineStart) {
        const int n = std::snprintf(logLine, sizeof logLine, "[%s @ %p] ", avClass->item_name(context), context);
        // snprintf returns the length it wanted, not the length it wrote. A prefix of 1500
        // characters is therefore cut to 1023, the place of the terminator, so that the size left
        // for vsnprintf below cannot wrap around.
        used = n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), sizeof logLine - 1) : 0;
    } else if (atLineStart) {
        logLine[0] = '\0';
    } else {
        used = std::strlen(logLine);
    }
    std::vsnprintf(logLine + used, sizeof logLine - used, format, arguments);
    const std::size_t length = std::strlen(logLine);
    atLineStart = length > 0 && logLine[length - 1] == '\n';
    if (!atLineStart)
        return;
    // lastLogLine keeps its newline, as logLine does, so the two compare directly. A line equal to
    // the one before it is not logged again.
    if (lastLogLine == logLine) {
        ++repeatCount;
        return;
    }
    repeatCount = 0;
    std::string text(logLine, length - 1);
    // The text goes through "%s" because a message may itself contain percent signs.
    Logger::logf(Logger::Debug, "%s", text.c_str());
    lastLogLine = logLine;
}

// An explicit path takes precedence over the found one. programSearched is kept apart from
// foundProgram so that a search without result is not repeated at each call.
QString explicitProgram;
QString foundProgram;
bool programSearched = false;

// With the "file:" prefix FFmpeg takes the rest as a path. A name such as "a:b.wav" is then not
// read as a protocol, nor one with a leading dash as an option.
QString fileUrl(const std::string& path)
{
    return QStringLiteral("file:") + QString::fromStdString(path);
}

// Minutes and seconds with two decimals: 125.5 seconds give 2 minutes and a rest of 5.5, so
// "2:05.50".
QString elapsedText(double seconds)
{
    const int minutes = static_cast<int>(seconds / 60.0);
    return QString::asprintf("%d:%05.2f", minutes, seconds - 60.0 * minutes);
}

// What differs between the kinds of run. useStringId decides whether the listener gets actionId or
// actionText.
struct RunTexts
{
    QString actionText;
    bool useStringId = false;
    StringTable::StringID actionId = static_cast<StringTable::StringID>(0);
    // These are format strings for Logger::logf and must match the arguments runProgram passes:
    // cancelled takes the seconds; completed the seconds and a time text; failed a code, a reason
    // and the seconds.
    const char* cancelled = nullptr;
    const char* completed = nullptr;
    const char* failed = nullptr;
};

// The converter's last line of output that is no progress line: on failure
// its reason ("Invalid data found when processing input"). At most 300
// characters are kept. `tail` keeps the last such lines (at most
// tailCharacters), from which the reason is put in plain words.
constexpr int tailCharacters = 4000;
void rememberLastMessage(const QString& chunk, QString& lastMessage, QString* tail = nullptr)
{
    const QStringList lines = chunk.split('\n');
    if (tail) {
        // The timestamp lines that -debug_ts produces are left out, since they would soon push the
        // real messages out of the limited tail.
        for (const QString& line : lines) {
            const QString text = line.trimmed();
            if (text.isEmpty() || text.contains(QLatin1String("frame_pts_time:"))
                || text.startsWith(QLatin1String("demuxer")) || text.startsWith(QLatin1String("decoder"))
                || text.startsWith(QLatin1String("filter")) || text.startsWith(QLatin1String("encoder"))
                || text.startsWith(QLatin1String("muxer")))
                continue;
            tail->append(text.left(300)).append(QLatin1Char('\n'));
        }
        // Cut from the front, because the newest lines are the ones likely to hold the reason.
        if (tail->size() > tailCharacters)
            *tail = tail->right(tailCharacters);
    }
    // Searched from the end so that the newest usable line wins. When the chunk has none,
    // lastMessage keeps the value of an earlier chunk.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        if (text.isEmpty() || text.contains(QLatin1String("frame_pts_time:")))
            continue;
        lastMessage = text.left(300);
        return;
    }
}

// Runs the program with the arguments; the target is removed first.
bool runProgram(const QStringList& arguments, const std::string& target, WaveViewLoadListener* listener,
                double durationSeconds, const RunTexts& texts, QString* messages = nullptr)
{
    // Without a buffer from the caller a local one is used, so the code below needs no null check.
    // Clearing it keeps messages of an earlier run out of this one.
    QString ownTail;
    QString& tail = messages ? *messages : ownTail;
    tail.clear();
    const QString program = getFFmpegExecutablePath();
    if (program.isEmpty()) {
        Logger::logError("Could not find the ffmpeg program.");
        return false;
    }
    // ffmpeg asks before it overwrites a file, and with -nostdin nobody can answer, so it would
    // give up. The target must be gone before the start; if it cannot be removed, nothing is run.
    removeFile(target.c_str());
    if (fileExists(target))
        return false;
    // Written as a negation so that NaN is caught too. The replacement of 1.0 keeps the division
    // for the percentage below valid.
    if (!(durationSeconds > 0.0) || !std::isfinite(durationSeconds))
        durationSeconds = 1.0;

    Logger::logDebug(("commandLine : " + program + " " + arguments.join(' ')).toStdString());
    QElapsedTimer clock;
    clock.start();
    if (listener) {
        if (texts.useStringId)
            listener->setAction(texts.actionId);
        else
            listener->setActionText(texts.actionText, true);
    }

    FFmpegProcessConverter converter(listener);
    if (!converter.start(program, arguments)) {
        Logger::logf(Logger::Error, texts.failed, -1, converter.process().errorString().toUtf8().constData(),
                     clock.elapsed() / 1000.0);
        return false;
    }
    QProcess& process = converter.process();
    // Every step forward is reported: the listener itself keeps its reports
    // a quarter of a second apart, and a conversion of hours of audio may
    // take many seconds per whole percent, which would leave its window
    // standing still although the remaining time moves.
    double lastPercent = -1.0;
    QString lastMessage;
    // Each turn lets pending events run, waits at most 20 ms and then looks for a cancel, so the
    // window stays responsive without the loop spinning at full speed.
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        process.waitForReadyRead(20);
        const QString chunk = QString::fromUtf8(process.readAllStandardError());
        rememberLastMessage(chunk, lastMessage, &tail);
        double t = 0.0;
        if (!chunk.isEmpty() && lastFramePtsTime(chunk, t)) {
            // At 30 seconds of a 120-second source this gives 25 percent. Timestamps may step back
            // between streams, so only a higher value is reported, and the cap of 100 covers a
            // duration that was estimated too short or replaced by 1.0.
            const double percent = t / durationSeconds * 100.0;
            if (listener && percent > lastPercent) {
                listener->reportProgress(std::min(100.0, percent));
                lastPercent = percent;
            }
        }
        if (listener && listener->isCancelled()) {
            process.kill();
            // Gives the killed process up to five seconds to end, so that it is normally gone
            // before its QProcess is destroyed.
            process.waitForFinished(5000);
            Logger::logf(Logger::Error, texts.cancelled, clock.elapsed() / 1000.0);
            return false;
        }
    }
    const double seconds = clock.elapsed() / 1000.0;
    // Both checks are needed: after a crash the exit code has no meaning.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        Logger::logf(Logger::Message, texts.completed, seconds, elapsedText(seconds).toUtf8().constData());
        Logger::flush();
        return true;
    }
    // Output that arrived between the last read and the end of the process is still buffered, and
    // it often holds the very line that explains the failure.
    rememberLastMessage(QString::fromUtf8(process.readAllStandardError()), lastMessage, &tail);
    // errorString() here would only tell of the last wait for output.
    QString reason;
    int code = process.exitCode();
    // The logged code becomes -1 here, as for a program that did not start. Otherwise the reason
    // reads like "exit code 1: Invalid data found when processing input".
    if (process.exitStatus() == QProcess::CrashExit) {
        code = -1;
        reason = QStringLiteral("the program crashed");
    } else {
        reason = QStringLiteral("exit code %1").arg(code);
    }
    if (!lastMessage.isEmpty())
        reason += QStringLiteral(": ") + lastMessage;
    Logger::logf(Logger::Error, texts.failed, code, reason.toUtf8().constData(), seconds);
    return false;
}

RunTexts conversionTexts()
{
    RunTexts texts;
    texts.actionText = QCoreApplication::translate("FFmpeg", "Converting audio file");
    texts.cancelled = "Audio file conversion cancelled by user after %.2f seconds.";
    texts.completed = "Audio file conversion completed after %.2f seconds (%s).";
    texts.failed = "Audio file conversion returned error %i (%s) after %.2f seconds.";
    return texts;
}

} // namespace

// Routes the libraries' log into the application's log. Repeated calls return at once, so a
// function can call it first without asking whether it already ran.
void initFFmpeg()
{
    if (ffmpegInitialised)
        return;
    ffmpegInitialised = true;
    av_log_set_callback(ffmpegLogCallback);
    av_log_set_level(ffmpegLogLevel);
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
}

bool lastFramePtsTime(const QString& text, double& seconds)
{
    // The number must be followed by "time_base:", so one cut off at the end of a chunk is not
    // taken for a complete time: "frame_pts_time:12.34 time_base:" gives 12.34, a bare
    // "frame_pts_time:12.3" gives nothing.
    static const QRegularExpression pattern(QStringLiteral("frame_pts_time:(\\d+\\.\\d+)\\stime_base:"));
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    bool found = false;
    // Later matches overwrite earlier ones. Without a match the caller's value stays untouched.
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const double value = match.captured(1).toDouble(&ok);
        if (ok) {
            seconds = value;
            found = true;
        }
    }
    return found;
}

// The result has two meanings: with probeOnly it tells whether the source is video only, otherwise
// whether the conversion succeeded. hasVideo and durationSeconds are written only when the probe
// opens the source, so the caller should set them beforehand.
bool convertAudioFileWithFFmpeg(const std::string& source, const std::string& target, WaveViewLoadListener* listener,
                                bool* hasVideo, double* durationSeconds, bool probeOnly, QString* messages)
{
    initFFmpeg();
    // Used when the probe fails. That alone does not stop a conversion: the program still gets its
    // try, just without a meaningful percentage. A cancel or probeOnly does end it here.
    double duration = 1.0;
    {
        // The inner scope destroys the probe before the program starts on the same file.
        MediaProbe probe;
        if (probe.open(source, listener)) {
            duration = probe.durationSeconds();
            if (durationSeconds)
                *durationSeconds = duration;
            if (hasVideo)
                *hasVideo = probe.videoStream >= 0;
            if (probeOnly)
                return probe.isVideoOnly();
            Logger::logf(Logger::Message, "converting file %s into %s. Duration: %f seconds", source.c_str(),
                         target.c_str(), duration);
        } else if (probeOnly || (listener && listener->isCancelled())) {
            return false;
        }
    }
    return runFFmpegConversion(source, target, listener, duration, messages);
}

bool runFFmpegConversion(const std::string& source, const std::string& target, WaveViewLoadListener* listener,
                         double durationSeconds, QString* messages)
{
    // -debug_ts makes ffmpeg print the timestamps from which runProgram reads the progress, and
    // -nostdin keeps it from waiting for input. No format is given, so ffmpeg chooses it by the
    // target's extension.
    const QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-debug_ts"),
                                QStringLiteral("-i"),       fileUrl(source),            fileUrl(target)};
    return runProgram(arguments, target, listener, durationSeconds, conversionTexts(), messages);
}

bool encodeMp3WithFFmpeg(const std::string& source, int channels, const std::string& target, int quality,
                         WaveViewLoadListener* listener, double durationSeconds)
{
    // Options after the input apply to the output, so -ac sets the channel count of the mp3, and
    // the target has to come last.
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-debug_ts"),
                          QStringLiteral("-i"),       fileUrl(source),            QStringLiteral("-ac"),
                          QString::number(channels),  QStringLiteral("-codec:a"),   QStringLiteral("libmp3lame")};
    // Quality 0 asks for a fixed 320 kbit/s. Higher values select LAME's variable bit rate,
    // shifted by one: quality 3 becomes "-q:a 2", and a larger number means a smaller file of
    // lower quality.
    if (quality == 0)
        arguments << QStringLiteral("-b:a") << QStringLiteral("320k");
    else
        arguments << QStringLiteral("-q:a") << QString::number(quality - 1);
    arguments << fileUrl(target);
    Logger::logf(Logger::Message, "Encoding file '%s' of length %s as mp3 with quality '%i' and %i channels.",
                 source.c_str(), elapsedText(durationSeconds).toUtf8().constData(), quality, channels);
    Logger::logMessage("Starting mp3 encoding with command line:\n" + getFFmpegExecutablePath() + " " +
                       arguments.join(' '));
    RunTexts texts;
    // Makes runProgram take the action from the string table; actionText stays empty.
    texts.useStringId = true;
    texts.actionId = static_cast<StringTable::StringID>(57);
    texts.cancelled = "Mp3 encoding cancelled by user after %.2f seconds.";
    texts.completed = "Mp3 encoding completed after %.2f seconds (%s).";
    texts.failed = "Mp3 encoding returned error %i (%s) after %.2f seconds.";
    return runProgram(arguments, target, listener, durationSeconds, texts);
}

bool addAudioTrackWithFFmpeg(const std::string& first, const std::string& second, const std::string& target,
                             WaveViewLoadListener* listener, double durationSeconds)
{
    // The video stream is copied without being encoded again, which is quick and keeps its
    // quality; the audio is encoded as AAC.
    const QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-debug_ts"),
                                QStringLiteral("-i"),       fileUrl(first),             QStringLiteral("-i"),
                                fileUrl(second),            QStringLiteral("-vcodec"),  QStringLiteral("copy"),
                                QStringLiteral("-acodec"),  QStringLiteral("aac"),      fileUrl(target)};
    RunTexts texts;
    texts.actionText = QCoreApplication::translate("FFmpeg", "Adding audio track");
    texts.cancelled = "Adding the audio track was cancelled by user after %.2f seconds.";
    texts.completed = "Adding the audio track completed after %.2f seconds (%s).";
    texts.failed = "Adding the audio track returned error %i (%s) after %.2f seconds.";
    return runProgram(arguments, target, listener, durationSeconds, texts);
}

QString getFFmpegExecutablePath()
{
    // An explicit path is checked at each call. If it is not executable the answer is empty, with
    // no fallback to the search, so a wrong setting shows up instead of another program being run.
    if (!explicitProgram.isEmpty())
        return QFileInfo(explicitProgram).isExecutable() ? explicitProgram : QString();
    if (!programSearched) {
        programSearched = true;
        // applicationDirPath needs an application object. A program beside the application is
        // preferred to one on the PATH.
        if (QCoreApplication::instance()) {
            const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
            if (QFileInfo(beside).isExecutable())
                foundProgram = beside;
        }
        if (foundProgram.isEmpty())
            foundProgram = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    }
    return foundProgram;
}

// Stores the path unchecked, since getFFmpegExecutablePath tests it at each use. An empty path
// brings back the automatic search.
void setFFmpegExecutablePath(const QString& path)
{
    explicitProgram = path;
}

// Tells of the linked libraries, not of the ffmpeg program, whose version may differ.
QString getFFmpegVersionReport()
{
    struct Library
    {
        const char* name;
        unsigned version;
    };
    const Library libraries[] = {
        {"avutil  ", avutil_version()}, {"avcodec ", avcodec_version()}, {"avformat", avformat_version()}};
    QString report;
    // The version is packed as major, minor and micro: 0x3C0364 splits into 60, 3 and 100 and is
    // shown as "60.3.100".
    for (const Library& library : libraries)
        report += QString::asprintf("%s version:  %u.%u.%u\n", library.name, (library.version >> 16) & 0xFF,
                                    (library.version >> 8) & 0xFF, library.version & 0xFF);
    report += QStringLiteral("avformat config:  ") + QString::fromUtf8(avformat_configuration()) + '\n';
    return report;
}

// Blocks the caller for up to 30 seconds while the program answers. The text starts with the path,
// followed by the first line of output if there is any.
QString getFFmpegProgramVersion()
{
    const QString program = getFFmpegExecutablePath();
    if (program.isEmpty())
        return QStringLiteral("ERROR: could not find ffmpeg exe");
    QString text = program + '\n';
    QProcess process;
    process.start(program, QStringList{QStringLiteral("-nostdin"), QStringLiteral("-version")});
    const bool finished = process.waitForFinished(30000);
    if (!finished)
        process.kill();
    const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    if (!output.isEmpty())
        text += output.split('\n').first().trimmed() + '\n';
    if (!finished || process.exitCode() != 0)
        text += QStringLiteral("Process returned ") + QString::number(process.error()) + '\n';
    return text;
}

// Adds to the caller's set without clearing it; the set drops extensions that several formats
// share.
void getFFmpegFileExtensions(std::set<std::string>& extensions)
{
    initFFmpeg();
    // A name known as muxer and demuxer takes the muxer's list.
    std::map<std::string, std::string> byName;
    void* state = nullptr;
    while (const AVInputFormat* demuxer = av_demuxer_iterate(&state))
        if (demuxer->name && demuxer->extensions)
            byName[demuxer->name] = demuxer->extensions;
    // The iteration keeps its position in state, which must be null again before the second list
    // is walked. The muxers come second so that their entries replace those of demuxers with the
    // same name.
    state = nullptr;
    while (const AVOutputFormat* muxer = av_muxer_iterate(&state))
        if (muxer->name && muxer->extensions)
            byName[muxer->name] = muxer->extensions;
    for (const auto& format : byName) {
        // One format may list several extensions: "mov,mp4,m4a" adds three entries.
        const QStringList pieces = QString::fromStdString(format.second).split(',', Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            const QString trimmed = piece.trimmed();
            if (!trimmed.isEmpty())
                extensions.insert(trimmed.toStdString());
        }
    }
}
