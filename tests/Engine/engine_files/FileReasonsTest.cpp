// Why a file does not open, as the user is told it: each bad file opened
// the way the program opens it (a file session with the real conversion
// cache) names its own cause in plain words, never only "could not be
// converted"; the path in the shown text is shortened while the log keeps
// it whole; a refused file leaves nothing in the cache.
#include "FileSessionTestFiles.h"

#include "audio/FileConverterCache.h"
#include "audio/FileProblem.h"
#include "devices/WaveViewLoadListener.h"
#include "engine/FileSessionImplementation.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <csignal>
#include <cstdlib>
#include <random>

using namespace engine_files_test;

namespace
{
// A RIFF WAV written byte by byte, so that its header may say anything.
QByteArray wavBytes(quint16 formatTag, quint16 channels, quint32 rate, QByteArray fmtBody = {})
{
    const quint16 bits = 16;
    const quint16 align = static_cast<quint16>(channels * bits / 8);
    if (fmtBody.isEmpty()) {
        fmtBody.resize(16);
        char* b = fmtBody.data();
        qToLittleEndian<quint16>(formatTag, b);
        qToLittleEndian<quint16>(channels, b + 2);
        qToLittleEndian<quint32>(rate, b + 4);
        qToLittleEndian<quint32>(rate * align, b + 8);
        qToLittleEndian<quint16>(align, b + 12);
        qToLittleEndian<quint16>(bits, b + 14);
    }
    const QByteArray data(4000, '\0');
    const auto chunk = [](const char* id, const QByteArray& body) {
        QByteArray out(id, 4);
        char size[4];
        qToLittleEndian<quint32>(static_cast<quint32>(body.size()), size);
        return out + QByteArray(size, 4) + body;
    };
    return chunk("RIFF", QByteArray("WAVE") + chunk("fmt ", fmtBody) + chunk("data", data));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Root reads every file whatever its mode: for the length of a scope this
// thread works without the two override capabilities, as a user would.
class WithoutFileOverride
{
public:
    WithoutFileOverride()
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~WithoutFileOverride()
    {
        if (active)
            syscall(SYS_capset, &header, saved);
    }

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

int cachedCopies(const engine_test::HeadlessEngine& h)
{
    return static_cast<int>(
        QDir(h.folder.filePath("talvik-svl-Cache")).entryList({QStringLiteral("*.wav")}, QDir::Files).size());
}
} // namespace

TEST(FileReasons, EachBadFileNamesItsOwnCause)
{
    QByteArray noise(8192, '\0');
    std::mt19937 random(3);
    for (char& byte : noise)
        byte = static_cast<char>(random() & 0xff);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        FileProblem::Kind kind;
        const char* words; // what the English text must say
        bool unreadable = false;
    };
    const Case cases[] = {
        {"empty.wav", QByteArray(), FileProblem::Empty, "the file is empty"},
        {"noise.wav", noise, FileProblem::NotSound, "not a sound file"},
        {"noise.mp3", noise, FileProblem::NotSound, "not a sound file"},
        {"locked.wav", wavBytes(1, 1, 44100), FileProblem::NoReadPermission, "no permission to read", true},
        {"zero hertz.wav", wavBytes(1, 1, 0), FileProblem::BadRate, "impossible sample rate"},
        {"no channels.wav", wavBytes(1, 0, 44100), FileProblem::BadChannels, "impossible number of channels"},
        {"65535 channels.wav", wavBytes(1, 65535, 44100), FileProblem::BadChannels, "impossible number of channels"},
        {"unknown codec.wav", wavBytes(0x1234, 1, 44100), FileProblem::Unsupported, "codec) is not supported"},
        {"short fmt.wav", wavBytes(1, 1, 44100, QByteArray("\x01\x00\x01\x00", 4)), FileProblem::DamagedHeader,
         "header is damaged"},
    };
    engine_test::HeadlessEngine h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = h.folder.filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        if (c.unreadable) {
            ASSERT_EQ(::chmod(path.toUtf8().constData(), 0), 0);
        }
        const std::size_t entries = h.engine.getConverterCache().getEntries().size();
        const int files = cachedCopies(h);
        FileSession* session = h.engine.createFileSession(true, nullptr);
        bool opened = false;
        {
            WithoutFileOverride asUser;
            opened = session->openFile(path.toStdString(), nullptr);
        }
        FileManager* model = session->getFileManager();
        EXPECT_FALSE(opened);
        EXPECT_EQ(model->getLastCause().getKind(), c.kind) << model->getLastError();
        EXPECT_NE(model->getLastError().find(c.words), std::string::npos) << model->getLastError();
        EXPECT_NE(model->getLastError().find(path.toStdString()), std::string::npos) << model->getLastError();
        EXPECT_EQ(model->getLastError().find("could not be converted"), std::string::npos);
        EXPECT_EQ(h.engine.getConverterCache().getEntries().size(), entries) << "a refused file is never recorded";
        EXPECT_EQ(cachedCopies(h), files) << "nor leaves a copy behind";
    }
}

// A FIFO, a device and a socket are refused with their own cause, at once:
// the open never waits for a writer.
TEST(FileReasons, SpecialFilesAreRefusedAsSuch)
{
    engine_test::HeadlessEngine h;
    const QString fifo = h.folder.filePath(QStringLiteral("x.wav"));
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    const QString socketPath = h.folder.filePath(QStringLiteral("s.wav"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketBytes = socketPath.toUtf8();
    ASSERT_LT(static_cast<std::size_t>(socketBytes.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketBytes.constData(), static_cast<std::size_t>(socketBytes.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case
    {
        std::string path;
        FileProblem::Kind kind;
        const char* words;
    };
    for (const Case& c : {Case{fifo.toStdString(), FileProblem::Fifo, "named pipe (FIFO)"},
                          Case{"/dev/zero", FileProblem::Device, "a device"},
                          Case{socketPath.toStdString(), FileProblem::Socket, "a socket"},
                          Case{h.folder.path().toStdString(), FileProblem::Folder, "a folder"}}) {
        SCOPED_TRACE(c.path);
        FileSession* session = h.engine.createFileSession(true, nullptr);
        EXPECT_FALSE(session->openFile(c.path, nullptr));
        EXPECT_EQ(session->getFileManager()->getLastCause().getKind(), c.kind);
        EXPECT_NE(session->getFileManager()->getLastError().find(c.words), std::string::npos)
            << session->getFileManager()->getLastError();
    }
    ::close(sock);
}

// The shown text shortens a long path (start and file name kept), the log
// keeps all of it.
TEST(FileReasons, ShownPathIsShortenedAndTheLogKeepsItWhole)
{
    QString longPath = QStringLiteral("/home/user");
    while (longPath.size() < 3168)
        longPath += QStringLiteral("/a folder with a long name");
    longPath += QStringLiteral("/take.wav");
    const UserReason reason = FileProblem::cannotOpen(longPath.toStdString(), FileProblem(FileProblem::Empty));
    EXPECT_NE(reason.english().find(longPath.toStdString()), std::string::npos);
    const QString shown = reason.shown();
    EXPECT_LT(shown.size(), 160) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("/take.wav"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("/home/user"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("the file is empty"))) << shown.toStdString();
    // A name too long itself is cut in its middle.
    const QString longName = QStringLiteral("/tmp/") + QString(250, QLatin1Char('n')) + QStringLiteral(".wav");
    const QString shortName = UserReason::shortPath(longName);
    EXPECT_LE(shortName.size(), UserReason::shownPathCharacters);
    EXPECT_TRUE(shortName.endsWith(QStringLiteral("n.wav")));
    EXPECT_EQ(UserReason::shortPath(QStringLiteral("/tmp/a.wav")), QStringLiteral("/tmp/a.wav"));
}

// What the system and the converter say, put in plain words.
TEST(FileReasons, SystemAndConverterTextsMapToPlainCauses)
{
    struct Case
    {
        int error;
        FileProblem::Kind kind;
    };
    for (const Case& c : {Case{EACCES, FileProblem::NoReadPermission}, Case{ENOSPC, FileProblem::NoSpace},
                          Case{ENAMETOOLONG, FileProblem::NameTooLong}, Case{EROFS, FileProblem::ReadOnlyDisk},
                          Case{ENOENT, FileProblem::Missing}, Case{EIO, FileProblem::InputOutput}})
        EXPECT_EQ(FileProblem::fromErrno(c.error).getKind(), c.kind) << c.error;
    struct Text
    {
        const char* text;
        FileProblem::Kind kind;
    };
    for (const Text& t :
         {Text{"x.wav: Invalid data found when processing input", FileProblem::NotSound},
          Text{"Decoder (codec none) not found for input stream #0:0", FileProblem::Unsupported},
          Text{"[wav @ 0x1] Invalid sample rate: 0\nx.wav: Invalid data found", FileProblem::BadRate},
          Text{"[pcm_s16le @ 0x1] Too many channels: 65535", FileProblem::BadChannels},
          Text{"Error writing trailer of out.wav: No space left on device", FileProblem::NoSpace},
          Text{"x.wav: Permission denied", FileProblem::NoReadPermission}})
        EXPECT_EQ(FileProblem::fromConverter(QString::fromLatin1(t.text)).getKind(), t.kind) << t.text;
    EXPECT_EQ(FileProblem::fromSoundFile(1, "Format not recognised.").getKind(), FileProblem::NotSound);
    EXPECT_EQ(FileProblem::fromSoundFile(2, "System error : Permission denied.").getKind(),
              FileProblem::NoReadPermission);
    EXPECT_EQ(FileProblem::fromSoundFile(65, "Error in WAV/W64/RF64 file. Short 'fmt ' chunk.").getKind(),
              FileProblem::DamagedHeader);
}

namespace
{
// A session over a one-second mono WAV in `folder`.
FileSession* openedTake(engine_test::HeadlessEngine& h, const QString& path)
{
    std::vector<short> samples(48000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>((i * 37) % 20000);
    // Written under a short name (the library takes no long paths) and moved.
    const QString shortName = h.folder.filePath(QStringLiteral("fixture.wav"));
    writeWav(shortName, samples);
    EXPECT_TRUE(QFile::rename(shortName, path));
    FileSession* session = h.engine.createFileSession(true, nullptr);
    EXPECT_TRUE(session->openFile(path.toStdString(), nullptr)) << session->getFileManager()->getLastError();
    return session;
}
} // namespace

// A save that fails says why, with the target's path, and leaves no hidden
// file behind; the target stays as it was.
TEST(FileReasons, FailedSavesNameTheirCause)
{
    engine_test::HeadlessEngine h;
    FileSession* session = openedTake(h, h.folder.filePath(QStringLiteral("take.wav")));
    const QString locked = h.folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_EQ(::chmod(locked.toUtf8().constData(), 0555), 0);
    const QString gone = h.folder.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    const QString inGone = gone + QStringLiteral("/take.wav");
    struct Case
    {
        QString target;
        FileProblem::Kind kind;
        const char* words;
    };
    const Case cases[] = {
        {locked + QStringLiteral("/copy.wav"), FileProblem::NoWritePermission, "no permission to write"},
        {h.folder.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".wav")), FileProblem::NameTooLong,
         "too long"},
        // The folder of the file was removed since it was chosen.
        {inGone, FileProblem::ChangedOrRemoved, "changed or removed"},
    };
    ASSERT_TRUE(QDir(gone).removeRecursively());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        bool saved = true;
        {
            WithoutFileOverride asUser;
            saved = session->saveFile(c.target.toStdString(), nullptr);
        }
        FileManager* model = session->getFileManager();
        EXPECT_FALSE(saved);
        const std::string told = model->getLastSaveReason().english();
        EXPECT_NE(told.find(c.words), std::string::npos) << told;
        EXPECT_NE(told.find(c.target.toStdString()), std::string::npos) << told;
        EXPECT_FALSE(model->lastSaveCancelled());
        EXPECT_FALSE(QFileInfo::exists(c.target));
    }
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A full disk: a small tmpfs when one can be mounted, else a file size limit
// that refuses the write the same way (a simulated full disk).
TEST(FileReasons, FullDiskIsNamed)
{
    engine_test::HeadlessEngine h;
    FileSession* session = openedTake(h, h.folder.filePath(QStringLiteral("take.wav")));
    const QString small = h.folder.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(small));
    const bool mounted = ::system(("mount -t tmpfs -o size=32k tmpfs '" + small.toStdString() + "' 2>/dev/null").c_str())
                         == 0;
    FileProblem::Kind expected = FileProblem::NoSpace;
    bool saved = true;
    const std::string target = (small + QStringLiteral("/copy.wav")).toStdString();
    if (mounted) {
        saved = session->saveFile(target, nullptr);
    } else {
        expected = FileProblem::SizeLimit;
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit limit = old;
        limit.rlim_cur = 32 * 1024;
        void (*previous)(int) = ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        saved = session->saveFile(target, nullptr);
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, previous);
    }
    const std::string told = session->getFileManager()->getLastSaveReason().english();
    const std::size_t left = QDir(small).entryList(QDir::Files | QDir::Hidden).size();
    if (mounted)
        ::system(("umount '" + small.toStdString() + "'").c_str());
    EXPECT_FALSE(saved);
    EXPECT_NE(told.find(mounted ? "no space left" : "larger than the system allows"), std::string::npos) << told;
    EXPECT_EQ(left, 0u) << "the partly written file is removed";
    (void)expected;
}

// A file opened from a path of thousands of characters (names of up to 250
// characters each) saves back to itself.
TEST(FileReasons, FileOfAVeryLongPathSavesBack)
{
    engine_test::HeadlessEngine h;
    QString folder = h.folder.path();
    const QString part = QString(240, QLatin1Char('f'));
    while (folder.size() < 2900)
        folder += QLatin1Char('/') + part;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + QString(240, QLatin1Char('t')) + QStringLiteral(".wav");
    ASSERT_GE(path.size(), 3168 - 300);
    FileSession* session = openedTake(h, path);
    ASSERT_TRUE(session->saveFile(path.toStdString(), nullptr)) << session->getFileManager()->getLastSaveError();
    EXPECT_TRUE(session->getFileManager()->getLastSaveReason().isEmpty());
}

// Names of more than 247 bytes leave no room for the hidden file's "." and
// ".XXXXXX": the hidden name holds only the start of the target's, in every
// format (WAV, FLAC and Ogg through the library, MP3 through the encoder).
TEST(FileReasons, NamesNearTheLimitSaveInEveryFormat)
{
    engine_test::HeadlessEngine h;
    FileSession* session = openedTake(h, h.folder.filePath(QStringLiteral("take.wav")));
    for (const char* suffix : {".wav", ".flac", ".ogg", ".mp3"}) {
        SCOPED_TRACE(suffix);
        QString name = QString(255 - int(std::strlen(suffix)), QLatin1Char('t')) + QLatin1String(suffix);
        const QString target = h.folder.filePath(name);
        ASSERT_EQ(name.toUtf8().size(), 255);
        const bool saved = session->saveFile(target.toStdString(), nullptr);
        EXPECT_TRUE(saved) << session->getFileManager()->getLastSaveError();
        EXPECT_TRUE(QFileInfo(target).isFile());
        EXPECT_GT(QFileInfo(target).size(), 100);
    }
    const QStringList hidden = QDir(h.folder.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(' ').toStdString();
}

namespace
{
// A 16-bit WAV of `total` bytes as a sparse file: a real header whose RIFF
// and data sizes are the given values, some audio at the start, and holes.
void writeSparseWav(const QString& path, int channels, qint64 total, quint32 riffSize, quint32 dataSize,
                    const char* riffId = "RIFF")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray header(44, '\0');
    char* b = header.data();
    std::memcpy(b, riffId, 4);
    qToLittleEndian<quint32>(riffSize, b + 4);
    std::memcpy(b + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, b + 16);
    qToLittleEndian<quint16>(1, b + 20);
    qToLittleEndian<quint16>(static_cast<quint16>(channels), b + 22);
    qToLittleEndian<quint32>(44100, b + 24);
    qToLittleEndian<quint32>(44100u * 2u * static_cast<quint32>(channels), b + 28);
    qToLittleEndian<quint16>(static_cast<quint16>(2 * channels), b + 32);
    qToLittleEndian<quint16>(16, b + 34);
    std::memcpy(b + 36, "data", 4);
    qToLittleEndian<quint32>(dataSize, b + 40);
    file.write(header);
    file.write(QByteArray(4096, '\x11'));
    ASSERT_TRUE(file.resize(total));
}
} // namespace

// WAVs beyond 4 GB (sparse files): sizes that wrapped past 32 bits or read
// 0xFFFFFFFF open their data to the end of the file when the model can hold
// it, and are refused before any conversion, with the limit, when it cannot.
// Nothing goes into the conversion cache either way.
TEST(FileReasons, WavsBeyondFourGigabytes)
{
    constexpr qint64 total = 4600000000LL;
    struct Case
    {
        const char* name;
        int channels;
        bool wrapped; // else 0xFFFFFFFF
        bool opens;
    };
    const Case cases[] = {
        {"wrapped stereo.wav", 2, true, true},
        {"ffff stereo.wav", 2, false, true},
        {"wrapped mono.wav", 1, true, false},
        {"ffff mono.wav", 1, false, false},
    };
    engine_test::HeadlessEngine h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = h.folder.filePath(QString::fromLatin1(c.name));
        const quint32 riff = c.wrapped ? static_cast<quint32>((total - 8) & 0xffffffffLL) : 0xffffffffu;
        const quint32 data = c.wrapped ? static_cast<quint32>((total - 44) & 0xffffffffLL) : 0xffffffffu;
        writeSparseWav(path, c.channels, total, riff, data);
        const std::size_t entries = h.engine.getConverterCache().getEntries().size();
        const int copies = cachedCopies(h);
        // The file model alone, with the engine's cache: the overview of a
        // session would read all 4.6 GB.
        FileManager model(&h.impl()->deviceOptions, nullptr);
        const bool opened = model.open(path.toStdString(), true, &h.engine.getConverterCache(), nullptr, nullptr);
        EXPECT_EQ(opened, c.opens) << model.getLastError();
        if (c.opens) {
            EXPECT_EQ(model.getFrameCount(), (total - 44) / (2 * c.channels));
            EXPECT_NE(model.getOpenNotice().find("longer than its header says"), std::string::npos);
        } else {
            EXPECT_EQ(model.getLastCause().getKind(), FileProblem::TooLarge);
            EXPECT_NE(model.getLastError().find("more than the program can hold: at most 2147483647 frames"),
                      std::string::npos)
                << model.getLastError();
        }
        EXPECT_EQ(h.engine.getConverterCache().getEntries().size(), entries);
        EXPECT_EQ(cachedCopies(h), copies) << "no copy of the file in the cache";
        QFile::remove(path);
    }
}

// W64 and RF64, the WAV forms for more than 4 GB, are read as such: never
// handed to the converter.
TEST(FileReasons, W64AndRf64AreReadDirectly)
{
    engine_test::HeadlessEngine h;
    for (const int major : {SF_FORMAT_W64, SF_FORMAT_RF64}) {
        SCOPED_TRACE(major);
        const QString path = h.folder.filePath(QStringLiteral("take%1.wav").arg(major));
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = major | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        std::vector<short> samples(2 * 4410, 1000);
        sf_writef_short(file, samples.data(), 4410);
        sf_close(file);
        const std::size_t entries = h.engine.getConverterCache().getEntries().size();
        FileManager model(&h.impl()->deviceOptions, nullptr);
        ASSERT_TRUE(model.open(path.toStdString(), true, &h.engine.getConverterCache(), nullptr, nullptr))
            << model.getLastError();
        EXPECT_EQ(model.getFrameCount(), 4410);
        EXPECT_EQ(h.engine.getConverterCache().getEntries().size(), entries) << "converted instead of read";
    }
}

namespace
{
// A conversion that takes a while and notes where it ran; it stops when its
// listener says cancelled.
class SlowConversion : public FileConversionProvider
{
public:
    bool convertFile(const std::string&, std::string&, WaveViewLoadListener* listener, bool&, QString*,
                     double&) override
    {
        thread = QThread::currentThread();
        for (int i = 0; i < 100; ++i) {
            if (listener && listener->isCancelled()) {
                sawCancel = true;
                return false;
            }
            if (listener)
                listener->reportProgress(i);
            QThread::msleep(5);
        }
        return false;
    }
    QThread* thread = nullptr;
    bool sawCancel = false;
};

class CancelLater : public WaveViewLoadListener
{
public:
    void setAction(StringTable::StringID) override { calledOn = QThread::currentThread(); }
    void setActionText(const QString&, bool) override { calledOn = QThread::currentThread(); }
    bool reportProgress(double) override
    {
        calledOn = QThread::currentThread();
        return !cancelled;
    }
    bool isCancelled() override { return cancelled; }
    void completed(bool) override {}
    bool cancelled = false;
    QThread* calledOn = nullptr;
};
} // namespace

// Probing and converting never run on the GUI thread: its event loop goes on
// meanwhile (timers, the progress window, Cancel), the caller's listener is
// called only there, and a cancel stops the work at once without a reason
// to show.
TEST(FileReasons, ConversionRunsAwayFromTheGuiThreadAndStopsOnCancel)
{
    engine_test::HeadlessEngine h;
    const QString path = h.folder.filePath(QStringLiteral("song.mp3"));
    writeBytes(path, QByteArray(1000, 'x'));
    SlowConversion conversion;
    CancelLater listener;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 10)
            listener.cancelled = true;
    });
    timer.start(5);
    FileManager model(&h.impl()->deviceOptions, nullptr);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(model.open(path.toStdString(), true, &conversion, &listener, nullptr));
    EXPECT_LT(clock.elapsed(), 450) << "the cancel was not seen at once";
    EXPECT_NE(conversion.thread, nullptr);
    EXPECT_NE(conversion.thread, QThread::currentThread()) << "converted on the GUI thread";
    EXPECT_GE(ticks, 10) << "the GUI thread's event loop stood still";
    EXPECT_TRUE(conversion.sawCancel);
    EXPECT_EQ(listener.calledOn, QThread::currentThread());
    EXPECT_TRUE(model.getLastReason().isEmpty()) << "a cancel is no error: " << model.getLastError();
}

// A copy left in the cache folder by a conversion that a crash cut off (no
// entry names it) is removed at the next conversion once it is old; a fresh
// one may be another instance's conversion in progress and stays.
TEST(FileReasons, LeftOverCopiesLeaveTheCache)
{
    engine_test::HeadlessEngine h;
    const QString folder = h.engine.getConverterCache().cacheFolder();
    const QString stale = folder + QStringLiteral("staleAB.wav");
    const QString fresh = folder + QStringLiteral("freshCD.wav");
    writeBytes(stale, QByteArray(4096, 'a'));
    writeBytes(fresh, QByteArray(4096, 'b'));
    QFile file(stale);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    file.close();
    const QString path = h.folder.filePath(QStringLiteral("noise.mp3"));
    writeBytes(path, QByteArray(2000, '\x55'));
    FileManager model(&h.impl()->deviceOptions, nullptr);
    EXPECT_FALSE(model.open(path.toStdString(), true, &h.engine.getConverterCache(), nullptr, nullptr));
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(fresh));
}
