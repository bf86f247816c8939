// A generated one-second harmonic tone at 220 Hz (six partials, the
// strongest at 220, 440 and 660 Hz) opened in a real session: the update threads compute the columns
// and the spectrum for the spectrogram and spectrum views, which then draw
// into a framebuffer without multisampling. The spectrogram is bright on the
// partials' rows, the pitch curve lies on the 220 Hz row, the spectrum shows
// its peak and the pitch line there, and a frame without new columns sends
// nothing to the GPU.
#include "FrequencyTestSession.h"
#include "support/SpinUntil.h"
#include "../../Engine/engine/EngineTestSupport.h"
#include "../gl/GLTestContext.h"
#include "../../support/TestLocale.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/SpectrogramColumnExchange.h"
#include "analysis/LinLogConverter.h"
#include "audio/SoundFile.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/ToneDispatcher.h"
#include "analysis/FrequencyConverter.h"
#include "frequency/FreqViewGLPainter.h"
#include "frequency/FrequencyView.h"
#include "frequency/FreqViewStates.h"
#include "undo/CommandHistory.h"
#include "engine/TimeRulerModel.h"
#include "engine/UICursorListener.h"
#include "engine/CustomUIListenerRegistry.h"
#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "settings/SearchHistoryData.h"
#include "settings/WindowLayout.h"
#include "engine/AppEngine.h"
#include "engine/ViewAnalysis.h"
#include "engine/MainApp.h"
#include "input/CursorManager.h"
#include "sliders/SliderData.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/SpectrumResult.h"
#include "frequency/SpectrumGLPainter.h"
#include "sliders/SliderPainterTarget.h"
#include "display/CDPI.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorLookupTable.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/StatusbarHost.h"
#include "settings/StatusbarInfo.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <cmath>
#include <functional>

namespace
{
constexpr int toneRenderingRate = 44100;
constexpr double toneRenderingToneHz = 220.0;

// A pause of silence over the frames {start, end} (none when empty).
struct TonePause
{
    int start = 0;
    int end = 0;
};

bool writeHarmonicTone(const std::string& path, double vibratoCents = 10.0, TonePause pause = {})
{
    // Six partials falling by 1/h, with a slight vibrato (10 cents at
    // 5.5 Hz) as a voice has: a strictly stationary tone is as periodic at
    // twice its period as at its own. Samples come in order.
    double phase = 0.0;
    return frequency_test::writeTone(path, toneRenderingRate, [&](int i) {
        if (i >= pause.start && i < pause.end)
            return 0.0f;
        const double f0 = toneRenderingToneHz * std::pow(2.0, vibratoCents / 1200.0 * std::sin(2 * M_PI * 5.5 * i / toneRenderingRate));
        phase += 2 * M_PI * f0 / toneRenderingRate;
        double v = 0.0;
        for (int partial = 1; partial <= 6; ++partial)
            v += std::sin(partial * phase) / partial;
        return float(0.25 * v);
    });
}

class ToneRenderingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (HasFatalFailure())
            return;
        h = std::make_unique<engine_test::HeadlessEngine>(toneRenderingRate);
        const std::string path = h->folder.filePath("tone.wav").toStdString();
        ASSERT_TRUE(writeHarmonicTone(path, vibratoCents(), pause()));
        h->engine.getOptions().drawTempered = false;
        frequency_test::openToneSession(*h, path, toneRenderingRate, width, height, session, axis);
    }
    virtual double vibratoCents() const { return 10.0; }
    virtual TonePause pause() const { return {}; }
    void TearDown() override
    {
        if (session)
            session->getTimeRulerEventManager()->stopThreads();
        spectrogram.reset();
        spectrum.reset();
        GLTest::TearDown();
    }

    // Row from the top of a frequency on the view's vertical axis.
    int rowOf(double hertz) const
    {
        const double p = axis.valueToPixelExact(hertz) - axis.getPixelMin();
        return int(std::lrint(height - p));
    }

    // Lets the threads deliver to the views (the queued signals included),
    // then stops them so that the GUI side may read.
    void runThreads()
    {
        const int columns = spectrogram ? spectrogram->getDeliveries() : 0;
        const int spectra = spectrum ? spectrum->getDeliveries() : 0;
        session->getFreqViewModelInput()->invalidate(0);
        h->engine.updateViews();
        // Whole passes only: the signal comes after a pass has posted.
        ASSERT_TRUE(spinUntil([&] {
            return (!spectrogram || spectrogram->getDeliveries() > columns) && (!spectrum || spectrum->getDeliveries() > spectra);
        }));
        session->getTimeRulerEventManager()->stopThreads();
    }

    // Makes the spectrogram view, lets the threads fill it and draws one
    // frame into the framebuffer; answers its painter.
    FreqViewGLPainter* showSpectrogram()
    {
        spectrogram = std::make_unique<FrequencyViewSpectrogram>(session, nullptr, 0);
        spectrogram->setGeometry(QRect(0, 0, width, height));
        runThreads();
        drawFrame(*spectrogram);
        return dynamic_cast<FreqViewGLPainter*>(spectrogram->getPainter());
    }
    void drawFrame(FrequencyView& view)
    {
        clear();
        view.renderGL();
        readBack();
    }

    std::unique_ptr<engine_test::HeadlessEngine> h;
    FileSession* session = nullptr;
    LinLogConverter axis;
    std::unique_ptr<FrequencyViewSpectrogram> spectrogram;
    std::unique_ptr<FrequencyViewSpectrum> spectrum;
};

TEST_F(ToneRenderingTest, SpectrogramIsBrightOnThePartialsAndThePitchCurveOnTheFundamental)
{
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.setDisplayPitch(0);
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    ASSERT_TRUE(painter->isProgramReady());

    EXPECT_EQ(painter->getTextureRows(), width);

    // A pixel's level is the colour-map entry nearest to its colour.
    ColorGradientModel map = h->engine.getOptions().getSpectrogramColorMap();
    ColorLookupTable table(4096, 96);
    map.fillColorLookupTable(table, ColorTable::getColor(ColorTable::Background), 0.42f);
    const auto entryOf = [&](const Rgb& c) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < int(table.entries.size()); ++i)
        {
            const Rgb e = rgbOf(int(table.entries[std::size_t(i)] & 0xFFFFFFu));
            const long d = long(e.r - c.r) * (e.r - c.r) + long(e.g - c.g) * (e.g - c.g) + long(e.b - c.b) * (e.b - c.b);
            if (bestDistance < 0 || d < bestDistance)
            {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    };
    const int x = width / 2;
    const auto level = [&](double hertz) {
        // The loudest of the row and its neighbours: the partial may fall
        // between two rows.
        const int row = rowOf(hertz);
        int best = 0;
        for (int y = std::max(0, row - 1); y <= std::min(height - 1, row + 1); ++y)
            best = std::max(best, entryOf(at(x, y)));
        return best;
    };
    for (double partial : {220.0, 440.0, 660.0})
        EXPECT_GT(level(partial), level(partial * 1.25) + 300) << partial << " Hz against the gap above it";

    // A frame without new columns uploads nothing and draws the same picture.
    const std::vector<std::uint32_t> first = pixels;
    painter->resetUploadedBytes();
    drawFrame(*spectrogram);
    EXPECT_EQ(painter->getUploadedBytes(), 0);
    EXPECT_EQ(pixels, first);

}

// The colour-mapped picture is kept between frames: a frame without news
// shades nothing, a scroll shades only the columns that came new, and the
// scrolled picture is the one a new view shades whole at the same place.
TEST_F(ToneRenderingTest, AScrolledSpectrogramShadesOnlyItsNewColumns)
{
    // Half a second on the view: the tone reaches past its right edge.
    session->getFreqViewModelInput()->setVisibleFrameRange(FrameRange{0, toneRenderingRate / 2});
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    ASSERT_TRUE(painter->isPictureKept());
    const int wholeShades = painter->getPictureFullShades();
    const int64_t shaded = painter->getPictureShadedColumns();
    drawFrame(*spectrogram);
    EXPECT_EQ(painter->getPictureFullShades(), wholeShades);
    EXPECT_EQ(painter->getPictureShadedColumns(), shaded) << "a frame without new columns";

    // A few columns on, as a tick of playback moves them; twice, so that
    // what the view's first passes still deliver is out of the way.
    constexpr int step = 7;
    FreqViewModelInput* input = session->getFreqViewModelInput();
    const int32_t first = input->servedColumns.start;
    const auto scrollTo = [&](int32_t start) {
        const int deliveries = spectrogram->getDeliveries();
        // As the playback cursor moves the view: by frames, columns following.
        const int perColumn = std::max(1, input->servedFramesPerColumn);
        input->scrollToFrames(FrameRange{start * perColumn, (start + width) * perColumn});
        h->engine.updateViews();
        // The thread goes on between the steps, as while playing: a thread
        // started anew delivers the whole range.
        ASSERT_TRUE(spinUntil([&] { return spectrogram->getDeliveries() > deliveries; }));
        drawFrame(*spectrogram);
    };
    scrollTo(first + step);
    const int shadesBefore = painter->getPictureFullShades();
    const int64_t shadedBefore = painter->getPictureShadedColumns();
    scrollTo(first + 2 * step);
    ASSERT_TRUE(painter->isPictureKept());
    EXPECT_EQ(painter->getPictureFullShades(), shadesBefore) << "a scroll shades the picture whole";
    // The new columns and a neighbour either side of them.
    const int64_t newly = painter->getPictureShadedColumns() - shadedBefore;
    EXPECT_GE(newly, step);
    EXPECT_LE(newly, step + 2);
    const std::vector<std::uint32_t> scrolled = pixels;

    spectrogram.reset();
    FreqViewGLPainter* fresh = showSpectrogram();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(session->getFreqViewModelInput()->servedColumns.start, first + 2 * step);
    EXPECT_EQ(fresh->getPictureFullShades(), 1);
    EXPECT_EQ(pixels, scrolled) << "the scrolled picture differs from the one shaded whole";
}

TEST_F(ToneRenderingTest, PitchCurveLiesOnTheFundamentalsRow)
{
    // The pitch curve alone.
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.setDisplaySpectrogram(false);
    display.setDisplayPitch(3);
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    EXPECT_GT(painter->getPitchIndexCount(), 0);
    const Rgb pitchColour = rgbOf(ColorTable::getColor(ColorTable::PitchLine));
    const int row = rowOf(toneRenderingToneHz);
    int onRow = 0, elsewhere = 0;
    for (int column = 8; column < width - 8; ++column)
        for (int y = 0; y < height; ++y)
            if (at(column, y) == pitchColour)
                ++(std::abs(y - row) <= 3 ? onRow : elsewhere);
    EXPECT_GT(onRow, (width - 16) / 2);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(ToneRenderingTest, SpectrumShowsThePeakAndThePitchLineAt220Hz)
{
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    runThreads();
    drawFrame(*spectrum);
    auto* painter = dynamic_cast<SpectrumGLPainter*>(spectrum->getPainter());
    ASSERT_NE(painter, nullptr);
    EXPECT_GT(painter->getCurveIndexCount(), 0);

    const Rgb pitchColour = rgbOf(ColorTable::getColor(ColorTable::PitchLine));
    const int row = rowOf(toneRenderingToneHz);
    int best = 0;
    for (int y = row - 1; y <= row + 1; ++y)
        best = std::max(best, countInRow(y, 0, width - 1, pitchColour));
    EXPECT_GT(best, width * 3 / 4) << "the pitch line crosses the view at 220 Hz";

    // The curve: furthest right (loudest) at the fundamental, not between partials.
    const Rgb curveColour = rgbOf(ColorTable::getColor(ColorTable::SpectrumLine));
    const Rgb background = rgbOf(ColorTable::getColor(ColorTable::Background));
    const auto reach = [&](double hertz) {
        int rightmost = -1;
        const int r = rowOf(hertz);
        for (int y = r - 2; y <= r + 2; ++y)
            for (int column = 0; column < width; ++column)
                // Over the dark background or, where the peak runs along
                // the view's edge, over the fill beside it.
                if (coveredByStroke(at(column, y), curveColour, background)
                    || coveredByStroke(at(column, y), curveColour, at(std::max(0, column - 1), y)))
                    rightmost = std::max(rightmost, column);
        return rightmost;
    };
    EXPECT_GT(reach(toneRenderingToneHz), reach(toneRenderingToneHz * 1.25) + 10);
}

// The sung note reaches the keyboard and the staff: drawing a spectrum with
// "trackPitchNoteDispatch" puts the pitch's note (A3) into the dispatcher's
// tracked-pitch group; with the option off nothing is put there.
TEST_F(ToneRenderingTest, DrawingTheSpectrumDispatchesThePitchNote)
{
    ToneDispatcher& tones = h->engine.getToneSelection();
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    runThreads();
    for (bool on : {false, true})
    {
        SCOPED_TRACE(on);
        tones.clearGroup(2, true);
        h->engine.getOptions().getAnalyzerDisplayType().trackPitchNoteDispatch = on;
        drawFrame(*spectrum);
        const ToneList tracked = tones.tones(nullptr, 2);
        if (!on)
        {
            EXPECT_TRUE(tracked.empty());
            continue;
        }
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].noteIndex, frequencyConverter().noteIndex(toneRenderingToneHz, false));
    }
}
// A marker added, moved or removed through the file session reaches the
// spectrogram, which repaints; once the view is gone the engine no longer
// tells it.
TEST_F(ToneRenderingTest, MarkerEditsReachTheSpectrogram)
{
    spectrogram = std::make_unique<FrequencyViewSpectrogram>(session, nullptr, 0);
    ASSERT_EQ(spectrogram->getMarkerNotices(), 0);
    const int64_t id = session->addMarker(FrameRange(1000, 2000), "Verse", FileMarkerData::automaticColorRequest);
    ASSERT_NE(id, 0);
    EXPECT_EQ(spectrogram->getMarkerNotices(), 1) << "added";
    EXPECT_TRUE(session->moveMarker(id, FrameRange(3000, 4000)));
    EXPECT_EQ(spectrogram->getMarkerNotices(), 2) << "moved";
    EXPECT_TRUE(session->deleteMarker(id));
    EXPECT_EQ(spectrogram->getMarkerNotices(), 3) << "removed";
    spectrogram.reset();
    session->addMarker(FrameRange(10, 20), "after", FileMarkerData::automaticColorRequest);
}

// A colour edited in the colour table reaches the drawn spectrum once the
// customisation is announced: the next frame draws the curve in the new
// colour, without the view being set up again.
TEST_F(ToneRenderingTest, EditedColourReachesTheNextFrame)
{
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    runThreads();
    drawFrame(*spectrum);
    const int before = ColorTable::getColor(ColorTable::SpectrumLine);
    struct Restore
    {
        int colour;
        ~Restore() { ColorTable::instance().setColor(ColorTable::SpectrumLine, colour); }
    } restore{before};
    const int edited = 0x00FF10F0;
    ASSERT_NE(before & 0xFFFFFF, edited);
    const auto count = [&](int colour) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            n += countInRow(y, 0, width - 1, rgbOf(colour));
        return n;
    };
    ASSERT_GT(count(before), 0);
    ASSERT_EQ(count(edited), 0);

    ColorTable::instance().setColor(ColorTable::SpectrumLine, edited);
    ASSERT_NE(h->engine.getCustomUIListeners(), nullptr);
    h->engine.getCustomUIListeners()->notifyAll();
    drawFrame(*spectrum);
    EXPECT_GT(count(edited), 0) << "the curve in the edited colour";
    EXPECT_EQ(count(before), 0) << "no curve left in the old colour";
}

// The spectrum's fill by "spectrumType2" (one colour for 1 and 2, the
// colour map from 3 on; the sink kind is replaced only when it no longer
// fits) and the second curve of the unfiltered spectrum.
TEST_F(ToneRenderingTest, SpectrumFillAndSecondCurve)
{
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.setSpectrumType(2);
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    runThreads();
    drawFrame(*spectrum);
    auto* painter = dynamic_cast<SpectrumGLPainter*>(spectrum->getPainter());
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->getFillKind(), 1);
    EXPECT_GT(painter->getFillIndexCount(), 0);
    EXPECT_GT(painter->getCurveIndexCount(), 0);
    // Left of the curve at the fundamental the fill colour covers the row.
    const Rgb fillColour = rgbOf(ColorTable::getColor(ColorTable::SpectrumFill));
    const int row = rowOf(toneRenderingToneHz);
    int filled = 0;
    // Beside the pitch line, which crosses the view at the fundamental.
    for (int y = row - 5; y <= row + 5; ++y)
        filled = std::max(filled, countInRow(y, 0, width / 4, fillColour));
    EXPECT_GT(filled, width / 8) << "the area down to the intensity minimum is filled";

    for (const auto& step : {std::pair<int, int>{1, 1}, {3, 2}, {7, 2}, {0, 0}})
    {
        display.setSpectrumType(step.first);
        drawFrame(*spectrum);
        EXPECT_EQ(painter->getFillKind(), step.second) << "type " << step.first;
    }
    EXPECT_GT(painter->getCurveIndexCount(), 0) << "type 0 draws the curve alone";

    // A result carrying the spectrum before the filters draws it as well.
    SpectrumResult& latest = session->getSpectrumModel()->acquireLatest();
    latest.secondValues = latest.values;
    for (float& v : latest.secondValues)
        v -= 12.0f;
    drawFrame(*spectrum);
    EXPECT_GT(painter->getSecondCurveIndexCount(), 0);
    const Rgb unfiltered = rgbOf(ColorTable::getColor(ColorTable::UnfilteredSpectrumLine));
    const Rgb background = rgbOf(ColorTable::getColor(ColorTable::Background));
    int seen = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            seen += coveredByStroke(at(x, y), unfiltered, background) ? 1 : 0;
    EXPECT_GT(seen, height / 2) << "the unfiltered curve is on screen";
}

// The pitch curve coloured by frequency: a colour map that does not exist
// leaves it in the plain PitchLine colour.
TEST_F(ToneRenderingTest, PitchColourByFrequencyWithoutItsMapIsPlain)
{
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.setDisplaySpectrogram(false);
    display.setDisplayPitch(3);
    display.colorPitchByFrequency = true;
    display.pitchFrequencyColorMap = "No such colour map";
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    EXPECT_FALSE(painter->isPitchTextured());
    EXPECT_GT(painter->getPitchIndexCount(), 0);
    const Rgb pitchColour = rgbOf(ColorTable::getColor(ColorTable::PitchLine));
    int onRow = 0;
    for (int column = 8; column < width - 8; ++column)
        for (int y = rowOf(toneRenderingToneHz) - 3; y <= rowOf(toneRenderingToneHz) + 3; ++y)
            onRow += at(column, y) == pitchColour;
    EXPECT_GT(onRow, (width - 16) / 2);
}

// The overtone sliders over the spectrogram: the view's slider image is cut
// into the picture band by band; a frame whose sliders did not change sends
// nothing; the spectrum shows no temporal sliders.
TEST_F(ToneRenderingTest, SlidersAreDrawnOverTheSpectrogramAndSpectrum)
{
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    options.drawTransparentSliders = false;
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(2, true);
    data.markAllChanged();
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    EXPECT_GE(painter->getSliders().imageRectCount(), 2) << "one image part per visible slider at least";
    const OvertoneSlider& slider = data.activeList()[0];
    ASSERT_FALSE(slider.overtoneLines.empty());
    const Line& line = slider.overtoneLines[0];
    const Rgb lineColour = rgbOf(int(line.lineColour() & 0xFFFFFFu));
    const int row = line.positions[0];
    const int x0 = int(slider.left * width) + 4;
    const int x1 = int(slider.right * width) - 4;
    // The label takes the middle of the band; the line shows on either side.
    EXPECT_GE(countInRow(row, x0, x1, lineColour), 6) << "the slider line is on screen";

    painter->resetUploadedBytes();
    drawFrame(*spectrogram);
    EXPECT_EQ(painter->getUploadedBytes(), 0) << "unchanged sliders upload nothing";
    data.setFundamentalOf(&data.activeList()[0], false, slider.fundamental * 1.1f);
    drawFrame(*spectrogram);
    EXPECT_GT(painter->getUploadedBytes(), 0) << "a moved slider is painted again";

    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    drawFrame(*spectrum);
    auto* spectrumPainter = dynamic_cast<SpectrumGLPainter*>(spectrum->getPainter());
    ASSERT_NE(spectrumPainter, nullptr);
    EXPECT_GE(spectrumPainter->getSliders().imageRectCount(), 2);
    data.setTemporal(true);
    spectrumPainter->resetUploadedBytes();
    drawFrame(*spectrum);
    EXPECT_EQ(spectrumPainter->getUploadedBytes(), 0) << "no slider layer for temporal sliders";
}

// The handle icons come from the view's atlas, not from the slider image:
// with the edit handles shown each visible slider gets its three icons, the
// bottom handle in the cell its state asks for (normal, active); without
// them no icon is drawn and the slider image is clear there.
TEST_F(ToneRenderingTest, HandleIconsAreCutFromTheAtlas)
{
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    options.drawTransparentSliders = false;
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(2, true);
    data.markAllChanged();
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    const int edge = painter->getSliders().getIconEdge();
    ASSERT_EQ(edge, FrequencyView::handleIconEdge());

    OvertoneSlider& slider = data.activeList()[0];
    const Line::Rect& handle = slider.bottomHandle[0];
    ASSERT_EQ(handle.right - handle.left, edge) << "the handle's hit rectangle is its icon";
    ASSERT_EQ(handle.bottom - handle.top, edge);
    const int cx = handle.left + edge / 2, cy = handle.top + edge / 2;
    ASSERT_TRUE(cx >= 0 && cx < width && cy >= 0 && cy < height) << "the handle lies in the view";
    const QImage& image = *spectrogram->sliderImage();
    const double ratio = image.devicePixelRatio();
    EXPECT_EQ(qAlpha(image.pixel(int(cx * ratio), int(cy * ratio))), 0) << "no handle is painted into the image";

    const Rgb normal = rgbOf(ColorTable::getColor(ColorTable::SizerHandleFill));
    EXPECT_NE(at(cx, cy), normal) << "no icons without the edit handles";

    spectrogram->setEditHandles(true, false);
    ASSERT_TRUE(spectrogram->showsEditHandles());
    const struct
    {
        int state;
        int colourEntry;
    } steps[] = {
        {0x00, ColorTable::SizerHandleFill},
        {0x10, ColorTable::ActiveHandleFill},
        {0x02, ColorTable::SizerHandleFill},
    };
    for (const auto& step : steps)
    {
        slider.handleState = step.state;
        drawFrame(*spectrogram);
        EXPECT_EQ(painter->getSliders().handleRectCount(), 3 * 2) << "three icons per visible slider";
        EXPECT_EQ(at(cx, cy), rgbOf(ColorTable::getColor(step.colourEntry))) << "state " << step.state;
    }
}

// The tone pauses from 0.4 s to 0.7 s: the spectrogram alone makes the
// keyboard and the staff follow the pitch it shows.
class PitchNoteFollowTest : public ToneRenderingTest
{
protected:
    TonePause pause() const override { return {toneRenderingRate * 4 / 10, toneRenderingRate * 7 / 10}; }
    void SetUp() override
    {
        ToneRenderingTest::SetUp();
        if (HasFatalFailure())
            return;
        h->engine.getOptions().getAnalyzerDisplayType().trackPitchNoteDispatch = true;
        session->getFreqViewModelInput()->setVisibleFrameRange(FrameRange{0, toneRenderingRate});
    }
    void TearDown() override
    {
        if (session)
            session->setLiveMode(false);
        ToneRenderingTest::TearDown();
    }
    // The notes of the tracked-pitch group.
    std::vector<int> trackedNotes()
    {
        std::vector<int> notes;
        for (const ToneEntry& tone : h->engine.getToneSelection().tones(nullptr, 2))
            notes.push_back(tone.noteIndex);
        return notes;
    }
    void placeCursor(double seconds)
    {
        session->getTimeRulerModel()->setCursor(int(std::lrint(seconds * toneRenderingRate)));
        runThreads();
    }
};

// Standing or playing, the note is the pitch's under the playback cursor and
// none where the tone pauses; while recording, the newest column's, wherever
// the cursor is.
TEST_F(PitchNoteFollowTest, SpectrogramAloneDispatchesTheNoteItShows)
{
    const int a3 = frequencyConverter().noteIndex(toneRenderingToneHz, false);
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    const int framesPerColumn = session->getFreqViewModelInput()->servedFramesPerColumn;
    ASSERT_GT(painter->getNewestColumn(), int(0.9 * toneRenderingRate) / framesPerColumn)
        << "the whole file was delivered";
    struct Case
    {
        double cursorSeconds;
        bool recording;
        std::vector<int> notes;
    };
    const Case cases[] = {
        {0.2, false, {a3}},
        {0.55, false, {}},
        {0.55, true, {a3}},
        {0.55, false, {}},
        {0.85, false, {a3}},
        {0.2, true, {a3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.cursorSeconds << " s, recording " << c.recording);
        session->setLiveMode(c.recording);
        placeCursor(c.cursorSeconds);
        drawFrame(*spectrogram);
        EXPECT_EQ(trackedNotes(), c.notes);
    }
}

// With a spectrum view beside it the spectrum dispatches its own pitch, and
// the spectrogram leaves the group alone.
TEST_F(PitchNoteFollowTest, SpectrogramLeavesTheNoteToAShownSpectrum)
{
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    EXPECT_TRUE(trackedNotes().empty());
    placeCursor(0.85);
    drawFrame(*spectrogram);
    EXPECT_TRUE(trackedNotes().empty());
}

// The same tone with a wide vibrato (+-50 cents at 5.5 Hz): with the
// vibrato cycles shown, the spectrogram's pitch history is analysed and its
// cycles mark the background grid, one line per measured cycle position,
// about half a vibrato period apart.
class VibratoRenderingTest : public ToneRenderingTest
{
protected:
    double vibratoCents() const override { return 50.0; }
};

TEST_F(VibratoRenderingTest, VibratoCyclesMarkTheGrid)
{
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.setDisplaySpectrogram(false);
    display.setDisplayPitch(0);
    display.setShowVibratoCycles(true);
    // The playback cursor would stand on a mark in the middle.
    h->engine.getOptions().showPlaybackCursor = false;
    h->engine.reinitializeAnalyzers();
    // The whole second in view: about 128 columns per second.
    session->getFreqViewModelInput()->setVisibleFrameRange(FrameRange{0, toneRenderingRate});
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    const std::vector<double> marks = painter->getVibratoMarks();
    ASSERT_GE(marks.size(), 3u) << "the cycles of the vibrato are measured from the pitch history";
    const double columnsPerSecond = double(toneRenderingRate) / session->getFreqViewModelInput()->servedFramesPerColumn;
    for (std::size_t i = 1; i < marks.size(); ++i)
        EXPECT_NEAR(marks[i] - marks[i - 1], columnsPerSecond / 11.0, columnsPerSecond / 11.0 * 0.3) << i;

    // The spectrogram's grid lands where the picture left the destination
    // transparent: clear to transparent black.
    gl->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    const int buildsBefore = painter->getBackground().getBuildCount();
    painter->resetUploadedBytes();
    spectrogram->renderGL();
    readBack();
    // Marks that stand still are not built or sent again.
    EXPECT_EQ(painter->getBackground().getBuildCount(), buildsBefore);
    EXPECT_EQ(painter->getUploadedBytes(), 0);
    const Rgb grid = rgbOf(ColorTable::getColor(ColorTable::TemperedLine));
    for (double mark : marks)
    {
        const int x = int(std::floor(mark));
        if (x >= 0 && x < width)
        {
            EXPECT_GT(countInColumn(x, 0, height - 1, grid), height / 2) << "mark at column " << mark;
        }
    }
    int lineColumns = 0;
    for (int x = 0; x < width; ++x)
        lineColumns += countInColumn(x, 0, height - 1, grid) > height / 2;
    EXPECT_LE(lineColumns, int(marks.size())) << "no lines beside the marks";

    // A changed grid (the tempered lines switched beside the marks) is built
    // again, and its lines (four vertices and six indices each) count among
    // the frame's uploads.
    bool& tempered = h->engine.getOptions().drawTempered;
    tempered = !tempered;
    painter->resetUploadedBytes();
    drawFrame(*spectrogram);
    tempered = !tempered;
    EXPECT_EQ(painter->getBackground().getBuildCount(), buildsBefore + 1);
    const int64_t gridBytes = int64_t(painter->getBackground().getQuadCount())
                              * int64_t(4 * sizeof(LineSink::Vertex) + 6 * sizeof(GLBatchBuffers::Index));
    EXPECT_GT(gridBytes, 0);
    EXPECT_GE(painter->getUploadedBytes(), gridBytes);

    // Switched off, the grid has no marks.
    display.setShowVibratoCycles(false);
    drawFrame(*spectrogram);
    EXPECT_TRUE(painter->getVibratoMarks().empty());
}

} // namespace

namespace
{
// Input on real views of the session that holds the tone.
class FrequencyViewInputTest : public ToneRenderingTest
{
protected:
    void SetUp() override
    {
        ToneRenderingTest::SetUp();
        if (HasFatalFailure())
            return;
        spectrogram = std::make_unique<FrequencyViewSpectrogram>(session, nullptr, 0);
        spectrogram->setGeometry(QRect(0, 0, width, height));
        spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
        spectrum->setGeometry(QRect(0, 0, width, height));
    }
    static bool send(QObject* view, QEvent* event) { return QCoreApplication::sendEvent(view, event); }
    static void mouse(QObject* view, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        send(view, &event);
    }
    static bool key(QObject* view, QEvent::Type type, int code)
    {
        QKeyEvent event(type, code, Qt::NoModifier);
        return send(view, &event);
    }
};

TEST_F(FrequencyViewInputTest, CursorIsSharedWithTheOtherViewsOfTheSession)
{
    h->engine.getOptions().enableHoverCursor = true;
    const int row = rowOf(toneRenderingToneHz);
    mouse(spectrogram.get(), QEvent::MouseMove, QPoint(40, row), Qt::NoButton);
    EXPECT_NEAR(spectrogram->getCursorFrequency(), toneRenderingToneHz, toneRenderingToneHz * 0.03);
    EXPECT_EQ(spectrogram->getCursorPositionPixel(), 40);
    EXPECT_DOUBLE_EQ(spectrum->getCursorFrequency(), spectrogram->getCursorFrequency());
    EXPECT_EQ(spectrum->getCursorFrequencyPixel(), spectrogram->getCursorFrequencyPixel());
    EXPECT_EQ(spectrum->getCursorPositionPixel(), int(spectrum->intensityMapping().toTarget(0.0)))
        << "the spectrum's level line at the reported level";

    QEvent leave(QEvent::Leave);
    send(spectrogram.get(), &leave);
    EXPECT_EQ(spectrogram->getCursorFrequencyPixel(), -1);
    EXPECT_EQ(spectrum->getCursorFrequencyPixel(), -1) << "leaving clears the cursor in every view";
}

TEST_F(FrequencyViewInputTest, ArrowKeysActOnPressesOnly)
{
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(3, true);
    data.focusedSlider = 0;
    struct Step
    {
        QEvent::Type type;
        int key;
        int focusAfter;
    };
    const Step steps[] = {
        {QEvent::KeyPress, Qt::Key_Right, 1},
        {QEvent::KeyRelease, Qt::Key_Right, 1},
        {QEvent::KeyPress, Qt::Key_Right, 2},
        {QEvent::KeyRelease, Qt::Key_Right, 2},
        {QEvent::KeyPress, Qt::Key_Left, 1},
        {QEvent::KeyRelease, Qt::Key_Left, 1},
    };
    for (const Step& s : steps)
    {
        key(spectrogram.get(), s.type, s.key);
        EXPECT_EQ(data.focusedSlider, s.focusAfter) << s.type << " " << s.key;
    }
    EXPECT_TRUE(spectrogram->isFlashing()) << "the selected line flashes";
}

// A changed frequency scale re-reads the slider transparency; a refresh
// makes the analysis recompute from the lowest update level.
TEST_F(FrequencyViewInputTest, ScaleChangeAndRefreshReachTheViewAndTheAnalysis)
{
    h->engine.getOptions().sliderTransparencyValue = 50;
    spectrogram->frequencyScaleChanged();
    EXPECT_EQ(spectrogram->deviceContext().sliderAlpha, DeviceContextQt::sliderAlphaFor(50));
    h->engine.getOptions().sliderTransparencyValue = 100;
    spectrum->frequencyScaleChanged();
    EXPECT_EQ(spectrum->deviceContext().sliderAlpha, DeviceContextQt::sliderAlphaFor(100));

    FreqViewModelInput& input = *session->getFreqViewModelInput();
    input.updateLevel = 1000;
    spectrogram->refresh();
    EXPECT_EQ(input.updateLevel, 0);
}

// A frequency view changes the session's frequency axis it maps through
// only for another index (anything but 1 is the spectrogram's axis 0): then
// its drawing context and the frequencies under the pointer follow that
// axis, and the analysis recomputes from the lowest update level. The
// view's kind stays what it is.
TEST_F(FrequencyViewInputTest, FrequencyAxisIndexSelectsTheSessionAxis)
{
    // The spectrum's axis an octave above the spectrogram's.
    session->getFrequencyScale(1).setRange(false, 200.0, 2000.0);
    struct Case
    {
        const char* name;
        bool onSpectrum;
        int index;
        int expected;
        bool refreshes;
    } cases[] = {
        {"spectrogram to the spectrum's axis", false, 1, 1, true},
        {"spectrogram, same axis", false, 0, 0, false},
        {"spectrum to the spectrogram's axis", true, 0, 0, true},
        {"spectrum, same axis", true, 1, 1, false},
        {"spectrum, an index out of range", true, 7, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FrequencyView> view;
        if (c.onSpectrum)
            view = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
        else
            view = std::make_unique<FrequencyViewSpectrogram>(session, nullptr, 0);
        view->setGeometry(QRect(0, 0, width, height));
        EXPECT_EQ(view->frequencyAxisIndex(), c.onSpectrum ? 1 : 0) << "built on its own axis";
        FreqViewModelInput& input = *session->getFreqViewModelInput();
        input.updateLevel = 1000;

        view->setFrequencyAxisIndex(c.index);
        EXPECT_EQ(view->frequencyAxisIndex(), c.expected);
        const LinLogConverter& expected = session->getFrequencyScale(c.expected);
        EXPECT_EQ(view->deviceContext().converter, &expected);
        const QPoint middle(width / 2, height / 2);
        EXPECT_NEAR(view->frequencyAtPoint(middle), expected.pixelToValue(expected.getPixelMin() + height / 2.0),
                    0.5);
        EXPECT_EQ(input.updateLevel, c.refreshes ? 0 : 1000);
        view->setGeometry(QRect(0, 0, width, height - 1));
        EXPECT_EQ(view->deviceContext().spectrumView, c.onSpectrum) << "the kind is kept";
    }
}

// The slider labels are set in the slider-label font of the live font
// table from the start, and an edited font reaches them once the
// customisation is announced, without the view being set up again; the
// view's frequency axis is marked changed then.
TEST_F(FrequencyViewInputTest, EditedSliderLabelFontReachesTheLabels)
{
    FontTable::Font& entry = FontTable::getFont(FontTable::SliderLabel);
    struct Restore
    {
        FontTable::Font& entry;
        FontTable::Font saved;
        ~Restore() { entry = saved; }
    } restore{entry, entry};
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(1, true);
    data.markAllChanged();
    spectrogram = std::make_unique<FrequencyViewSpectrogram>(session, nullptr, 0);
    spectrogram->setGeometry(QRect(0, 0, width, height));
    const auto painted = [&] {
        EXPECT_TRUE(spectrogram->paintSliderImage());
        const QImage image = spectrogram->sliderImage()->convertToFormat(QImage::Format_RGBA8888);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) != 0;
        return n;
    };
    const auto expectTableFont = [&](const char* when) {
        SCOPED_TRACE(when);
        const DeviceContextQt& context = spectrogram->deviceContext();
        EXPECT_EQ(context.normalFont.family().toStdString(), entry.face);
        EXPECT_DOUBLE_EQ(context.normalFont.pointSizeF(), entry.size);
        EXPECT_EQ(context.boldFont.family().toStdString(), entry.face);
        EXPECT_EQ(context.boldFont.weight(), 75);
    };
    expectTableFont("as built");
    const int before = painted();
    ASSERT_GT(before, 0) << "a label is painted";

    entry.size *= 3.0;
    LinLogConverter& viewAxis = session->getFrequencyScale(0);
    viewAxis.setDirty(false);
    ASSERT_NE(h->engine.getCustomUIListeners(), nullptr);
    h->engine.getCustomUIListeners()->notifyAll();
    expectTableFont("after the edit");
    EXPECT_GT(painted(), before + before / 2) << "the label box grows with its font";
    EXPECT_TRUE(viewAxis.isDirty());
}

// A view collapsed to width or height 0 takes its new size and changes
// nothing else: its drawing context and its level axis stay as they were.
TEST_F(FrequencyViewInputTest, CollapsedViewKeepsItsContextAndLevelAxis)
{
    const QSize collapsed[] = {QSize(0, height), QSize(width, 0)};
    for (const QSize& size : collapsed)
    {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        spectrum->setGeometry(QRect(0, 0, width, height));
        const DeviceContextQt& context = spectrum->deviceContext();
        ASSERT_EQ(context.width, width);
        const int topPixel = spectrum->levelPixel(-10.0);
        spectrum->setGeometry(QRect(QPoint(0, 0), size));
        EXPECT_EQ(QSize(spectrum->timeAxisLength(), spectrum->frequencyAxisLength()), size) << "the size is taken";
        EXPECT_EQ(context.width, width);
        EXPECT_EQ(context.height, height);
        EXPECT_EQ(spectrum->levelPixel(-10.0), topPixel);
    }
}

// The flash after an arrow key is a passing mark: the user's saved option
// "highlightMatchingLines" stays as it was, whichever it is.
TEST_F(FrequencyViewInputTest, FlashLeavesTheSavedHighlightOptionAlone)
{
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(2, true);
    data.focusedSlider = 0;
    for (bool saved : {false, true})
    {
        SCOPED_TRACE(saved);
        data.highlightMatchingLines = saved;
        key(spectrogram.get(), QEvent::KeyPress, Qt::Key_Right);
        ASSERT_TRUE(spectrogram->isFlashing());
        EXPECT_TRUE(data.isFlashingMatchingLines());
        EXPECT_EQ(data.highlightMatchingLines, saved);
    }
}

// With "lockSelection2" off a drag selects (snapped to the 256-frame grid
// within a pixel) and a click places the cursor; with it on a plain drag
// moves the cursor and keeps the selection, a Command drag selects.
TEST_F(FrequencyViewInputTest, SelectionDragsAndCursorMoves)
{
    runThreads();
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    TimeRulerModel& ruler = *session->getTimeRulerModel();
    FrequencyViewSpectrogram& view = *spectrogram;
    const auto drag = [&](QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
        mouse(&view, QEvent::MouseMove, from, Qt::NoButton);
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        send(&view, &press);
        for (int i = 1; i <= 4; ++i)
        {
            const QPoint at = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, modifiers);
            send(&view, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, to, Qt::LeftButton, Qt::NoButton, modifiers);
        send(&view, &release);
    };

    options.lockSelection2 = false;
    drag(QPoint(90, 50), QPoint(20, 55), Qt::NoModifier);
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::Wait);
    const FrameRange selected = ruler.getSelection();
    EXPECT_EQ(selected.start, view.snappedFrame(20));
    EXPECT_EQ(selected.end, view.snappedFrame(90));
    EXPECT_GT(selected.end - selected.start, 100);
    EXPECT_EQ(session->getCursorFrame(), selected.start) << "the cursor goes to the selection's start";

    // A click (2 px is still a click at the default minimum of 3) puts the
    // cursor on the rounded frame under it and clears the selection.
    drag(QPoint(57, 50), QPoint(59, 50), Qt::NoModifier);
    EXPECT_EQ(session->getCursorFrame(), view.pixelToFrameRounded(59));
    EXPECT_FALSE(ruler.getSelection().start < ruler.getSelection().end);

    options.lockSelection2 = true;
    drag(QPoint(90, 50), QPoint(20, 55), Qt::ControlModifier);
    const FrameRange locked = ruler.getSelection();
    EXPECT_EQ(locked.start, view.snappedFrame(20));
    drag(QPoint(30, 50), QPoint(70, 50), Qt::NoModifier);
    EXPECT_EQ(ruler.getSelection(), locked) << "a plain drag keeps the selection";
    EXPECT_EQ(session->getCursorFrame(), view.pixelToFrameRounded(70)) << "and moves the cursor";
}

TEST_F(FrequencyViewInputTest, HoverFindsSelectionEndsOutsideTheMargins)
{
    runThreads();
    h->engine.getOptions().lockSelection2 = false;
    FrequencyViewSpectrogram& view = *spectrogram;
    h->engine.selectTimeRange(FrameRange{view.pixelToFrameRounded(40), view.pixelToFrameRounded(80)}, 0, 0, true);
    const int start = int(view.frameToPixelExact(session->getTimeRulerModel()->getSelection().start));
    mouse(&view, QEvent::MouseMove, QPoint(start + 1, 50), Qt::NoButton);
    EXPECT_EQ(view.hitKind(), 9);
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::SplitHorizontal));
    QMouseEvent ctrl(QEvent::MouseMove, QPoint(start, 51), QPoint(start, 51), Qt::NoButton, Qt::NoButton,
                     Qt::ControlModifier);
    send(&view, &ctrl);
    EXPECT_EQ(view.hitKind(), 0) << "Command asks for a new selection";
    mouse(&view, QEvent::MouseMove, QPoint(start, 50), Qt::NoButton);
    mouse(&view, QEvent::MouseButtonPress, QPoint(start, 50));
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::ModifyDragSelect);
    mouse(&view, QEvent::MouseButtonRelease, QPoint(start, 50));
    mouse(&view, QEvent::MouseMove, QPoint(2, 50), Qt::NoButton);
    EXPECT_EQ(view.hitKind(), 0) << "within the hover margin";
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::None));
}

// A line drag of many moves is one undo step; undo brings the slider back.
// Holding an overtone's label plays it: alone in group 1, or with top labels
// played in group 0 with its slider's fundamental in group 1; the
// fundamental itself has no partner; letting go silences both.
TEST_F(FrequencyViewInputTest, PlayingALineHonoursPlayTopLabels)
{
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(1, true);
    ASSERT_FALSE(data.activeList().empty());
    data.activeList()[0].setNumOvertones(3);
    data.markAllChanged();
    FrequencyViewSpectrogram& view = *spectrogram;
    ASSERT_TRUE(view.paintSliderImage());
    ASSERT_FALSE(data.activeList().empty());
    OvertoneSlider* slider = &data.activeList()[0];
    ToneDispatcher& tones = h->engine.getToneSelection();
    const auto ids = [&](int group) {
        std::vector<int> out;
        for (const ToneEntry& tone : tones.tones(nullptr, group))
            out.push_back(tone.id);
        return out;
    };
    ASSERT_GE(slider->overtoneLines.size(), 2u);
    const int top = int(slider->overtoneLines.size()) - 1;
    const SliderLineRef overtone(0, slider, top);
    const SliderLineRef fundamental(0, slider, 0);
    ASSERT_NE(overtone.line, nullptr);
    ASSERT_NE(fundamental.line, nullptr);
    const struct
    {
        bool topLabels;
        int number;
        std::vector<int> group0, group1;
    } cases[] = {
        {false, top, {}, {overtone.toneId()}},
        {true, top, {overtone.toneId()}, {fundamental.toneId()}},
        {true, 0, {fundamental.toneId()}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "top labels " << c.topLabels << " line " << c.number);
        tones.clearGroup(0, true);
        tones.clearGroup(1, true);
        data.playTopLabels = c.topLabels;
        view.contextSliderLine() = SliderLineRef(0, slider, c.number);
        ASSERT_TRUE(view.getController().setState(FreqViewStates::PlayFocus));
        EXPECT_EQ(ids(0), c.group0);
        EXPECT_EQ(ids(1), c.group1);
        ASSERT_TRUE(view.getController().setState(FreqViewStates::Wait));
        EXPECT_TRUE(ids(0).empty()) << "released";
        EXPECT_TRUE(ids(1).empty()) << "released";
    }
    data.playTopLabels = false;
}

TEST_F(FrequencyViewInputTest, SliderDragIsOneUndoStep)
{
    runThreads();
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(2, true);
    data.showLabels = false;
    data.markAllChanged();
    FrequencyViewSpectrogram& view = *spectrogram;
    ASSERT_TRUE(view.paintSliderImage());
    OvertoneSlider& slider = data.activeList()[0];
    ASSERT_FALSE(slider.overtoneLines.empty());
    const Line& line = slider.overtoneLines[0];
    const int row = line.positions[0];
    const int x = int((slider.left + (slider.right - slider.left) * 0.3f) * width);
    const float before = slider.fundamental;
    CommandHistory& history = *session->getCommandHistory();
    const int steps = history.count();

    mouse(&view, QEvent::MouseMove, QPoint(x, row), Qt::NoButton);
    ASSERT_EQ(view.hitKind(), int(OvertoneSlider::HitLine)) << "row " << row << " x " << x;
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::SizeVertical));
    mouse(&view, QEvent::MouseButtonPress, QPoint(x, row));
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::Move);
    for (int dy = 2; dy <= 20; dy += 2)
        mouse(&view, QEvent::MouseMove, QPoint(x, row - dy), Qt::LeftButton);
    mouse(&view, QEvent::MouseButtonRelease, QPoint(x, row - 20));
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::Wait);
    const float after = data.activeList()[0].fundamental;
    EXPECT_GT(after, before) << "dragged upward: higher";
    EXPECT_EQ(history.count(), steps + 1);
    std::vector<std::string> texts;
    history.undoDescriptions(texts);
    EXPECT_EQ(texts.front(), "Change overtone slider pitch");
    session->undo();
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, before);
    EXPECT_EQ(history.getPosition(), steps);

    // A press and release without a move records nothing.
    view.paintSliderImage();
    mouse(&view, QEvent::MouseMove, QPoint(x, row + 1), Qt::NoButton);
    mouse(&view, QEvent::MouseMove, QPoint(x, row), Qt::NoButton);
    mouse(&view, QEvent::MouseButtonPress, QPoint(x, row));
    mouse(&view, QEvent::MouseButtonRelease, QPoint(x, row));
    EXPECT_EQ(history.getPosition(), steps);
}

TEST_F(FrequencyViewInputTest, TranscribeToolAddsASliderPerDraggedRange)
{
    runThreads();
    FrequencyViewSpectrogram& view = *spectrogram;
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    view.toggleTranscribeTool();
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::EnterTranscribeTool);
    EXPECT_TRUE(view.isTranscribeToolActive());
    EXPECT_TRUE(data.temporal) << "the tool works on temporal sliders";
    EXPECT_EQ(CursorManager::currentType(), int(CursorManager::Transcribe));
    const std::size_t notes = data.activeList().size();

    mouse(&view, QEvent::MouseMove, QPoint(20, 50), Qt::NoButton);
    mouse(&view, QEvent::MouseButtonPress, QPoint(20, 50));
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::TranscribeTool);
    for (int x = 30; x <= 60; x += 10)
        mouse(&view, QEvent::MouseMove, QPoint(x, 50), Qt::LeftButton);
    mouse(&view, QEvent::MouseButtonRelease, QPoint(60, 50));
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::TranscribeTool) << "a release keeps the tool";
    const FrameRange range = session->getTimeRulerModel()->getSelection();
    EXPECT_LT(range.start, range.end);

    // The next press turns the dragged range into a note and starts anew.
    mouse(&view, QEvent::MouseMove, QPoint(70, 50), Qt::NoButton);
    mouse(&view, QEvent::MouseButtonPress, QPoint(70, 50));
    EXPECT_EQ(data.activeList().size(), notes + 1);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(70, 50), QPoint(70, 50), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    send(&view, &dbl);
    EXPECT_EQ(view.currentStateIndex(), FreqViewStates::Wait);
    EXPECT_FALSE(view.isTranscribeToolActive());
    EXPECT_TRUE(data.temporal) << "leaving the tool keeps the sliders temporal";
}

// The playback cursor over the spectrogram: a line at the displayed cursor's
// column of the served layout, none with "showPlaybackCursor" off or while
// the cursor stands at the right edge.
TEST_F(ToneRenderingTest, PlaybackCursorLineStandsAtTheDisplayedCursor)
{
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    session->getFreqViewModelInput()->setVisibleFrameRange(FrameRange{0, toneRenderingRate});
    FreqViewGLPainter* painter = showSpectrogram();
    ASSERT_NE(painter, nullptr);
    const FreqViewModelInput& input = *session->getFreqViewModelInput();
    const int frame = session->getTimeRulerModel()->getDrawnCursor();
    ASSERT_EQ(frame, toneRenderingRate / 2);
    const int pixel = int(std::floor(double(frame) / input.servedFramesPerColumn - input.servedColumns.start));
    ASSERT_TRUE(pixel > 0 && pixel < width - 3) << pixel;
    const Rgb playback = rgbOf(ColorTable::getColor(ColorTable::PlaybackPositionLine));
    const auto lineAt = [&](int x) { return countInColumn(x, 0, height - 1, playback) > height * 3 / 4; };
    EXPECT_TRUE(lineAt(pixel));
    EXPECT_FALSE(lineAt(pixel + 2));

    options.showPlaybackCursor = false;
    drawFrame(*spectrogram);
    EXPECT_FALSE(lineAt(pixel)) << "switched off";
    options.showPlaybackCursor = true;
    session->getTimeRulerModel()->setNearRightEdge(true);
    drawFrame(*spectrogram);
    EXPECT_FALSE(lineAt(pixel)) << "the cursor at the edge is not drawn";
    session->getTimeRulerModel()->setNearRightEdge(false);
}

// The stacked texts of the spectrum pass: the pitch with its title, note
// and frequency from half a line below the top, the block ending half a
// line before the right edge (away from the peaks of the low frequencies
// and of the levels below the top); a pitch of 0 with a level writes only
// the dB line on its own row; over the view the cursor's texts take their
// place. Numbers in the C form under a comma locale.
TEST_F(FrequencyViewInputTest, SpectrumTextsStackInTheTopRightCorner)
{
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.writePitchInfo = true;
    display.writeCursorInfo = true;
    display.pitchCursorLabel = true;
    display.trackPitchOn2ndSpectrum = true;
    display.showFreqOn2ndSpectrum = true;
    display.showIntensityOn2ndSpectrum = false;
    const int line = 10;
    const int digits = h->engine.getOptions().getAnalyzerData().getFreqDisplayDigits();
    const QString hertz = QString::asprintf("%.*f Hz", digits, 220.0);

    // Each row 4 pixels per character wide.
    const auto textWidth = [](const QString& text) { return 4 * int(text.size()); };
    std::vector<FrequencyView::InfoText> texts = spectrum->infoTexts(220.0f, 0.5f, line, textWidth);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Pitch:"));
    EXPECT_TRUE(texts[1].text.startsWith(QStringLiteral("A3"))) << texts[1].text.toStdString();
    EXPECT_EQ(texts[2].text, hertz);
    int widest = 0;
    for (const FrequencyView::InfoText& text : texts)
        widest = std::max(widest, textWidth(text.text));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].centre, QPoint(width - line / 2 - widest, line + int(i) * line)) << i;
    EXPECT_LT(texts.back().centre.y() + line / 2, height / 2) << "the texts keep to the top";

    display.showIntensityOn2ndSpectrum = true;
    texts = spectrum->infoTexts(0.0f, 0.5f, line, textWidth);
    ASSERT_EQ(texts.size(), 1u) << "no title, note or Hz without a pitch";
    EXPECT_EQ(texts[0].text, QStringLiteral("-6.021 dB"));
    EXPECT_EQ(texts[0].centre.y(), line + 2 * line) << "the row below the kept note and Hz rows";
    EXPECT_EQ(texts[0].centre.x(), width - line / 2 - textWidth(texts[0].text));
    EXPECT_TRUE(spectrum->infoTexts(0.0f, 0.0f, line).empty());
    display.showIntensityOn2ndSpectrum = false;

    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    mouse(spectrum.get(), QEvent::MouseMove, QPoint(40, rowOf(toneRenderingToneHz)), Qt::NoButton);
    texts = spectrum->infoTexts(220.0f, 0.5f, line);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Cursor:"));
    EXPECT_TRUE(texts[2].text.endsWith(QStringLiteral(" Hz")));
    EXPECT_FALSE(texts[2].text.contains(QLatin1Char(','))) << texts[2].text.toStdString();
    display.writeCursorInfo = false;
    texts = spectrum->infoTexts(220.0f, 0.5f, line);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, QStringLiteral("Pitch:")) << "without cursor texts the pitch is written";
}

// The time-range crosshair: ticks half the analysis window either side of
// the cursor, 10 pixels up from its frequency line, only while the option is on.
TEST_F(FrequencyViewInputTest, CrosshairMarksHalfTheAnalysisWindow)
{
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    options.enableHoverCursor = true;
    session->getFreqViewModelInput()->setVisibleFrameRange(FrameRange{0, toneRenderingRate});
    runThreads();
    const FreqViewModelInput& input = *session->getFreqViewModelInput();
    const int half = int(std::lrint(input.windowLength * 0.5 / input.framesPerColumn + 1e-11));
    ASSERT_GT(half, 0);
    const QPoint pointer(60, rowOf(toneRenderingToneHz));
    mouse(spectrogram.get(), QEvent::MouseMove, pointer, Qt::NoButton);
    ASSERT_EQ(spectrogram->getCursorPositionPixel(), pointer.x());
    const Rgb cursor = rgbOf(ColorTable::getColor(ColorTable::TimeCursorLine));
    const int row = spectrogram->getCursorFrequencyPixel();
    for (bool on : {true, false})
    {
        options.showTimeRangeCrosshair = on;
        drawFrame(*spectrogram);
        for (int x : {pointer.x() - half, pointer.x() + half})
        {
            // Clear of the pitch curve, which lies on the frequency line.
            EXPECT_EQ(countInColumn(x, row - 9, row - 5, cursor) == 5, on) << "tick at " << x << " on " << on;
            EXPECT_NE(at(x, row - 14), cursor) << "10 pixels long";
        }
    }
}

// Context menus: the spectrum's (1) in a spectrum view, the frequency
// view's (2) in the spectrogram, the note slider's (5) over a slider's grip,
// which becomes the context slider line; the pointer's time becomes the
// engine's mouse frame.
TEST_F(FrequencyViewInputTest, ContextMenuKindFollowsWhatIsUnderThePointer)
{
    struct Menus : MainApp
    {
        void updateAllViews(const char*, const char*, int) override {}
        void createNewFile() override {}
        void playerThreadEnded(int) override {}
        void setContinuousRepaint(bool) override {}
        bool showContextMenu(int menuId, const QPoint&, QObject* child, bool) override
        {
            kinds.push_back(menuId);
            children.push_back(child);
            return true;
        }
        std::vector<int> kinds;
        std::vector<QObject*> children;
    } menus;
    h->engine.setMainApp(&menus);
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(1, true);
    data.markAllChanged();
    drawFrame(*spectrogram); // lays the sliders out
    const OvertoneSlider& slider = data.activeList()[0];
    const Line::Rect& grip = slider.bottomHandle[0];
    ASSERT_GT(grip.right, grip.left);
    const QPoint onHandle((grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2);
    const QPoint empty(onHandle.x(), 2);

    const auto open = [&](FrequencyView& view, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, at);
        send(&view, &event);
        return menus.kinds.empty() ? 0 : menus.kinds.back();
    };
    EXPECT_EQ(open(*spectrum, onHandle), 1);
    EXPECT_EQ(open(*spectrogram, empty), 2);
    EXPECT_EQ(spectrogram->contextSliderLine().slider, nullptr);
    EXPECT_EQ(open(*spectrogram, onHandle), 5);
    EXPECT_EQ(spectrogram->contextSliderLine().slider, &slider);
    EXPECT_EQ(menus.children.back(), spectrogram.get());
    EXPECT_EQ(open(*spectrogram, empty), 2) << "the context line is cleared again";
    EXPECT_EQ(spectrogram->contextSliderLine().slider, nullptr);
    h->engine.setMainApp(nullptr);
}

// Ruler labels stand over views whose frequency axis runs horizontally: at
// each ruler's frequency in the primary view, in a secondary spectrum only
// with its ruler-label flag, never on a vertical axis.
TEST_F(FrequencyViewInputTest, RulerLabelsOnAHorizontalFrequencyAxis)
{
    SliderData& data = *session->getSliderData();
    data.rulers.addRuler(220.0);
    data.rulers.addRuler(440.0);
    EXPECT_TRUE(spectrogram->rulerLabelPositions().empty()) << "vertical frequency axis";

    spectrogram->setFrequencyAxisVertical(false);
    spectrogram->setGeometry(QRect(0, 0, width, height));
    const std::vector<QPoint> at = spectrogram->rulerLabelPositions();
    ASSERT_EQ(at.size(), 2u);
    const double lowEnd = axis.valueToPixelExact(100.0), highEnd = axis.valueToPixelExact(1000.0);
    for (std::size_t i = 0; i < at.size(); ++i)
    {
        const double hertz = i == 0 ? 220.0 : 440.0;
        const double x = (axis.valueToPixelExact(hertz) - lowEnd) / (highEnd - lowEnd) * width;
        EXPECT_NEAR(at[i].x(), x + std::lrint(CDPI::getInstance().scaleX(3.0) + 1e-11), 1.5) << hertz;
        EXPECT_EQ(at[i].y(), height - 20);
    }
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        spectrogram->paintOver(&painter);
    }
    int drawn = 0;
    int inTickColour = 0;
    const QColor ticks = SliderPainterTarget::colourOfWord(std::uint32_t(ColorTable::getColor(ColorTable::ScaleTicks)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const QColor p = image.pixelColor(x, y);
            drawn += p.alpha() > 0;
            inTickColour += p.alpha() == 255 && p.rgb() == ticks.rgb();
        }
    EXPECT_GT(drawn, 10) << "the labels are painted";
    EXPECT_GT(inTickColour, 5) << "in the scales' tick colour";

    spectrum->setFrequencyAxisVertical(false);
    spectrum->setGeometry(QRect(0, 0, width, height));
    EXPECT_TRUE(spectrum->rulerLabelPositions().empty()) << "secondary spectrum without the flag";
    spectrum->setDrawRulerLabels(true);
    EXPECT_EQ(spectrum->rulerLabelPositions().size(), 2u);
    data.rulers.clear();
}

// The status bar follows the pointer over a frequency view: time, frequency
// and note of the cursor, cleared values once it left.
TEST_F(FrequencyViewInputTest, StatusBarShowsTheCursor)
{
    struct Host : StatusbarHost
    {
        void updateStatusbar(StatusbarSource& source) override
        {
            ++updates;
            StatusbarInfo& info = source.getStatusbarInfo();
            info.clear(true);
            source.fillStatusbarInfo(info);
            last = info;
        }
        int updates = 0;
        StatusbarInfo last;
    } host;
    StatusbarHost* before = StatusbarHost::instance();
    StatusbarHost::setInstance(&host);
    h->engine.getOptions().enableHoverCursor = true;
    mouse(spectrogram.get(), QEvent::MouseMove, QPoint(40, rowOf(toneRenderingToneHz)), Qt::NoButton);
    EXPECT_EQ(host.updates, 1);
    EXPECT_NEAR(host.last.frequency, toneRenderingToneHz, toneRenderingToneHz * 0.03);
    EXPECT_TRUE(host.last.frequencyText.endsWith(QStringLiteral(" Hz"))) << host.last.frequencyText.toStdString();
    EXPECT_TRUE(host.last.noteText.contains(QStringLiteral("A3"))) << host.last.noteText.toStdString();
    EXPECT_GE(host.last.time, 0.0);
    EXPECT_FALSE(host.last.timeText.isEmpty());

    QEvent leave(QEvent::Leave);
    send(spectrogram.get(), &leave);
    EXPECT_GT(host.updates, 1);
    EXPECT_TRUE(host.last.frequencyText.isEmpty()) << "nothing once the pointer left";
    StatusbarHost::setInstance(before);
}

TEST_F(FrequencyViewInputTest, CursorTextUsesTheCNumericForm)
{
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    ASSERT_TRUE(comma.active());
    h->engine.getOptions().enableHoverCursor = true;
    mouse(spectrogram.get(), QEvent::MouseMove, QPoint(40, rowOf(toneRenderingToneHz)), Qt::NoButton);
    const QString text = spectrogram->cursorText();
    EXPECT_TRUE(text.contains(QLatin1Char('.'))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
}

// The level axis of a spectrum view: top - range .. top dB from the left
// edge to the right one, or from the bottom to the top with a horizontal
// frequency axis; "normalizeSpectrum" shows 0 - the normalised range .. 0.
TEST_F(FrequencyViewInputTest, IntensityMappingPutsTheTopLevelAtTheFarEdge)
{
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    options.getAnalyzerData().normalizedSpectrumRange = 30.0;
    struct Row
    {
        bool vertical;
        bool normalize;
        double level;
        int pixel;
    };
    const Row rows[] = {
        {true, false, -20.0, width},      {true, false, -50.0, width / 2}, {true, false, -80.0, 0},
        {true, true, 0.0, width},         {true, true, -15.0, width / 2},  {true, true, -30.0, 0},
        {false, false, -20.0, 0},         {false, false, -80.0, height},   {false, true, 0.0, 0},
        {false, true, -15.0, height / 2}, {false, true, -30.0, height},
    };
    for (const Row& row : rows)
    {
        options.getAnalyzerDisplayType().setNormalizeSpectrum(row.normalize);
        spectrum->setFrequencyAxisVertical(row.vertical);
        spectrum->setIntensityRange(-20.0, 60.0);
        EXPECT_EQ(spectrum->levelPixel(row.level), row.pixel)
            << "vertical " << row.vertical << " normalize " << row.normalize << " level " << row.level;
    }
    EXPECT_DOUBLE_EQ(session->getFreqViewModelInput()->intensityTop, -20.0) << "the range reaches the model";

    // reloadSettings takes the analyzer data's colour-map range.
    options.getAnalyzerDisplayType().setNormalizeSpectrum(false);
    spectrum->setFrequencyAxisVertical(true);
    options.getAnalyzerData().colorMapTop = -10.0;
    options.getAnalyzerData().colorMapRange = 40.0;
    spectrum->reloadSettings();
    EXPECT_EQ(spectrum->levelPixel(-10.0), width);
    EXPECT_EQ(spectrum->levelPixel(-50.0), 0);
}

// Over a spectrum view the cursor takes the level of the spectrum under it:
// between the harmonics it is far below the 220 Hz peak; with snapping the
// cursor moves onto the peak and can trace it. The level line stands at
// that level; the status bar and the cursor texts show it.
TEST_F(FrequencyViewInputTest, SpectrumCursorTakesTheLevelUnderIt)
{
    struct Host : StatusbarHost
    {
        void updateStatusbar(StatusbarSource& source) override
        {
            StatusbarInfo& info = source.getStatusbarInfo();
            info.clear(true);
            source.fillStatusbarInfo(info);
            last = info;
        }
        StatusbarInfo last;
    } host;
    StatusbarHost* before = StatusbarHost::instance();
    StatusbarHost::setInstance(&host);
    Options::VarnikGraphOptions& options = h->engine.getOptions();
    options.enableHoverCursor = true;
    options.snapMode = 0;
    runThreads();
    FreqViewSpectrumData& data = *session->getSpectrumModel();
    const std::vector<float>& values = data.acquireLatest().values;
    const double hzPerBin = double(toneRenderingRate) / session->getViewAnalysis().getSpectrumAnalyzer().points();
    const int bin = int(std::lrint(toneRenderingToneHz / hzPerBin));
    float peak = -1e30f;
    for (int b = bin - 2; b <= bin + 2; ++b)
        if (b >= 0 && b < int(values.size()))
            peak = std::max(peak, values[std::size_t(b)]);
    // The whole spectrum on the level axis.
    spectrum->setIntensityRange(peak + 10.0, 400.0);

    mouse(spectrum.get(), QEvent::MouseMove, QPoint(40, rowOf(300.0)), Qt::NoButton);
    ASSERT_TRUE(spectrum->isCursorLevelValid());
    EXPECT_NEAR(spectrum->getCursorFrequency(), 300.0, 300.0 * 0.03) << "no snapping: the cursor stays";
    EXPECT_LT(spectrum->getCursorLevel(), peak - 20.0f);
    ASSERT_GE(spectrum->getCursorPositionPixel(), 0) << spectrum->getCursorLevel() << " peak " << peak;
    EXPECT_EQ(spectrum->getCursorPositionPixel(), spectrum->levelPixel(spectrum->getCursorLevel()));
    EXPECT_EQ(host.last.levelText, QString::asprintf("%.1f dB", double(spectrum->getCursorLevel())));

    options.snapMode = 2;
    mouse(spectrum.get(), QEvent::MouseMove, QPoint(40, rowOf(232.0)), Qt::NoButton);
    ASSERT_TRUE(spectrum->isCursorLevelValid());
    EXPECT_NEAR(spectrum->getCursorFrequency(), toneRenderingToneHz, hzPerBin) << "snapped onto the peak";
    EXPECT_NEAR(spectrum->getCursorLevel(), peak, 1.0f);
    EXPECT_EQ(spectrum->getCursorFrequencyPixel(), rowOf(spectrum->getCursorFrequency()));
    EXPECT_EQ(spectrum->getCursorPositionPixel(), spectrum->levelPixel(peak));
    EXPECT_EQ(spectrum->getTraceFlag(), 2) << "the cursor can follow the spectrum";

    Options::AnalyzerDisplayType& display = options.getAnalyzerDisplayType();
    display.writeCursorInfo = true;
    display.pitchCursorLabel = false;
    display.trackPitchOn2ndSpectrum = false;
    display.showFreqOn2ndSpectrum = false;
    display.showIntensityOn2ndSpectrum = true;
    const int digits = options.getAnalyzerData().getFreqDisplayDigits();
    const std::vector<FrequencyView::InfoText> texts = spectrum->infoTexts(0.0f, 0.0f, 10);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QString::asprintf("%.*f dB", digits, double(spectrum->getCursorLevel())));

    // A press enters the trace; moving on follows the peak.
    mouse(spectrum.get(), QEvent::MouseButtonPress, QPoint(40, rowOf(232.0)));
    mouse(spectrum.get(), QEvent::MouseMove, QPoint(60, rowOf(228.0)), Qt::NoButton);
    EXPECT_NEAR(spectrum->getCursorFrequency(), toneRenderingToneHz, hzPerBin);
    EXPECT_EQ(spectrum->getCursorPositionPixel(), spectrum->levelPixel(spectrum->getCursorLevel()));
    mouse(spectrum.get(), QEvent::MouseButtonRelease, QPoint(60, rowOf(228.0)));

    // A level below the shown range still reads out in the status bar: only
    // its level line lies off the axis.
    spectrum->setIntensityRange(peak + 10.0, 20.0);
    options.snapMode = 0;
    mouse(spectrum.get(), QEvent::MouseMove, QPoint(40, rowOf(300.0)), Qt::NoButton);
    ASSERT_TRUE(spectrum->isCursorLevelValid());
    EXPECT_LT(spectrum->getCursorPositionPixel(), -1);
    EXPECT_FALSE(host.last.frequencyText.isEmpty());
    EXPECT_FALSE(host.last.noteText.isEmpty());
    EXPECT_EQ(host.last.levelText, QString::asprintf("%.1f dB", double(spectrum->getCursorLevel())));

    // Over the spectrogram the cursor has no level of its own.
    mouse(spectrogram.get(), QEvent::MouseMove, QPoint(40, rowOf(300.0)), Qt::NoButton);
    EXPECT_FALSE(spectrogram->isCursorLevelValid());
    EXPECT_TRUE(host.last.levelText.isEmpty());
    StatusbarHost::setInstance(before);
}

// A cursor reported to a spectrum view moves its level line: to the pixel
// (flag 8) or, truncated, to the level's pixel (flag 16); a spectrogram
// view takes only the frequency.
TEST_F(FrequencyViewInputTest, ReportedCursorMovesTheSpectrumLevelLine)
{
    spectrum->setIntensityRange(-10.0, 70.0);
    // A level whose pixel rounds up.
    const double level = spectrum->intensityMapping().toSource(85.7);
    const double exact = spectrum->intensityMapping().toTarget(level);
    spectrum->uiCursorMoved(UICursorListener::HasFrequency | UICursorListener::HasLevel, -1, toneRenderingToneHz, level);
    EXPECT_EQ(spectrum->getCursorPositionPixel(), int(exact));
    EXPECT_TRUE(spectrum->isCursorLevelValid());
    EXPECT_EQ(spectrum->getCursorFrequencyPixel(), rowOf(toneRenderingToneHz));

    spectrum->uiCursorMoved(UICursorListener::HasFrequency | UICursorListener::HasPixel | UICursorListener::HasLevel,
                            17, toneRenderingToneHz, level);
    EXPECT_EQ(spectrum->getCursorPositionPixel(), 17);

    spectrogram->uiCursorMoved(UICursorListener::HasFrequency | UICursorListener::HasPixel | UICursorListener::HasLevel,
                               17, toneRenderingToneHz, level);
    EXPECT_EQ(spectrogram->getCursorPositionPixel(), -1);
    EXPECT_EQ(spectrogram->getCursorFrequencyPixel(), rowOf(toneRenderingToneHz));
}
} // namespace

// The file's markers stand over the spectrogram as lines at their frames' columns:
// a point marker in the point-marker line colour, a thumb up in green, both
// ends of a range. Hidden kinds and a window that does not show markers on
// the spectrogram draw none.
TEST_F(ToneRenderingTest, MarkersAreDrawnAtTheirColumns)
{
    ASSERT_NE(showSpectrogram(), nullptr);
    const FreqViewModelInput& input = *session->getFreqViewModelInput();
    const int framesPerColumn = std::max(1, input.servedFramesPerColumn);
    const auto frameAt = [&](int column) { return (input.servedColumns.start + column) * framesPerColumn; };
    const int64_t point =
        session->addMarker(FrameRange(frameAt(20), frameAt(20)), "point", FileMarkerData::automaticColorRequest);
    session->addMarker(FrameRange(frameAt(40), frameAt(40)), "", FileMarker::thumbUpWord);
    const int64_t range =
        session->addMarker(FrameRange(frameAt(70), frameAt(100)), "range", FileMarkerData::automaticColorRequest);
    // Each in its own colour (the automatic colours of the colour table).
    const Rgb pointColour = rgbOf(session->getMarkers().findMarker(point)->displayColor());
    const Rgb thumbColour = rgbOf(FileMarker::thumbUpColor);
    const Rgb rangeColour = rgbOf(session->getMarkers().findMarker(range)->displayColor());
    ASSERT_FALSE(pointColour == rangeColour);
    // Most of a column in the colour: the line crosses the whole picture.
    const auto lineAt = [&](int x, const Rgb& colour) { return countInColumn(x, 0, height - 1, colour) > height * 3 / 4; };

    Options::VarnikGraphOptions& options = h->engine.getOptions();
    SearchHistoryData& filter = options.getSearchHistory();
    Options::WindowVisibility& visibility = options.getWindowLayout().windowVisibility;
    const struct
    {
        const char* name;
        bool shown;
        bool rangesShown;
    } cases[] = {{"all shown", true, true}, {"range markers hidden", true, false}, {"markers off the spectrogram", false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        visibility.set(Options::WindowVisibility::SpectrogramMarkers, c.shown);
        filter.setTypeEnabled(SearchHistoryData::kRangeMarkers, c.rangesShown);
        drawFrame(*spectrogram);
        EXPECT_EQ(lineAt(20, pointColour), c.shown);
        EXPECT_EQ(lineAt(40, thumbColour), c.shown);
        EXPECT_EQ(lineAt(70, rangeColour), c.shown && c.rangesShown) << "range start";
        EXPECT_EQ(lineAt(100, rangeColour), c.shown && c.rangesShown) << "range end";
        for (int x : {19, 21, 39, 41, 85})
            EXPECT_EQ(countInColumn(x, 0, height - 1, pointColour) + countInColumn(x, 0, height - 1, thumbColour) +
                          countInColumn(x, 0, height - 1, rangeColour),
                      0)
                << "column " << x;
    }
    visibility.set(Options::WindowVisibility::SpectrogramMarkers, true);
    filter.setTypeEnabled(SearchHistoryData::kRangeMarkers, true);
}
