// The waveform painter drawing a generated file into a framebuffer: the four
// vertical layouts at full scale and at -60 dB, the one-sided dB layout's
// columns standing on the bottom edge, columns one pixel wide from the left
// margin, the sample line at 12 frames per pixel against columns at 12.5,
// the selection band and edges, the cursor and mouse lines, and the time
// ruler's range slider, and the ruler's columns kept in picture layers while
// only the slider and the cursor move.
#include "WaveFixture.h"

#include "settings/ColorTable.h"

#include <QMatrix4x4>

using namespace wave_test;

namespace
{
class WavePainterTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (HasFatalFailure())
            return;
        setup = std::make_unique<SessionSetup>();
        ASSERT_TRUE(setup->ok);
        ASSERT_GT(setup->session->getPeakData()->getFrames(), 0);
    }
    void TearDown() override
    {
        wave.reset();
        ruler.reset();
        setup.reset();
        GLTest::TearDown();
    }

    void makeWave(bool symmetric, bool useDB)
    {
        setup->layout().symmetricWaveform = symmetric;
        setup->layout().waveformUseDB = useDB;
        wave = std::make_unique<WaveView>(setup->session, nullptr, 45);
        wave->setGeometry(QRect(0, 0, width, height));
    }
    void drawWave()
    {
        clear();
        wave->renderGL();
        readBack();
    }
    bool drawn(int x, int y) const { return at(x, y) != black; }
    // Drawn rows of a column.
    std::vector<int> drawnRows(int x) const
    {
        std::vector<int> rows;
        for (int y = 0; y < height; ++y)
            if (drawn(x, y))
                rows.push_back(y);
        return rows;
    }

    std::unique_ptr<SessionSetup> setup;
    std::unique_ptr<WaveView> wave;
    std::unique_ptr<TimeRulerView> ruler;
};

TEST_F(WavePainterTest, FourLayoutsAtFullScaleAndAtMinus60dB)
{
    // Columns 0..63 hold the full-scale half, 64..127 the -60 dB half.
    struct Case
    {
        bool symmetric;
        bool useDB;
        bool loudReachesBottom; // else it stops at the middle
        int quietRowsAtMost;
        int quietRowNear; // -1: no rows at all
    };
    const Case cases[] = {
        {false, true, true, 0, -1},           // dB from the bottom edge: -60 dB is flat
        {false, false, true, 1, height - 1},  // linear from the bottom edge: 0.001 of the height
        {true, true, true, 0, -1},            // dB around the middle: -60 dB sits on the middle line
        {true, false, true, 2, height / 2},   // linear around the middle
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "symmetric " << c.symmetric << " dB " << c.useDB);
        makeWave(c.symmetric, c.useDB);
        showFrames(*wave, *setup->session, FrameRange{0, rate}, width, false);
        drawWave();
        EXPECT_EQ(wave->getPainter().lastMode(),
                  c.useDB ? WaveViewGLPainter::DbColumns : WaveViewGLPainter::LinearColumns);
        const std::vector<int> loud = drawnRows(30);
        ASSERT_FALSE(loud.empty());
        EXPECT_EQ(loud.front(), 0) << "full scale reaches the top edge";
        EXPECT_EQ(loud.back(), height - 1);
        EXPECT_EQ(int(loud.size()), height) << "no gap inside the column";
        const std::vector<int> quiet = drawnRows(100);
        EXPECT_LE(int(quiet.size()), c.quietRowsAtMost);
        for (int y : quiet)
        {
            EXPECT_GE(c.quietRowNear, 0) << "no rows expected";
            EXPECT_LE(std::abs(y - c.quietRowNear), 1) << y;
        }
        wave.reset();
    }
}

TEST_F(WavePainterTest, OneSidedDecibelColumnsStandOnTheBottomEdge)
{
    // A level of -30 dB with the defaults (floor -60, range 55) reaches
    // 30 / 55 of the height from the bottom edge, and no vertex of the
    // column is mapped below it (the lower half would otherwise be mirrored
    // out of the view by the dB mapping).
    setup->options().dbFloor = -60.0;
    setup->options().dbRange = 55.0;
    makeWave(false, true);
    showFrames(*wave, *setup->session, FrameRange{0, rate}, width, false);
    drawWave();
    ASSERT_EQ(wave->getPainter().lastMode(), WaveViewGLPainter::DbColumns);
    const std::vector<LineSink::Vertex>& vertices = wave->getPainter().dbBatch().vertices();
    ASSERT_EQ(int(vertices.size()), 8 * wave->getPainter().lastColumnCount());
    const DbAmplitudeMapping::ShaderParameters p = DbAmplitudeMapping::shaderParameters(false, -60.0, 55.0);
    EXPECT_FLOAT_EQ(p.centre, -1.0f);
    EXPECT_FLOAT_EQ(p.halfHeight, 2.0f);
    EXPECT_FLOAT_EQ(p.gain, float(std::pow(10.0, 5.0 / 20.0)));
    for (const LineSink::Vertex& v : vertices)
    {
        // The dB sink's mapping, as its programme applies it.
        const float magnitude = std::fabs(v.y) * p.gain;
        const float level = magnitude > 0.0f
                                ? std::clamp(1.0f + 20.0f * std::log10(magnitude) / p.dbRange, 0.0f, 1.0f)
                                : 0.0f;
        const float y = p.centre + (v.y < 0.0f ? -1.0f : v.y > 0.0f ? 1.0f : 0.0f) * level * p.halfHeight;
        ASSERT_GE(y, -1.0f) << "value " << v.y;
        ASSERT_LE(y, 1.0f);
    }
    // The loud columns fill the whole height, the -60 dB ones nothing.
    EXPECT_EQ(int(drawnRows(20).size()), height);
    EXPECT_TRUE(drawnRows(110).empty());
}

TEST_F(WavePainterTest, ColumnsAreOnePixelWideFromTheLeftMargin)
{
    makeWave(false, false);
    showFrames(*wave, *setup->session, FrameRange{0, rate / 2}, width, true);
    drawWave();
    const int margin = wave->getLeftMargin();
    const int n = wave->getPainter().lastColumnCount();
    ASSERT_EQ(margin, ViewRange::leftWaveMargin());
    ASSERT_GT(margin, 0);
    ASSERT_GT(n, 10);
    ASSERT_LT(margin + n, width);
    EXPECT_EQ(n, wave->getColumns()->getPixelCount());
    // Every column of the loud half fills the height; nothing left of the
    // margin and nothing right of the last column.
    for (int x = 0; x < width; ++x)
    {
        const int rows = int(drawnRows(x).size());
        if (x < margin || x >= margin + n)
            EXPECT_EQ(rows, 0) << x;
        else
            EXPECT_EQ(rows, height) << x;
    }
}

TEST_F(WavePainterTest, SampleLineUpTo12FramesPerPixelAndColumnsAbove)
{
    makeWave(true, false);
    const Rgb line = rgbOf(ColorTable::getColor(ColorTable::OszillogramLine));
    // 12 frames per pixel: the poly-line through the samples.
    showFrames(*wave, *setup->session, FrameRange{0, 12 * width}, width, false);
    drawWave();
    ASSERT_EQ(wave->getPainter().lastMode(), WaveViewGLPainter::Samples);
    EXPECT_EQ(wave->getPainter().lastPolylinePoints(), 12 * width);
    // The line passes the crest of every period at the top rows and the
    // trough at the bottom rows (frame 25 + 100 k, 75 + 100 k).
    for (int period = 0; period < 10; ++period)
    {
        const int crest = int((25 + 100 * period) / 12.0);
        const int trough = int((75 + 100 * period) / 12.0);
        // The line's edges are faded: at the view's edge it may cover only
        // part of a pixel.
        const auto covered = [&](int x, int y0, int y1) {
            const Rgb background = at(x, y0 < height / 2 ? height - 1 : 0);
            int n = 0;
            for (int y = y0; y <= y1; ++y)
                n += coveredByStroke(at(x, y), line, background) ? 1 : 0;
            return n;
        };
        EXPECT_GT(covered(crest, 0, 3), 0) << period;
        EXPECT_GT(covered(trough, height - 4, height - 1), 0) << period;
        EXPECT_EQ(countInColumn(crest, height / 2 + 8, height - 1, line), 0) << period;
    }

    // 12.5 frames per pixel: columns again.
    showFrames(*wave, *setup->session, FrameRange{0, 1600}, width, false);
    drawWave();
    EXPECT_EQ(wave->getPainter().lastMode(), WaveViewGLPainter::LinearColumns);
    EXPECT_EQ(countInColumn(40, 0, height - 1, line), 0);

    // A single sample: no line, only the overlays.
    showFrames(*wave, *setup->session, FrameRange{0, 1}, width, false);
    drawWave();
    EXPECT_EQ(wave->getPainter().lastMode(), WaveViewGLPainter::Samples);
    EXPECT_EQ(wave->getPainter().lastPolylinePoints(), 0);
}

TEST_F(WavePainterTest, BandEdgesCursorAndMouseLines)
{
    makeWave(false, true);
    // The quiet half leaves the view empty above the bottom edge.
    showFrames(*wave, *setup->session, FrameRange{0, rate}, width, false);
    TimeRulerModel* tm = setup->session->getTimeRulerModel();
    const double fpp = wave->getColumns()->getFramesPerPixel();
    tm->setSelection(FrameRange{int(80 * fpp), int(100 * fpp)}, 0, 0);
    tm->setCursor(int(110 * fpp));
    WaveViewModel* wm = setup->session->getWaveViewModel();
    wm->update(*tm, FrameRange{}, 0, tm->getChangedSelection());
    wave->readout(120, true, 40, false);
    drawWave();

    const Rgb band = rgbOf(ColorTable::getColor(ColorTable::SelectedScaleBackground));
    const Rgb edge = rgbOf(ColorTable::getColor(ColorTable::SelectionLine));
    const Rgb cursor = rgbOf(ColorTable::getColor(ColorTable::PlaybackPositionLine));
    const Rgb mouse = rgbOf(ColorTable::getColor(ColorTable::TimeCursorLine));
    EXPECT_EQ(wave->getSelectionStartPixel(), 80);
    EXPECT_EQ(wave->getSelectionEndPixel(), 100);
    EXPECT_EQ(at(90, 20), band);
    EXPECT_EQ(at(70, 20), black);
    // The edges and the cursor are drawn over the mouse row.
    EXPECT_EQ(countInColumn(80, 0, height - 1, edge), height);
    EXPECT_EQ(countInColumn(100, 0, height - 1, edge), height);
    EXPECT_EQ(countInColumn(110, 0, height - 1, cursor), height);
    EXPECT_EQ(countInColumn(120, 0, height - 1, mouse), height);
    EXPECT_EQ(at(50, 40), mouse) << "the mouse row crosses the columns";
    EXPECT_EQ(wave->getPainter().lastOverlayCount(), 5);

    // An empty selection draws neither band nor edges; no cursor, no line.
    tm->setSelection(FrameRange{0, 0}, 0, 0);
    tm->setCursor(-1);
    wm->update(*tm, FrameRange{}, 0, tm->getChangedSelection());
    wave->readout(120, false, 40, false);
    drawWave();
    EXPECT_EQ(at(90, 20), black);
    EXPECT_EQ(countInColumn(80, 0, height - 2, edge), 0);
    EXPECT_EQ(countInColumn(110, 0, height - 2, cursor), 0);
    EXPECT_EQ(wave->getPainter().lastOverlayCount(), 0);
}

TEST_F(WavePainterTest, RulerDrawsItsRangeSliderAndHighlightsTheShownColumns)
{
    setup->layout().symmetricWaveform = false;
    setup->layout().waveformUseDB = false;
    ruler = std::make_unique<TimeRulerView>(setup->session, nullptr, 4);
    ruler->setGeometry(QRect(0, 0, width, height));
    TimeRulerModel* tm = setup->session->getTimeRulerModel();
    tm->getRange().setFrameRange(FrameRange{0, rate});
    WaveViewModel* wm = setup->session->getWaveViewModel();
    // The frequency views show frames 5512..16537 of the loud half.
    wm->update(*tm, FrameRange{rate / 8, 3 * rate / 8}, 0, tm->getChangedSelection());
    tm->setMapping(wm->getMapping());
    ruler->rangeChanged();
    clear();
    ruler->renderGL();
    readBack();

    const int a = ruler->highlightStart();
    const int b = ruler->highlightEnd();
    ASSERT_GT(a, ruler->getLeftMargin());
    ASSERT_GT(b, a + 12);
    const Rgb slider = rgbOf(ColorTable::getColor(ColorTable::TimeRangeSlider));
    // The outline's top line at clip 0.9 and the middle line at 0.
    const int topRow = int(std::lrint(0.05 * height));
    int onTop = 0;
    for (int y = topRow - 1; y <= topRow + 1; ++y)
        onTop += countInRow(y, a + 1, b - 1, slider);
    EXPECT_GE(onTop, b - a - 2);
    int onMiddle = 0;
    for (int y = height / 2 - 1; y <= height / 2 + 1; ++y)
        onMiddle += countInRow(y, a + 1, b - 1, slider);
    EXPECT_GE(onMiddle, b - a - 2);
    // Inside the slider the columns take the waveform colours, outside the
    // ruler's own (the tops of full-scale columns: the maximum's colour,
    // shaded toward the RMS colour by at most a pixel's worth).
    const auto distance = [](const Rgb& x, const Rgb& y) {
        return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
    };
    const Rgb waveColour = rgbOf(ColorTable::getColor(ColorTable::WaveViewMinMax));
    const Rgb rulerColour = rgbOf(ColorTable::getColor(ColorTable::TimeRulerMinMax));
    ASSERT_GT(distance(waveColour, rulerColour), 30);
    const Rgb inside = at((a + b) / 2 + 2, 0);
    const Rgb outside = at(a - 4, 0);
    EXPECT_LT(distance(inside, waveColour), 12) << inside;
    EXPECT_LT(distance(outside, rulerColour), 12) << outside;
}

// While it plays, the ruler's columns stay and only the range slider (with
// the columns it highlights) and the cursor move: the columns are drawn into
// picture layers once and copied from there. The copy must be pixel for
// pixel what drawing them directly gives, in both layouts, and columns that
// changed must be drawn directly at once.
TEST_F(WavePainterTest, RulerColumnsFromThePictureEqualTheDirectDrawing)
{
    for (const bool useDB : {false, true})
    {
        SCOPED_TRACE(useDB ? "dB layout" : "linear layout");
        setup->layout().symmetricWaveform = false;
        setup->layout().waveformUseDB = useDB;
        TimeRulerModel* tm = setup->session->getTimeRulerModel();
        WaveViewModel* wm = setup->session->getWaveViewModel();
        tm->getRange().setFrameRange(FrameRange{0, rate});
        tm->setSelection(FrameRange{0, 0}, 0, 0);
        tm->setCursor(-1);
        const auto show = [&](TimeRulerView& view, FrameRange shown, int cursor) {
            tm->setCursor(cursor);
            wm->update(*tm, shown, 0, tm->getChangedSelection());
            tm->setMapping(wm->getMapping());
            view.rangeChanged();
        };
        // What a ruler that has drawn nothing before shows: drawn directly.
        const auto direct = [&](FrameRange shown, int cursor) {
            TimeRulerView fresh(setup->session, nullptr, 4);
            fresh.setGeometry(QRect(0, 0, width, height));
            show(fresh, shown, cursor);
            clear();
            fresh.renderGL();
            readBack();
            EXPECT_EQ(fresh.getPainter().pictureFrameCount(), 0);
            return pixels;
        };
        ruler = std::make_unique<TimeRulerView>(setup->session, nullptr, 4);
        ruler->setGeometry(QRect(0, 0, width, height));
        const WaveViewGLPainter& painter = ruler->getPainter();
        const FrameRange first{rate / 8, 3 * rate / 8};
        show(*ruler, first, rate / 4);
        const std::vector<std::uint32_t> expected = direct(first, rate / 4);
        for (int frame = 0; frame < 3; ++frame)
        {
            show(*ruler, first, rate / 4);
            clear();
            ruler->renderGL();
            readBack();
            EXPECT_TRUE(pixels == expected) << "frame " << frame;
        }
        // The first frame drew directly; the second made the layers (plain
        // and highlighted) and copied them, the third only copied.
        EXPECT_EQ(painter.pictureFrameCount(), 2);
        EXPECT_EQ(painter.pictureBuildCount(), 2);

        // The slider and the cursor move on: still copied, nothing drawn
        // into the layers again, and the pixels are the direct drawing's.
        const FrameRange later{rate / 2, 3 * rate / 4};
        show(*ruler, later, 5 * rate / 8);
        clear();
        ruler->renderGL();
        readBack();
        EXPECT_EQ(painter.pictureFrameCount(), 3);
        EXPECT_EQ(painter.pictureBuildCount(), 2);
        EXPECT_TRUE(pixels == direct(later, 5 * rate / 8));
        ASSERT_GT(ruler->highlightStart(), 0);

        // A selection changes the band beneath the columns: that frame is
        // drawn directly, right away.
        tm->setSelection(FrameRange{rate / 16, rate / 8}, 0, 0);
        show(*ruler, later, 5 * rate / 8);
        clear();
        ruler->renderGL();
        readBack();
        EXPECT_EQ(painter.pictureFrameCount(), 3);
        EXPECT_TRUE(pixels == direct(later, 5 * rate / 8));
        ruler.reset();
    }
}
} // namespace
