// Block sequences and the block list: remove, copy, insert, replace, rebase,
// merging, recording growth, XML round trip and the diagnostic dump.
#include "audio/BlockList.h"
#include "audio/FileManagerBase.h"

#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

// GoogleTest finds this overload through the namespace of Block, so it has to stay outside the
// unnamed namespace; otherwise failed comparisons would not print readable blocks.
void PrintTo(const Block& b, std::ostream* os)
{
    *os << "{" << b.start << "," << b.filen << "," << b.offst << "}";
}

void PrintTo(const BlockSequence& s, std::ostream* os)
{
    *os << "[";
    for (const Block& b : s.blocks)
        PrintTo(b, os);
    *os << "] end " << s.endFrame;
}

namespace
{
using Blocks = std::vector<Block>;

// A block stores no length: it ends where the next one starts, or at endFrame. The file frame for
// a timeline position is that position plus offst, so {10, 1, 90} begins at frame 100 of file 1.
BlockSequence sequence(Blocks blocks, int32_t end)
{
    BlockSequence s;
    s.blocks = std::move(blocks);
    s.endFrame = end;
    return s;
}

// A file table of lengths only.
class LengthTable : public FileManagerBase
{
public:
    // Tests change this directly to imitate a file that has grown. A number without an entry
    // counts as a file of 0 frames.
    std::map<int32_t, int32_t> lengths;
    bool removeRanges(int32_t, const FrameRange::List&) override { return true; }
    int32_t addTempFile() override { return 2; }
    bool copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, CopyProgress*) override { return true; }
    void setFileReadOnly(int32_t, bool) override {}
    bool isFileReadOnly(int32_t) const override { return false; }
    int32_t getFileFrameCount(int32_t file) const override
    {
        const auto it = lengths.find(file);
        return it == lengths.end() ? 0 : it->second;
    }
    bool setFileLength(int32_t file, int32_t count) override
    {
        lengths[file] = count;
        return true;
    }
    int32_t getFileLengths(std::map<int32_t, int32_t>& out, int32_t& next) const override
    {
        out = lengths;
        next = 2;
        return next;
    }
    BlockList* getBlockList() override { return nullptr; }
};

TEST(BlockSequence, RemoveAndUndoByInsert)
{
    const int f = 0;
    BlockSequence p = sequence({{0, f, 0}}, 100);
    BlockSequence q;
    // The tail moves 20 frames earlier, so its offst rises by 20 and position 30 now reads file
    // frame 50. The removed piece keeps its old timeline positions, 30 to 50.
    p.remove({30, 50}, &q, true);
    EXPECT_EQ(p, sequence({{0, f, 0}, {30, f, 20}}, 80));
    EXPECT_EQ(q, sequence({{30, f, 0}}, 50));
    p.insert(q, {30, 50}, true);
    // After the insert all three pieces have offst 0 again and must fold into one block; otherwise
    // each undo would leave splits behind.
    EXPECT_EQ(p, sequence({{0, f, 0}}, 100));
}

TEST(BlockSequence, RemoveTable)
{
    const BlockSequence three = sequence({{0, 0, 0}, {10, 1, 90}, {20, 2, -20}}, 30);
    struct Case
    {
        const char* name;
        FrameRange r;
        BlockSequence after, removed;
    };
    // In "inside one" the rest of file 1 resumes at position 12 with offst 93, which is frame 105,
    // the same frame that stood at position 15. The third block moves from 20 to 17 and its offst
    // from -20 to -17, so it still starts at frame 0 of its file.
    const Case cases[] = {
        // On block boundaries: whole blocks go, no split block appears.
        {"boundaries", {10, 20}, sequence({{0, 0, 0}, {10, 2, -10}}, 20), sequence({{10, 1, 90}}, 20)},
        {"inside one", {12, 15}, sequence({{0, 0, 0}, {10, 1, 90}, {12, 1, 93}, {17, 2, -17}}, 27),
         sequence({{12, 1, 90}}, 15)},
        {"across", {5, 25}, sequence({{0, 0, 0}, {5, 2, 0}}, 10),
         sequence({{5, 0, 0}, {10, 1, 90}, {20, 2, -20}}, 25)},
        {"everything", {0, 30}, sequence({}, 0), three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockSequence p = three;
        BlockSequence q;
        p.remove(c.r, &q, true);
        EXPECT_EQ(p, c.after);
        EXPECT_EQ(q, c.removed);
        // Undo puts back exactly what was there.
        p.insert(q, c.r, true);
        EXPECT_EQ(p, three);
    }
}

TEST(BlockSequence, CopyInsertAtEdges)
{
    const BlockSequence p = sequence({{0, 1, 0}, {15, 2, 100}}, 40);
    BlockSequence q;
    // The copy is clipped to the range but keeps its timeline positions: the first block now
    // starts at 10, the second stays at 15, and the end is 20 instead of 40.
    p.copy({10, 20}, q);
    EXPECT_EQ(q, sequence({{10, 1, 0}, {15, 2, 100}}, 20));
    EXPECT_EQ(p, sequence({{0, 1, 0}, {15, 2, 100}}, 40));

    // Into an empty edit the piece is simply taken.
    BlockSequence empty;
    empty.insert(sequence({{0, 5, 0}}, 10), {0, 10}, true);
    EXPECT_EQ(empty, sequence({{0, 5, 0}}, 10));

    // At a block boundary no split block; at endFrame it appends.
    BlockSequence s = sequence({{0, 1, 0}, {15, 2, 100}}, 40);
    // The piece already carries the positions it will have after the insert. The old block moves
    // from 15 to 20 and its offst drops from 100 to 95, so it still starts at file frame 115.
    s.insert(sequence({{15, 7, -15}}, 20), {15, 20}, true);
    EXPECT_EQ(s, sequence({{0, 1, 0}, {15, 7, -15}, {20, 2, 95}}, 45));
    s.insert(sequence({{45, 8, -45}}, 50), {45, 50}, true);
    EXPECT_EQ(s, sequence({{0, 1, 0}, {15, 7, -15}, {20, 2, 95}, {45, 8, -45}}, 50));
}

TEST(BlockSequence, ReplaceAndReplaceBack)
{
    BlockSequence p = sequence({{0, 0, 0}}, 100);
    Blocks replaced;
    // Replacing shifts nothing and leaves endFrame alone; the original file resumes at 50 with
    // offst 0. The saved blocks carry no end of their own, so the way back needs the same range.
    p.replace({{30, 1, -30}}, {30, 50}, &replaced);
    EXPECT_EQ(p, sequence({{0, 0, 0}, {30, 1, -30}, {50, 0, 0}}, 100));
    EXPECT_EQ(replaced, (Blocks{{30, 0, 0}}));
    p.replace(replaced, {30, 50}, nullptr);
    EXPECT_EQ(p, sequence({{0, 0, 0}}, 100));

    BlockList list;
    list.resetToFile(0, 100);
    // The offst of -20 comes from the start of the range, so that file 3 is read from its frame 0.
    list.replaceWithFile({20, 40}, 3, &replaced);
    EXPECT_EQ(list.current, sequence({{0, 0, 0}, {20, 3, -20}, {40, 0, 0}}, 100));
}

TEST(BlockSequence, RebaseMergeFilesAndSearch)
{
    BlockSequence piece = sequence({{10, 1, 0}, {15, 2, 100}}, 20);
    // Rebase returns the distance moved, 40 - 10 = 30, and lowers each offst by it, so the blocks
    // keep pointing at the same file frames. An empty sequence has nothing to move and returns 0.
    EXPECT_EQ(piece.rebase(40), 30);
    EXPECT_EQ(piece, sequence({{40, 1, -30}, {45, 2, 70}}, 50));
    BlockSequence none;
    EXPECT_EQ(none.rebase(5), 0);

    // The first two blocks have the same file and offst, so they are one continuous piece. The
    // last has these values too but must stay apart, because file 2 lies between them.
    BlockSequence m = sequence({{0, 1, 0}, {5, 1, 0}, {10, 2, 3}, {12, 1, 0}}, 20);
    m.mergeAdjacent();
    EXPECT_EQ(m, sequence({{0, 1, 0}, {10, 2, 3}, {12, 1, 0}}, 20));
    // File 1 has two blocks but is listed once.
    EXPECT_EQ(m.fileNumbers(), (std::vector<int32_t>{1, 2}));
    const auto pieces = m.piecesOfFile(1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].end, 10);
    EXPECT_EQ(pieces[1].end, 20);

    int32_t start = 0, end = 0, offst = 0, filen = 0;
    // Block ends are exclusive: 11 lies in the block from 10 to 12, while 20, the endFrame,
    // belongs to no block.
    ASSERT_TRUE(m.findBlock(11, start, end, offst, filen));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 12);
    EXPECT_EQ(offst, 3);
    EXPECT_EQ(filen, 2);
    EXPECT_FALSE(m.findBlock(20, start, end, offst, filen));
    EXPECT_FALSE(BlockSequence().findBlock(0, start, end, offst, filen));
    ASSERT_TRUE(m.lastBlock(start, end, offst, filen));
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 20);

    // The ranges are in file frames, and taking away the offst of 10 gives the block starts: 10
    // becomes 0 and 30 becomes 20. Both blocks keep offst 10. The gap between the ranges is not
    // marked, so the first block runs on to 20.
    const BlockSequence ranges = BlockSequence::fromRanges({0, 4, 10}, {{10, 20}, {30, 35}}, 25);
    EXPECT_EQ(ranges, sequence({{0, 4, 10}, {20, 4, 10}}, 25));
}

TEST(BlockSequence, XmlRoundTrip)
{
    const BlockSequence s = sequence({{0, 0, 0}, {30, 4, -30}, {50, 0, 20}}, 80);
    AdvXMLParser::Element element("Main");
    s.writeXML(element);
    // Old content makes sure that reading replaces the blocks and endFrame instead of adding to
    // them.
    BlockSequence back = sequence({{1, 1, 1}}, 7);
    back.readXML(element);
    EXPECT_EQ(back, s);

    AdvXMLParser::Element sparse("Main");
    sparse.addElement("Block")->getOrAddAttribute("filen")->addText("3");
    // An element of another name must not turn into a block.
    sparse.addElement("Other");
    back.readXML(sparse);
    EXPECT_EQ(back, sequence({{0, 3, 0}}, 0)); // missing attributes read as 0
}

TEST(BlockList, RecordingExtendsOneBlock)
{
    LengthTable table;
    BlockList list(&table);
    // The length is raised before each append, because the buffer's place in the file is the file
    // length less the frames just written: 512 - 512 = 0, then 1024 - 512 = 512, which continues
    // the block.
    table.lengths[1] = 512;
    list.appendRecorded(1, 512);
    table.lengths[1] = 1024;
    list.appendRecorded(1, 512);
    EXPECT_EQ(list.current, sequence({{0, 1, 0}}, 1024));

    // Once the end of the take was cut off, the next buffer no longer
    // continues the last block and starts one of its own.
    list.current.remove({900, 1024}, nullptr, true);
    table.lengths[1] = 1536;
    list.appendRecorded(1, 512);
    // The new buffer starts at file frame 1536 - 512 = 1024, but the shortened block stops at 900.
    // The new block therefore gets offst 1024 - 900 = 124, and the end becomes 900 + 512 = 1412.
    EXPECT_EQ(list.current, sequence({{0, 1, 0}, {900, 1, 124}}, 1412));
}

TEST(BlockList, CommandsCopyClearAndDump)
{
    LengthTable table;
    table.lengths = {{0, 100}, {2, 30}};
    BlockList list(&table);
    list.resetToFile(0, 100);
    const int32_t id = list.registerCommand(nullptr, 50);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(list.registerCommand(nullptr, 10), 1);
    // The removed piece goes straight into the sequence saved under this command's id, which the
    // dump below must contain.
    list.current.remove({30, 50}, &list.savedSequence(id), true);
    list.holes[2] = {{0, 5}};

    // Assignment takes over the edit, the saved sequences and the id counter, but neither the
    // registered commands nor the file manager.
    BlockList plan;
    plan = list;
    EXPECT_EQ(plan.current, list.current);
    EXPECT_EQ(plan.saved.size(), 2u);
    EXPECT_TRUE(plan.commands.empty());
    EXPECT_EQ(plan.manager, nullptr);
    EXPECT_EQ(plan.nextCommandId, 2);

    AdvXMLParser::Element dump("Dump");
    list.dumpXML(dump);
    auto* files = static_cast<AdvXMLParser::Element*>(dump.getElement("Files"));
    ASSERT_FALSE(AdvXMLParser::isNull(files));
    EXPECT_EQ(files->getText(), "File: 0  size: 100\nFile: 2  size: 30\n");
    auto* commands = static_cast<AdvXMLParser::Element*>(dump.getElement("Commands"));
    auto* first = static_cast<AdvXMLParser::Element*>(commands->getElement("Command"));
    // A dumped command holds its saved blocks in the form writeXML uses, so readXML can read them
    // back.
    BlockSequence saved;
    saved.readXML(*first);
    EXPECT_EQ(saved, sequence({{30, 0, 0}}, 50));

    // Unregistering a command also drops its saved sequence. Command 0 stays registered and is the
    // one still counted after the clear.
    list.unregisterCommand(1);
    EXPECT_EQ(list.saved.count(1), 0u);
    // Set beforehand so that the test sees clear reset it.
    list.closing = true;
    list.clear();
    EXPECT_EQ(list.current, BlockSequence());
    EXPECT_TRUE(list.saved.empty());
    EXPECT_TRUE(list.holes.empty());
    EXPECT_EQ(list.nextCommandId, 0);
    EXPECT_FALSE(list.closing);
    EXPECT_EQ(list.commands.size(), 1u); // the history clears those itself
}
} // namespace
