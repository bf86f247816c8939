/*
 * Saves and exports models with known sample values, then reads the target back from disk to
 * compare its samples, comment, bytes, format or mode. Saves to FLAC, Ogg and MP3 go through a
 * converter cache, which keeps the WAV that the model works on afterwards; plain WAV saves need no
 * cache. Failed and cancelled exports are held against the old target, and several tests also
 * count the files in the folder, hidden ones included, so that a leftover temporary file shows.
 * The umask and the LAME entry points are shared by the whole process, so the tests that change
 * them also put them back.
 */
#include "support/ContinuousIntegration.h"
#include "audio/FileConverterCache.h"
#include "audio/FileManager.h"
#include "audio/LameLibrary.h"
#include "audio/MediaProbe.h"
#include "audio/Mp3Writer.h"
#include "edit/DataEditCommands.h"

#include "Engine/edit/EditTestModel.h"
#include "MediaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sndfile.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

using edit_test::EditModel;
using edit_test::originalSamples;
using edit_test::readWav;
using media_test::ProgressListener;

namespace
{

// Removes the half-open range [from, to) from its own copy and leaves the caller's vector alone.
// It needs from <= to <= size: 2000 and 5000 on 20000 samples leave 17000.
std::vector<float> withoutRange(std::vector<float> samples, std::size_t from, std::size_t to)
{
    samples.erase(samples.begin() + static_cast<long>(from), samples.begin() + static_cast<long>(to));
    return samples;
}

// Returns an empty string both for a file that cannot be opened and for one without a comment, so
// a test that expects text fails in either case.
QString commentOf(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    const char* text = sf_get_string(file, SF_STR_COMMENT);
    // The text belongs to the open libsndfile handle and has to be copied before sf_close.
    const QString comment = text ? QString::fromUtf8(text) : QString();
    sf_close(file);
    return comment;
}

// Puts the cache's folder and index into the model's temporary directory. The cache is declared
// last and so destroyed first, while that directory still exists.
struct ExportFixture
{
    ExportFixture()
    {
        cache.setFolder(m.dir.filePath("cachebase").toStdString());
        cache.setIndexPath(m.dir.filePath("Cache.xml").toStdString());
    }
    std::string file(const char* name) const { return m.dir.filePath(name).toStdString(); }

    EditModel m{20000};
    FileConverterCache cache;
};

} // namespace

// Saving over the opened file is the hard case, because the undo step still refers to audio that
// the new file replaces. The test goes back and forth after the save to show that both states can
// still be read.
TEST(FileManagerSave, SavingOverTheOpenedFileKeepsTheUndoHistoryPlayable)
{
    EditModel m(20000);
    ASSERT_TRUE(m.opened);
    // The two numbers are start and end, not start and length: samples 2000 to 4999 go and 17000
    // remain, just as withoutRange computes.
    ASSERT_TRUE(m.history.execute(std::make_unique<FileManagerCommands::DataDeleteCommand>(*m.model.getBlockList(), 2000, 5000)));
    const std::vector<float> edited = withoutRange(originalSamples(20000), 2000, 5000);
    ASSERT_TRUE(m.model.save(m.path, nullptr, nullptr, nullptr)) << m.model.getLastSaveError();

    EXPECT_EQ(readWav(m.path), edited) << "the file on disk holds the edit";
    EXPECT_EQ(m.model.getBlockList()->current.blocks.size(), 1u) << "the edit is one block of the new file";
    EXPECT_EQ(m.model.getFilePath(), m.path);
    EXPECT_EQ(m.readEdit(), edited);

    m.history.undo();
    EXPECT_EQ(m.readEdit(), originalSamples(20000)) << "undo reads the audio the saved file replaced";
    // Synchronising after the undo must not change what the edit reads, hence the same comparison
    // twice.
    m.model.syncPlaybackFiles(true);
    EXPECT_EQ(m.readEdit(), originalSamples(20000));
    m.history.redo();
    EXPECT_EQ(m.readEdit(), edited);
}

TEST(FileManagerSave, TheSettingsTextGoesIntoTheWavComment)
{
    EditModel m(3000);
    ASSERT_TRUE(m.opened);
    // The quotes and the "ä" test that the text passes through unescaped and as UTF-8, the
    // encoding commentOf decodes. The samples are compared as well, since the comment shares the
    // file with them.
    const QString comment = QStringLiteral("<Sonvela releaseVersion=\"7\"><SliderData name=\"ä\"/></Sonvela>");
    const std::string target = m.dir.filePath("with settings.wav").toStdString();
    ASSERT_TRUE(m.model.saveWav(target, nullptr, comment)) << m.model.getLastSaveError();
    EXPECT_EQ(commentOf(target), comment);
    EXPECT_EQ(readWav(target), originalSamples(3000));
}

TEST(FileManagerSave, ACancelledSaveLeavesTheTargetAsItWas)
{
    EditModel m(5000);
    ASSERT_TRUE(m.opened);
    const std::string target = m.dir.filePath("target.wav").toStdString();
    {
        // The inner block closes the file, so its bytes are on disk before the save starts.
        QFile old(QString::fromStdString(target));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's old file");
    }
    ProgressListener cancelling;
    // Cancelled from the outset: isCancelled() is already true and the first progress report
    // returns false, whichever the save asks first.
    cancelling.cancelled = true;
    EXPECT_FALSE(m.model.save(target, nullptr, &cancelling, nullptr));
    EXPECT_FALSE(m.model.getLastSaveError().empty());
    QFile old(QString::fromStdString(target));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the user's old file"));
    EXPECT_EQ(m.readEdit(), originalSamples(5000)) << "the model is unchanged";
    // The number and the path still point to the opened file, so a later save or undo does not
    // refer to a target that was not written.
    EXPECT_EQ(m.model.getMainFileNumber(), 0);
    EXPECT_EQ(m.model.getFilePath(), m.path);

    // "target.wav" is a plain file and cannot serve as a folder, so no file can be created below
    // it. The save has to report this by returning false.
    const std::string underAFile = m.dir.filePath("target.wav/inside.wav").toStdString();
    EXPECT_FALSE(m.model.save(underAFile, nullptr, nullptr, nullptr));
}

TEST(FileManagerSave, TargetsByExtension)
{
    ExportFixture f;
    ASSERT_TRUE(f.m.opened);
    struct Case
    {
        const char* name;
        bool ok;
    };
    // The upper-case "WAV" must be accepted. The other two are refused although a cache is given,
    // so their failure comes from the extension and not from a missing cache.
    const Case cases[] = {{"copy.WAV", true}, {"clip.aiff", false}, {"clip.mp4", false}};
    for (const Case& c : cases)
        EXPECT_EQ(f.m.model.save(f.file(c.name), &f.cache, nullptr, nullptr), c.ok) << c.name;
    EXPECT_EQ(readWav(f.file("copy.WAV")), originalSamples(20000));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(f.file("clip.aiff"))));
    EXPECT_FALSE(f.m.model.save(f.file("clip.flac"), nullptr, nullptr, nullptr)) << "compressed saves need a cache";

    // With no file opened there is nothing to save: the call counts as a success but creates no
    // file, so a caller must not conclude from true that the target exists.
    FileManager empty(nullptr, nullptr);
    EXPECT_TRUE(empty.save(f.file("nothing.wav"), nullptr, nullptr, nullptr));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(f.file("nothing.wav"))));
}

TEST(FileManagerSave, FlacAndOggReadBackWithTheLibrary)
{
    ExportFixture f;
    ASSERT_TRUE(f.m.opened);
    ProgressListener listener;
    ASSERT_TRUE(f.m.model.save(f.file("song.flac"), &f.cache, &listener, nullptr)) << f.m.model.getLastSaveError();
    EXPECT_EQ(readWav(f.file("song.flac")), originalSamples(20000)) << "FLAC is lossless for 16-bit audio";
    EXPECT_EQ(f.m.model.getFilePath(), f.file("song.flac"));
    // After a compressed save the model's path names the FLAC, while its main entry reads a WAV in
    // the cache. Both are checked, because either could change without the other.
    const SoundFileEntry* main = f.m.model.findEntry(f.m.model.getMainFileNumber());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->converted) << "the model reads the cache's working WAV";
    std::string working;
    ASSERT_TRUE(f.cache.getCacheFileForTarget(f.file("song.flac"), working));
    EXPECT_EQ(main->path, working);
    EXPECT_DOUBLE_EQ(listener.percents.back(), 100.0);

    // Both extensions must give Vorbis in an Ogg container. Only format and length are compared
    // here, since Vorbis is lossy and the samples cannot match exactly.
    for (const char* name : {"song.ogg", "song.oga"}) {
        ASSERT_TRUE(f.m.model.save(f.file(name), &f.cache, nullptr, nullptr)) << name;
        SF_INFO info{};
        SNDFILE* ogg = sf_open(f.file(name).c_str(), SFM_READ, &info);
        ASSERT_NE(ogg, nullptr) << name;
        EXPECT_EQ(info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        EXPECT_EQ(info.frames, 20000);
        sf_close(ogg);
    }
    // Two lossy saves lie behind this comparison. Exact samples show that the model did not take
    // its audio from the Ogg files, or each export would degrade the next.
    EXPECT_EQ(f.m.readEdit(), originalSamples(20000)) << "the edit reads the same audio after every export";
}

TEST(FileManagerSave, EncodersCarryTheCommentAndACancelLeavesNoFile)
{
    QTemporaryDir dir;
    const std::string wav = dir.filePath("source.wav").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(wav, 50000, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100));
    SoundFile reader;
    ASSERT_TRUE(reader.open(wav, SFM_READ));
    const QString comment = QStringLiteral("<Sonvela releaseVersion=\"7\"><SliderData/></Sonvela>");
    const std::string flac = dir.filePath("with comment.flac").toStdString();
    // The fourth argument chooses Ogg when true and FLAC when false. The source is stereo float,
    // so this also covers a format that FLAC cannot store as it is.
    ASSERT_TRUE(FileManager::writeOggOrFlac(flac, reader, 50000, false, nullptr, comment, 0.0));
    EXPECT_EQ(commentOf(flac), comment);

    {
        QFile old(QString::fromStdString(flac));
        ASSERT_TRUE(old.size() > 0);
    }
    // Called on the spot: it takes the bytes of the finished export before the cancelled one
    // starts on the same path.
    const QByteArray before = [&] {
        QFile file(QString::fromStdString(flac));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    ProgressListener cancelling;
    cancelling.cancelAfter = 0;
    EXPECT_FALSE(FileManager::writeOggOrFlac(flac, reader, 50000, false, &cancelling, comment, 0.0));
    QFile after(QString::fromStdString(flac));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before) << "a cancelled export leaves the old file";
    // The two are the source WAV and the first FLAC. Hidden files are listed too, because a
    // temporary file may have a name that starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "and no partial file";
}

TEST(Mp3Writer, PresetsByQualityType)
{
    // Pairs of quality type and expected preset. Types 1 to 4 have one each, while 0 and 9 lie
    // outside and give 0. The presets do not rise with the type (1007, 1004, 1005, 1003), so they
    // cannot be computed from it.
    const int expected[][2] = {{0, 0}, {1, 1007}, {2, 1004}, {3, 1005}, {4, 1003}, {9, 0}};
    for (const auto& c : expected)
        EXPECT_EQ(Mp3Writer::presetForQuality(c[0]), c[1]) << c[0];
}

TEST(Mp3Writer, ExportsAnMp3ThatProbesAsSound)
{
    if (!LameLibrary::loadLameLibrary())
        SONVELA_MISSING_PREREQUISITE("libmp3lame.so.0 is not installed");
    ExportFixture f;
    ASSERT_TRUE(f.m.opened);
    ProgressListener listener;
    ASSERT_TRUE(f.m.model.save(f.file("song.mp3"), &f.cache, &listener, nullptr)) << f.m.model.getLastSaveError();
    // The listener stores string IDs as plain integers, so this number depends on the string table
    // and has to follow if the IDs are renumbered.
    EXPECT_EQ(listener.actions.back(), 57);
    MediaProbe probe;
    ASSERT_TRUE(probe.open(f.file("song.mp3")));
    EXPECT_GE(probe.audioStream, 0);
    // 20000 samples at 48000 Hz last about 0.417 s. An MP3 holds whole frames of 1152 samples, 24
    // ms each at this rate, plus encoder padding, hence the tolerance of 0.06 s.
    EXPECT_NEAR(probe.durationSeconds(), 20000.0 / 48000.0, 0.06);

    // An encoder that refuses its parameters fails before any file.
    QTemporaryDir dir;
    const QString refused = dir.filePath("refused.mp3");
    // The last argument is the channel count, and three channels are refused. The constructor
    // throws before it creates the target, so a caller has no file to remove.
    EXPECT_THROW(Mp3Writer(refused, 2, 44100, 3), Mp3Writer::Error);
    EXPECT_FALSE(QFile::exists(refused));
    std::vector<short> silence(44100 * 2, 0);
    const QString stereo = dir.filePath("stereo.mp3");
    {
        Mp3Writer writer(stereo, 1, 44100, 2);
        EXPECT_TRUE(writer.write(silence.data(), 0)) << "zero bytes encode nothing";
        // The length is in bytes, not samples: 88200 interleaved shorts, one second of stereo, are
        // 176400 bytes. Passing size() alone would encode half a second.
        EXPECT_TRUE(writer.write(silence.data(), static_cast<int>(silence.size() * 2)));
        EXPECT_TRUE(writer.finish());
    }
    ASSERT_TRUE(probe.open(stereo.toStdString()));
    EXPECT_NEAR(probe.durationSeconds(), 1.0, 0.06);
}

TEST(Mp3Writer, ACancelledOrFailedExportLeavesTheOldMp3)
{
    if (!LameLibrary::loadLameLibrary())
        SONVELA_MISSING_PREREQUISITE("libmp3lame.so.0 is not installed");
    QTemporaryDir dir;
    const std::string wav = dir.filePath("source.wav").toStdString();
    // More than two encoder chunks, so a cancel after the first is half-way.
    ASSERT_TRUE(filemodel_test::writeWav(wav, 400000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    const std::string mp3 = dir.filePath("song.mp3").toStdString();
    const QByteArray old("the user's old MP3");
    {
        QFile file(QString::fromStdString(mp3));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Opens the file anew at each call, so it reports what the path holds now, even after an
    // export has put another file there.
    const auto bytesOf = [&] {
        QFile file(QString::fromStdString(mp3));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };

    struct Case
    {
        const char* what;
        int cancelAfter;
        int64_t frames; // asked for; more than the source holds makes a read fail
    };
    // The first case cancels at the first progress report. The second does not cancel (-1) but
    // asks for 500000 of 400000 frames, so the encoder meets the end of the source 100000 frames
    // too soon.
    const Case cases[] = {{"cancel half-way", 0, 400000}, {"a read that fails", -1, 500000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reader for each case starts at frame 0; one shared by both would carry the
        // position the first case left.
        SoundFile reader;
        ASSERT_TRUE(reader.open(wav, SFM_READ));
        ProgressListener listener;
        listener.cancelAfter = c.cancelAfter;
        EXPECT_FALSE(FileManager::encodeMp3(mp3, reader, c.frames, 2, &listener));
        EXPECT_EQ(bytesOf(), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "and no partial file";
    }

    SoundFile reader;
    ASSERT_TRUE(reader.open(wav, SFM_READ));
    EXPECT_TRUE(FileManager::encodeMp3(mp3, reader, 400000, 2, nullptr));
    EXPECT_NE(bytesOf(), old) << "a finished export replaces the file";
    {
        // A writer dropped without finish replaces nothing either.
        const QByteArray finished = bytesOf();
        {
            // finish() is what puts the new MP3 in place. Here the writer takes a second of sound
            // and is destroyed without it, so its output must be discarded and the target stay
            // byte for byte the same.
            Mp3Writer writer(QString::fromStdString(mp3), 1, 44100, 1);
            std::vector<short> silence(44100, 0);
            EXPECT_TRUE(writer.write(silence.data(), static_cast<int>(silence.size() * 2)));
        }
        EXPECT_EQ(bytesOf(), finished);
    }
}

TEST(Mp3Writer, AnEncoderErrorFailsTheExportAndKeepsTheOldMp3)
{
    if (!LameLibrary::loadLameLibrary())
        SONVELA_MISSING_PREREQUISITE("libmp3lame.so.0 is not installed");
    // A copy of the table, taken before anything is replaced. It serves both to restore the
    // functions and as the base of each case.
    const LameLibrary::EntryPoints real = LameLibrary::lame();
    // Puts the real functions back even when an ASSERT leaves the test early. It holds only a
    // reference, which is valid because "real" is declared first and so destroyed last.
    struct Restore
    {
        const LameLibrary::EntryPoints& entries;
        ~Restore() { LameLibrary::replaceEntryPoints(entries); }
    } restore{real};
    // LAME's own error codes: -1 output buffer too small, -3 not initialised.
    const auto failingBuffer = [](lame_global_flags*, const short*, const short*, int, unsigned char*, int) {
        return -1;
    };
    const auto failingInterleaved = [](lame_global_flags*, short*, int, unsigned char*, int) { return -1; };
    const auto failingFlush = [](lame_global_flags*, unsigned char*, int) { return -3; };

    struct Case
    {
        const char* what;
        int channels;
        bool failEncode;
        bool failFlush;
    };
    // The channel count decides which encode function the writer calls, so mono and stereo each
    // need a row. The third row lets encoding succeed and fails only at the flush, the last step
    // before the file is complete.
    const Case cases[] = {
        {"lame_encode_buffer (mono)", 1, true, false},
        {"lame_encode_buffer_interleaved (stereo)", 2, true, false},
        {"lame_encode_flush", 2, false, true},
    };
    QTemporaryDir dir;
    const QString mp3 = dir.filePath("song.mp3");
    const QByteArray old("the user's old MP3");
    {
        QFile file(mp3);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the real table each time; otherwise the failing encoders of the first two
        // rows would still be in force when the flush is tested.
        LameLibrary::EntryPoints failing = real;
        if (c.failEncode) {
            failing.encodeBuffer = failingBuffer;
            failing.encodeBufferInterleaved = failingInterleaved;
        }
        if (c.failFlush)
            failing.encodeFlush = failingFlush;
        LameLibrary::replaceEntryPoints(failing);
        {
            Mp3Writer writer(mp3, 1, 44100, c.channels);
            std::vector<short> sound(44100 * static_cast<std::size_t>(c.channels), 1000);
            // Only the flush case accepts the sound. finish() must return false in all three, also
            // after a write that failed, or a caller who ignores that result would replace the old
            // file with a damaged one.
            EXPECT_EQ(writer.write(sound.data(), static_cast<int>(sound.size() * 2)), !c.failEncode);
            EXPECT_FALSE(writer.finish());
        }
        QFile file(mp3);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        // One file this time: the sound comes from memory, so there is no source WAV beside the
        // MP3.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "and no partial file";
    }
}

TEST(FileManagerSave, AnEncoderWhoseSourceEndsEarlyFails)
{
    QTemporaryDir dir;
    const std::string wav = dir.filePath("source.wav").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(wav, 30000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    for (const char* name : {"short.flac", "short.ogg"}) {
        SCOPED_TRACE(name);
        const std::string target = dir.filePath(name).toStdString();
        // The extension comes back without its dot and also selects the encoder, so both encoders
        // run through the same steps.
        const bool ogg = SoundFile::lowerExtension(target) == "ogg";
        SoundFile reader;
        ASSERT_TRUE(reader.open(wav, SFM_READ));
        EXPECT_FALSE(FileManager::writeOggOrFlac(target, reader, 40000, ogg, nullptr, QString(), 0.5))
            << "10000 of the frames asked for are missing";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
        // The failed attempt has read to the end of the source. Opening it again starts at frame
        // 0, so the request for exactly 30000 frames can be met and shows that the length alone
        // made the first one fail.
        ASSERT_TRUE(reader.open(wav, SFM_READ));
        EXPECT_TRUE(FileManager::writeOggOrFlac(target, reader, 30000, ogg, nullptr, QString(), 0.5));
    }
}

TEST(FileManagerSave, TheConvertedCopyStaysWhileUndoReadsIt)
{
    ExportFixture f;
    const std::string flac = f.file("tune.flac");
    // The generator gives the FLAC the same samples as the fixture's own file, so originalSamples
    // can serve as the reference after the undo.
    ASSERT_TRUE(filemodel_test::writeWav(flac, 20000, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000,
                                         [](int64_t i, int) { return edit_test::sampleAt(i); }));
    ASSERT_TRUE(f.m.model.open(flac, true, &f.cache, nullptr, nullptr)) << f.m.model.getLastError();
    // Copied as a string, because the save below gives the model another main file and the path is
    // still needed to follow the copy.
    const std::string copy = f.m.model.findEntry(0)->path;
    ASSERT_TRUE(f.m.model.findEntry(0)->converted);
    ASSERT_TRUE(f.m.history.execute(
        std::make_unique<FileManagerCommands::DataDeleteCommand>(*f.m.model.getBlockList(), 2000, 5000)));
    // The model now plays "edited.wav", but its undo step still needs the 3000 deleted samples,
    // and those exist only in the converted copy.
    ASSERT_TRUE(f.m.model.save(f.file("edited.wav"), &f.cache, nullptr, nullptr)) << f.m.model.getLastSaveError();
    EXPECT_TRUE(FileConverterCache::isFileRetained(copy)) << "the undo step reads the copy";

    // Another conversion with room for no entry evicts what it may.
    f.cache.setLimit(0);
    const std::string other = f.file("other.flac");
    ASSERT_TRUE(filemodel_test::writeWav(other, 1000, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000));
    std::string otherCopy;
    bool video = false;
    double duration = 0.0;
    ASSERT_TRUE(f.cache.convertFile(other, otherCopy, nullptr, video, nullptr, duration));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(copy)));
    f.m.history.undo();
    f.m.model.syncPlaybackFiles(true);
    EXPECT_EQ(f.m.readEdit(), originalSamples(20000)) << "undo reads the opened file's audio";

    // Closing ends the need for the undo audio and releases the copy, so a later conversion may
    // evict it.
    f.m.model.close();
    EXPECT_FALSE(FileConverterCache::isFileRetained(copy)) << "closing lets it go";
}

TEST(FileManagerSave, EveryFormatGetsTheModeOfANewFileOrKeepsTheOneItReplaces)
{
    if (!LameLibrary::loadLameLibrary())
        SONVELA_MISSING_PREREQUISITE("libmp3lame.so.0 is not installed");
    // The umask belongs to the whole process. The old value is kept for the end, and 022 is set so
    // that the fixture's files do not depend on the user's setting.
    const mode_t savedMask = ::umask(022);
    const struct
    {
        const char* name;
        mode_t umask;
        int existingMode; // -1: a new file
        // For a new file this is 0666 without the bits of the umask: 022 gives 0644, 077 gives
        // 0600 and 027 gives 0640. For an existing file it is the old mode, whatever the umask.
        unsigned expected;
        const char* fault;
    } cases[] = {
        {"new.wav", 022, -1, 0644, "a temporary file's 0600 became the saved WAV's mode"},
        {"new.flac", 022, -1, 0644, "a temporary file's 0600 became the saved FLAC's mode"},
        {"new.ogg", 022, -1, 0644, "a temporary file's 0600 became the saved Ogg's mode"},
        {"new.mp3", 022, -1, 0644, "the MP3 differs from the other formats"},
        {"private.wav", 077, -1, 0600, "the umask is not honoured"},
        {"group.mp3", 027, -1, 0640, "the umask is not honoured for MP3"},
        {"kept.wav", 022, 0444, 0444, "an overwritten WAV lost its mode"},
        {"kept.flac", 022, 0640, 0640, "an overwritten FLAC lost its mode"},
        {"kept.mp3", 022, 0444, 0444, "an overwritten MP3 lost its mode"},
    };
    ExportFixture f;
    ASSERT_TRUE(f.m.opened);
    for (const auto& c : cases)
    {
        const std::string target = f.file(c.name);
        if (c.existingMode >= 0)
        {
            QFile old(QString::fromStdString(target));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            // chmod ignores the umask, so the old file has exactly this mode. With 0444 an
            // ordinary user cannot open it for writing, and yet the save over it has to succeed.
            ASSERT_EQ(::chmod(target.c_str(), mode_t(c.existingMode)), 0);
        }
        ::umask(c.umask);
        // The result is checked only after the mask is 022 again, so a failed assertion cannot
        // leave the mask of one case in force.
        const bool saved = f.m.model.save(target, &f.cache, nullptr, nullptr);
        ::umask(022);
        ASSERT_TRUE(saved) << c.name << ": " << f.m.model.getLastSaveError();
        struct stat info;
        ASSERT_EQ(::stat(target.c_str(), &info), 0) << c.name;
        // st_mode also holds the file type; 07777 keeps just the permission and special bits.
        EXPECT_EQ(unsigned(info.st_mode & 07777), c.expected) << c.name << ": " << c.fault;
    }
    ::umask(savedMask);
}

// The sample format of a FLAC save follows its source; a fault here writes
// 24-bit audio as 16-bit and drops its low eight bits without a word.
TEST(FileManagerSave, FlacKeepsTheBitDepthOfItsSource)
{
    struct Case
    {
        const char* source;
        int sourceFormat;
        int savedSubFormat;
        const char* fault;
    };
    // Float audio is expected as 24-bit because FLAC stores only integers. The 16-bit row guards
    // the other direction: the depth must not grow either.
    const Case cases[] = {
        {"deep.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, SF_FORMAT_PCM_24, "a 24-bit FLAC came back as 16-bit"},
        {"deep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, SF_FORMAT_PCM_24, "a 24-bit WAV became a 16-bit FLAC"},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_PCM_24, "float audio lost more than FLAC must"},
        {"plain.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SF_FORMAT_PCM_16, "a 16-bit FLAC grew to 24 bits"},
    };
    // Steps of one 24-bit unit: a 16-bit copy cannot hold them.
    const auto fine = [](int64_t i, int) { return static_cast<float>((i * 97) % 8001 - 4000) / 8388608.0f; };
    for (const Case& c : cases) {
        // A new fixture per case brings its own folder, so "saved.flac" is a new file each time
        // and takes nothing from the case before.
        ExportFixture f;
        const std::string source = f.file(c.source);
        ASSERT_TRUE(filemodel_test::writeWav(source, 30000, 1, c.sourceFormat, 48000, fine)) << c.source;
        // A FLAC source is opened through the cache, so its 24 bits have to survive the converted
        // WAV as well as the save.
        ASSERT_TRUE(f.m.model.open(source, true, &f.cache, nullptr, nullptr)) << f.m.model.getLastError();
        const std::string target = f.file("saved.flac");
        ASSERT_TRUE(f.m.model.save(target, &f.cache, nullptr, nullptr)) << f.m.model.getLastSaveError();

        SF_INFO info{};
        SNDFILE* saved = sf_open(target.c_str(), SFM_READ, &info);
        ASSERT_NE(saved, nullptr) << c.source;
        // One value per frame is enough only because the sources are mono.
        std::vector<int> samples(static_cast<std::size_t>(info.frames));
        sf_readf_int(saved, samples.data(), info.frames);
        sf_close(saved);
        EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, c.savedSubFormat) << c.fault;
        ASSERT_EQ(info.frames, 30000) << c.source;
        // The fine values do not fit into 16 bits, so the 16-bit row is checked by its format and
        // length alone.
        if (c.savedSubFormat != SF_FORMAT_PCM_24)
            continue;
        int wrong = 0;
        for (int64_t i = 0; i < info.frames; ++i) {
            // sf_readf_int puts a 24-bit sample into the top 24 bits.
            const int expected = static_cast<int>((i * 97) % 8001 - 4000) * 256;
            // Adds 1 for each mismatch, so a fault gives one message with a count instead of up to
            // 30000 failures.
            wrong += samples[static_cast<std::size_t>(i)] != expected;
        }
        EXPECT_EQ(wrong, 0) << c.fault << " (samples differ from the source)";
    }
}
