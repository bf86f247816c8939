// Release and compaction of temporary files: the block arithmetic against a
// table of lengths, and the file model's copies on disk, which must give back
// every sample unchanged and keep everything when the copy fails.
#include "audio/BlockList.h"
#include "audio/FileManager.h"
#include "audio/FileManagerBase.h"

#include "../foundation/FileSizeLimit.h"
#include "FileModelFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using filemodel_test::FakeDeviceOptions;

namespace
{

// A table of file lengths that records what compaction asks of it.
class TempFileCompactionLengthTable : public FileManagerBase
{
public:
    // The list is handed a pointer to this table while the table is still being built. It is
    // declared last, so the maps are constructed before it and outlive it.
    TempFileCompactionLengthTable() : list(this) {}
    bool removeRanges(int32_t file, const FrameRange::List& ranges) override
    {
        // Each range is subtracted by itself, so the ranges must not overlap: a shared frame would
        // be counted twice and the length would come out too short.
        removedRanges[file] = ranges;
        for (const FrameRange& r : ranges)
            lengths[file] -= r.end - r.start;
        return true;
    }
    int32_t addTempFile() override
    {
        // Numbers count up from 2. Entries that a test writes straight into the map do not advance
        // the counter.
        lengths[next] = 0;
        return next++;
    }
    // Reports success without copying, because the table holds lengths and no samples. Whether the
    // samples survive is checked further down against files on disk.
    bool copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, CopyProgress*) override { return true; }
    void setFileReadOnly(int32_t file, bool flag) override { readOnly[file] = flag; }
    bool isFileReadOnly(int32_t file) const override
    {
        // A lookup with find leaves the map as it is; a file that was never flagged counts as
        // writable.
        const auto f = readOnly.find(file);
        return f != readOnly.end() && f->second;
    }
    int32_t getFileFrameCount(int32_t file) const override
    {
        // An unknown file number reads as a file without frames.
        const auto f = lengths.find(file);
        return f == lengths.end() ? 0 : f->second;
    }
    bool setFileLength(int32_t file, int32_t count) override
    {
        lengths[file] = count;
        return true;
    }
    int32_t getFileLengths(std::map<int32_t, int32_t>& out, int32_t& nextNumber) const override
    {
        out = lengths;
        nextNumber = next;
        return next;
    }
    BlockList* getBlockList() override { return &list; }
    bool keepRanges(int32_t file, const FrameRange::List& kept, const std::function<void()>& commit) override
    {
        // Refusing before the base class sees the call means that commit does not run and no
        // length changes, which is how a failed copy looks to the caller.
        if (refuse)
            return false;
        return FileManagerBase::keepRanges(file, kept, commit);
    }

    std::map<int32_t, int32_t> lengths;
    std::map<int32_t, bool> readOnly;
    std::map<int32_t, FrameRange::List> removedRanges;
    int32_t next = 2;
    bool refuse = false;
    BlockList list;
};

// A sequence whose blocks read the given file ranges of file f one after the
// other on the timeline.
BlockSequence readingRanges(int32_t f, const std::vector<FrameRange>& ranges)
{
    // A block stores its timeline start and an offset, and file frame = timeline frame + offset.
    // For {0, 100} and {300, 400} the second block starts at 100 with offset 200, so timeline
    // frame 100 reads file frame 300, and the sequence ends at 200.
    BlockSequence s;
    int32_t at = 0;
    for (const FrameRange& r : ranges) {
        s.blocks.push_back(Block{at, f, r.start - at});
        at += r.end - r.start;
    }
    s.endFrame = at;
    return s;
}

// The file range each block of file f reads, in timeline order.
std::vector<FrameRange> rangesRead(const BlockSequence& s, int32_t f)
{
    std::vector<FrameRange> out;
    for (std::size_t i = 0; i < s.blocks.size(); ++i) {
        const Block& b = s.blocks[i];
        // A block has no end of its own: it lasts until the next block starts, whichever file that
        // one reads, and the last one until endFrame. This must be worked out before the file is
        // compared, or a block of another file would no longer bound its neighbour.
        const int32_t end = i + 1 < s.blocks.size() ? s.blocks[i + 1].start : s.endFrame;
        if (b.filen == f)
            out.push_back(FrameRange{b.start + b.offst, end + b.offst});
    }
    return out;
}

} // namespace

// Each case sets a file length and its uses, compacts once and compares four results: the recorded
// holes, the ranges the blocks read, the new length and the unchanged timeline end.
TEST(TempFileCompaction, CutsTheGapsBetweenUsesAndMovesTheBlocks)
{
    struct Case
    {
        const char* name;
        int32_t length;
        std::vector<FrameRange> uses;
        // Cuts in the order they are made, each in the frame numbers left by the cuts before it.
        // The unused tail is cut too but not listed: 3000 frames with the use {1000, 2000} record
        // only {0, 1000}, yet 1000 frames remain.
        FrameRange::List holes;
        // In timeline order, like the uses, and not sorted by position in the file.
        std::vector<FrameRange> readAfter;
        int32_t lengthAfter;
    };
    // In the last case the uses merge into {100, 400} and {600, 700}. Cutting {0, 100} moves the
    // gap {400, 600} down to {300, 500}, which is the second hole. The block on {600, 700} loses
    // 100 + 200 frames and reads {300, 400}; 300 + 100 = 400 frames stay.
    const std::vector<Case> cases = {
        {"one use in the middle", 3000, {{1000, 2000}}, {{0, 1000}}, {{0, 1000}}, 1000},
        {"touching uses form one group", 500, {{0, 100}, {100, 200}}, {}, {{0, 100}, {100, 200}}, 200},
        {"a gap between two uses", 500, {{0, 100}, {300, 400}}, {{100, 300}}, {{0, 100}, {100, 200}}, 200},
        {"overlapping uses in any order", 1000, {{600, 700}, {100, 300}, {200, 400}},
         {{0, 100}, {300, 500}}, {{300, 400}, {0, 200}, {100, 300}}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFileCompactionLengthTable table;
        table.lengths[5] = c.length;
        table.list.current = readingRanges(5, c.uses);
        const BlockSequence before = table.list.current;
        ASSERT_TRUE(table.list.trimFile(5));
        // Indexing creates an empty list where nothing was recorded, so a case without holes
        // compares equal to {}.
        EXPECT_EQ(table.list.holes[5], c.holes);
        EXPECT_EQ(rangesRead(table.list.current, 5), c.readAfter);
        EXPECT_EQ(table.lengths[5], c.lengthAfter);
        EXPECT_EQ(table.list.current.endFrame, before.endFrame) << "the timeline does not change";
    }
}

TEST(TempFileCompaction, SavedBlocksKeepTheirFramesAndUnusedOrProtectedFilesAreHandledApart)
{
    TempFileCompactionLengthTable table;
    table.lengths = {{0, 800}, {3, 1000}, {4, 700}};
    BlockList& list = table.list;
    list.current = readingRanges(3, {{0, 100}});
    // The reference is kept across the compaction, so the check through it sees the move only if
    // the stored sequence itself is rewritten.
    BlockSequence& saved = list.savedSequence(7);
    saved = readingRanges(3, {{500, 600}});

    ASSERT_TRUE(list.trimFile(3));
    EXPECT_EQ(rangesRead(list.current, 3), (std::vector<FrameRange>{{0, 100}}));
    EXPECT_EQ(rangesRead(saved, 3), (std::vector<FrameRange>{{100, 200}})) << "a saved block is a use too";
    EXPECT_EQ(table.lengths[3], 200);

    // Nothing reads file 4: it ends empty and keeps its number.
    ASSERT_TRUE(list.trimFile(4));
    // The entry is counted before it is indexed, because lengths[4] would create a missing entry
    // with length 0 and hide its loss.
    EXPECT_EQ(table.lengths.count(4), 1u);
    EXPECT_EQ(table.lengths[4], 0);

    // The opened file keeps every frame.
    table.setFileReadOnly(0, true);
    // No block reads file 0 either, so only the read-only flag sets it apart from file 4, which
    // was emptied. Leaving a protected file alone counts as success.
    ASSERT_TRUE(list.trimFile(0));
    EXPECT_EQ(table.lengths[0], 800);
}

TEST(TempFileCompaction, ARefusedOrImplausibleCompactionChangesNothing)
{
    TempFileCompactionLengthTable table;
    table.lengths[3] = 1000;
    table.list.current = readingRanges(3, {{0, 100}, {300, 400}});
    const BlockSequence before = table.list.current;

    table.refuse = true;
    EXPECT_FALSE(table.list.trimFile(3));
    // Blocks and file must change together or not at all: blocks moved to compacted positions
    // would read the wrong frames of a file that kept its old layout.
    EXPECT_EQ(table.list.current, before) << "blocks must keep reading the file that was not changed";
    EXPECT_TRUE(table.list.holes[3].empty());
    EXPECT_EQ(table.lengths[3], 1000);

    // A block that reads before the file's start (no edit makes one).
    table.refuse = false;
    // The block starts at timeline frame 0, so with this offset it reads file frames -50 to 50.
    // The refusal is switched off first, so that the false below comes from the check of the
    // blocks and not from the table.
    table.list.current.blocks[0].offst = -50;
    const BlockSequence corrupt = table.list.current;
    EXPECT_FALSE(table.list.trimFile(3));
    EXPECT_EQ(table.list.current, corrupt);
    EXPECT_EQ(table.lengths[3], 1000);
}

TEST(TempFileCompaction, ReexpandingPutsBlocksBackOntoTheFullFile)
{
    // After the gap {100, 300} was cut, the file is written afresh (500
    // frames): the block that read compacted {100, 200} reads {300, 400}.
    {
        TempFileCompactionLengthTable table;
        table.lengths[3] = 500;
        table.list.current = readingRanges(3, {{0, 100}, {300, 400}});
        ASSERT_TRUE(table.list.trimFile(3));
        // Compaction left 200 frames; setting the length back stands for the file being written
        // again in full, which has to happen before the blocks are moved back.
        table.lengths[3] = 500;
        table.list.reexpandFile(3, 500);
        EXPECT_EQ(rangesRead(table.list.current, 3), (std::vector<FrameRange>{{0, 100}, {300, 400}}));
        // Both a dropped entry and an empty list mean that no holes are left. A leftover hole
        // would shift the blocks again at the next re-expansion.
        EXPECT_TRUE(table.list.holes.find(3) == table.list.holes.end() || table.list.holes[3].empty());
    }
    // Two compactions, then the transform rewrites the 100-frame file.
    {
        TempFileCompactionLengthTable table;
        table.lengths[3] = 100;
        BlockList& list = table.list;
        list.current = readingRanges(3, {{0, 40}, {40, 50}, {60, 65}, {65, 100}});
        ASSERT_TRUE(list.trimFile(3));
        EXPECT_EQ(list.holes[3], (FrameRange::List{{50, 60}}));
        // The uses {40, 50} and {60, 65} go (now at {40, 55} of the compacted file).
        list.current = readingRanges(3, {{0, 40}, {55, 90}});
        ASSERT_TRUE(list.trimFile(3));
        // The second hole is appended in the numbers of the 90-frame file left by the first cut,
        // not in those of the original 100 frames. The order of the list therefore matters and it
        // must not be sorted.
        EXPECT_EQ(list.holes[3], (FrameRange::List{{50, 60}, {40, 55}}));
        EXPECT_EQ(rangesRead(list.current, 3), (std::vector<FrameRange>{{0, 40}, {40, 75}}));
        table.lengths[3] = 100;
        // Holes are undone from the last to the first. The block on {40, 75} first moves up by 15
        // to {55, 90}, then, lying behind frame 50, by 10 to {65, 100}. In the opposite order {50,
        // 60} would be applied to numbers it was not measured in.
        list.reexpandFile(3, 100);
        EXPECT_EQ(rangesRead(list.current, 3), (std::vector<FrameRange>{{0, 40}, {65, 100}}));
    }
    // A block that crosses a hole is split at it; saved blocks move too.
    {
        TempFileCompactionLengthTable table;
        table.lengths[3] = 500;
        BlockList& list = table.list;
        list.current = readingRanges(3, {{0, 100}, {300, 400}});
        ASSERT_TRUE(list.trimFile(3));
        // An edit joins the two: one block over compacted {50, 150}.
        list.current = readingRanges(3, {{50, 150}});
        // Set after the compaction, so the range is in compacted numbers: 120 lies behind the hole
        // at 100 and moves up by 200 to 320.
        list.savedSequence(1) = readingRanges(3, {{120, 130}});
        table.lengths[3] = 500;
        list.reexpandFile(3, 500);
        // The cut {100, 300} sits at compacted frame 100, inside the block on {50, 150}. Its first
        // 50 frames stay and the other 50 move up by 200; the timeline is still 100 frames long.
        EXPECT_EQ(rangesRead(list.current, 3), (std::vector<FrameRange>{{50, 100}, {300, 350}}));
        EXPECT_EQ(list.current.endFrame, 100);
        EXPECT_EQ(rangesRead(list.saved[1], 3), (std::vector<FrameRange>{{320, 330}}));
    }
}

// --- the file model on disk ------------------------------------------------------

namespace
{

// Sample of temporary file `file` at frame i: distinct per file, and beyond
// full scale for float data so that nothing may clip it.
float sampleOf(int32_t file, int64_t frame, bool beyondFullScale)
{
    // The file number changes both the frequency and a small constant, so samples read from the
    // wrong file or the wrong frame show up as differences.
    const double v = 0.7 * std::sin(0.013 * static_cast<double>(frame) * (1 + file)) + 0.001 * file;
    // Integer samples are rounded to whole steps of 1/32768, which 16 and 24 bits hold exactly, so
    // the tests can compare with == and no tolerance. Float samples peak near 1.6 * 0.7 = 1.12.
    return static_cast<float>(beyondFullScale ? 1.6 * v : std::round(v * 32767.0) / 32768.0);
}

// An edit on disk with a short opened file and three temporary files full of known samples. The
// tests lay their own blocks over these files.
class CompactionModel
{
public:
    CompactionModel(const QString& base, int format, int channelCount = 1) : channels(channelCount)
    {
        const std::string source = (base + "/take.wav").toStdString();
        beyond = (format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT;
        filemodel_test::writeWav(source, 10, channels, format, 48000);
        model.setTempFolder((base + "/temp").toStdString());
        // A constructor cannot return an error, so a failed open leaves numbers empty. Tests must
        // check for three entries before they index it.
        if (!model.open(source, true, nullptr, nullptr, nullptr))
            return;
        for (int k = 0; k < 3; ++k) {
            const int32_t f = model.addTempFile();
            SoundFile& file = model.getSoundFile(f);
            std::vector<float> samples(static_cast<std::size_t>(frames * channels));
            // Samples are interleaved: in stereo, i = 5 is frame 2 of the second channel. That
            // channel takes the pattern of file f + 1, so swapped or shifted channels are noticed.
            for (int i = 0; i < frames * channels; ++i)
                samples[static_cast<std::size_t>(i)] = sampleOf(f + i % channels, i / channels, beyond);
            file.writef_float(samples.data(), frames);
            // The samples were written directly to the sound file and not through the model, so
            // the frame count is set by hand.
            file.info.frames = frames;
            numbers.push_back(f);
        }
    }

    std::vector<float> readEdit()
    {
        // Reads the whole edit through its blocks. A result taken before a compaction must equal
        // one taken after it, although the blocks then point elsewhere.
        std::vector<float> out(static_cast<std::size_t>(model.getFrameCount() * channels));
        model.readFloatFrames(out.data(), 0, model.getFrameCount(), false, false);
        return out;
    }
    std::string pathOf(int32_t f) const
    {
        const SoundFileEntry* e = model.findEntry(f);
        return e ? e->path : std::string();
    }

    static constexpr int frames = 150000; // more than one copy chunk
    // Must stay above model, whose initialiser takes its address: members are built in the order
    // of declaration and destroyed in reverse.
    FakeDeviceOptions device;
    FileManager model{&device, nullptr};
    std::vector<int32_t> numbers;
    int channels = 1;
    bool beyond = false;
};

} // namespace

TEST(TempFileCompaction, CompactedFilesReadBackSampleForSampleAndUnusedOnesAreDeleted)
{
    const struct
    {
        int format;
        int channels;
    } formats[] = {{SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
                   {SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1},
                   {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1},
                   {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2}};
    for (const auto& format : formats) {
        SCOPED_TRACE(testing::Message() << std::hex << format.format << " channels " << format.channels);
        QTemporaryDir dir;
        CompactionModel m(dir.path(), format.format, format.channels);
        ASSERT_EQ(m.numbers.size(), 3u);
        const int32_t a = m.numbers[0], b = m.numbers[1], c = m.numbers[2];
        BlockList& list = *m.model.getBlockList();
        // The edit: two pieces of a around one of b; a command keeps a piece
        // of b for undo; nothing reads c any more.
        list.current.blocks = {Block{0, a, 1000}, Block{20000, b, 50000 - 20000}, Block{30000, a, 120000 - 30000}};
        // The blocks read {1000, 21000} and {120000, 130000} of a and {50000, 60000} of b. The end
        // is needed for the last of them, which runs from 30000 to 40000.
        list.current.endFrame = 40000;
        // The kept piece is {140000, 145000} of b. It counts as a use, so b keeps 5000 frames that
        // the current edit does not play.
        list.savedSequence(4) = BlockSequence{{Block{0, b, 140000}}, 5000};
        const std::vector<float> before = m.readEdit();
        // Taken before the compaction, since afterwards the model no longer leads to the old
        // copies.
        const std::string pathA = m.pathOf(a), pathC = m.pathOf(c);

        for (const int32_t f : {a, b, c})
            EXPECT_TRUE(list.trimFile(f));

        EXPECT_EQ(m.model.getFileFrameCount(a), 20000 + 10000);
        EXPECT_EQ(m.model.getFileFrameCount(b), 10000 + 5000);
        EXPECT_EQ(m.readEdit(), before) << "the edit reads the same samples";
        // A second handle reads the file itself, independent of the frame count and the open
        // handle in the model.
        SoundFile check;
        ASSERT_TRUE(check.open(m.pathOf(b), SFM_READ));
        EXPECT_EQ(check.frames(), 15000) << "the data on disk shrank";
        // The kept pieces lie in file order: {50000, 60000} fills the first 10000 frames, so the
        // piece kept for undo starts at 10000.
        check.seek(10000, SEEK_SET);
        std::vector<float> kept(static_cast<std::size_t>(5000 * m.channels));
        ASSERT_EQ(check.readf_float(kept.data(), 5000), 5000);
        for (int i = 0; i < 5000; i += 499)
            EXPECT_EQ(kept[static_cast<std::size_t>(i * m.channels)], sampleOf(b, 140000 + i, m.beyond))
                << "saved piece, frame " << i;

        EXPECT_FALSE(QFile::exists(QString::fromStdString(pathA))) << "the old copy of a is gone";
        EXPECT_TRUE(QFile::exists(QString::fromStdString(m.pathOf(a))));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pathC))) << "unreferenced file deleted";
        EXPECT_EQ(m.model.getFileFrameCount(c), 0);
        EXPECT_NE(m.model.findEntry(c), nullptr) << "its number stays in the table";
        EXPECT_TRUE(m.model.findEntry(0)->main.isOpen());
        EXPECT_EQ(m.model.getFileFrameCount(0), 10) << "the opened file is never touched";

        // The temporary folder holds the two compacted files and nothing else.
        EXPECT_EQ(QDir(QString::fromStdString(m.model.getTempFolder())).entryList(QDir::Files).size(), 2);
    }
}

TEST(TempFileCompaction, AFailedCopyKeepsEveryFileAndBlock)
{
    QTemporaryDir dir;
    CompactionModel m(dir.path(), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(m.numbers.size(), 3u);
    const int32_t a = m.numbers[0];
    BlockList& list = *m.model.getBlockList();
    list.current.blocks = {Block{0, a, 100}, Block{60000, a, 100000 - 60000}};
    // The uses are {100, 60100} and {100000, 140000}, together 100000 frames, far more than the
    // size limit below lets through.
    list.current.endFrame = 100000;
    const BlockSequence blocks = list.current;
    const std::vector<float> before = m.readEdit();
    const std::string path = m.pathOf(a);
    const qint64 size = QFileInfo(QString::fromStdString(path)).size();
    const int filesBefore = QDir(QString::fromStdString(m.model.getTempFolder())).entryList(QDir::Files).size();

    {
        // The disk takes only a few kilobytes of the copy.
        FileSizeLimit full(16384);
        // Without a working limit the copy would succeed and the test would prove nothing about
        // failure.
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(list.trimFile(a));
    }
    EXPECT_EQ(list.current, blocks);
    EXPECT_TRUE(list.holes[a].empty());
    EXPECT_EQ(m.pathOf(a), path);
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), size);
    EXPECT_EQ(m.model.getFileFrameCount(a), CompactionModel::frames);
    EXPECT_EQ(m.readEdit(), before);
    EXPECT_EQ(QDir(QString::fromStdString(m.model.getTempFolder())).entryList(QDir::Files).size(), filesBefore)
        << "the partial copy was removed";

    // The folder refuses new files (only effective without root's rights).
    QFile::Permissions permissions = QFile::permissions(QString::fromStdString(m.model.getTempFolder()));
    QFile::setPermissions(QString::fromStdString(m.model.getTempFolder()), QFile::ReadOwner | QFile::ExeOwner);
    // Creating a file is tried instead of trusting the permission bits, which do not bind root. If
    // it succeeds, the expectations below are skipped and the probe is removed afterwards.
    const bool refused = !QFile(QString::fromStdString(m.model.getTempFolder() + "probe")).open(QIODevice::WriteOnly);
    if (refused) {
        EXPECT_FALSE(list.trimFile(a));
        EXPECT_EQ(list.current, blocks);
        EXPECT_EQ(m.readEdit(), before);
    }
    QFile::remove(QString::fromStdString(m.model.getTempFolder() + "probe"));
    // Needed before the next compaction, which has to create its copy in this folder, and for the
    // temporary directory to be cleaned up.
    QFile::setPermissions(QString::fromStdString(m.model.getTempFolder()), permissions);

    // With room again the same compaction succeeds and reads the same.
    EXPECT_TRUE(list.trimFile(a));
    EXPECT_EQ(m.model.getFileFrameCount(a), 60000 + 40000);
    EXPECT_EQ(m.readEdit(), before);

    // A block that reads past the file's frames: the file stays whole.
    list.current.blocks.back().offst += 500000;
    // After the compaction the last block read {60000, 100000}; shifted, it reads {560000, 600000}
    // of a file with 100000 frames.
    const BlockSequence beyond = list.current;
    EXPECT_FALSE(list.trimFile(a));
    EXPECT_EQ(list.current, beyond);
    EXPECT_EQ(m.model.getFileFrameCount(a), 60000 + 40000);
}

TEST(TempFileCompaction, RecordingGoesOnIntoACompactedOrReleasedRecordingFile)
{
    QTemporaryDir dir;
    FakeDeviceOptions device;
    FileManager model(&device, nullptr);
    model.setTempFolder(dir.filePath("temp").toStdString());
    ASSERT_TRUE(model.openRecordingFile());
    std::vector<short> take(3000);
    for (std::size_t i = 0; i < take.size(); ++i)
        take[i] = static_cast<short>(static_cast<int>(i * 7) % 20000 - 10000);
    // The size is in bytes, two for each 16-bit sample, so this records 2000 frames.
    model.writeRecordedData(take.data(), 2 * 2000, nullptr);
    BlockList& list = *model.getBlockList();
    const int32_t recording = model.getRecordingFileNumber();

    // The edit keeps only the second half of the take.
    list.current.remove(FrameRange{0, 1000}, nullptr, true);
    ASSERT_TRUE(list.trimFile(recording));
    EXPECT_EQ(model.getFileFrameCount(recording), 1000);
    // The new samples must follow the 1000 frames that were kept. Written at the old end, frame
    // 2000, they would leave a gap that the comparison below would find.
    model.writeRecordedData(take.data() + 2000, 2 * 1000, nullptr);
    ASSERT_EQ(model.getFrameCount(), 2000);
    std::vector<float> read(2000);
    model.readFloatFrames(read.data(), 0, 2000, true, false);
    // Frames 0 to 999 are the kept half, take[1000] onwards, and the rest was recorded after the
    // compaction. A single index of 1000 + i covers both only if they join without a seam.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(read[static_cast<std::size_t>(i)], take[static_cast<std::size_t>(1000 + i)] / 32768.0f) << i;

    // Nothing reads it any more: it is emptied, not closed.
    list.current.clear();
    // Unlike an unused temporary file, which is deleted from disk, the recording file must stay
    // open because more data can arrive.
    ASSERT_TRUE(list.trimFile(recording));
    EXPECT_TRUE(model.hasRecordingFile());
    EXPECT_EQ(model.getFileFrameCount(recording), 0);
    model.writeRecordedData(take.data(), 2 * 100, nullptr);
    ASSERT_EQ(model.getFrameCount(), 100);
    model.readFloatFrames(read.data(), 0, 100, true, false);
    // The buffer still holds the earlier read, where index 99 was take[1099]. That value differs
    // from take[99], so a read that delivers nothing cannot pass.
    EXPECT_EQ(read[99], take[99] / 32768.0f);
}
