/*
 * Turns the view's peaks or samples, selection, cursor and pointer into vertices in clip
 * coordinates and draws them through three sinks. Control runs from prepare, which fixes mode,
 * scale and column count and decides whether the picture layers can serve, to draw, which then
 * draws samples, a copy of the layers or the columns themselves. The paths share one line batch
 * with fixed offsets, so layoutBatch has to run before overlays or slider are written or drawn.
 * Peak frames are compared by their vertices, so a changed peak, band or colour is noticed without
 * being announced.
 */
#include "wave/WaveViewGLPainter.h"

#include "engine/WaveViewModelOutput.h"
#include "gl/GLFunctions.h"
#include "settings/ColorTable.h"
#include "wave/WaveViewBase.h"

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>
#include <cmath>

namespace
{
// One quad of four vertices (top left, top right, bottom left, bottom right).
constexpr GLBatchBuffers::Index quadIndices[6] = {0, 1, 2, 1, 3, 2};
// Eight vertices of a column: top, inner, -inner, bottom (left, right each).
constexpr GLBatchBuffers::Index columnIndices[18] = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
// Five segments as index pairs: the four sides of the rectangle (vertices 0 to 3) and the middle
// line (4 to 5).
constexpr GLBatchBuffers::Index sliderIndices[10] = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5};
// writeOverlays fills at most five of these slots (mouse time, mouse level, two selection edges,
// cursor). The number is fixed so that the slider's offsets and the index pattern stay put when a
// line appears or goes.
constexpr int overlaySlots = 6;

void appendPattern(std::vector<GLBatchBuffers::Index>& out, GLBatchBuffers::Index base,
                   const GLBatchBuffers::Index* pattern, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(base + pattern[i]);
}

// The vertex order has to match quadIndices: the two top corners, then the two bottom ones.
void writeQuad(LineSink::Vertex* v, float left, float top, float right, float bottom, int colour)
{
    v[0] = LineSink::makeVertex(left, top, colour);
    v[1] = LineSink::makeVertex(right, top, colour);
    v[2] = LineSink::makeVertex(left, bottom, colour);
    v[3] = LineSink::makeVertex(right, bottom, colour);
}

// Exact comparison, without tolerance: a difference in any coordinate or colour component counts
// as a change and makes the picture layers stale.
bool sameVertices(const LineSink::Vertex* a, const LineSink::Vertex* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || !std::equal(a[i].rgba, a[i].rgba + 4, b[i].rgba))
            return false;
    return true;
}

// Indices count from vertex 0, so column 2 uses vertices 16 to 23. The dB sink takes them as they
// are; the line batch shifts them past its band.
std::vector<GLBatchBuffers::Index> columnPattern(int columns)
{
    std::vector<GLBatchBuffers::Index> indices;
    indices.reserve(std::size_t(columns) * 18);
    for (int i = 0; i < columns; ++i)
        appendPattern(indices, GLBatchBuffers::Index(8 * i), columnIndices, 18);
    return indices;
}
} // namespace

WaveViewGLPainter::WaveViewGLPainter(WaveViewBase* owner) : view(owner)
{
}

WaveViewGLPainter::~WaveViewGLPainter() = default;

bool WaveViewGLPainter::isProgramReady() const
{
    return lines.isProgramReady() && dbLines.isProgramReady() && polyline.isProgramReady();
}

void WaveViewGLPainter::updateColors()
{
    // Colours are packed into the vertices, so a new plain colour shows up as changed vertices in
    // preparePicture. The two highlighted colours are compared through litColours instead.
    colour.band = LineSink::opaque(ColorTable::getColor(ColorTable::SelectedScaleBackground));
    colour.edges = LineSink::opaque(ColorTable::getColor(ColorTable::SelectionLine));
    colour.minMax = LineSink::opaque(ColorTable::getColor(unsigned(view->getMinMaxColourIndex())));
    colour.rms = LineSink::opaque(ColorTable::getColor(unsigned(view->getRmsColourIndex())));
    colour.minMaxHighlighted = LineSink::opaque(ColorTable::getColor(ColorTable::WaveViewMinMax));
    colour.rmsHighlighted = LineSink::opaque(ColorTable::getColor(ColorTable::WaveViewRMS));
    colour.slider = LineSink::opaque(ColorTable::getColor(ColorTable::TimeRangeSlider));
    colour.cursor = LineSink::opaque(ColorTable::getColor(ColorTable::PlaybackPositionLine));
    colour.samples = ColorTable::getColor(ColorTable::OszillogramLine);
    colour.samplesWidth = std::max(1.0f, ColorTable::getLineWidth(ColorTable::OszillogramLine));
    colour.mouse = LineSink::opaque(ColorTable::getColor(ColorTable::TimeCursorLine));
}

void WaveViewGLPainter::resize(int width, int height)
{
    // A pixel is 2 / size in clip units, since clip space runs from -1 to 1: at 800 pixels xPixel
    // is 0.0025. A zero size keeps the former value instead of dividing by zero.
    if (width > 0)
        xPixel = 2.0f / float(width);
    if (height > 0)
        yPixel = 2.0f / float(height);
    lines.setViewportSize(width, height);
    dbLines.setViewportSize(width, height);
    polyline.setViewportSize(width, height, 1.0);
}

void WaveViewGLPainter::layoutBatch(int columns)
{
    std::vector<LineSink::Vertex>& vertices = lines.vertices();
    // Sized on every call, even when the indices stay. With 800 columns and the slider that is 4 +
    // 6400 + 24 + 6 = 6434 vertices.
    vertices.resize(std::size_t(4 + 8 * columns + 4 * overlaySlots + (drawsRangeSlider ? 6 : 0)));
    // The indices depend on nothing but the column count and the presence of the slider, so an
    // unchanged pair skips the rebuild and the upload. invalidateBatch sets the count to -1, which
    // no real count equals.
    if (columns == batchColumns && drawsRangeSlider == batchSlider)
        return;
    batchColumns = columns;
    batchSlider = drawsRangeSlider;
    std::vector<GLBatchBuffers::Index>& indices = lines.mutableIndices();
    indices.clear();
    appendPattern(indices, 0, quadIndices, 6);
    const std::vector<GLBatchBuffers::Index> c = columnPattern(columns);
    // Shifted by 4 because the band's quad holds the first four vertices.
    for (GLBatchBuffers::Index i : c)
        indices.push_back(i + 4);
    const auto overlayBase = GLBatchBuffers::Index(4 + 8 * columns);
    for (int k = 0; k < overlaySlots; ++k)
        appendPattern(indices, overlayBase + GLBatchBuffers::Index(4 * k), quadIndices, 6);
    if (drawsRangeSlider)
        appendPattern(indices, overlayBase + 4 * overlaySlots, sliderIndices, 10);
    lines.uploadIndices();
}

// Depends on mode and linearScale, so prepare has to set both before the band is written or
// compared.
void WaveViewGLPainter::writeBand(LineSink::Vertex* out) const
{
    int start = view->getSelectionStartPixel();
    int end = view->getSelectionEndPixel();
    // Without a selection the quad is still written, with no width, because the batch reserves its
    // four vertices in every layout.
    if (start >= end)
        end = start;
    const float left = float(start) * xPixel - 1.0f;
    const float right = float(end) * xPixel - 1.0f;
    // Beyond the clip range whatever the linear scale makes of it.
    const float reach = mode == LinearColumns ? 2.0f / std::max(linearScale, 1e-6f) + 1.0f : 2.0f;
    writeQuad(out, left, reach, right, -reach, colour.band);
}

int WaveViewGLPainter::writeOverlays()
{
    // Uses batchColumns as left by layoutBatch; called before it, the quads would land among the
    // columns or past the end.
    LineSink::Vertex* overlay = lines.vertices().data() + 4 + 8 * batchColumns;
    int k = 0;
    // One pixel wide, and from 2 to -2 so that clipping cuts it to the full height of the view.
    const auto vertical = [&](int x, int c) {
        const float left = float(x) * xPixel - 1.0f;
        writeQuad(overlay + 4 * k++, left, 2.0f, left + xPixel, -2.0f, c);
    };
    if (view->getHoverColumn() >= 0)
        vertical(view->getHoverColumn(), colour.mouse);
    if (view->getHoverRow() >= 0)
    {
        // Rows count from the top while clip y grows upwards: at 200 pixels yPixel is 0.01, and
        // row 50 covers 0.5 down to 0.49.
        const float top = 1.0f - float(view->getHoverRow()) * yPixel;
        writeQuad(overlay + 4 * k++, -2.0f, top, 2.0f, top - yPixel, colour.mouse);
    }
    if (view->acceptsTimeInput() && view->getSelectionStartPixel() < view->getSelectionEndPixel())
    {
        vertical(view->getSelectionStartPixel(), colour.edges);
        vertical(view->getSelectionEndPixel(), colour.edges);
    }
    // Written last, so the cursor lies over the mouse lines and selection edges where they meet.
    // Slots not reached may hold old vertices; the returned count keeps them from being drawn.
    if (view->getCursorPixel() >= 0)
        vertical(view->getCursorPixel(), colour.cursor);
    return k;
}

void WaveViewGLPainter::writeSlider()
{
    // These six vertices exist only if layoutBatch ran with drawsRangeSlider set, so callers test
    // that flag first. With no highlight (-1) they are still written, but the callers then leave
    // them undrawn.
    LineSink::Vertex* v = lines.vertices().data() + 4 + 8 * batchColumns + 4 * overlaySlots;
    const float a = float(view->highlightStart()) * xPixel - 1.0f;
    const float b = float(view->highlightEnd()) * xPixel - 1.0f;
    const int c = colour.slider;
    v[0] = LineSink::makeVertex(a, 0.9f, c);
    v[1] = LineSink::makeVertex(b, 0.9f, c);
    v[2] = LineSink::makeVertex(b, -0.9f, c);
    v[3] = LineSink::makeVertex(a, -0.9f, c);
    v[4] = LineSink::makeVertex(a, 0.0f, c);
    v[5] = LineSink::makeVertex(b, 0.0f, c);
}

// Writes raw amplitudes, not heights: the matrix or the dB sink applies the scale later. The
// vector must already hold first + 8 * columnCount vertices.
void WaveViewGLPainter::writeColumns(std::vector<LineSink::Vertex>& out, int first, bool dbLayout)
{
    const WaveViewModelOutput& model = *view->getColumns();
    const int margin = view->getLeftMargin();
    const bool symmetric = view->isSymmetric();
    const int hs = view->highlightStart();
    const int he = view->highlightEnd();
    for (int i = 0; i < columnCount; ++i)
    {
        const ColumnPeak& peak = model.peakAt(i);
        const float M = peak.max, m = peak.min, r = peak.rms;
        float top, inner, innerLow, bottom;
        if (symmetric)
        {
            // The column is stretched to the zero line even when its samples all lie on one side.
            // Maximum 0.5, minimum -0.2 and RMS 0.2 give 0.5, 0.15, -0.15 and -0.2 from top to
            // bottom.
            top = std::max(M, 0.0f);
            bottom = std::min(m, 0.0f);
            // With all samples above or all below zero the RMS band shrinks to the zero line; a
            // mirrored band would stick out on the side that has no samples.
            inner = (M < 0.0f || m > 0.0f) ? 0.0f : 0.75f * r;
            innerLow = -inner;
        }
        else
        {
            top = std::max(std::fabs(M), std::fabs(m));
            inner = 0.75f * r;
            if (dbLayout)
            {
                // The dB sink mirrors negative values below the zero line:
                // the lower half goes onto the baseline, so that the column
                // runs from the bottom edge up to its level.
                innerLow = 0.0f;
                bottom = 0.0f;
            }
            else
            {
                // The lower half is mirrored here too, but the matrix in drawColumns puts zero on
                // the bottom edge, so this half falls outside the view.
                innerLow = -inner;
                bottom = -top;
            }
        }
        const int pixel = margin + i;
        // The highlight is half open: 100 to 200 lights pixels 100 to 199. An override of 0 or 1
        // ignores it, which lets one set of columns be drawn wholly plain or wholly lit.
        const bool lit = litOverride >= 0 ? litOverride == 1 : hs >= 0 && pixel >= hs && pixel < he;
        const int outer = lit ? colour.minMaxHighlighted : colour.minMax;
        const int middle = lit ? colour.rmsHighlighted : colour.rms;
        const float x0 = float(pixel) * xPixel - 1.0f;
        const float x1 = x0 + xPixel;
        LineSink::Vertex* v = out.data() + first + 8 * i;
        v[0] = LineSink::makeVertex(x0, top, outer);
        v[1] = LineSink::makeVertex(x1, top, outer);
        v[2] = LineSink::makeVertex(x0, inner, middle);
        v[3] = LineSink::makeVertex(x1, inner, middle);
        v[4] = LineSink::makeVertex(x0, innerLow, middle);
        v[5] = LineSink::makeVertex(x1, innerLow, middle);
        v[6] = LineSink::makeVertex(x0, bottom, outer);
        v[7] = LineSink::makeVertex(x1, bottom, outer);
    }
}

void WaveViewGLPainter::prepare()
{
    // GL objects and colours are made here on the first frame, before preparePicture can draw into
    // a layer.
    if (!glReady)
    {
        lines.initializeGL();
        dbLines.initializeGL();
        polyline.begin(false);
        polyline.end();
        updateColors();
        glReady = true;
    }
    linearScale = view->getLinearScale();
    const WaveViewModelOutput& model = *view->getColumns();
    const int visible = model.getLastPixel() - model.getFirstPixel();
    // The smallest of the peaks at hand, the room right of the margin and the pixels the model
    // covers, so the loop in writeColumns never asks for a peak beyond the list. The outer max
    // turns a negative room into no columns.
    columnCount = std::max(0, std::min({int(model.getPeaks().size()), view->getPixelWidth() - view->getLeftMargin(),
                                        visible}));
    overlayCount = 0;
    polylinePoints = 0;
    if (!model.isPeakMode())
    {
        mode = Samples;
        fromPicture = false;
    }
    else
    {
        // Set before preparePicture, because writeBand reads mode while the key is being made.
        mode = view->usesDB() ? DbColumns : LinearColumns;
        fromPicture = preparePicture(mode == DbColumns);
    }
    prepared = true;
}

void WaveViewGLPainter::draw()
{
    if (!prepared)
        prepare();
    // One prepare serves one draw; the next draw prepares again unless the host has done so by
    // then.
    prepared = false;
    if (mode == Samples)
        drawSamples();
    else if (fromPicture)
        drawFromPicture();
    else
        drawColumns(mode == DbColumns);
    if (drawsRangeSlider)
        view->paintWithDeviceContext(0, view->getPixelWidth());
}

void WaveViewGLPainter::drawOverlaysAndSlider(bool withSlider)
{
    // Counted in indices, not vertices: with 800 columns the overlays start at 6 + 14400 = 14406.
    // The identity matrix is needed because overlays are already in clip coordinates and must not
    // follow the amplitude scale.
    const int overlayFirst = 6 + 18 * batchColumns;
    lines.setTransform(QMatrix4x4());
    lines.drawRange(overlayFirst, 6 * overlayCount);
    if (withSlider)
        lines.drawRange(overlayFirst + 6 * overlaySlots, 10, true);
}

void WaveViewGLPainter::drawColumns(bool dbLayout, bool withOverlays)
{
    // In the dB layouts the columns travel in their own sink, so the line batch is laid out
    // without them and overlay offsets start right after the band.
    const int inBatch = dbLayout ? 0 : columnCount;
    const bool slider = withOverlays && drawsRangeSlider && view->highlightStart() >= 0;
    lines.begin(false);
    layoutBatch(inBatch);
    writeBand(lines.vertices().data());
    if (!dbLayout)
        writeColumns(lines.vertices(), 4, false);
    overlayCount = withOverlays ? writeOverlays() : 0;
    if (drawsRangeSlider && withOverlays)
        writeSlider();
    lines.uploadVertices();
    if (!dbLayout)
    {
        QMatrix4x4 transform;
        if (!view->isSymmetric())
        {
            // Puts zero on the bottom edge and full scale at the top: with a linear scale of 1, 0
            // becomes -1, 0.5 becomes 0 and 1 becomes 1.
            transform.translate(0.0f, -1.0f, 0.0f);
            transform.scale(1.0f, 2.0f * linearScale, 1.0f);
        }
        else
            transform.scale(1.0f, linearScale, 1.0f);
        lines.setTransform(transform);
        // Band and columns go out in one call, the band first so that the columns cover it. Both
        // pass through the matrix, which is why writeBand allows for the scale.
        lines.drawRange(0, 6 + 18 * columnCount);
        drawOverlaysAndSlider(slider);
        lines.end();
        return;
    }
    // Three passes keep the order of layers: band, then columns from the dB sink, then overlays.
    // The last pass reuses the vertices uploaded above.
    lines.setTransform(QMatrix4x4());
    lines.drawRange(0, 6);
    lines.end();

    dbLines.begin(false);
    std::vector<LineSink::Vertex>& vertices = dbLines.vertices();
    vertices.resize(std::size_t(8 * columnCount));
    writeColumns(vertices, 0, true);
    // dbColumns remembers the count whose indices the dB sink holds, apart from batchColumns,
    // since the two batches change at different times.
    if (columnCount != dbColumns)
    {
        dbColumns = columnCount;
        dbLines.mutableIndices() = columnPattern(columnCount);
        dbLines.uploadIndices();
    }
    const DbAmplitudeMapping::ShaderParameters p =
        DbAmplitudeMapping::shaderParameters(view->isSymmetric(), view->getDbFloor(), view->getDbRange());
    dbLines.setParameters(p.centre, p.halfHeight, p.dbRange, p.gain);
    if (columnCount > 0)
    {
        dbLines.uploadVertices();
        dbLines.drawRange(0, 18 * columnCount);
    }
    dbLines.end();

    lines.begin(false);
    drawOverlaysAndSlider(slider);
    lines.end();
}

// Lays the batch out for zero columns, so a following direct linear frame builds its index pattern
// anew.
void WaveViewGLPainter::uploadOverlayBatch()
{
    layoutBatch(0);
    writeBand(lines.vertices().data());
    overlayCount = writeOverlays();
    if (drawsRangeSlider)
        writeSlider();
    lines.uploadVertices();
}

void WaveViewGLPainter::drawSamples()
{
    lines.begin(false);
    uploadOverlayBatch();
    lines.setTransform(QMatrix4x4());
    lines.drawRange(0, 6);
    lines.end();

    const WaveViewModelOutput& model = *view->getColumns();
    const std::vector<float>& samples = model.getSamples();
    if (samples.size() >= 2)
    {
        const FrameRange shown = model.shownFrames();
        const int frames = shown.end - shown.start;
        const int n = model.getPixelCount();
        if (frames > 0 && n > 0)
        {
            const bool symmetric = view->isSymmetric();
            const bool db = view->usesDB();
            QMatrix4x4 transform;
            // The linear scale is already in each point, so the matrix only moves zero to the
            // bottom edge. For dB the mapping has been given the layout and the identity stays.
            if (!db && !symmetric)
            {
                transform.translate(0.0f, -1.0f, 0.0f);
                transform.scale(1.0f, 2.0f, 1.0f);
            }
            polyline.setTransform(transform);
            polyline.begin(true);
            polyline.setColor(colour.samples);
            polyline.setLineWidth(colour.samplesWidth);
            const float x0 = float(view->getLeftMargin()) * xPixel - 1.0f;
            // Clip distance between samples: 800 pixels over 200 frames at xPixel 0.0025 give
            // 0.01, which is four pixels.
            const float step = xPixel * float(n) / float(frames);
            const DbAmplitudeMapping& mapping = view->getDbMapping();
            for (std::size_t i = 0; i < samples.size(); ++i)
            {
                const float v = samples[i];
                const float y = db ? mapping.height(v, symmetric) : v * linearScale;
                polyline.addPoint(x0 + float(i) * step, y);
            }
            polyline.uploadVertices();
            polyline.uploadIndices();
            polyline.draw();
            polyline.end();
            polylinePoints = int(samples.size());
        }
    }

    lines.begin(false);
    // The slider's lines are left out in sample mode, whatever the highlight.
    drawOverlaysAndSlider(false);
    lines.end();
}

bool WaveViewGLPainter::PictureKey::operator==(const PictureKey& other) const
{
    // The cheap fields come first and the vertices last. A fresh key has no vertices while a
    // computed one has at least the band's four, so the first peak frame never matches.
    return width == other.width && height == other.height && dbLayout == other.dbLayout
           && symmetric == other.symmetric && linearScale == other.linearScale
           && std::equal(db, db + 4, other.db) && std::equal(litColours, litColours + 2, other.litColours)
           && vertices.size() == other.vertices.size()
           && sameVertices(vertices.data(), other.vertices.data(), vertices.size());
}

bool WaveViewGLPainter::buildPicture(PictureLayer& layer, bool dbLayout, int lit, int left, int right)
{
    GLint viewport[4] = {0, 0, 0, 0};
    if (QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions())
        gl->glGetIntegerv(GL_VIEWPORT, viewport);
    // The layer takes the viewport's size in device pixels, which can differ from the view's own
    // pixels. On failure nothing is drawn and the caller falls back to direct columns.
    if (!layer.ensure(viewport[2], viewport[3]))
        return false;
    if (left < 0)
        layer.beginDrawing();
    else
        layer.beginDrawing(left, right);
    litOverride = lit;
    // Without overlays, so that mouse lines and cursor can move without making the layer stale.
    // The band is part of the picture.
    drawColumns(dbLayout, false);
    litOverride = -1;
    layer.endDrawing();
    ++pictureBuilds;
    return true;
}

bool WaveViewGLPainter::changedColumns(const PictureKey& now, int& first, int& last) const
{
    // Everything but the columns' own vertices the same, the band included.
    if (!picturesValid || now.width != lastKey.width || now.height != lastKey.height
        || now.dbLayout != lastKey.dbLayout || now.symmetric != lastKey.symmetric
        || now.linearScale != lastKey.linearScale || !std::equal(now.db, now.db + 4, lastKey.db)
        || !std::equal(now.litColours, now.litColours + 2, lastKey.litColours)
        || now.vertices.size() != lastKey.vertices.size() || now.vertices.size() < 4)
        return false;
    const auto same = [&](std::size_t from, std::size_t to) {
        return sameVertices(now.vertices.data() + from, lastKey.vertices.data() + from, to - from);
    };
    // A changed band can touch any part of the picture, so it rules out a partial redraw.
    if (!same(0, 4))
        return false;
    first = -1;
    last = -1;
    const int columns = int((now.vertices.size() - 4) / 8);
    // Column i owns vertices 4 + 8i to 11 + 8i. first and last enclose the changes, so unchanged
    // columns between them are redrawn as well.
    for (int i = 0; i < columns; ++i)
        if (!same(std::size_t(4 + 8 * i), std::size_t(12 + 8 * i)))
        {
            if (first < 0)
                first = i;
            last = i;
        }
    return true;
}

bool WaveViewGLPainter::preparePicture(bool dbLayout)
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl)
        return false;
    GLint viewport[4] = {0, 0, 0, 0};
    gl->glGetIntegerv(GL_VIEWPORT, viewport);
    // What the columns would look like now, in the ruler's own colours.
    PictureKey& now = scratchKey;
    now.width = viewport[2];
    now.height = viewport[3];
    now.dbLayout = dbLayout;
    now.symmetric = view->isSymmetric();
    now.linearScale = linearScale;
    if (dbLayout)
    {
        const DbAmplitudeMapping::ShaderParameters p =
            DbAmplitudeMapping::shaderParameters(view->isSymmetric(), view->getDbFloor(), view->getDbRange());
        now.db[0] = float(p.centre);
        now.db[1] = float(p.halfHeight);
        now.db[2] = float(p.dbRange);
        now.db[3] = float(p.gain);
    }
    else
        std::fill(now.db, now.db + 4, 0.0f);
    now.litColours[0] = colour.minMaxHighlighted;
    now.litColours[1] = colour.rmsHighlighted;
    now.vertices.resize(std::size_t(4 + 8 * columnCount));
    writeBand(now.vertices.data());
    // Compared in plain colours whatever the highlight: dragging the range slider then leaves the
    // key equal and just moves the seams between the two layers.
    litOverride = 0;
    writeColumns(now.vertices, 4, dbLayout);
    litOverride = -1;
    if (!(now == lastKey))
    {
        int first = -1;
        int last = -1;
        // The limit applies to the span, not the number of changes: columns 0 and 100 alone are
        // already too far apart.
        if (changedColumns(now, first, last) && first >= 0 && last - first < maxRedrawnColumns)
        {
            // A few columns changed (a take growing at the right end): only
            // their pixels are drawn into the layers again.
            const float unit = float(viewport[2]) * xPixel * 0.5f;
            const int margin = view->getLeftMargin();
            const int left = int(std::floor(float(margin + first) * unit)) - 1;
            const int right = int(std::ceil(float(margin + last + 1) * unit)) + 1;
            // Swapping keeps both vertex buffers for reuse. From here on "now" names the old key,
            // so it must not be read again.
            std::swap(lastKey, scratchKey);
            if (!buildPicture(plainPicture, dbLayout, 0, left, right)
                || (litValid && !buildPicture(litPicture, dbLayout, 1, left, right)))
            {
                picturesValid = false;
                litValid = false;
                return false;
            }
            ++pictureUpdates;
        }
        else
        {
            // Changed since the last frame: drawn directly; should it stay
            // so for the next frame, the layers take it then.
            std::swap(lastKey, scratchKey);
            picturesValid = false;
            litValid = false;
            return false;
        }
    }
    const int hs = view->highlightStart();
    const int he = view->highlightEnd();
    const bool highlighted = hs >= 0 && he > hs;
    if (!picturesValid)
    {
        if (!buildPicture(plainPicture, dbLayout, 0))
            return false;
        picturesValid = true;
        litValid = false;
    }
    // The highlighted layer is made when a highlight first needs it, and again after the plain one
    // has been rebuilt.
    if (highlighted && !litValid)
    {
        if (!buildPicture(litPicture, dbLayout, 1))
            return false;
        litValid = true;
    }
    return true;
}

void WaveViewGLPainter::drawFromPicture()
{
    const int hs = view->highlightStart();
    const int he = view->highlightEnd();
    const bool highlighted = hs >= 0 && he > hs;
    // The overlay lines and the slider come from the line batch without
    // columns.
    const bool slider = drawsRangeSlider && hs >= 0;
    // Uploaded before the copy and drawn after it. The band in this batch is not drawn, since the
    // layers already contain it.
    lines.begin(false);
    uploadOverlayBatch();
    lines.end();

    if (highlighted)
    {
        // At a width of 800 a highlight from 200 to 400 gives -0.5 and 0: plain up to -0.5, lit to
        // 0, plain to the right edge. The clamp keeps a range that reaches past the view within
        // the layer.
        const float a = std::clamp(float(hs) * xPixel - 1.0f, -1.0f, 1.0f);
        const float b = std::clamp(float(he) * xPixel - 1.0f, -1.0f, 1.0f);
        plainPicture.drawSpan(-1.0f, a);
        litPicture.drawSpan(a, b);
        plainPicture.drawSpan(b, 1.0f);
    }
    else
        plainPicture.drawSpan(-1.0f, 1.0f);

    lines.begin(false);
    drawOverlaysAndSlider(slider);
    lines.end();
    ++pictureFrames;
}
