// The commands that bring new audio into an edit: a recorded take, silence
// and a generated sound, each undoable and redoable sample for sample.
#include "edit/AudioFileInsertGeneratedSoundCommand.h"
#include "edit/AudioFileInsertSilenceCommand.h"
#include "edit/AudioFileRecordCommand.h"
#include "edit/FindLastRecordCommand.h"

#include "EditTestModel.h"
#include "devices/WaveViewLoadListener.h"
#include "generator/SoundGenerator.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace FileManagerCommands;
using edit_test::EditModel;
using edit_test::originalSamples;

namespace
{

// Progress that counts what it was told and cancels when asked to.
class ScriptedProgress : public WaveViewLoadListener
{
public:
    void setAction(StringTable::StringID id) override { actions.push_back(static_cast<int>(id)); }
    void setActionText(const QString&, bool) override {}
    bool reportProgress(double percent) override
    {
        // The report is recorded before the limit is tested, so cancelAfter is the number of
        // reports let through: with 2 the third call returns false, with 0 the very first does.
        percents.push_back(percent);
        if (cancelAfter >= 0 && static_cast<int>(percents.size()) > cancelAfter)
            cancelled = true;
        return !cancelled;
    }
    // Once set, the flag stays set, so polling here and the result of reportProgress agree for the
    // rest of the run.
    bool isCancelled() override { return cancelled; }
    void completed(bool success) override { completions.push_back(success); }

    std::vector<int> actions;
    std::vector<double> percents;
    std::vector<bool> completions;
    // A negative value switches the scripted cancel off.
    int cancelAfter = -1;
    bool cancelled = false;
};

// A repeatable 16-bit signal. The modulo keeps values within -15000 to 14999, so the cast to short
// loses nothing, and the seed shifts the pattern: seed 1 starts at -14899 and seed 2 at -14798, so
// swapped takes would show up in a comparison.
std::vector<short> take(int frames, int seed)
{
    std::vector<short> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<short>((i * 13 + seed * 101) % 30000 - 15000);
    return out;
}

// Joins one or two takes in order. Dividing a 16-bit value by 32768, a power of two, is exact in
// float, which lets the tests compare with EXPECT_EQ instead of a tolerance.
std::vector<float> asFloats(const std::vector<short>& a, const std::vector<short>& b = {})
{
    std::vector<float> out;
    for (short s : a)
        out.push_back(s / 32768.0f);
    for (short s : b)
        out.push_back(s / 32768.0f);
    return out;
}

// The first samples of `samples` with `inserted` spliced in at `at`.
std::vector<float> spliced(std::vector<float> samples, int32_t at, const std::vector<float>& inserted)
{
    // `samples` is a copy, so the caller's vector stays usable as the reference for the undo
    // checks. `at` must lie between 0 and the size; the size itself appends.
    samples.insert(samples.begin() + at, inserted.begin(), inserted.end());
    return samples;
}

} // namespace

TEST(RecordCommand, EachTakeIsOneUndoableCommandThatRedoPutsBackAndSelects)
{
    // Locals are destroyed in reverse order, so the history with its commands goes before the
    // model, and the folder is removed last.
    QTemporaryDir dir;
    filemodel_test::FakeDeviceOptions device;
    FileManager model(&device, nullptr);
    CommandHistory history(100);
    model.setTempFolder(dir.filePath("temp").toStdString());
    ASSERT_TRUE(model.openRecordingFile());
    edit_test::RecordingSession session(model);
    std::vector<FrameRange>& selections = session.selections;
    const int32_t recording = model.getRecordingFileNumber();

    // Two takes, each built as the file session builds it when recording stops.
    const std::vector<short> first = take(3000, 1);
    const std::vector<short> second = take(1200, 2);
    for (int t = 0; t < 2; ++t) {
        const std::vector<short>& samples = t == 0 ? first : second;
        const int32_t startedAt = model.getFrameCount();
        // The length is passed in bytes, two per mono sample: 6000 for the first take and 2400 for
        // the second.
        model.writeRecordedData(samples.data(), static_cast<int>(2 * samples.size()), nullptr);
        const int32_t c = model.getFileFrameCount(recording);
        // c is the end of the take in the recording file, and b is found by stepping back over the
        // frames the edit has just gained. For the second take that is 4200 - (4200 - 3000) =
        // 3000. It equals startedAt because both the file and the edit hold nothing but the takes
        // so far.
        const int32_t b = c - (model.getFrameCount() - startedAt);
        ASSERT_EQ(b, startedAt);
        // Copied after the samples are written but before the command runs, so the comparison
        // below isolates what execute itself does to the blocks.
        const BlockSequence before = model.getBlockList()->current;
        EXPECT_TRUE(history.execute(std::make_unique<AudioFileRecordCommand>(session, recording, b, c, startedAt,
                                                                              t + 1, true)));
        // The first run changes no block: the take is in the edit already.
        EXPECT_EQ(model.getBlockList()->current, before);
    }
    ASSERT_EQ(history.count(), 2);
    std::vector<float> all(4200);
    model.readFloatFrames(all.data(), 0, 4200, true, false);
    EXPECT_EQ(all, asFloats(first, second));

    history.undo();
    ASSERT_EQ(model.getFrameCount(), 3000);
    std::vector<float> one(3000);
    model.readFloatFrames(one.data(), 0, 3000, true, false);
    EXPECT_EQ(one, asFloats(first));
    history.undo();
    EXPECT_EQ(model.getFrameCount(), 0);

    // Drops the reports of the first runs and the undos, leaving just those of the two redos to
    // compare.
    selections.clear();
    history.redo();
    history.redo();
    ASSERT_EQ(model.getFrameCount(), 4200);
    model.readFloatFrames(all.data(), 0, 4200, true, false);
    EXPECT_EQ(all, asFloats(first, second));
    // The second number of a range is its exclusive end, not a length, so the neighbouring takes
    // share 3000.
    const std::vector<FrameRange> selected{{0, 3000}, {3000, 4200}};
    EXPECT_EQ(selections, selected);

    const auto* command = dynamic_cast<AudioFileRecordCommand*>(history.at(1));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getTakeNumber(), 2);
    EXPECT_EQ(command->getRange(), (FrameRange{3000, 4200}));
    // At 48000 frames per second the range runs from 0.0625 s to 0.0875 s; the expected text has
    // 0.062 and 0.087, not the values rounded up.
    EXPECT_EQ(command->description(), "Record 0.062 - 0.087");

    // The last take is the newest done record command, also behind a later
    // edit; an undone take no longer counts.
    EXPECT_TRUE(history.execute(std::make_unique<AudioFileInsertSilenceCommand>(session, 100, 0, false)));
    {
        FindLastRecordCommand finder;
        history.visitDoneNewestFirst(finder);
        ASSERT_NE(finder.found(), nullptr);
        EXPECT_EQ(finder.found()->getTakeNumber(), 2);
    }
    // The first undo takes back the silence and the second takes back take 2, which leaves take 1
    // as the only done command.
    history.undo();
    history.undo();
    {
        FindLastRecordCommand finder;
        history.visitDoneNewestFirst(finder);
        ASSERT_NE(finder.found(), nullptr);
        EXPECT_EQ(finder.found()->getTakeNumber(), 1);
    }
    history.undo();
    {
        FindLastRecordCommand finder;
        history.visitDoneNewestFirst(finder);
        // With every command undone there is nothing to visit, and the finder keeps its null
        // result.
        EXPECT_EQ(finder.found(), nullptr);
    }
}

TEST(InsertSilenceCommand, InsertsZerosInChunksAndUndoRestoresTheSamples)
{
    const int32_t frames = 30000;
    EditModel m(frames);
    ASSERT_TRUE(m.opened);
    const std::vector<float> original = originalSamples(frames);

    // One second at 48000 frames per second: 4 x 10000 and 8000.
    auto owned = std::make_unique<AudioFileInsertSilenceCommand>(m.session, 48000, 12345, true);
    // The history takes ownership in the next step, so this plain pointer is kept for the later
    // queries. It may be used just as long as the history holds the command.
    AudioFileInsertSilenceCommand* command = owned.get();
    ASSERT_TRUE(m.history.execute(std::move(owned)));
    EXPECT_EQ(command->chunksWritten(), 5);
    EXPECT_EQ(m.readEdit(), spliced(original, 12345, std::vector<float>(48000, 0.0f)));
    EXPECT_TRUE(m.session.hadSelection);
    // The selection covers exactly the inserted frames: 12345 + 48000 = 60345.
    EXPECT_EQ(m.session.lastSelection, (FrameRange{12345, 60345}));
    EXPECT_EQ(command->description(), "Insert silence at 0.257");

    m.history.undo();
    EXPECT_EQ(m.readEdit(), original);
    // The session stores FrameRange{} when it is handed no selection, so the range reported before
    // must not linger here.
    EXPECT_EQ(m.session.lastSelection, FrameRange{});

    m.history.redo();
    EXPECT_EQ(m.readEdit(), spliced(original, 12345, std::vector<float>(48000, 0.0f)));

    // Without select the selection is left alone; at the end and at the start.
    for (int32_t at : {m.model.getFrameCount(), 0}) {
        ASSERT_TRUE(m.history.execute(std::make_unique<AudioFileInsertSilenceCommand>(m.session, 7, at, false)));
        EXPECT_FALSE(m.session.hadSelection);
    }
    // The list of positions is built once, before the loop, so the first pass appends at frame
    // 78000 and the second inserts at 0. Two inserts of 7 frames give the 14.
    EXPECT_EQ(m.model.getFrameCount(), frames + 48000 + 14);
    m.history.undo();
    m.history.undo();
    m.history.undo();
    EXPECT_EQ(m.readEdit(), original);
}

TEST(InsertGeneratedSoundCommand, InsertsTheWholeSoundAndUndoRestoresTheSamples)
{
    const int32_t frames = 20000;
    // Float data holds the generated samples exactly.
    EditModel m(frames, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    ASSERT_TRUE(m.opened);
    const std::vector<float> original = originalSamples(frames);

    Options::ToneGeneratorOptions options;
    // Half a second at the 48000 Hz passed to setupForFile gives the 24000 samples expected below.
    options.duration = 0.5;
    SoundGenerator generator;
    generator.setupForFile(options, 7, 48000.0);
    ASSERT_EQ(generator.totalSamples(), 24000);
    ScriptedProgress progress;
    ASSERT_TRUE(m.history.execute(
        std::make_unique<AudioFileInsertGeneratedSoundCommand>(m.session, generator, 5000, 3, true, &progress)));
    // Fetched after the command has run, so that it holds the finished sound. The copy then serves
    // as the reference for both the first run and the redo.
    const std::vector<float> sound = generator.sound();
    ASSERT_EQ(sound.size(), 24000u);
    EXPECT_EQ(m.readEdit(), spliced(original, 5000, sound));
    EXPECT_EQ(m.session.lastSelection, (FrameRange{5000, 29000}));
    EXPECT_TRUE(m.session.lastReset);
    EXPECT_EQ(progress.actions, std::vector<int>{32});
    // Comparing whole vectors also checks the number of calls: one action set and one completion
    // reported.
    EXPECT_EQ(progress.completions, std::vector<bool>{true});

    m.history.undo();
    EXPECT_EQ(m.readEdit(), original);
    // A redo inserts the sound already made; the generator is not asked again.
    m.history.redo();
    EXPECT_EQ(m.readEdit(), spliced(original, 5000, sound));
}

TEST(InsertGeneratedSoundCommand, ACancelledGenerationInsertsNothingAndLeavesTheHistory)
{
    EditModel m(10000);
    ASSERT_TRUE(m.opened);
    // An earlier command gives the history a count and position of 1, so a failed execute that
    // added an entry or moved the position would be noticed.
    ASSERT_TRUE(m.history.execute(std::make_unique<AudioFileInsertSilenceCommand>(m.session, 100, 0, false)));
    const BlockSequence before = m.model.getBlockList()->current;
    const std::vector<float> samples = m.readEdit();

    Options::ToneGeneratorOptions options;
    options.duration = 2.0;
    SoundGenerator generator;
    generator.setupForFile(options, 7, 48000.0);
    ScriptedProgress progress;
    // Two reports pass and the third cancels, so the generation is stopped after it has begun
    // rather than before.
    progress.cancelAfter = 2;
    const int edits = m.session.edits;
    EXPECT_FALSE(m.history.execute(
        std::make_unique<AudioFileInsertGeneratedSoundCommand>(m.session, generator, 500, 1, true, &progress)));
    EXPECT_EQ(m.history.count(), 1);
    EXPECT_EQ(m.history.getPosition(), 1);
    EXPECT_EQ(m.model.getBlockList()->current, before);
    EXPECT_EQ(m.readEdit(), samples);
    // afterEdit must not be called for an insert that did not happen, whereas the progress is
    // still told of the end, with false.
    EXPECT_EQ(m.session.edits, edits);
    EXPECT_EQ(progress.completions, std::vector<bool>{false});
}

TEST(InsertSilenceCommand, SplitsTheTemporalSliderItLandsInAndUndoPutsTheSlidersBack)
{
    EditModel m(48000);
    ASSERT_TRUE(m.opened);
    SliderData sliders;
    // The session hands out a null pointer until this is set, so it has to come before the command
    // is made.
    m.session.sliders = &sliders;
    sliders.setTemporal(true);
    for (const auto& band : {std::make_pair(0.1f, 0.3f), std::make_pair(0.5f, 0.6f)}) {
        OvertoneSlider slider;
        slider.begin = band.first;
        slider.end = band.second;
        sliders.activeList().push_back(slider);
    }
    sliders.resort();
    const auto bands = [&sliders] {
        std::vector<std::pair<double, double>> out;
        // Rounding to thousandths is needed because 0.1f widened to double is not equal to 0.1,
        // and shifting a band may add a further small error.
        for (const OvertoneSlider& s : sliders.activeList())
            out.emplace_back(std::round(s.begin * 1000.0) / 1000.0, std::round(s.end * 1000.0) / 1000.0);
        return out;
    };
    const auto before = bands();

    // 0.1 s of silence at 0.2 s.
    ASSERT_TRUE(m.history.execute(std::make_unique<AudioFileInsertSilenceCommand>(m.session, 4800, 9600, false)));
    // The file lasts one second. The cut at 0.2 s splits 0.1 to 0.3 into 0.1 to 0.2 and a rest
    // that moves by 0.1 s to 0.3 to 0.4. The band at 0.5 to 0.6 lies wholly behind the cut and
    // just moves to 0.6 to 0.7.
    const std::vector<std::pair<double, double>> after{{0.1, 0.2}, {0.3, 0.4}, {0.6, 0.7}};
    EXPECT_EQ(bands(), after);
    m.history.undo();
    EXPECT_EQ(bands(), before);
    m.history.redo();
    EXPECT_EQ(bands(), after);
}

// Runs two ways of failing through the same checks, with a fresh model, slider set and history for
// each case.
TEST(InsertCommands, AFailedOrCancelledInsertLeavesTheTemporalSlidersAsTheyWere)
{
    struct Case
    {
        const char* what;
        bool generated; // else silence
    };
    const Case cases[] = {{"silence without a temporary file", false}, {"a cancelled generated sound", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditModel m(48000);
        ASSERT_TRUE(m.opened);
        SliderData sliders;
        m.session.sliders = &sliders;
        sliders.setTemporal(true);
        for (const auto& band : {std::make_pair(0.1f, 0.3f), std::make_pair(0.5f, 0.6f)}) {
            OvertoneSlider slider;
            slider.begin = band.first;
            slider.end = band.second;
            sliders.activeList().push_back(slider);
        }
        sliders.resort();
        const auto bands = [&sliders] {
            // The floats are compared unrounded here: sliders that were left alone or fully
            // restored must match exactly.
            std::vector<std::pair<float, float>> out;
            for (const OvertoneSlider& s : sliders.activeList())
                out.emplace_back(s.begin, s.end);
            return out;
        };
        const auto before = bands();

        Options::ToneGeneratorOptions options;
        options.duration = 2.0;
        SoundGenerator generator;
        generator.setupForFile(options, 7, 48000.0);
        ScriptedProgress progress;
        // Cancels at the first report. It matters for the generated sound alone, since the silence
        // command is given no progress.
        progress.cancelAfter = 0;
        std::unique_ptr<Command> command;
        if (c.generated) {
            // Frame 9600 is 0.2 s, inside the band from 0.1 to 0.3, so a successful insert would
            // split it.
            command = std::make_unique<AudioFileInsertGeneratedSoundCommand>(m.session, generator, 9600, 1, false,
                                                                             &progress);
        } else {
            // No room for the silence: its file cannot be made.
            ASSERT_TRUE(QDir(QString::fromStdString(m.model.getTempFolder())).removeRecursively());
            command = std::make_unique<AudioFileInsertSilenceCommand>(m.session, 4800, 9600, false);
        }
        EXPECT_FALSE(m.history.execute(std::move(command)));
        // The command was moved into the history, which must not keep it after the failure;
        // otherwise an undo would try to take back an insert that never took place.
        EXPECT_EQ(m.history.count(), 0);
        EXPECT_EQ(m.model.getFrameCount(), 48000);
        EXPECT_EQ(bands(), before) << "the slider the insert would have split is whole and in place";
    }
}
