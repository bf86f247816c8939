#include "audio/SoundFile.h"

#include "foundation/Log.h"
#include "foundation/UserReason.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
// --- audio the header leaves out ----------------------------------------------------

// A recorder that died before it closed its file leaves a WAV whose data
// chunk size is 0 or the one of its last header update, with the audio after
// it. libsndfile then takes the audio for further chunks and opens the file
// empty or short. The header is outside input: every size is checked against
// the file and the chunk walk is capped.
constexpr int maxHeaderChunks = 64;
// Fewer bytes than this after a data chunk that states a size are taken for
// stray bytes (padding, an appended tag), not for audio; a recorder leaves
// at least a write buffer behind.
constexpr sf_count_t strayTailBytes = 4096;

bool readAt(int fd, sf_count_t at, unsigned char* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, buffer + done, count - done, static_cast<off_t>(at) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::uint32_t little32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
           | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint64_t little64(const unsigned char* bytes)
{
    return static_cast<std::uint64_t>(little32(bytes)) | static_cast<std::uint64_t>(little32(bytes + 4)) << 32;
}

bool isChunkId(const unsigned char* id)
{
    return std::all_of(id, id + 4, [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// True when the bytes from `at` to the end of the file are a sequence of
// chunks (a few stray bytes at the very end allowed).
bool chunksToTheEnd(int fd, sf_count_t at, sf_count_t fileSize)
{
    for (int i = 0; i < maxHeaderChunks; ++i) {
        if (fileSize - at < 8)
            return true;
        unsigned char header[8];
        if (!readAt(fd, at, header, sizeof header))
            return false;
        const sf_count_t size = little32(header + 4);
        if (!isChunkId(header) || size > fileSize - at - 8)
            return false;
        at += 8 + size + (size & 1);
    }
    return true; // more chunks than are walked: a header, not audio
}

// The byte width of one sample of the sample formats read raw.
int sampleBytes(int subFormat)
{
    switch (subFormat) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_ULAW: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 4;
    case SF_FORMAT_DOUBLE: return 8;
    default: return 0;
    }
}

struct UnstatedAudio
{
    sf_count_t start = 0; // the first byte of the data chunk's audio
    sf_count_t bytes = 0; // whole frames' bytes from there to the end of the file
};

// The audio of a RIFF or RF64 WAVE file when its data chunk states less
// than what follows it and what follows is no chunk; false when the header
// holds what the file holds (a cut-off file is no such case: the library
// reads what it holds).
bool findUnstatedAudio(int fd, int frameBytes, UnstatedAudio& audio)
{
    struct stat status;
    if (frameBytes <= 0 || ::fstat(fd, &status) != 0)
        return false;
    const sf_count_t fileSize = status.st_size;
    unsigned char riff[12];
    if (fileSize < 12 + 8 || !readAt(fd, 0, riff, sizeof riff) || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    const bool rf64 = std::memcmp(riff, "RF64", 4) == 0;
    if (!rf64 && std::memcmp(riff, "RIFF", 4) != 0)
        return false;

    sf_count_t at = 12;
    sf_count_t ds64Data = -1;
    for (int i = 0; i < maxHeaderChunks && fileSize - at >= 8; ++i) {
        unsigned char header[8];
        if (!readAt(fd, at, header, sizeof header))
            return false;
        const std::uint32_t size = little32(header + 4);
        if (rf64 && std::memcmp(header, "ds64", 4) == 0 && size >= 16) {
            unsigned char sizes[16];
            if (!readAt(fd, at + 8, sizes, sizeof sizes))
                return false;
            const std::uint64_t data = little64(sizes + 8);
            ds64Data = data > static_cast<std::uint64_t>(fileSize) ? fileSize : static_cast<sf_count_t>(data);
        }
        if (std::memcmp(header, "data", 4) == 0) {
            const sf_count_t start = at + 8;
            const sf_count_t stated = rf64 && size == 0xffffffffu && ds64Data >= 0 ? ds64Data : sf_count_t{size};
            const sf_count_t after = fileSize - start;
            if (stated >= after)
                return false;
            const sf_count_t end = start + stated + (stated & 1);
            if (stated > 0 && fileSize - end < strayTailBytes)
                return false;
            if (chunksToTheEnd(fd, end, fileSize))
                return false;
            audio.start = start;
            audio.bytes = after / frameBytes * frameBytes;
            return audio.bytes > stated;
        }
        at += 8 + sf_count_t{size} + (size & 1);
    }
    return false;
}

// Virtual I/O over the audio bytes of a file, read with pread so that two
// readers never share a file position.
struct AudioBytes
{
    int fd = -1;
    sf_count_t start = 0;
    sf_count_t length = 0;
    sf_count_t position = 0;
};

sf_count_t audioBytesLength(void* data)
{
    return static_cast<AudioBytes*>(data)->length;
}

sf_count_t audioBytesSeek(sf_count_t offset, int whence, void* data)
{
    AudioBytes& bytes = *static_cast<AudioBytes*>(data);
    const sf_count_t base = whence == SEEK_CUR ? bytes.position : whence == SEEK_END ? bytes.length : 0;
    const sf_count_t target = base + offset;
    if (target < 0)
        return -1;
    bytes.position = target;
    return target;
}

sf_count_t audioBytesRead(void* buffer, sf_count_t count, void* data)
{
    AudioBytes& bytes = *static_cast<AudioBytes*>(data);
    const sf_count_t wanted = std::max<sf_count_t>(0, std::min(count, bytes.length - bytes.position));
    sf_count_t done = 0;
    while (done < wanted) {
        const ssize_t got = ::pread(bytes.fd, static_cast<char*>(buffer) + done, static_cast<std::size_t>(wanted - done),
                                    static_cast<off_t>(bytes.start + bytes.position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    bytes.position += done;
    return done;
}

sf_count_t audioBytesWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t audioBytesTell(void* data)
{
    return static_cast<AudioBytes*>(data)->position;
}

SF_VIRTUAL_IO* audioBytesIO()
{
    static SF_VIRTUAL_IO io = {audioBytesLength, audioBytesSeek, audioBytesRead, audioBytesWrite, audioBytesTell};
    return &io;
}
} // namespace

struct SoundFile::RawAudio
{
    AudioBytes bytes;
    ~RawAudio()
    {
        if (bytes.fd >= 0)
            ::close(bytes.fd);
    }
};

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
        refusal.clear();
        cause = FileProblem();
    }
    return *this;
}

SoundFile::SoundFile(SoundFile&& other) noexcept
    : info(other.info), handle(std::exchange(other.handle, nullptr)), raw(std::move(other.raw)),
      lastError(std::move(other.lastError)), refusal(std::move(other.refusal)), cause(std::move(other.cause)),
      lengthNotice(std::move(other.lengthNotice))
{
    zeroInfo(other.info);
}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept
{
    if (this != &other) {
        close(true);
        info = other.info;
        handle = std::exchange(other.handle, nullptr);
        raw = std::move(other.raw);
        lastError = std::move(other.lastError);
        refusal = std::move(other.refusal);
        cause = std::move(other.cause);
        lengthNotice = std::move(other.lengthNotice);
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
    // The library keeps the path in a buffer of about a thousand bytes and
    // refuses longer ones; the system takes paths up to PATH_MAX, so a
    // longer path is opened here and handed over as a descriptor.
    if (path.size() >= longPathBytes) {
        const int flags = mode == SFM_READ ? O_RDONLY : mode == SFM_WRITE ? O_WRONLY | O_CREAT | O_TRUNC : O_RDWR | O_CREAT;
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (fd < 0) {
            lastError = std::string("System error : ") + std::strerror(errno) + ".";
            return false;
        }
        handle = sf_open_fd(fd, mode, &info, SF_TRUE);
        if (!handle)
            ::close(fd);
    } else {
        handle = sf_open(path.c_str(), mode, &info);
    }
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

bool SoundFile::openAudioBytes(int fd, sf_count_t start, sf_count_t length, const SF_INFO& header)
{
    auto audio = std::make_unique<RawAudio>();
    audio->bytes.fd = fd;
    audio->bytes.start = start;
    audio->bytes.length = length;
    if (fd < 0) {
        lastError = std::strerror(errno);
        return false;
    }
    SF_INFO rawInfo;
    zeroInfo(rawInfo);
    rawInfo.samplerate = header.samplerate;
    rawInfo.channels = header.channels;
    rawInfo.format = SF_FORMAT_RAW | (header.format & SF_FORMAT_SUBMASK) | SF_ENDIAN_LITTLE;
    SNDFILE* opened = sf_open_virtual(audioBytesIO(), SFM_READ, &rawInfo, &audio->bytes);
    if (!opened) {
        lastError = sf_strerror(nullptr);
        return false;
    }
    close(false);
    handle = opened;
    raw = std::move(audio);
    info = rawInfo;
    // Callers see the file as what its header names; only the reading is raw.
    info.format = header.format;
    lastError.clear();
    return true;
}

bool SoundFile::openReaderLike(const SoundFile& other, const std::string& path)
{
    if (!other.raw)
        return open(path, SFM_READ);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (openAudioBytes(fd, other.raw->bytes.start, other.raw->bytes.length, other.info))
        return true;
    close(true);
    return false;
}

bool SoundFile::refuse(const UserReason& reason, std::string* problem)
{
    close(true);
    refusal = reason;
    lastError = reason.english();
    if (problem)
        *problem = lastError;
    return false;
}

UserReason SoundFile::shorterNotice(const std::string& path)
{
    return UserReason(
        "SoundFile",
        QT_TRANSLATE_NOOP("SoundFile", "The file '%1' is shorter than its header says: only the audio it holds is opened."),
        {UserReason::path(path)});
}

bool SoundFile::openForReading(const std::string& path, std::string* problem, bool* damaged)
{
    if (handle)
        close(true);
    zeroInfo(info);
    if (damaged)
        *damaged = false;
    lengthNotice.clear();
    refusal.clear();
    cause = FileProblem();
    const std::string quoted = "The file '" + path + "'";
    // The reasons the user is given, in the interface language; the log
    // gets them in English.
    const auto reason = [&path](const char* pattern, std::vector<UserReason> more = {}) {
        more.insert(more.begin(), UserReason::path(path));
        return UserReason("SoundFile", pattern, std::move(more));
    };
    // A FIFO, device or socket is never handed to the library (its open
    // would wait for a writer or read without end); an unreadable or empty
    // file is named as such rather than as a sound the library did not know.
    cause = FileProblem::readObstacle(path);
    if (!cause.isEmpty())
        return refuse(FileProblem::cannotOpen(path, cause), problem);
    if (!open(path, SFM_READ)) {
        cause = FileProblem::fromSoundFile(sf_error(nullptr), lastError);
        return refuse(FileProblem::cannotOpen(path, cause), problem);
    }
    // From here on the library reads the file: a refusal is a fault of it.
    const auto refuseDamaged = [&](const UserReason& why, FileProblem::Kind kind = FileProblem::DamagedHeader) {
        if (damaged)
            *damaged = true;
        cause = FileProblem(kind);
        return refuse(why, problem);
    };
    const auto number = [](long long value) { return UserReason(QString::number(value)); };

    if (info.channels < 1 || info.channels > maxChannels)
        return refuseDamaged(
            reason(QT_TRANSLATE_NOOP("SoundFile", "The file '%1' claims %2 channels."), {number(info.channels)}),
            FileProblem::BadChannels);
    if (info.samplerate < 1 || info.samplerate > maxSampleRate)
        return refuseDamaged(reason(QT_TRANSLATE_NOOP("SoundFile", "The file '%1' claims a sample rate of %2 Hz."),
                                    {number(info.samplerate)}),
                              FileProblem::BadRate);
    if (info.frames < 0)
        return refuseDamaged(reason(QT_TRANSLATE_NOOP("SoundFile", "The file '%1' claims a negative length.")));

    const std::string extension = lowerExtension(path);
    if (const int* containers = containersForExtension(extension)) {
        bool matches = false;
        for (const int* c = containers; *c; ++c)
            matches = matches || majorFormat() == *c;
        if (!matches)
            return refuse(reason(QT_TRANSLATE_NOOP("SoundFile",
                                                   "The file '%1' holds %2 data, not what its extension .%3 says."),
                                 {UserReason(std::string(majorFormatName(majorFormat()))), UserReason(extension)}),
                          problem);
    }

    // A WAV whose header states less audio than follows its data chunk (a
    // recorder that died before it closed the file) opens with all of it,
    // read raw in the sample format the header names; the user is told.
    // Nothing is written to the file.
    bool longer = false;
    const int major = majorFormat();
    if (major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64) {
        const int frameBytes = sampleBytes(subFormat()) * info.channels;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        UnstatedAudio audio;
        if (fd >= 0 && findUnstatedAudio(fd, frameBytes, audio) && audio.bytes / frameBytes > info.frames) {
            // On failure the library's own reading stays.
            const SF_INFO header = info;
            longer = openAudioBytes(fd, audio.start, audio.bytes, header);
            if (!longer)
                Logger::logError(quoted + " could not be read past its header's data size: " + lastError);
        } else if (fd >= 0) {
            ::close(fd);
        }
    }

    // A cut-off file (a crash or a full disk while it was written, an
    // interrupted copy) opens with the audio that is there; the user is told.
    const UserReason shorter = shorterNotice(path);
    const UserReason unreadable =
        reason(QT_TRANSLATE_NOOP("SoundFile", "The file '%1' is truncated or damaged: its audio cannot be read."));
    const std::string log = getLogText();
    bool cut = false;
    if (!longer && (dataChunkCutOff(log) || lastFrameIncomplete(log, info.format)))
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
            return refuseDamaged(unreadable);
        constexpr sf_count_t chunk = 4096;
        std::vector<float> block(static_cast<std::size_t>(chunk) * static_cast<std::size_t>(info.channels));
        sf_count_t decoded = 0;
        for (sf_count_t got = 0; decoded < stated && (got = sf_readf_float(handle, block.data(), chunk)) > 0;)
            decoded += got;
        if (!reopen())
            return refuseDamaged(unreadable);
        info.frames = std::min(decoded, stated);
        cut = true;
    }
    if (cut && info.frames <= 0)
        return refuseDamaged(reason(QT_TRANSLATE_NOOP(
            "SoundFile", "The file '%1' is truncated: it holds no audio data, though its header says it does.")));
    if (info.frames > 0 && sf_seek(handle, 0, SEEK_SET) != 0)
        return refuseDamaged(unreadable);
    if (cut || longer) {
        lengthNotice = cut ? shorter
                           : reason(QT_TRANSLATE_NOOP(
                                 "SoundFile",
                                 "The file '%1' is longer than its header says: all the audio it holds is opened."));
        Logger::logMessage(QString::fromStdString(lengthNotice.english()));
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
    raw.reset();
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
