// The painters' pure geometry: the quads of the column ring, the row
// uploads of new columns, the mesh of the display bins, the pitch-class
// colours, the background grid lines and the pitch curve's segments.
#include "analysis/LinLogConverter.h"
#include "frequency/FreqViewGLPainter.h"
#include "frequency/SpectrogramGeometry.h"
#include "frequency/SpectrumBackground.h"
#include "host/SelectionDragStates.h"
#include "frequency/SlidersForeground.h"
#include "frequency/SpectrumGLPainter.h"
#include "settings/ColorLookupTable.h"
#include <QImage>
#include <algorithm>
#include <QPointF>
#include "frequency/FrequencyView.h"
#include "sliders/SliderData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// One row of the split table. Visible range and selection are half-open and count view columns,
// not ring rows; equal selection ends mean no selection. The expected quads stand in the order the
// split emits them: the selected part first, then the unselected part to its left, then the one to
// its right.
struct QuadCase
{
    const char* name;
    int ring, start, first, last, selStart, selEnd;
    // rowStart, rowEnd, screenStart, selected per quad
    std::vector<std::array<int, 4>> quads;
};

TEST(SpectrogramQuadListTest, VisibleColumnsMapOntoTheRing)
{
    // A view column's ring row is the column plus the ring start, modulo the ring size. In "part
    // beyond the ring end" the selection 70..90 starts at 70 + 40 = 110, so at row 10. The part
    // 0..70 covers rows 40..110 and is cut at the ring end into 40..100 and 0..10, the second
    // piece at screen column 60. Three adjoining parts cross the ring end at most once, which is
    // why four quads are the limit.
    const std::vector<QuadCase> cases = {
        {"no selection, no wrap", 100, 0, 0, 100, 0, 0, {{0, 100, 0, 0}}},
        {"whole range selected", 100, 0, 0, 100, 0, 100, {{0, 100, 0, 1}}},
        {"selection at the start", 100, 0, 0, 100, 0, 30, {{0, 30, 0, 1}, {30, 100, 30, 0}}},
        {"three parts", 100, 0, 0, 100, 20, 30, {{20, 30, 20, 1}, {0, 20, 0, 0}, {30, 100, 30, 0}}},
        {"wrap without selection", 100, 40, 0, 100, 0, 0, {{40, 100, 0, 0}, {0, 40, 60, 0}}},
        {"part beyond the ring end", 100, 40, 0, 100, 70, 90, {{10, 30, 70, 1}, {40, 100, 0, 0}, {0, 10, 60, 0}, {30, 40, 90, 0}}},
        {"three parts and a wrap stop at four", 100, 50, 0, 100, 10, 20,
         {{60, 70, 10, 1}, {50, 60, 0, 0}, {70, 100, 20, 0}, {0, 50, 50, 0}}},
        {"selection outside the visible range", 100, 0, 0, 50, 60, 80, {{0, 50, 0, 0}}},
        {"empty visible range", 100, 0, 10, 10, 0, 0, {}},
    };
    for (const QuadCase& c : cases)
    {
        SpectrogramQuadList list;
        list.ringSize = c.ring;
        list.ringStart = c.start;
        list.visible[0] = c.first;
        list.visible[1] = c.last;
        list.selection[0] = c.selStart;
        list.selection[1] = c.selEnd;
        list.split();
        // Fatal, because the loop below indexes the expected quads by the actual count.
        ASSERT_EQ(list.count(), static_cast<int>(c.quads.size())) << c.name;
        for (int i = 0; i < list.count(); ++i)
        {
            const auto& q = list.quad(i);
            EXPECT_EQ(q.rowStart, c.quads[i][0]) << c.name << " quad " << i;
            EXPECT_EQ(q.rowEnd, c.quads[i][1]) << c.name << " quad " << i;
            EXPECT_EQ(q.screenStart, c.quads[i][2]) << c.name << " quad " << i;
            EXPECT_EQ(q.selected, c.quads[i][3] != 0) << c.name << " quad " << i;
            // Each quad packs into five floats; offsets 0, 2 and 3 are checked here. Screen edges
            // run from 1 at column 0 down to -1 at a full ring, scaled by the ring size and not by
            // the visible count. For the quad {0, 40, 60} in a ring of 100 they are 1 - 1.2 = -0.2
            // and 1 - 2 = -1.
            const float* f = list.packed().data() + 5 * i;
            const float n = float(c.ring);
            EXPECT_FLOAT_EQ(f[0], q.rowStart / n);
            EXPECT_FLOAT_EQ(f[2], 1.0f - 2.0f * q.screenStart / n);
            EXPECT_FLOAT_EQ(f[3], 1.0f - 2.0f * (q.rowEnd - q.rowStart + q.screenStart) / n);
        }
    }
}

TEST(SpectrogramUploadTest, NewColumnsLandInTheirRingRows)
{
    struct Case
    {
        const char* name;
        int start, end, first, ringStart, ring;
        std::vector<std::array<int, 3>> uploads; // first row, rows, column offset
    };
    // The first row is (start - first visible column + ring start) modulo the ring size. In
    // "wraps" 50 + 40 gives row 90, where ten of the twenty columns fit; the other ten go to row 0
    // and are read from offset 10 of the new block. A block that ends exactly at the ring end must
    // not leave an empty second upload, and a ring of size 0 plans none.
    const std::vector<Case> cases = {
        {"inside the ring", 10, 20, 0, 0, 100, {{10, 10, 0}}},
        {"ends exactly at the ring end", 90, 100, 0, 0, 100, {{90, 10, 0}}},
        {"starts at the ring end", 60, 70, 0, 40, 100, {{0, 10, 0}}},
        {"wraps", 50, 70, 0, 40, 100, {{90, 10, 0}, {0, 10, 10}}},
        {"offset by the first visible column", 110, 115, 100, 0, 100, {{10, 5, 0}}},
        {"nothing visible", 20, 20, 0, 0, 100, {}},
        {"no ring", 0, 10, 0, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        // Two entries are enough: a block no longer than the ring crosses its end at most once.
        RowUpload out[2];
        const int n = planColumnUploads(c.start, c.end, c.first, c.ringStart, c.ring, out);
        ASSERT_EQ(n, static_cast<int>(c.uploads.size())) << c.name;
        for (int i = 0; i < n; ++i)
        {
            EXPECT_EQ(out[i].firstRow, c.uploads[i][0]) << c.name;
            EXPECT_EQ(out[i].rowCount, c.uploads[i][1]) << c.name;
            EXPECT_EQ(out[i].columnOffset, c.uploads[i][2]) << c.name;
        }
    }
}

TEST(SpectrogramMeshTest, PointsFollowTheBinPositions)
{
    SpectrogramMesh mesh;
    // ownVertexCount 0: one strip from -1 to the last position.
    mesh.build({2.0f, 50.0f, 100.0f}, 0, 3, 200.0);
    // The points are pairs: the fraction across the bins, then the position on the axis mapped to
    // -1..1. The last position 100 on an axis of 200 gives 2 * 100 / 200 - 1 = 0, the end value c.
    ASSERT_EQ(mesh.points, (std::vector<float>{0.0f, -1.0f, 1.0f, 0.0f}));
    // Fewer than two positions: c = 1.
    mesh.build({5.0f}, 0, 1, 200.0);
    EXPECT_EQ(mesh.points[3], 1.0f);
    // A point per bin, the ends pinned to -1 and c.
    mesh.build({10.0f, 20.0f, 30.0f, 300.0f}, -1, 4, 200.0);
    // Four bins give four pairs. The first fraction is the middle of bin 0, 0.5 / 4 = 0.125. Its
    // position 10 would map to -0.9 but is pinned to -1, so the mesh reaches the start of the
    // axis.
    ASSERT_EQ(mesh.points.size(), 8u);
    EXPECT_FLOAT_EQ(mesh.points[0], 0.125f);
    EXPECT_FLOAT_EQ(mesh.points[1], -1.0f);
    EXPECT_FLOAT_EQ(mesh.points[3], 2.0f * 20.0f / 200.0f - 1.0f);
    EXPECT_FLOAT_EQ(mesh.points[7], 1.0f) << "the last position beyond the axis clips to its end";
    // Own points for the first two bins, then the dense rest one pixel apart.
    mesh.build({1.0f, 3.0f, 98.0f, 99.0f, 100.0f}, 2, 5, 100.0);
    // Two own points and two for the ends of the dense rest make eight floats. The rest starts at
    // the edge of bin 2, 2 / 5 across the bins. Its three bins, one pixel each, end at pixel 100
    // and so begin at 97, which maps to 0.94.
    ASSERT_EQ(mesh.points.size(), 8u);
    EXPECT_FLOAT_EQ(mesh.points[4], 2.0f / 5.0f);
    EXPECT_FLOAT_EQ(mesh.points[5], 2.0f * (100.0f - 5.0f + 2.0f) / 100.0f - 1.0f);
    EXPECT_FLOAT_EQ(mesh.points[6], 1.0f);
    EXPECT_FLOAT_EQ(mesh.points[7], 1.0f);

    // Works on the points of the last build. Each of the four points becomes two vertices of two
    // floats, 16 in all, and each of the three gaps between points becomes two triangles, 18
    // indices.
    mesh.makeStrip();
    EXPECT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.indices, (std::vector<uint16_t>{0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5, 4, 7, 5, 4, 6, 7}));
}

TEST(PitchColorTest, PitchClassesFoldIntoOneOctave)
{
    // The map spans 110 to 220 Hz over entries 0 to 4095, with 220 itself at the top end and not
    // folded down to 110. Higher pitches are halved into that octave: 221 Hz becomes 110.5 Hz,
    // entry 18.6, rounded to 19. Zero, negative and non-finite pitches take entry 0, so the result
    // stays a valid table index.
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double hertz;
        int entry;
    } cases[] = {
        {110.0, 0},
        {220.0, 4095},
        {440.0, 4095},
        {221.0, static_cast<int>(std::lrint((110.5 - 165.0) * (4095.0 / 110.0) + 4095.0 / 2.0 + 1e-11))},
        {55.0, 0},
        {0.0, 0},
        {-10.0, 0},
        {inf, 0},
        {-inf, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pitchColorEntry(c.hertz), c.entry) << c.hertz;
}

TEST(SpectrumBackgroundTest, GridLineCounts)
{
    // A0 (27.5 Hz) to C8 (4186 Hz): every key of the piano.
    EXPECT_EQ(SpectrumBackground::noteLineFrequencies(27.5, 4186.01, true).size(), 88u);
    // Without the note flag the counts fit lines at whole kilohertz: none up to 999 Hz, and three
    // up to 3000 Hz, so the upper limit itself counts.
    EXPECT_TRUE(SpectrumBackground::noteLineFrequencies(0.0, 999.0, false).empty());
    EXPECT_EQ(SpectrumBackground::noteLineFrequencies(0.0, 3000.0, false).size(), 3u);
    EXPECT_EQ(SpectrumBackground::noteLineFrequencies(20.0, 3000.0, false).size(), 3u);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        // Lines lie on multiples of the step, not at offsets from the minimum: -65..-1 by 10 gives
        // -60 to -10, six lines, where counting from -65 would give seven. Both limits are
        // included. A zero, negative or non-finite step gives no lines. At 2 px/dB one pixel is
        // 0.5 dB, so 60 dB hold 120 gaps and 121 lines.
        double minimum, maximum, step, pixelsPerDb;
        std::size_t lines;
    } cases[] = {
        {-60.0, 0.0, 10.0, 5.0, 7},
        {-65.0, -1.0, 10.0, 5.0, 6},
        {-60.0, 0.0, 0.0, 5.0, 0},
        {-60.0, 0.0, -10.0, 5.0, 0},
        {-60.0, 0.0, nan, 5.0, 0},
        {-60.0, 0.0, inf, 5.0, 0},
        // 0.001 dB apart at 2 px/dB: widened to one line per device pixel.
        {-60.0, 0.0, 0.001, 2.0, 121},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpectrumBackground::decibelLineValues(c.minimum, c.maximum, c.step, c.pixelsPerDb).size(), c.lines)
            << c.step << " dB over " << c.minimum << ".." << c.maximum;
    const auto values = SpectrumBackground::decibelLineValues(-60.0, 0.0, 0.001, 2.0);
    // The count alone would not show uneven spacing, so each gap is checked in pixels; 1e-9 allows
    // for rounding.
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_GE((values[i] - values[i - 1]) * 2.0, 1.0 - 1e-9);
}

TEST(PitchCurveTest, SegmentsBreakAndJoinByLayout)
{
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 1000.0);
    axis.setPixelSize(100);
    // Voiced, a two-column gap, voiced again; one jump of 800 cents.
    std::vector<double> pitch = {200, 200, 200, 0, 0, 300, 300, 300};
    std::vector<float> steps(pitch.size(), 0.0f);
    // Columns 0..2 and 5..7 are voiced, so breaking at the gap gives two segments and joining
    // across it gives one.
    const auto vertical = FreqViewGLPainter::pitchSegments(pitch, steps, 8, 8, true, axis);
    EXPECT_EQ(vertical.size(), 2u) << "a gap breaks the curve in the vertical layout";
    const auto horizontal = FreqViewGLPainter::pitchSegments(pitch, steps, 8, 8, false, axis);
    EXPECT_EQ(horizontal.size(), 1u) << "the horizontal layout joins across the gap";

    // Column 6 lies inside the second voiced run, so the extra segment in the horizontal layout
    // can only come from the jump and not from the gap.
    steps[6] = 800.0f;
    const auto jumped = FreqViewGLPainter::pitchSegments(pitch, steps, 8, 8, false, axis);
    EXPECT_EQ(jumped.size(), 2u) << "a measure of exactly 800 is not drawn: the curve starts anew there";

    // A vertical point lies at the frequency's row: 200 Hz of 1000 over 100 px.
    ASSERT_FALSE(vertical.empty());
    // 200 Hz lies at pixel 20 of 100, so y is -0.6. The second column of eight lies at x = 2 / 8 -
    // 1 = -0.75.
    EXPECT_NEAR(vertical[0][0].y(), 2.0 * 20.0 / 100.0 - 1.0, 1e-9);
    EXPECT_NEAR(vertical[0][1].x(), 1 * (2.0 / 8) - 1.0, 1e-9);

    // Too short, or not one value per column: nothing.
    EXPECT_TRUE(FreqViewGLPainter::pitchSegments({200, 200, 200, 200}, std::vector<float>(4), 4, 4, true, axis).empty());
    EXPECT_TRUE(FreqViewGLPainter::pitchSegments(pitch, steps, 9, 9, true, axis).empty());
}
} // namespace

#include "drawing/DeviceContextQt.h"

namespace
{
TEST(SliderTransparencyTest, PercentFromTheSettingsIsClampedBeforeItBecomesAlphaOrOpacity)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        // Alpha grows with the percentage while opacity falls: 80 gives 204 and 0.2. Half values
        // round up, 127.5 to 128. NaN passes ordinary comparisons unclamped, so it has its own row
        // and must come out like 0.
        double percent;
        int alpha;
        float opacity;
    } cases[] = {
        {0.0, 0, 1.0f},     {80.0, 204, 0.2f},  {100.0, 255, 0.0f}, {50.0, 128, 0.5f},
        {-30.0, 0, 1.0f},   {250.0, 255, 0.0f}, {nan, 0, 1.0f},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DeviceContextQt::sliderAlphaFor(c.percent), c.alpha) << c.percent;
        EXPECT_FLOAT_EQ(DeviceContextQt::sliderOpacityFor(c.percent), c.opacity) << c.percent;
    }
}
} // namespace

// The automatic scroll step of a selection drag: the overshoot beyond the
// edge zone's boundary, 16 to 99 px counting as 15, half of that many
// pixels' worth of frames (truncated).
TEST(SelectionDragScrollTest, StepFollowsTheOvershootBeyondTheZone)
{
    const struct
    {
        // Overshoots are negative here while the step is positive. The step leaps between -99 and
        // -100, from 15 * 100 / 2 = 750 to 100 * 100 / 2 = 5000. Truncation shows in the last row:
        // 7 * 3.3 / 2 = 11.55 gives 11.
        int overshoot;
        double framesPerPixel;
        int step;
    } rows[] = {{-10, 100.0, 500}, {-50, 100.0, 750}, {-120, 100.0, 6000}, {-15, 100.0, 750},
                {-16, 100.0, 750},  {-99, 100.0, 750}, {-100, 100.0, 5000}, {-3, 0.5, 0}, {-7, 3.3, 11}};
    for (const auto& r : rows)
        EXPECT_EQ(SelectionDrag::scrollStepFrames(r.overshoot, r.framesPerPixel), r.step) << r.overshoot;
}

// The slider layer's geometry: a band of the image per visible slider, and
// for temporal sliders their two time limits as one-pixel dashed bands.
TEST(SlidersForegroundTest, BandsAndTimeLimits)
{
    SliderData data;
    data.setTemporal(false);
    data.setNumSliders(2, true);
    std::vector<SlidersForeground::Band> images, dashes;
    SlidersForeground::layout(data, 0, true, false, 200, 100, images, dashes);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(dashes.empty()) << "fixed sliders have no time limits";
    for (std::size_t i = 0; i < images.size(); ++i)
    {
        // A slider's left edge is a fraction of the view's width, floored to a pixel.
        const OvertoneSlider& s = data.activeList()[i];
        EXPECT_EQ(images[i].rect.left(), int(std::floor(s.left * 200)));
        EXPECT_EQ(images[i].rect.height(), 100) << "the band spans the frequency axis";
        // Source and target agree because the slider image is laid out at the view's own size.
        EXPECT_EQ(images[i].rect, images[i].source);
    }
    // Horizontal frequency axis, mirrored (the spectrum): the first band
    // runs from the bottom.
    SlidersForeground::layout(data, 1, false, true, 200, 100, images, dashes);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].rect.width(), 200);
    EXPECT_GT(images[0].rect.top(), images[1].rect.top());

    SliderData notes;
    notes.setTemporal(true);
    notes.insertSliderAt(0, 0.0, 1.0, 220.0f);
    notes.setVisibleTimeRange(0.0, 2.0, nullptr, true);
    SlidersForeground::layout(notes, 0, true, false, 200, 100, images, dashes);
    // The conditional binds last: two dashes are expected as soon as there is any image band, and
    // none without one. It is not two per band, which is why the checks below are guarded.
    ASSERT_EQ(dashes.size(), 2u * images.size() > 0 ? 2u : 0u);
    if (!dashes.empty())
    {
        EXPECT_EQ(dashes[0].rect.width(), 1);
        EXPECT_EQ(dashes[0].rect.height(), 100);
        EXPECT_EQ(dashes[0].source.height(), 100) << "the dash pattern repeats along the band";
    }
}

// The atlas cell of each handle from the slider's handle state, and the
// icons' places: the handle rectangles of the last painting, the two
// triangles turned on a horizontal frequency axis, the grip never.
TEST(SlidersForegroundTest, HandleIconCellsAndPlaces)
{
    const struct
    {
        // The state is a set of bits, and active wins over hovered: 0x08 | 0x01 gives cell 2, not
        // 1. Selection changes only the grip's cell, to 3 or, hovered, 4; a dragged edge puts the
        // grip in cell 2 even when selected.
        int state;
        bool selected;
        int top, bottom, grip;
    } rows[] = {
        {0x00, false, 0, 0, 0},
        {0x01, false, 1, 0, 0},    // top hovered
        {0x02, false, 0, 1, 0},    // bottom hovered
        {0x04, false, 0, 0, 1},    // grip hovered
        {0x08 | 0x01, false, 2, 0, 0}, // top active
        {0x10, false, 0, 2, 0},    // bottom active
        {0x00, true, 0, 0, 3},     // selected slider
        {0x04, true, 0, 0, 4},     // selected and grip hovered
        {0x20, true, 0, 0, 2},     // an edge dragged
    };
    for (const auto& r : rows)
    {
        OvertoneSlider slider;
        slider.handleState = r.state;
        slider.selected = r.selected;
        EXPECT_EQ(SlidersForeground::handleCell(slider, 0), r.top) << r.state << " " << r.selected;
        EXPECT_EQ(SlidersForeground::handleCell(slider, 1), r.bottom) << r.state << " " << r.selected;
        EXPECT_EQ(SlidersForeground::handleCell(slider, 2), r.grip) << r.state << " " << r.selected;
    }

    SliderData data;
    data.setTemporal(false);
    data.setNumSliders(1, true);
    OvertoneSlider& slider = data.activeList()[0];
    // Only the rectangles at index 1 are filled; those at index 0 stay empty for the last check.
    slider.topHandle[1] = {10, 20, 23, 33};
    slider.bottomHandle[1] = {40, 20, 53, 33};
    slider.grip[1] = {60, 20, 73, 33};
    slider.handleState = 0x10;
    std::vector<SlidersForeground::Band> icons;
    SlidersForeground::layoutHandles(data, 1, false, 13, icons);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].rect, QRect(10, 20, 13, 13));
    EXPECT_EQ(icons[0].source, QRect(1, 0, 13, 13));
    // An icon's source is x = cell * 13 + 1, y = row * 13, with rows for top, bottom and grip. The
    // extra pixel skips the dash column at x = 0; without it each icon would be cut one pixel too
    // far left.
    EXPECT_EQ(icons[1].source, QRect(2 * 13 + 1, 13, 13, 13)) << "bottom handle, active cell";
    EXPECT_EQ(icons[2].source, QRect(1, 26, 13, 13));
    EXPECT_TRUE(icons[0].rotated);
    EXPECT_TRUE(icons[1].rotated);
    EXPECT_FALSE(icons[2].rotated);
    // The vertical layout uses the other rectangles, none placed yet.
    SlidersForeground::layoutHandles(data, 0, true, 13, icons);
    // The list still held three icons from the call before, so this also shows that the layout
    // clears its output.
    EXPECT_TRUE(icons.empty());
}

// Column 0 of the handle atlas: black and white at alpha 127 on even and
// odd rows.
TEST(SlidersForegroundTest, HandleAtlasDashColumn)
{
    const QImage atlas = FrequencyView::makeHandleAtlas(13, 1.0);
    EXPECT_EQ(atlas.width(), 5 * 13 + 1);
    EXPECT_EQ(atlas.height(), 4 * 13);
    for (int y = 0; y < atlas.height(); ++y)
    {
        // QImage::pixel answers unpremultiplied colour, so white reads 255 although its alpha is
        // 127.
        const QRgb p = atlas.pixel(0, y);
        EXPECT_EQ(qAlpha(p), 127) << y;
        EXPECT_EQ(qRed(p), y % 2 == 0 ? 0 : 255) << y;
        EXPECT_EQ(qGreen(p), qRed(p));
        EXPECT_EQ(qBlue(p), qRed(p));
    }
    // The fourth row of cells stays empty.
    EXPECT_EQ(qAlpha(atlas.pixel(20, 3 * 13 + 5)), 0);
}

TEST(SpectrumFillTest, KindsAndGeometry)
{
    const struct
    {
        int type, fill;
        bool curve;
    } rows[] = {{0, 0, true}, {1, 1, false}, {2, 1, true}, {3, 2, false}, {4, 2, true}, {5, 2, true}, {7, 2, true}};
    for (const auto& r : rows)
    {
        EXPECT_EQ(SpectrumGLPainter::fillKindFor(r.type), r.fill) << r.type;
        EXPECT_EQ(SpectrumGLPainter::drawsCurveFor(r.type), r.curve) << r.type;
    }
    std::vector<QPointF> vertices;
    std::vector<unsigned> indices;
    // Each point adds two vertices, itself and its partner at x = -1. A quad needs two
    // neighbouring points, so a single one gives no indices.
    SpectrumGLPainter::fillGeometry({QPointF(-1, -0.9)}, vertices, indices);
    EXPECT_EQ(vertices.size(), 2u) << "one value: the start point only";
    EXPECT_TRUE(indices.empty());
    SpectrumGLPainter::fillGeometry({QPointF(-1, -0.9), QPointF(0.5, -0.5), QPointF(0.2, 0.0)}, vertices, indices);
    // Three points give six vertices, not eight: the two left from the first call are cleared. The
    // two quads take six indices each.
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(vertices[2], QPointF(0.5, -0.5));
    EXPECT_EQ(vertices[3], QPointF(-1.0, -0.5)) << "each level pairs with the intensity minimum";
    EXPECT_EQ(indices, (std::vector<unsigned>{2, 1, 0, 2, 3, 1, 4, 3, 2, 4, 5, 3}));
}

// One colour cycle per octave: pixels a whole octave apart take the same
// entry, 110 Hz the first.
TEST(PitchColorTest, TextureRepeatsPerOctave)
{
    LinLogConverter axis;
    axis.setScaleMode(1, false);
    axis.setRange(false, 100.0, 1000.0);
    axis.setPixelSize(400);
    ColorLookupTable table(4096, 0);
    table.entries.resize(4096);
    // Each entry stores its own index as a colour, low byte in red and the rest in green, so that
    // entryAt can read it back: 1000 is red 232 and green 3.
    for (std::size_t i = 0; i < table.entries.size(); ++i)
        table.entries[i] = std::uint32_t((i & 0xFF) | ((i >> 8) << 8));
    const QImage image = FreqViewGLPainter::pitchColorImage(axis, 400, table);
    ASSERT_EQ(image.width(), 400);
    const auto entryAt = [&](double hertz) {
        const double p = axis.valueToPixelExact(hertz) - axis.getPixelMin();
        const QRgb c = image.pixel(std::clamp(int(p), 0, 399), 0);
        return qRed(c) | (qGreen(c) << 8);
    };
    // One pixel is about 0.6 % in frequency, near 200 Hz some 1.15 Hz or 43 entries. The tolerance
    // therefore allows about one pixel of rounding between the octaves.
    EXPECT_NEAR(entryAt(200.0), entryAt(400.0), 40);
    EXPECT_NEAR(entryAt(150.0), entryAt(600.0), 40);
    EXPECT_LT(entryAt(112.0), 200) << "just above 110 Hz: the low end of the map";
    // Pixel 10 is about 106 Hz, below the first octave, and is still opaque. The table's words
    // carry no alpha here, so the image must supply it.
    EXPECT_EQ(qAlpha(image.pixel(10, 0)), 255);
}
