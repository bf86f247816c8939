#include "audio/SoundFile.h"

#include "foundation/Log.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Float samples beyond full scale (a hot input, a gain stage) are clipped
// when the library turns them into integers; without it they wrap around to
// the opposite sign, a loud crack in the saved audio.
void clipWrites(SNDFILE* handle, int mode)
{
    if (handle && (mode == SFM_WRITE || mode == SFM_RDWR))
        sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

constexpr int waveTypeBit = 0x10000;
constexpr sf_count_t moveChunkFrames = 100000;
// The move buffer of removeRanges stays below this many samples whatever
// channel count the header claims.
constexpr sf_count_t moveChunkSamples = 2 * moveChunkFrames;

void zeroInfo(SF_INFO& info)
{
    std::memset(&info, 0, sizeof info);
}

const char* majorFormatName(int major)
{
    switch (major) {
    case SF_FORMAT_WAV: return "WAV";
    case SF_FORMAT_WAVEX: return "WAVE_FORMAT_EXTENSIBLE";
    case SF_FORMAT_RF64: return "RF64";
    case SF_FORMAT_W64: return "Wave64";
    case SF_FORMAT_AIFF: return "AIFF";
    case SF_FORMAT_FLAC: return "FLAC";
    case SF_FORMAT_OGG: return "Ogg";
    case SF_FORMAT_CAF: return "CAF";
    case SF_FORMAT_AU: return "AU";
    default: return "other";
    }
}

// The containers a known extension may hold; 0-terminated. Null for an
// extension that says nothing (the content decides).
const int* containersForExtension(const std::string& extension)
{
    static const int wave[] = {SF_FORMAT_WAV, SF_FORMAT_WAVEX, SF_FORMAT_RF64, SF_FORMAT_W64, 0};
    static const int flac[] = {SF_FORMAT_FLAC, 0};
    static const int ogg[] = {SF_FORMAT_OGG, 0};
    if (extension == "wav" || extension == "wave")
        return wave;
    if (extension == "flac")
        return flac;
    if (extension == "ogg" || extension == "oga")
        return ogg;
    return nullptr;
}

// libsndfile logs "data : <header size> (should be <real size>)" when a WAV
// data chunk (an AIFF "SSND" chunk) claims more bytes than the file holds;
// it then quietly reads only what is there, which would pass a cut-off file
// as a complete one.
bool dataChunkCutOff(const std::string& log)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:data|SSND)\\s*:\\s*(\\d+)\\s*\\(should be (\\d+)\\)"),
                                            QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = pattern.globalMatch(QString::fromLatin1(log.c_str()));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2).toULongLong() < match.captured(1).toULongLong())
            return true;
    }
    return false;
}
// A PCM data chunk whose size is no whole number of frames ends in a cut
// frame: the file was cut and its header written to match the cut, or was
// damaged. libsndfile then silently drops the partial frame.
bool lastFrameIncomplete(const std::string& log, int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        break;
    default:
        return false;
    }
    static const QRegularExpression dataPattern(QStringLiteral("^data\\s*:\\s*(\\d+)"),
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression alignPattern(QStringLiteral("^\\s*Block Align\\s*:\\s*(\\d+)"),
                                                 QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(log.c_str());
    const QRegularExpressionMatch data = dataPattern.match(text);
    const QRegularExpressionMatch align = alignPattern.match(text);
    if (!data.hasMatch() || !align.hasMatch())
        return false;
    const qulonglong bytes = data.captured(1).toULongLong();
    const qulonglong frameBytes = align.captured(1).toULongLong();
    return frameBytes > 1 && bytes % frameBytes != 0;
}
} // namespace

SoundFile::SoundFile()
{
    zeroInfo(info);
}

SoundFile::SoundFile(const SoundFile& other) : info(other.info) {}

SoundFile& SoundFile::operator=(const SoundFile& other)
{
    if (this != &other) {
        close(false);
        info = other.info;
        lastError.clear();
    }
    return *this;
}

SoundFile::SoundFile(SoundFile&& other) noexcept
    : info(other.info), handle(std::exchange(other.handle, nullptr)), lastError(std::move(other.lastError))
{
    zeroInfo(other.info);
}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept
{
    if (this != &other) {
        close(true);
        info = other.info;
        handle = std::exchange(other.handle, nullptr);
        lastError = std::move(other.lastError);
        zeroInfo(other.info);
    }
    return *this;
}

SoundFile::~SoundFile()
{
    close(true);
}

bool SoundFile::open(const std::string& path, int mode)
{
    // The caller has filled info for the new file; clearing it here would
    // make a reopen for writing take the old file's format from its header.
    if (handle)
        close(false);
    handle = sf_open(path.c_str(), mode, &info);
    if (!handle) {
        lastError = sf_strerror(nullptr);
        return false;
    }
    clipWrites(handle, mode);
    lastError.clear();
    return true;
}

bool SoundFile::openVirtual(SF_VIRTUAL_IO* io, int mode, void* userData)
{
    if (handle)
        close(false);
    handle = io ? sf_open_virtual(io, mode, &info, userData) : nullptr;
    if (!handle) {
        lastError = io ? sf_strerror(nullptr) : "No virtual I/O given.";
        return false;
    }
    clipWrites(handle, mode);
    lastError.clear();
    return true;
}

bool SoundFile::refuse(const std::string& text, std::string* problem)
{
    close(true);
    lastError = text;
    if (problem)
        *problem = text;
    return false;
}

bool SoundFile::openForReading(const std::string& path, std::string* problem, bool* damaged)
{
    if (handle)
        close(true);
    zeroInfo(info);
    if (damaged)
        *damaged = false;
    shortNotice.clear();
    const std::string quoted = "The file '" + path + "'";
    if (!open(path, SFM_READ))
        return refuse(quoted + " cannot be read as sound: " + lastError, problem);
    // From here on the library reads the file: a refusal is a fault of it.
    const auto refuseDamaged = [&](const std::string& text) {
        if (damaged)
            *damaged = true;
        return refuse(text, problem);
    };

    if (info.channels < 1 || info.channels > maxChannels)
        return refuseDamaged(quoted + " claims " + std::to_string(info.channels) + " channels.");
    if (info.samplerate < 1 || info.samplerate > maxSampleRate)
        return refuseDamaged(quoted + " claims a sample rate of " + std::to_string(info.samplerate) + " Hz.");
    if (info.frames < 0)
        return refuseDamaged(quoted + " claims a negative length.");

    const std::string extension = lowerExtension(path);
    if (const int* containers = containersForExtension(extension)) {
        bool matches = false;
        for (const int* c = containers; *c; ++c)
            matches = matches || majorFormat() == *c;
        if (!matches)
            return refuse(quoted + " holds " + majorFormatName(majorFormat()) + " data, not what its extension ."
                              + extension + " says.",
                          problem);
    }

    // A cut-off file (a crash or a full disk while it was written, an
    // interrupted copy) opens with the audio that is there; the user is told.
    const std::string shorter = quoted + " is shorter than its header says: only the audio it holds is opened.";
    const std::string log = getLogText();
    bool cut = false;
    if (dataChunkCutOff(log) || lastFrameIncomplete(log, info.format))
        cut = true;

    // Compressed streams state their length in a header that may be cut off
    // from the data or simply wrong; reading the last frame proves it is
    // there, else the last frame that can be read is searched for. The probe
    // buffer is sized by the checked channel count.
    std::vector<float> probe(static_cast<std::size_t>(info.channels));
    const auto readable = [&](sf_count_t count) {
        return count <= 0
               || (sf_seek(handle, count - 1, SEEK_SET) == count - 1 && sf_readf_float(handle, probe.data(), 1) == 1);
    };
    if (info.frames > 0 && !readable(info.frames)) {
        // A decoder that failed a seek past its data stays failed: count
        // the frames that decode from the start on a fresh handle, then
        // open once more for the caller.
        const sf_count_t stated = info.frames;
        const auto reopen = [&] {
            close(true);
            return open(path, SFM_READ);
        };
        if (!reopen())
            return refuseDamaged(quoted + " is truncated or damaged: its audio cannot be read.");
        constexpr sf_count_t chunk = 4096;
        std::vector<float> block(static_cast<std::size_t>(chunk) * static_cast<std::size_t>(info.channels));
        sf_count_t decoded = 0;
        for (sf_count_t got = 0; decoded < stated && (got = sf_readf_float(handle, block.data(), chunk)) > 0;)
            decoded += got;
        if (!reopen())
            return refuseDamaged(quoted + " is truncated or damaged: its audio cannot be read.");
        info.frames = std::min(decoded, stated);
        cut = true;
    }
    if (cut && info.frames <= 0)
        return refuseDamaged(quoted + " is truncated: it holds no audio data, though its header says it does.");
    if (info.frames > 0 && sf_seek(handle, 0, SEEK_SET) != 0)
        return refuseDamaged(quoted + " is truncated or damaged: its audio cannot be read.");
    if (cut) {
        shortNotice = shorter;
        Logger::logMessage(QString::fromStdString(shortNotice));
    }
    return true;
}

bool SoundFile::close(bool clear)
{
    bool ok = true;
    if (handle) {
        ok = sf_close(handle) == 0;
        handle = nullptr;
    }
    if (clear)
        zeroInfo(info);
    return ok;
}

void SoundFile::clearInfo()
{
    zeroInfo(info);
}

sf_count_t SoundFile::readf_short(short* buffer, sf_count_t count)
{
    return handle ? sf_readf_short(handle, buffer, count) : 0;
}

sf_count_t SoundFile::writef_short(const short* buffer, sf_count_t count)
{
    return handle ? sf_writef_short(handle, buffer, count) : 0;
}

sf_count_t SoundFile::readf_int(int* buffer, sf_count_t count)
{
    return handle ? sf_readf_int(handle, buffer, count) : 0;
}

sf_count_t SoundFile::writef_int(const int* buffer, sf_count_t count)
{
    return handle ? sf_writef_int(handle, buffer, count) : 0;
}

sf_count_t SoundFile::readf_double(double* buffer, sf_count_t count)
{
    return handle ? sf_readf_double(handle, buffer, count) : 0;
}

sf_count_t SoundFile::writef_double(const double* buffer, sf_count_t count)
{
    return handle ? sf_writef_double(handle, buffer, count) : 0;
}

sf_count_t SoundFile::readf_float(float* buffer, sf_count_t count)
{
    return handle ? sf_readf_float(handle, buffer, count) : 0;
}

sf_count_t SoundFile::writef_float(const float* buffer, sf_count_t count)
{
    return handle ? sf_writef_float(handle, buffer, count) : 0;
}

sf_count_t SoundFile::seek(sf_count_t frame, int whence)
{
    return handle ? sf_seek(handle, frame, whence) : -1;
}

bool SoundFile::getBitsPerSample(int& bits, bool& isFloat) const
{
    if ((info.format & waveTypeBit) == 0)
        return false;
    isFloat = false;
    switch (subFormat()) {
    case SF_FORMAT_PCM_16: bits = 16; return true;
    case SF_FORMAT_PCM_24: bits = 24; return true;
    case SF_FORMAT_PCM_32: bits = 32; return true;
    case SF_FORMAT_FLOAT:
        bits = 32;
        isFloat = true;
        return true;
    default: return false;
    }
}

void SoundFile::setFloatIntReadScaling(bool on)
{
    if (handle && subFormat() == SF_FORMAT_FLOAT && (info.format & waveTypeBit) != 0)
        sf_command(handle, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, on ? SF_TRUE : SF_FALSE);
}

std::string SoundFile::getLogText() const
{
    std::vector<char> buffer(16384, '\0');
    sf_command(handle, SFC_GET_LOG_INFO, buffer.data(), static_cast<int>(buffer.size()));
    buffer.back() = '\0';
    return std::string(buffer.data());
}

bool SoundFile::truncate(sf_count_t count)
{
    if (!handle)
        return false;
    sf_count_t frames = count;
    if (sf_command(handle, SFC_FILE_TRUNCATE, &frames, sizeof frames) != 0)
        return false;
    info.frames = count;
    return true;
}

bool SoundFile::updateHeaderNow()
{
    if (!handle)
        return false;
    sf_command(handle, SFC_UPDATE_HEADER_NOW, nullptr, 0);
    sf_write_sync(handle);
    return true;
}

bool SoundFile::removeRanges(const FrameRange::List& ranges)
{
    if (ranges.empty())
        return true;
    if (!handle || info.channels < 1)
        return false;
    const sf_count_t chunkFrames = std::max<sf_count_t>(1, std::min(moveChunkFrames, moveChunkSamples / info.channels));
    std::vector<float> buffer(static_cast<std::size_t>(chunkFrames * info.channels));
    const sf_count_t length = sf_seek(handle, 0, SEEK_END);
    if (length < 0)
        return false;

    sf_count_t write = ranges.front().start;
    sf_count_t removed = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const sf_count_t rangeEnd = std::min<sf_count_t>(ranges[i].end, length);
        const sf_count_t stretchEnd = i + 1 < ranges.size() ? std::min<sf_count_t>(ranges[i + 1].start, length) : length;
        removed += rangeEnd - std::min<sf_count_t>(ranges[i].start, rangeEnd);
        if (sf_seek(handle, rangeEnd, SEEK_SET | SFM_READ) != rangeEnd
            || sf_seek(handle, write, SEEK_SET | SFM_WRITE) != write)
            return false;
        for (sf_count_t remaining = stretchEnd - rangeEnd; remaining > 0;) {
            const sf_count_t chunk = std::min(remaining, chunkFrames);
            if (sf_readf_float(handle, buffer.data(), chunk) != chunk
                || sf_writef_float(handle, buffer.data(), chunk) != chunk)
                return false;
            remaining -= chunk;
            write += chunk;
        }
    }
    const sf_count_t newLength = length - removed;
    if (!truncate(newLength))
        return false;
    if (newLength == 0)
        close(true);
    return true;
}

QString SoundFile::getComment() const
{
    const char* text = handle ? sf_get_string(handle, SF_STR_COMMENT) : nullptr;
    if (!text)
        return QString();
    const std::size_t length = strnlen(text, maxCommentBytes + 1);
    if (length > maxCommentBytes)
        return QString();
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString decoded = utf8->toUnicode(text, static_cast<int>(length), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;
    return QString::fromLatin1(text, static_cast<int>(length));
}

bool SoundFile::setComment(const QString& comment)
{
    if (!handle)
        return false;
    const QByteArray bytes = comment.toUtf8();
    return sf_set_string(handle, SF_STR_COMMENT, bytes.constData()) == 0;
}

std::string SoundFile::getErrorText() const
{
    if (handle && sf_error(handle) != SF_ERR_NO_ERROR)
        return sf_strerror(handle);
    return lastError;
}

std::string SoundFile::lowerExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}
