/*
 * Drives the converter cache and the peak-file cache against real files in a temporary directory
 * and checks both the returned path and what is left on disk. A lookup names a derived file and
 * records an entry, but writes no sound; the tests write that file themselves where a later lookup
 * should count as a hit. Conversions either run in a library or go to a program, which most tests
 * replace with a shell script so that success, failure, cancelling and a cut-off can be staged.
 * The program's path and the marks on files in use are shared state outside the cache object, so a
 * test has to undo what it sets.
 */
#include "audio/FFmpegMedia.h"
#include "audio/FileConverterCache.h"
#include "audio/PeakData.h"
#include "audio/PeakFileCache.h"
#include "audio/SoundFile.h"

#include "Engine/audio/FileModelFixtures.h"
#include "MediaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/ContinuousIntegration.h"

#include <gtest/gtest.h>

#include <sndfile.h>

using media_test::ProgressListener;
using media_test::writeScript;

namespace
{

struct CacheFixture
{
    // The eviction tests pass 1 or 2 so that a single extra lookup overflows the cache; with the
    // default of 25 nothing is evicted.
    CacheFixture(int limit = 25)
    {
        // Neither "cachebase" nor "data" exists yet. The fixture creates no folder, so the cache
        // has to make both before a test can write a derived file or rewrite the index.
        cache.setFolder(dir.filePath("cachebase").toStdString());
        cache.setIndexPath(dir.filePath("data/Cache.xml").toStdString());
        cache.setLimit(limit);
    }
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }

    // Declared before the cache and therefore destroyed after it: the folder is still there while
    // the cache goes away.
    QTemporaryDir dir;
    FileConverterCache cache;
};

// Replaces the whole content, and the QFile destructor flushes it before the function returns. The
// default is one byte rather than none because an empty derived file does not count as a hit.
void touch(const std::string& path, const QByteArray& bytes = "x")
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Scope guard for the program path, which is global. The destructor clears the path instead of
// putting back an earlier one, so two guards must follow each other in separate scopes; a nested
// one would leave the outer script unset.
class FileConverterCacheConverterProgram
{
public:
    explicit FileConverterCacheConverterProgram(const QString& path) { setFFmpegExecutablePath(path); }
    ~FileConverterCacheConverterProgram() { setFFmpegExecutablePath(QString()); }
};

} // namespace

// The three paths differ only in case or by one space, so an identifier that folds case or drops
// blanks would let two songs share one derived file. With the flag false no file needs to exist;
// with true the state of the file enters the identifier.
TEST(FileConverterCache, IdentifiersKeepTheExactPath)
{
    QTemporaryDir dir;
    const std::string a = dir.filePath("Song.mp3").toStdString();
    const std::string b = dir.filePath("song.mp3").toStdString();
    const std::string c = dir.filePath("so ng.mp3").toStdString();
    EXPECT_NE(FileConverterCache::makeCacheId(a, false), FileConverterCache::makeCacheId(b, false));
    EXPECT_NE(FileConverterCache::makeCacheId(b, false), FileConverterCache::makeCacheId(c, false));
    EXPECT_EQ(FileConverterCache::makeCacheId(a, false), FileConverterCache::makeCacheId(a, false));
    touch(a, "12345");
    const std::string before = FileConverterCache::makeCacheId(a, true);
    // Appending takes the file from 5 to 8 bytes, so its size differs even if both writes fall
    // into the same tick of the file clock.
    QFile file(QString::fromStdString(a));
    file.open(QIODevice::Append);
    file.write("678");
    // QFile buffers writes; without the close the new bytes might not be on disk when the
    // identifier is computed.
    file.close();
    EXPECT_NE(FileConverterCache::makeCacheId(a, true), before) << "a changed source gets a new identifier";
}

// With a limit of 2 the index goes a; a, b; b, a after "a" is asked for again; then "c" makes
// three and the front one, "b", is dropped, which leaves a, c. Entries are thus ordered from the
// least to the most recently used.
TEST(FileConverterCache, LookupsReuseMoveAndEvictInsideTheCacheFolderOnly)
{
    CacheFixture f(2);
    std::string first;
    bool isNew = true;
    ASSERT_TRUE(f.cache.lookupEntry("a", first, isNew));
    EXPECT_TRUE(isNew);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(first)).absolutePath() + "/" == f.cache.cacheFolder());
    // Stands for the finished conversion. Without a file at that path the second lookup of "a"
    // would report a new entry again.
    touch(first);
    std::string again;
    // Preset to the opposite of the expected answer, so the check below passes only if the lookup
    // really clears the flag.
    isNew = true;
    ASSERT_TRUE(f.cache.lookupEntry("a", again, isNew));
    EXPECT_FALSE(isNew) << "an existing, non-empty derived file is a hit";
    EXPECT_EQ(again, first);

    std::string second;
    isNew = true;
    f.cache.lookupEntry("b", second, isNew);
    touch(second);
    isNew = true;
    f.cache.lookupEntry("a", again, isNew); // "a" is the newest now
    std::string third;
    isNew = true;
    // Eviction happens inside this lookup, before the file of "c" exists: making room does not
    // wait for the conversion.
    f.cache.lookupEntry("c", third, isNew);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(first)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(second))) << "the least recently used entry went";
    ASSERT_EQ(f.cache.getEntries().size(), 2u);
    EXPECT_EQ(f.cache.getEntries()[0].id, "a");
    EXPECT_EQ(f.cache.getEntries()[1].id, "c");

    // A file the index names outside the cache folder is neither used nor
    // deleted, however the index was made.
    const std::string outside = f.file("precious.wav");
    touch(outside, "keep me");
    QFile index(QString::fromStdString(f.cache.getIndexPath()));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Two entries name the outside file and the third has no identifier and an empty file name.
    // "x" tests that a lookup does not hand the outside file out; "y" leaves another entry that
    // eviction could try to delete.
    index.write(("<?xml version=\"1.0\"?><FileConverterCache><File id=\"x\" file=\"" + outside +
                 "\"/><File id=\"y\" file=\"" + outside + "\"/><File file=\"\"/></FileConverterCache>")
                    .c_str());
    index.close();
    // Room for no entry makes the planted ones candidates for eviction, so the outside file
    // survives only if deletion checks the folder first.
    f.cache.setLimit(0);
    std::string fresh;
    isNew = true;
    ASSERT_TRUE(f.cache.lookupEntry("x", fresh, isNew));
    EXPECT_TRUE(isNew);
    EXPECT_NE(fresh, outside);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(outside)));
}

// The limit of 1 makes the lookup of "other" want the place of "used". Retaining protects the file
// through that lookup, and once it is released the lookup of "third" removes it.
TEST(FileConverterCache, FilesInUseAreNotEvictedAndABrokenIndexStartsAfresh)
{
    CacheFixture f(1);
    std::string used;
    bool isNew = true;
    f.cache.lookupEntry("used", used, isNew);
    touch(used);
    // Retain and release are static and work by path, so the mark belongs to no cache object. They
    // must be paired, or the file would stay protected beyond this test.
    FileConverterCache::retainFile(used);
    std::string other;
    isNew = true;
    f.cache.lookupEntry("other", other, isNew);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(used))) << "an open model reads it";
    FileConverterCache::releaseFile(used);
    touch(other);
    std::string third;
    isNew = true;
    f.cache.lookupEntry("third", third, isNew);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(used)));

    QFile index(QString::fromStdString(f.cache.getIndexPath()));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Ends in the middle of an attribute, so the XML is not well formed. The same cache object has
    // to notice it, which means a lookup reads the index from disk and does not rely on entries
    // kept in memory.
    index.write("<FileConverterCache><File id=");
    index.close();
    std::string file;
    isNew = true;
    // The failing lookup also deletes the broken index. That is what lets the identical call below
    // succeed: a caller loses one lookup, not the cache.
    EXPECT_FALSE(f.cache.lookupEntry("third", file, isNew)) << "a corrupt index gives no file";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(f.cache.getIndexPath())));
    isNew = true;
    EXPECT_TRUE(f.cache.lookupEntry("third", file, isNew)) << "the next lookup starts with an empty index";
    EXPECT_TRUE(isNew);
}

TEST(FileConverterCache, ConvertsFlacWithTheLibraryAndOtherMediaWithTheProgram)
{
    CacheFixture f;
    const std::string flac = f.file("tune.flac");
    // The format argument decides what is written, so despite its name the helper makes a FLAC
    // here. No script is installed yet, so this part rests on the library.
    ASSERT_TRUE(filemodel_test::writeWav(flac, 30000, 2, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100));
    std::string wav;
    bool hasVideo = false;
    double duration = 0.0;
    ProgressListener listener;
    ASSERT_TRUE(f.cache.convertFile(flac, wav, &listener, hasVideo, nullptr, duration));
    SF_INFO info{};
    SNDFILE* converted = sf_open(wav.c_str(), SFM_READ, &info);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(info.frames, 30000);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    sf_close(converted);
    EXPECT_DOUBLE_EQ(listener.percents.back(), 100.0);
    std::string again;
    // A fresh listener, because the first one already holds percentages; an empty list then proves
    // that no second conversion ran.
    ProgressListener second;
    ASSERT_TRUE(f.cache.convertFile(flac, again, &second, hasVideo, nullptr, duration));
    EXPECT_EQ(again, wav);
    EXPECT_TRUE(second.percents.empty()) << "the second open is a cache hit";
    EXPECT_TRUE(f.cache.isConverted(flac));

    // Other media go to the converter program; its failure leaves no entry
    // and no partial file.
    const std::string media = f.file("clip.xyz");
    touch(media, "not media");
    // The loop runs through the arguments and leaves the last one, the output path, in $last;
    // ${last#file:} strips a leading "file:". The script then writes a fragment and exits with 1,
    // so there is something on disk to clean up.
    const QString failing = writeScript(f.dir, "failing",
                                        "for last; do :; done\necho partial > \"${last#file:}\"\nexit 1\n");
    {
        FileConverterCacheConverterProgram program(failing);
        std::string out;
        bool video = false;
        EXPECT_FALSE(f.cache.convertFile(media, out, nullptr, video, nullptr, duration));
        // The path is filled in even on failure, which the next checks need: with an empty string
        // they would look for no particular file.
        EXPECT_FALSE(out.empty());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
        for (const auto& entry : f.cache.getEntries())
            EXPECT_NE(entry.file, out);
    }
    // Copies the WAV made from the FLAC, so the output is real sound. The same source failed just
    // before, so this also shows that a failed conversion does not block a later attempt.
    const QString working = writeScript(f.dir, "working",
                                        "for last; do :; done\ncp '" + QString::fromStdString(wav) +
                                            "' \"${last#file:}\"\n");
    {
        FileConverterCacheConverterProgram program(working);
        std::string out;
        bool video = false;
        ASSERT_TRUE(f.cache.convertFile(media, out, nullptr, video, nullptr, duration));
        EXPECT_TRUE(QFileInfo(QString::fromStdString(out)).size() > 0);
    }
}

TEST(PeakFileCache, ComputesOnceAndReadsThePeakFileNextTime)
{
    QTemporaryDir dir;
    PeakFileCache cache;
    cache.setFolder(dir.filePath("base").toStdString());
    cache.setIndexPath(dir.filePath("pfCache.xml").toStdString());
    EXPECT_EQ(cache.getLimit(), 5 * 25);
    const std::string audio = dir.filePath("audio.wav").toStdString();
    // The content does not matter, since the peaks are computed from the vector source below and
    // not from this file.
    touch(audio, "stands for the audio file");
    std::vector<float> samples(70000);
    // A ramp that repeats after 100 samples, from 0 to 99 / 200 = 0.495, so the peak is known and
    // not zero.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>((i % 100) / 200.0);
    filemodel_test::VectorSource source(samples);
    PeakData first(&source);
    ASSERT_TRUE(cache.loadOrCreate(audio, first, nullptr));
    // Both PeakData objects share one source whose counter grows with its reads. Keeping the count
    // here lets an unchanged value prove that the second load did not recompute.
    const int readsAfterFirst = source.reads;
    EXPECT_GT(readsAfterFirst, 0);
    PeakData second(&source);
    ASSERT_TRUE(cache.loadOrCreate(audio, second, nullptr));
    EXPECT_EQ(source.reads, readsAfterFirst) << "the second load reads the peak file, not the audio";
    EXPECT_FLOAT_EQ(second.peak, first.peak);
}

TEST(FileConverterCache, ACancelledConversionLeavesNothingAndAVideoWithoutSoundStillOpens)
{
    CacheFixture f;
    const std::string media = f.file("long.xyz");
    touch(media, "not media");
    // Writes a fragment, then prints a progress line to stderr about 20 times a second and does
    // not end by itself. The conversion can therefore return only if cancelling stops the program.
    const QString endless = writeScript(f.dir, "endless",
                                        "for last; do :; done\necho partial > \"${last#file:}\"\n"
                                        "while true; do echo 'frame_pts_time:0.10 time_base:1/10' >&2; sleep 0.05; "
                                        "done\n");
    {
        FileConverterCacheConverterProgram program(endless);
        ProgressListener cancelling;
        // The listener cancels once it holds more reports than this number, so 0 cancels at the
        // first: one report is more than zero.
        cancelling.cancelAfter = 0;
        std::string out;
        bool video = false;
        double duration = 0.0;
        EXPECT_FALSE(f.cache.convertFile(media, out, &cancelling, video, nullptr, duration));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
        EXPECT_TRUE(f.cache.getEntries().empty());
    }

    // Searched on PATH, independent of the path the guard sets: the real program makes the film,
    // while the conversion below goes to the failing script.
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        SONVELA_MISSING_PREREQUISITE("no ffmpeg program to make the video fixture");
    const QString video = f.dir.filePath("silent film.mkv");
    QProcess make;
    // One second at 10 pictures a second and no sound stream. The blank in the file name also
    // tests that the path is passed on whole.
    make.start(ffmpeg, {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "testsrc=duration=1:size=64x48:rate=10", "-c:v", "ffv1", video});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << "ffmpeg could not make the fixture: "
                                  << make.readAllStandardError().toStdString();
    const QString failing = writeScript(f.dir, "failing", "exit 1\n");
    FileConverterCacheConverterProgram program(failing);
    std::string out;
    bool hasVideo = false;
    double duration = 0.0;
    // The script exits without writing anything, so the picture flag and the duration can only
    // come from the film itself. The tolerance of 0.2 s is two pictures.
    EXPECT_TRUE(f.cache.convertFile(video.toStdString(), out, nullptr, hasVideo, nullptr, duration))
        << "a video whose sound failed is shown without sound";
    EXPECT_TRUE(hasVideo);
    EXPECT_NEAR(duration, 1.0, 0.2);
}

TEST(FileConverterCache, AConversionCutOffLeavesNoEntryThatALaterOpenTakesForAHit)
{
    CacheFixture f;
    // 30000 mono 16-bit frames take 60000 bytes plus a header, so the first 5000 bytes hold fewer
    // than 2500 frames. A partial copy taken for a hit would show in the frame count.
    const std::string good = f.file("good.wav");
    ASSERT_TRUE(filemodel_test::writeWav(good, 30000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    const std::string media = f.file("clip.xyz");
    touch(media, "stands for the media file");
    const QString index = QString::fromStdString(f.cache.getIndexPath());
    const QString snapshot = f.dir.filePath("index at the cut");
    // The converter writes the first part of the copy and stops: what a
    // crash in the middle of the conversion leaves on disk. The index is
    // taken as it stands at that moment.
    const QString cut = writeScript(f.dir, "cut",
                                    "for last; do :; done\nhead -c 5000 '" + QString::fromStdString(good) +
                                        "' > \"${last#file:}\"\n"
                                        "if [ -f '" + index + "' ]; then cp '" + index + "' '" + snapshot +
                                        "'; else rm -f '" + snapshot + "'; fi\nexit 1\n");
    // Kept outside the block because the failed call cleans up after itself; the test needs the
    // path to put the fragment back.
    std::string partial;
    {
        FileConverterCacheConverterProgram program(cut);
        bool video = false;
        double duration = 0.0;
        EXPECT_FALSE(f.cache.convertFile(media, partial, nullptr, video, nullptr, duration));
    }
    // After the crash: the index as it was mid-conversion and the partial
    // copy, which no clean-up removed.
    QFile::remove(index);
    if (QFile::exists(snapshot)) {
        ASSERT_TRUE(QFile::copy(snapshot, index));
    }
    {
        QFile source(QString::fromStdString(good));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        touch(partial, source.read(5000));
    }

    // The next run of the program converts afresh.
    FileConverterCache next;
    // A second cache object on the same folder and index stands for a restarted program: it knows
    // only what is on disk.
    next.setFolder(f.dir.filePath("cachebase").toStdString());
    next.setIndexPath(index.toStdString());
    const QString working = writeScript(f.dir, "working",
                                        "for last; do :; done\ncp '" + QString::fromStdString(good) +
                                            "' \"${last#file:}\"\n");
    FileConverterCacheConverterProgram program(working);
    std::string out;
    bool video = false;
    double duration = 0.0;
    // Had the index named the fragment during the conversion, this call would find an entry with a
    // non-empty file and return the 5000 bytes as a hit.
    ASSERT_TRUE(next.convertFile(media, out, nullptr, video, nullptr, duration));
    SF_INFO info{};
    SNDFILE* copy = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(info.frames, 30000) << "the whole conversion, not the part a crash left";
    sf_close(copy);
    ASSERT_EQ(next.getEntries().size(), 1u);
    EXPECT_EQ(next.getEntries()[0].file, out);
}

TEST(FileConverterCache, AVideoWhoseSoundEndsBeforeItsPicturesOpensWithItsSound)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        SONVELA_MISSING_PREREQUISITE("no ffmpeg program to make the video fixture");
    CacheFixture f;
    // Three seconds of pictures, one second of sound: the container says 3 s.
    const QString video = f.dir.filePath("lesson.mp4");
    QProcess make;
    make.start(ffmpeg, {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "testsrc=duration=3:size=64x48:rate=10", "-f", "lavfi", "-i",
                        "sine=frequency=440:duration=1:sample_rate=44100", "-c:v", "mpeg4", "-c:a", "aac", video});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << "ffmpeg could not make the fixture: "
                                  << make.readAllStandardError().toStdString();
    std::string out;
    bool hasVideo = false;
    double duration = 0.0;
    // No guard is set here, so the conversion uses the default program and not a script.
    ASSERT_TRUE(f.cache.convertFile(video.toStdString(), out, nullptr, hasVideo, nullptr, duration));
    EXPECT_TRUE(hasVideo);
    // A true result is not enough, since a film whose sound failed also opens; only a path shows
    // that the sound was kept.
    ASSERT_FALSE(out.empty()) << "the sound was refused: the video would open silent";
    SoundFile sound;
    ASSERT_TRUE(sound.openForReading(out, nullptr)) << out;
    // The length is measured on the decoded sound, not taken from the reported duration. The 0.1 s
    // leaves room for AAC, which pads to blocks of 1024 samples, about 23 ms each at 44100 Hz.
    EXPECT_NEAR(double(sound.frames()) / sound.sampleRate(), 1.0, 0.1);
}
