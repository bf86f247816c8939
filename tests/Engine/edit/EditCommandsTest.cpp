// The edit commands on a real file model over a generated float WAV in a
// temporary folder: every do, undo and redo must leave exactly the samples
// of a reference array, and a failed transform must leave the edit as it
// was.
#include "audio/BlockList.h"
#include "audio/ClipboardManager.h"
#include "audio/FileManager.h"
#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "audio/PeakData.h"
#include "display/FrameNumberFormatter.h"
#include "edit/AudioFileEditCommands.h"
#include "edit/AudioFileInsertGeneratedSoundCommand.h"
#include "edit/AudioFileInsertSilenceCommand.h"
#include "edit/AudioFileTransformCommands.h"
#include "undo/CommandHistory.h"
#include "edit/EditSession.h"
#include "settings/StringTableQt.h"
#include "generator/SoundGenerator.h"
#include "generator/ToneGeneratorOptions.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"
#include "sliders/SliderState.h"

#include "../audio/FileModelFixtures.h"
#include "support/InstalledCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <typeinfo>
#include <vector>

using namespace FileManagerCommands;

namespace
{

// The file lasts 40000 / 48000, about 0.833 s. The times in the expected captions are frame
// numbers divided by this rate.
constexpr int rate = 48000;
constexpr int frameCount = 40000;

// Distinct, exactly representable values: frame i of channel c.
float valueOf(int64_t frame, int channel)
{
    // The first part runs from -2000 to 1999 and channel 1 adds 7, so the samples stay within
    // -2000/8192 and 2006/8192. Dividing a small integer by a power of two loses nothing in a
    // float, which is why the tests can compare whole arrays with == instead of a tolerance.
    return static_cast<float>((frame % 4000) - 2000 + channel * 7) / 8192.0f;
}

// Stands in for the application around the commands: it hands out the pointers a test has set and
// records what the commands report back. It owns none of these objects. Pointers left null
// describe a session without peaks, formatter, sliders or markers, and the commands have to work
// in such a session too.
class TestSession : public EditSession
{
public:
    explicit TestSession(FileManagerBase* m) : model(m) {}
    FileManagerBase* getFileModel() override { return model; }
    PeakData* getPeakData() override { return peaks; }
    const FrameNumberFormatter* getFrameNumberFormatter() override { return formatter; }
    SliderData* getSliderData() override { return sliders; }
    FileMarkerData* getMarkerData() override { return markers; }
    void markersMoved() override { ++markerNotices; }
    void afterEdit(const FrameRange* selection, bool reset) override
    {
        ++edits;
        // A null selection differs from an empty one: null clears hasSelection and leaves selected
        // at its previous value, while a delete passes an empty range and sets hasSelection. Read
        // selected only together with hasSelection.
        hasSelection = selection != nullptr;
        if (selection)
            selected = *selection;
        resetTime = reset;
    }

    FileManagerBase* model;
    PeakData* peaks = nullptr;
    const FrameNumberFormatter* formatter = nullptr;
    SliderData* sliders = nullptr;
    FileMarkerData* markers = nullptr;
    int markerNotices = 0;
    // Counts the afterEdit calls, so a test can show that a failed command reported no edit at
    // all.
    int edits = 0;
    bool hasSelection = false;
    FrameRange selected;
    bool resetTime = false;
};

// Gives each test a file model, its peaks, a session and a history that belong together. Members
// are destroyed in reverse order, so the history and its commands go before the session, peaks and
// model they work on, and the temporary folder goes last. Keep that order when adding members.
class EditCommandsTest : public ::testing::Test
{
protected:
    // Call this once, before building a command: it appends to original, so a second call would
    // double the reference data. The peaks are computed from the opened model and then put into
    // the session, so that edits have an overview to keep up to date.
    void openModel(int channelCount)
    {
        channels = channelCount;
        ASSERT_TRUE(dir.isValid());
        const std::string source = dir.filePath("source.wav").toStdString();
        ASSERT_TRUE(filemodel_test::writeWav(source, frameCount, channels, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate,
                                             valueOf));
        // Transforms write their result to a file of their own in this folder;
        // FailedTransformsLeaveTheEditAsItWas shows them failing without one.
        model.setTempFolder(dir.filePath("temp").toStdString());
        ASSERT_TRUE(model.open(source, true, nullptr, nullptr, nullptr)) << model.getLastError();
        for (int i = 0; i < frameCount; ++i)
            for (int c = 0; c < channels; ++c)
                original.push_back(valueOf(i, c));
        peaks.setSource(&model);
        ASSERT_TRUE(peaks.computeFromSource());
        session.peaks = &peaks;
    }

    // Reads the whole edit as it stands now, with the channels interleaved as in original. The
    // size comes from the model's current frame count, so a result of the wrong length also fails
    // the comparison.
    std::vector<float> readEdit()
    {
        std::vector<float> out(static_cast<std::size_t>(model.getFrameCount() * channels));
        if (!out.empty())
            model.readFloatFrames(out.data(), 0, model.getFrameCount(), false, false);
        return out;
    }

    // The original with frames {s, e} cut out.
    std::vector<float> without(int32_t s, int32_t e) const
    {
        // Frame numbers are multiplied by the channel count because the samples are interleaved:
        // in stereo, frame 5000 starts at index 10000. In mono, without(10000, 22000) keeps 28000
        // of the 40000 frames.
        std::vector<float> out(original.begin(), original.begin() + s * channels);
        out.insert(out.end(), original.begin() + e * channels, original.end());
        return out;
    }

    // Compares samples exactly and checks that the peak data has the same length as the edit. The
    // step text tells apart the many calls within one test.
    void expectEdit(const std::vector<float>& expected, const char* step)
    {
        EXPECT_EQ(readEdit(), expected) << step;
        EXPECT_EQ(peaks.getFrames(), model.getFrameCount()) << step << ": the overview follows the edit";
    }

    void checkFades(int channelCount);

    QTemporaryDir dir;
    filemodel_test::FakeDeviceOptions device;
    FileManager model{&device, nullptr};
    PeakData peaks;
    TestSession session{&model};
    CommandHistory history{10};
    std::vector<float> original;
    int channels = 1;
};

TEST_F(EditCommandsTest, DeleteAndCutUndoRedoSampleForSample)
{
    openModel(1);
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileDeleteCommand>(session, 10000, 22000)));
    expectEdit(without(10000, 22000), "delete");
    EXPECT_TRUE(session.hasSelection);
    // The delete reports an empty range rather than none, so hasSelection is true while selected
    // is empty.
    EXPECT_TRUE(session.selected.isEmpty()) << "delete clears the selection";

    history.undo();
    expectEdit(original, "undo delete");
    EXPECT_EQ(session.selected, (FrameRange{10000, 22000})) << "undo selects the range again";

    history.redo();
    expectEdit(without(10000, 22000), "redo delete");

    ASSERT_TRUE(history.execute(std::make_unique<AudioFileCutCommand>(session, 0, 500)));
    // The cut's frames 0 to 500 count in the edit left by the delete, so the reference is
    // shortened in the same order. Undoing both then has to run backwards through the two lengths,
    // from 27500 to 28000 to 40000 frames.
    std::vector<float> expected = without(10000, 22000);
    expected.erase(expected.begin(), expected.begin() + 500);
    expectEdit(expected, "cut after delete");
    history.undo();
    history.undo();
    expectEdit(original, "both undone");

    std::vector<std::string> redo;
    history.redoDescriptions(redo);
    ASSERT_EQ(redo.size(), 2u);
    // Without a formatter in the session the times are plain seconds with three decimals: 10000 /
    // 48000 is 0.208, 22000 / 48000 is 0.458 and 500 / 48000 is 0.010. The delete comes first
    // because redo would run it first.
    EXPECT_EQ(redo[0], "Delete 0.208 - 0.458");
    EXPECT_EQ(redo[1], "Cut 0.000 - 0.010");
}

// The undo and redo lists speak the interface language, with its decimal
// point: the captions come from the string table.
TEST_F(EditCommandsTest, DescriptionsFollowTheInterfaceLanguage)
{
    openModel(1);
    // QCoreApplication keeps using argc and argv for as long as it lives, so these locals are
    // declared before the application and outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    // Only one application object may exist in a process, so one is made here only if the test
    // runner has none yet.
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    const InstalledCatalogue german(QStringLiteral("de"));
    ASSERT_TRUE(german.isInstalled());
    // A default-constructed QLocale takes on the current default, so this keeps the setting that
    // is put back at the end; otherwise later tests would format their numbers the German way.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        StringTableQt table;
        ASSERT_TRUE(history.execute(std::make_unique<AudioFileDeleteCommand>(session, 10000, 22000)));
        std::vector<std::string> undo;
        history.undoDescriptions(undo);
        ASSERT_EQ(undo.size(), 1u);
        // Number format and word order both differ from the English "Delete 0.208 - 0.458", so the
        // caption must be built from a translated pattern. The escapes are UTF-8 bytes,
        // independent of this file's encoding. A hex escape runs on while hex digits follow; here
        // a space and an s end them.
        EXPECT_EQ(undo[0], "0,208 \xE2\x80\x93 0,458 l\xC3\xB6schen");
    }
    QLocale::setDefault(before);
}

TEST_F(EditCommandsTest, DescriptionsAndLogTexts)
{
    openModel(1);
    FrameNumberFormatter seconds(true, false, 1.0);
    session.formatter = &seconds;
    // Neither command is executed: the texts are ready after construction. 24000 and 36000 frames
    // are 0.5 s and 0.75 s, now written by the session's formatter, and parameterText adds the
    // exact frames that the rounded times cannot show.
    AudioFileDeleteCommand del(session, 24000, 36000);
    EXPECT_EQ(del.description(), "Delete  0.500s -  0.750s");
    EXPECT_EQ(del.parameterText(), "Delete  0.500s -  0.750s [24000,36000]");
    AudioFileCropToRangeCommand crop(session, 4800, 9600);
    EXPECT_EQ(crop.parameterText(), "Crop to  0.100s -  0.200s [4800,9600]");
}

TEST_F(EditCommandsTest, CropKeepsTheRangeAndUndoRestoresHeadAndTail)
{
    openModel(2);
    // The three ranges cut off both ends, only the tail and only the head, so undo has to bring
    // back either piece alone as well as both together.
    const struct
    {
        int32_t s, e;
    } cases[] = {{5000, 15000}, {0, 15000}, {5000, frameCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "crop " << c.s << "-" << c.e);
        ASSERT_TRUE(history.execute(std::make_unique<AudioFileCropToRangeCommand>(session, c.s, c.e)));
        expectEdit(std::vector<float>(original.begin() + c.s * channels, original.begin() + c.e * channels), "crop");
        history.undo();
        expectEdit(original, "undo crop");
        EXPECT_EQ(session.selected, (FrameRange{c.s, c.e}));
        history.redo();
        expectEdit(std::vector<float>(original.begin() + c.s * channels, original.begin() + c.e * channels),
                   "redo crop");
        // Each case ends undone, since the next range counts in the full 40000 frames. The next
        // execute then drops this crop from the redo part.
        history.undo();
    }
}

TEST_F(EditCommandsTest, PasteIntoAndOverFollowTheCopiedBlocks)
{
    openModel(1);
    // The copy is run directly and kept out of the history: it changes nothing that could be
    // undone and serves as the source for the pastes below.
    AudioFileCopyCommand copy(session, 1000, 3000);
    copy.execute();
    EXPECT_EQ(readEdit(), original) << "a copy leaves the edit alone";
    const std::vector<float> piece(original.begin() + 1000, original.begin() + 3000);

    ASSERT_TRUE(history.execute(std::make_unique<AudioFilePasteIntoCommand>(session, 20000, copy)));
    std::vector<float> into = original;
    into.insert(into.begin() + 20000, piece.begin(), piece.end());
    expectEdit(into, "paste into");
    // The 2000 copied frames go in at 20000, so the new selection is 20000 to 22000, exactly the
    // pasted piece.
    EXPECT_EQ(session.selected, (FrameRange{20000, 22000}));
    EXPECT_TRUE(session.resetTime);
    history.undo();
    expectEdit(original, "undo paste into");
    history.redo();
    expectEdit(into, "redo paste into");
    history.undo();

    const struct
    {
        // The first range is longer than the 2000-frame piece and the edit shrinks by 3000; the
        // empty one turns the paste into a pure insertion; the third replaces 100 frames at the
        // very start and the edit grows by 1900.
        int32_t s, e;
    } overs[] = {{30000, 35000}, {30000, 30000}, {0, 100}};
    for (const auto& c : overs) {
        SCOPED_TRACE(testing::Message() << "paste over " << c.s << "-" << c.e);
        auto command = std::make_unique<AudioFilePasteOverCommand>(session, c.s, c.e, copy);
        // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
        EXPECT_EQ(command->description().rfind("Paste over ", 0), 0u);
        ASSERT_TRUE(history.execute(std::move(command)));
        std::vector<float> over = without(c.s, c.e);
        over.insert(over.begin() + c.s, piece.begin(), piece.end());
        expectEdit(over, "paste over");
        EXPECT_EQ(session.selected, (FrameRange{c.s, c.s + 2000}));
        history.undo();
        expectEdit(original, "undo paste over");
        // After the paste the piece is selected, after the undo the range it replaced. For the
        // empty range 30000 to 30000 that is an empty selection again.
        EXPECT_EQ(session.selected, (FrameRange{c.s, c.e}));
        history.redo();
        expectEdit(over, "redo paste over");
        history.undo();
    }
}

TEST_F(EditCommandsTest, PasteFromClipboardDataAndTheTempFileGoesWithTheLastCommand)
{
    openModel(1);
    const std::string clipPath = dir.filePath("clip.wav").toStdString();
    // Dividing by 1024 keeps these values exact in a float too, so the pasted frames can be
    // compared without a tolerance.
    const auto clipValue = [](int64_t frame, int) { return static_cast<float>(frame) / 1024.0f - 0.5f; };
    ASSERT_TRUE(filemodel_test::writeWav(clipPath, 700, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, clipValue));
    QFile file(QString::fromStdString(clipPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ClipboardManager clip;
    ASSERT_TRUE(clip.openData(file.readAll()));

    std::unique_ptr<AudioFileCopyCommand> source = AudioFileCopyCommand::fromClipboard(session, clip);
    ASSERT_TRUE(source);
    // Executing the copy gives it a file in the model, and getOwnFile is then a valid index. The
    // path is noted now because the entry is needed again only after the last command using it has
    // gone.
    source->execute();
    const int32_t clipFile = source->getOwnFile();
    ASSERT_GE(clipFile, 0);
    const std::string clipTemp = model.findEntry(clipFile)->path;
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(clipTemp)));

    ASSERT_TRUE(history.execute(std::make_unique<AudioFilePasteIntoCommand>(session, 100, *source)));
    std::vector<float> expected = original;
    std::vector<float> piece;
    for (int i = 0; i < 700; ++i)
        piece.push_back(clipValue(i, 0));
    expected.insert(expected.begin() + 100, piece.begin(), piece.end());
    expectEdit(expected, "paste from the clipboard");

    // The copy source goes first; the paste still reads its file.
    source.reset();
    expectEdit(expected, "after the copy source died");
    history.undo();
    expectEdit(original, "undo");
    // The undone paste still sits in the redo part and could be run again, so undo alone does not
    // end its hold on the clip. Clearing the history destroys this last user, and the file must go
    // with it.
    history.clear();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(clipTemp)))
        << "no command keeps the clip's frames any more";
}

TEST_F(EditCommandsTest, ClipboardOfAnotherChannelCountIsRefusedWithoutAChange)
{
    openModel(1);
    const std::string clipPath = dir.filePath("stereo.wav").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(clipPath, 100, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, valueOf));
    QFile file(QString::fromStdString(clipPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ClipboardManager clip;
    ASSERT_TRUE(clip.openData(file.readAll()));
    // A stereo clip does not fit the mono edit, so fromClipboard returns a null pointer. Callers
    // have to check it before they paste.
    EXPECT_FALSE(AudioFileCopyCommand::fromClipboard(session, clip));
    EXPECT_EQ(readEdit(), original);
}

TEST_F(EditCommandsTest, SilenceAndNormalizeTouchOnlyTheRange)
{
    openModel(2);
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileReplaceWithSilenceCommand>(session, 100, 900)));
    std::vector<float> silent = original;
    std::fill(silent.begin() + 100 * channels, silent.begin() + 900 * channels, 0.0f);
    expectEdit(silent, "silence");
    EXPECT_EQ(session.selected, (FrameRange{100, 900}));
    history.undo();
    expectEdit(original, "undo silence");

    // Frames 5000 to 8999 of the generated values peak at 2006/8192 (the
    // second channel); normalize them to twice that.
    const float current = 2006.0f / 8192.0f;
    // The last two arguments are the current and the target peak, and the gain is their quotient,
    // here 2. Doubling a float is exact, so the result can be compared with ==. The peak is passed
    // in, so the caller must have measured it over the same range.
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileNormalizeCommand>(session, 5000, 9000, current,
                                                                            2.0f * current)));
    std::vector<float> doubled = original;
    // Counts samples rather than frames, so both channels are doubled by the same factor.
    for (int i = 5000 * channels; i < 9000 * channels; ++i)
        doubled[static_cast<std::size_t>(i)] *= 2.0f;
    expectEdit(doubled, "normalize");
    float peak = 0.0f;
    const std::vector<float> now = readEdit();
    for (int i = 5000 * channels; i < 9000 * channels; ++i)
        peak = std::max(peak, std::fabs(now[static_cast<std::size_t>(i)]));
    EXPECT_FLOAT_EQ(peak, 2.0f * current) << "the range reaches the target peak";
    history.undo();
    expectEdit(original, "undo normalize");
    history.redo();
    expectEdit(doubled, "redo normalize writes the file afresh");
}

// Fade factors over L frames: 1 - w(i) with the Hann window of length 2L.
double fadeFactor(int index, int length)
{
    // Index 0 and index 2 * length - 1 both give cos = 1 and thus factor 1; in the middle the
    // factor falls almost to 0. A fade out uses the first half of this curve and a fade in the
    // second.
    return 0.5 + 0.5 * std::cos(2.0 * M_PI * index / (2.0 * length - 1.0));
}

// Runs both fades over frames 3000 to 4000 and compares every sample of the file with the
// reference curve. Frames outside the range keep factor 1, so a fade that spills over its edges is
// caught as well.
void EditCommandsTest::checkFades(int channelCount)
{
    openModel(channelCount);
    const int32_t s = 3000;
    const int32_t length = 1000;
    for (bool fadeIn : {true, false}) {
        SCOPED_TRACE(fadeIn ? "fade in" : "fade out");
        ASSERT_TRUE(history.execute(std::make_unique<AudioFileFadeInOutCommand>(session, s, s + length, fadeIn)));
        const std::vector<float> now = readEdit();
        ASSERT_EQ(now.size(), original.size());
        for (int i = 0; i < frameCount; ++i)
            for (int c = 0; c < channels; ++c) {
                const std::size_t at = static_cast<std::size_t>(i * channels + c);
                double factor = 1.0;
                if (i >= s && i < s + length)
                    factor = fadeFactor(fadeIn ? length + (i - s) : i - s, length);
                ASSERT_NEAR(now[at], original[at] * factor, 1e-6) << "frame " << i << " channel " << c;
            }
        const std::size_t last = static_cast<std::size_t>((s + length - 1) * channels);
        if (fadeIn)
            EXPECT_FLOAT_EQ(now[last], original[last]) << "a fade in ends at factor 1";
        else
            EXPECT_FLOAT_EQ(now[static_cast<std::size_t>(s * channels)], original[static_cast<std::size_t>(s * channels)])
                << "a fade out starts at factor 1";
        history.undo();
        expectEdit(original, "undo fade");
    }
    std::vector<std::string> redo;
    history.redoDescriptions(redo);
    // Both fades were undone, but running the fade out dropped the undone fade in, so one caption
    // is left. 3000 / 48000 is 0.0625, exactly halfway between two captions, and shows as 0.062.
    ASSERT_EQ(redo.size(), 1u);
    EXPECT_EQ(redo[0], "Fade out 0.062 - 0.083");
}

TEST_F(EditCommandsTest, FadesFollowTheRampMono)
{
    checkFades(1);
}

TEST_F(EditCommandsTest, FadesFollowTheRampStereo)
{
    checkFades(2);
}

TEST_F(EditCommandsTest, FailedTransformsLeaveTheEditAsItWas)
{
    openModel(1);
    // The gain is target over current peak, which has no usable value for a current peak of 0 or
    // NaN. The fade after these fails for another reason: its range 50 to 50 is empty.
    EXPECT_FALSE(history.execute(std::make_unique<AudioFileNormalizeCommand>(session, 0, 100, 0.0f, 1.0f)))
        << "a silent range has no gain";
    EXPECT_FALSE(history.execute(std::make_unique<AudioFileNormalizeCommand>(session, 0, 100, NAN, 1.0f)));
    EXPECT_FALSE(history.execute(std::make_unique<AudioFileFadeInOutCommand>(session, 50, 50, true)));
    std::vector<std::string> done;
    history.undoDescriptions(done);
    EXPECT_TRUE(done.empty()) << "failed commands never enter the history";
    EXPECT_EQ(readEdit(), original);

    // Without a temporary folder the own file cannot be made.
    FileManager noTemp(&device, nullptr);
    const std::string source = dir.filePath("plain.wav").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(source, 500, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, valueOf));
    // setTempFolder has not been called on this model. Opening still works, because playing and
    // reading the source need no file of the edit's own.
    ASSERT_TRUE(noTemp.open(source, true, nullptr, nullptr, nullptr));
    TestSession other(&noTemp);
    // Takes a copy of the block sequence, so the comparison below would notice a change even if
    // the samples happened to read the same.
    const BlockSequence before = noTemp.getBlockList()->current;
    // This command belongs to a local model and session that die before the fixture's history.
    // That works because a failed command is destroyed at once and never stored.
    EXPECT_FALSE(history.execute(std::make_unique<AudioFileReplaceWithSilenceCommand>(other, 0, 200)));
    EXPECT_EQ(noTemp.getBlockList()->current, before);
    EXPECT_EQ(other.edits, 0);
}

TEST_F(EditCommandsTest, TransformOfAPartlyDeletedRangeSurvivesUndoAndRedo)
{
    openModel(1);
    // The delete starts inside the silenced range and ends beyond it, so it cuts through the
    // border between the transform's own file and the source. Frames 1000 to 3000 stay silent and
    // the old frame 8000 follows them directly, leaving 35000 frames.
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileReplaceWithSilenceCommand>(session, 1000, 5000)));
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileDeleteCommand>(session, 3000, 8000)));
    std::vector<float> silent = original;
    std::fill(silent.begin() + 1000, silent.begin() + 5000, 0.0f);
    std::vector<float> cut = silent;
    cut.erase(cut.begin() + 3000, cut.begin() + 8000);
    expectEdit(cut, "silence, then delete across its end");
    history.undo();
    history.undo();
    expectEdit(original, "both undone");
    // The redone silence has to provide the same frames again, since the delete that is redone
    // after it works on positions within them.
    history.redo();
    history.redo();
    expectEdit(cut, "both redone");
}

using Band = std::pair<double, double>;

// Fills the slider list with bands given in seconds. The mode is switched first, so that
// activeList is asked for in temporal mode, and resort comes last because the bands may be passed
// in any order.
void setTemporalBands(SliderData& data, const std::vector<Band>& bands)
{
    data.setTemporal(true);
    data.activeList().clear();
    for (const Band& band : bands) {
        OvertoneSlider slider;
        slider.begin = static_cast<float>(band.first);
        slider.end = static_cast<float>(band.second);
        data.activeList().push_back(slider);
    }
    data.resort();
}

// Rounds to whole milliseconds, because the sliders store floats: 0.7 read back as a double is not
// quite 0.7 and would not equal the literal in the expected lists.
std::vector<Band> bandsOf(SliderData& data)
{
    std::vector<Band> out;
    for (const OvertoneSlider& slider : data.activeList())
        out.emplace_back(std::round(slider.begin * 1000.0) / 1000.0, std::round(slider.end * 1000.0) / 1000.0);
    return out;
}

TEST_F(EditCommandsTest, TemporalSlidersFollowDeletesAndPastesAndComeBackOnUndo)
{
    openModel(1);
    SliderData sliders;
    session.sliders = &sliders;
    // At 48 kHz: before, inside, starting inside, spanning and after the
    // deleted 0.2 s to 0.4 s.
    setTemporalBands(sliders, {{0.1, 0.15}, {0.25, 0.3}, {0.35, 0.5}, {0.15, 0.6}, {0.7, 0.8}});
    const std::vector<Band> before = bandsOf(sliders);
    // The bands are rounded and show only begin and end, so the full state is saved as well to
    // prove that undo restores it exactly.
    SliderState stateBefore;
    sliders.saveState(stateBefore);

    ASSERT_TRUE(history.execute(std::make_unique<AudioFileDeleteCommand>(session, 9600, 19200)));
    // Taking out 0.2 s to 0.4 s drops the band that lay inside. The band 0.35 to 0.5 starts at the
    // cut and becomes 0.2 to 0.3, the spanning one shrinks from 0.15 to 0.6 down to 0.15 to 0.4,
    // and the last moves left by 0.2 s.
    const std::vector<Band> afterDelete{{0.1, 0.15}, {0.15, 0.4}, {0.2, 0.3}, {0.5, 0.6}};
    EXPECT_EQ(bandsOf(sliders), afterDelete);
    history.undo();
    EXPECT_EQ(bandsOf(sliders), before);
    SliderState restored;
    sliders.saveState(restored);
    EXPECT_EQ(restored, stateBefore) << "undo restores the sliders exactly";
    history.redo();
    EXPECT_EQ(bandsOf(sliders), afterDelete);
    history.undo();

    // Pasting 0.05 s at 0.125 s splits the first slider and moves the rest.
    AudioFileCopyCommand copy(session, 0, 2400);
    copy.execute();
    ASSERT_TRUE(history.execute(std::make_unique<AudioFilePasteIntoCommand>(session, 6000, copy)));
    // The band 0.1 to 0.2 does not exist before the paste: 0.1 to 0.15 is split at 0.125 and its
    // second half moves to 0.175 to 0.2. The copied first 0.05 s holds no band, so the paste
    // brings none along.
    const std::vector<Band> afterPaste{{0.1, 0.125}, {0.175, 0.2}, {0.2, 0.65}, {0.3, 0.35}, {0.4, 0.55}, {0.75, 0.85}};
    EXPECT_EQ(bandsOf(sliders), afterPaste);
    history.undo();
    EXPECT_EQ(bandsOf(sliders), before);

    // A copy of 0.1 s to 0.2 s takes its notes along, starting at 0; pasted
    // at 0.65 s they land there and the later slider makes room.
    AudioFileCopyCommand notes(session, 4800, 9600);
    notes.execute();
    // Frames 4800 to 9600 hold the band 0.1 to 0.15 and the first 0.05 s of the band 0.15 to 0.6.
    // Counted from the copy's start these are 0 to 0.05 and 0.05 to 0.1.
    ASSERT_TRUE(notes.sliders.temporal);
    EXPECT_NE(notes.settingsXml.find("<" + sliders.getRootElementName()), std::string::npos)
        << "the copy carries the slider layout as settings text: " << notes.settingsXml.substr(0, 200);
    ASSERT_TRUE(history.execute(std::make_unique<AudioFilePasteIntoCommand>(session, 31200, notes)));
    // Pasted at 31200 frames, or 0.65 s, the two notes land at 0.65 to 0.7 and 0.7 to 0.75. The
    // band 0.7 to 0.8 moves by the pasted 0.1 s; the others end before the insertion point and
    // stay.
    const std::vector<Band> withNotes{{0.1, 0.15}, {0.15, 0.6}, {0.25, 0.3}, {0.35, 0.5},
                                      {0.65, 0.7}, {0.7, 0.75}, {0.8, 0.9}};
    EXPECT_EQ(bandsOf(sliders), withNotes);
    history.undo();
    EXPECT_EQ(bandsOf(sliders), before);
    history.redo();
    EXPECT_EQ(bandsOf(sliders), withNotes);
}

// One marker as a test sees it: every field that undo must give back.
struct MarkerSeen
{
    int64_t id;
    void* owner;
    std::string text;
    FrameRange range;
    int32_t colorWord;
    bool selected;
    bool compare;
    // Owners are compared by address alone. Adding a field to the struct means adding it to both
    // ties, or a change in it goes unnoticed.
    bool operator==(const MarkerSeen& o) const
    {
        return std::tie(id, owner, text, range.start, range.end, colorWord, selected, compare)
            == std::tie(o.id, o.owner, o.text, o.range.start, o.range.end, o.colorWord, o.selected, o.compare);
    }
};

// GoogleTest prints a marker through this operator when a comparison fails. The owner is left out,
// so two markers that print alike can still differ in it.
std::ostream& operator<<(std::ostream& out, const MarkerSeen& m)
{
    return out << "{" << m.id << " \"" << m.text << "\" " << m.range.start << ".." << m.range.end << " colour "
               << m.colorWord << (m.selected ? " selected" : "") << (m.compare ? " compare" : "") << "}";
}

// Keeps the order of the list, so comparing two results also checks that undo and redo restore the
// order.
std::vector<MarkerSeen> markersSeen(const FileMarkerData& data)
{
    std::vector<MarkerSeen> out;
    for (const FileMarker& m : data.getMarkers())
        out.push_back({m.id, m.owner, m.getText(), m.range, m.colorWord, m.selected, m.compare});
    return out;
}

// Looks markers up by text and ignores their order. Two markers with the same text would overwrite
// each other, so the test data gives each one its own.
std::map<std::string, FrameRange> markerPlaces(const FileMarkerData& data)
{
    std::map<std::string, FrameRange> out;
    for (const FileMarker& m : data.getMarkers())
        out[m.getText()] = m.range;
    return out;
}

// The file's markers around the edited frames 10000 to 20000 of 40000, in
// the list's order: the description at 0, points before, at the start of,
// inside, at the end of and after the range, and ranges that end where it
// starts, overlap its start, lie inside it, overlap its end and span it.
void putEditMarkers(FileMarkerData& data, void* owner)
{
    const int32_t point = 0x00336699;
    const int32_t range = 0x00996633;
    // The rows are ordered by start; where a range and a point start together, the range comes
    // first, as with -4 before -3 and -8 before -7. Colours, the selected flag and the compare
    // flag vary so that a field lost on undo shows up.
    const std::vector<FileMarkerRecord> records{
        {-1, owner, "", {0, 0}, FileMarker::descriptionWord, false, false},
        {-2, owner, "ends at start", {2000, 10000}, range, false, false},
        {-4, owner, "spans", {5000, 30000}, range, false, false},
        {-3, owner, "before", {5000, 5000}, FileMarker::thumbUpWord, false, true},
        {-5, owner, "overlaps start", {8000, 15000}, range, true, false},
        {-6, owner, "at start", {10000, 10000}, point, false, false},
        {-8, owner, "range inside", {12000, 18000}, range, false, false},
        {-7, owner, "inside", {12000, 12000}, FileMarker::thumbDownWord, false, false},
        {-9, owner, "overlaps end", {15000, 25000}, range, false, false},
        {-10, owner, "at end", {20000, 20000}, point, false, false},
        {-11, owner, "after", {30000, 30000}, point, false, false},
    };
    data.assignRecords(records, owner);
}

TEST_F(EditCommandsTest, MarkersFollowTheEditsThatChangeTheLengthAndUndoGivesThemBackExactly)
{
    openModel(1);
    // Every insertion below brings 12000 frames: silence, a pasted copy and
    // a generated quarter second.
    AudioFileCopyCommand copy(session, 0, 12000);
    copy.execute();
    Options::ToneGeneratorOptions toneOptions;
    // 0.25 s at 48000 Hz is 12000 frames, the same as the copy and the silence, so the three
    // insertions can share one table of expected places.
    toneOptions.duration = 0.25;
    SoundGenerator generator;
    generator.setupForFile(toneOptions, 7, rate);
    ASSERT_EQ(generator.totalSamples(), 12000);

    using Places = std::map<std::string, FrameRange>;
    struct Case
    {
        const char* name;
        // A factory rather than a finished command: the loop calls it only after it has given the
        // session a fresh set of markers.
        std::function<std::unique_ptr<Command>()> make;
        Places after;
    };
    // A cut moves later markers left by its length and those inside it to
    // its start; a range is clipped.
    const Places cut{{"", {0, 0}},
                     {"ends at start", {2000, 10000}},
                     {"before", {5000, 5000}},
                     {"spans", {5000, 20000}},
                     {"overlaps start", {8000, 10000}},
                     {"at start", {10000, 10000}},
                     {"inside", {10000, 10000}},
                     {"range inside", {10000, 10000}},
                     {"overlaps end", {10000, 15000}},
                     {"at end", {10000, 10000}},
                     {"after", {20000, 20000}}};
    // An insertion at 10000 moves what starts there or later right; a range
    // that holds the point grows; one that ends there stays.
    const Places inserted{{"", {0, 0}},
                          {"ends at start", {2000, 10000}},
                          {"before", {5000, 5000}},
                          {"spans", {5000, 42000}},
                          {"overlaps start", {8000, 27000}},
                          {"at start", {22000, 22000}},
                          {"inside", {24000, 24000}},
                          {"range inside", {24000, 30000}},
                          {"overlaps end", {27000, 37000}},
                          {"at end", {32000, 32000}},
                          {"after", {42000, 42000}}};
    // Example for the range 15000 to 25000 under a cut of 10000 to 20000: its start falls back to
    // 10000 and its end moves left by 10000 to 15000. Under an insertion of 12000 frames at 10000
    // both ends move right, to 27000 and 37000.
    const Case cases[] = {
        {"delete", [&] { return std::make_unique<AudioFileDeleteCommand>(session, 10000, 20000); }, cut},
        {"cut", [&] { return std::make_unique<AudioFileCutCommand>(session, 10000, 20000); }, cut},
        {"insert silence",
         [&] { return std::make_unique<AudioFileInsertSilenceCommand>(session, 12000, 10000, true); }, inserted},
        {"paste into", [&] { return std::make_unique<AudioFilePasteIntoCommand>(session, 10000, copy); }, inserted},
        {"insert generated sound",
         [&] {
             return std::make_unique<AudioFileInsertGeneratedSoundCommand>(session, generator, 10000, 1, true,
                                                                           nullptr);
         },
         inserted},
        // The replaced audio's markers end up at the start of the piece; the
        // audio after it keeps its markers, now 2000 frames later.
        {"paste over",
         [&] { return std::make_unique<AudioFilePasteOverCommand>(session, 10000, 20000, copy); },
         {{"", {0, 0}},
          {"ends at start", {2000, 10000}},
          {"before", {5000, 5000}},
          {"spans", {5000, 32000}},
          {"overlaps start", {8000, 10000}},
          {"at start", {10000, 10000}},
          {"inside", {10000, 10000}},
          {"range inside", {10000, 10000}},
          {"overlaps end", {10000, 27000}},
          {"at end", {22000, 22000}},
          {"after", {32000, 32000}}}},
        // What lay outside the kept range goes to its new ends.
        {"crop",
         [&] { return std::make_unique<AudioFileCropToRangeCommand>(session, 10000, 20000); },
         {{"", {0, 0}},
          {"ends at start", {0, 0}},
          {"before", {0, 0}},
          {"spans", {0, 10000}},
          {"overlaps start", {0, 5000}},
          {"at start", {0, 0}},
          {"inside", {2000, 2000}},
          {"range inside", {2000, 8000}},
          {"overlaps end", {5000, 10000}},
          {"at end", {10000, 10000}},
          {"after", {10000, 10000}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int owner = 0;
        FileMarkerData markers;
        putEditMarkers(markers, &owner);
        // Marker -7 is the point inside the range, which the cuts, the crop and the insertions all
        // have to treat, so it shows that the current marker is tracked by id and not by place.
        markers.setCurrentId(-7);
        session.markers = &markers;
        session.markerNotices = 0;
        const std::vector<MarkerSeen> before = markersSeen(markers);

        ASSERT_TRUE(history.execute(c.make()));
        EXPECT_EQ(markerPlaces(markers), c.after);
        EXPECT_EQ(markers.getMarkers().front().colorWord, FileMarker::descriptionWord)
            << "the description keeps the first place";
        EXPECT_EQ(markers.getCurrentId(), -7) << "the current marker stays current";
        EXPECT_EQ(session.markerNotices, 1) << "the views hear that the markers moved";
        const std::vector<MarkerSeen> after = markersSeen(markers);
        // Starts at 2 because the first place belongs to the description whatever its position;
        // the sorted part begins at index 1.
        for (std::size_t i = 2; i < after.size(); ++i)
            EXPECT_LE(after[i - 1].range.start, after[i].range.start) << "the list stays sorted at " << after[i];

        history.undo();
        EXPECT_EQ(markersSeen(markers), before) << "undo gives back every marker as it was";
        history.redo();
        EXPECT_EQ(markersSeen(markers), after) << "redo puts them where the edit put them";
        history.undo();
        EXPECT_EQ(markersSeen(markers), before);
        EXPECT_EQ(readEdit(), original);
        // Drops the commands while their markers still exist; the local list goes at the end of
        // this pass and the next case brings its own.
        history.clear();
        session.markers = nullptr;
    }
}

TEST_F(EditCommandsTest, AnEditThatMovesNoMarkerLeavesTheListAlone)
{
    openModel(1);
    int owner = 0;
    FileMarkerData markers;
    putEditMarkers(markers, &owner);
    markers.setClean(true);
    session.markers = &markers;
    const std::vector<MarkerSeen> before = markersSeen(markers);
    // The last marker sits at 30000, ahead of the deleted frames, so nothing has to move. The list
    // must then stay marked clean and the views get no notice, for undo and redo as much as for
    // the first run.
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileDeleteCommand>(session, 31000, 39000)));
    history.undo();
    history.redo();
    EXPECT_EQ(markersSeen(markers), before);
    EXPECT_TRUE(markers.isClean());
    EXPECT_EQ(session.markerNotices, 0);
}

TEST_F(EditCommandsTest, MarkerReferencesTakeTheFinalIdsAndTheOwner)
{
    openModel(1);
    int oldOwner = 0;
    int file = 0;
    FileMarkerData markers;
    putEditMarkers(markers, &oldOwner);
    session.markers = &markers;
    ASSERT_TRUE(history.execute(std::make_unique<AudioFileDeleteCommand>(session, 1000, 3000)));
    // The command at position - 1 is the last one run, here the delete. It is told that marker -11
    // now has the id 511 and that the markers belong to file, so that what it puts back later
    // carries the new id and owner.
    history.at(history.getPosition() - 1)->updateMarkerReferences({{-11, 511}}, &file);
    history.undo();
    const FileMarker* kept = markers.findMarker(511);
    ASSERT_NE(kept, nullptr) << "undo gives the marker its final id";
    EXPECT_EQ(kept->range, (FrameRange{30000, 30000}));
    EXPECT_EQ(markers.findMarker(-11), nullptr);
    for (const FileMarker& m : markers.getMarkers())
        EXPECT_EQ(m.owner, &file);
    history.redo();
    ASSERT_NE(markers.findMarker(511), nullptr);
    // The delete took out 2000 frames before the marker, so redo moves it from 30000 to 28000,
    // still under its new id.
    EXPECT_EQ(markers.findMarker(511)->range, (FrameRange{28000, 28000}));
}

TEST(EditCommandsModel, CommandsRefuseAModelThatIsNotAFileManager)
{
    class NotAFileManager : public EditSession
    {
    public:
        // Only the file model is overridden, so EditSession itself supplies answers for the other
        // queries.
        FileManagerBase* getFileModel() override { return nullptr; }
    } session;
    // The model is checked in the constructor, so a command without a FileManager never comes into
    // being. One plain edit and one transform are tried.
    EXPECT_THROW(AudioFileDeleteCommand(session, 0, 10), std::bad_cast);
    EXPECT_THROW(AudioFileNormalizeCommand(session, 0, 10, 0.5f, 1.0f), std::bad_cast);
}

} // namespace
