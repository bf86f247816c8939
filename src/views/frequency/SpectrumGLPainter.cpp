/*
 * Paints one spectrum frame in layers: grid, fill, curve, curve before the filters, overlay lines,
 * sliders and filter shapes, each later layer over the earlier ones. Points are built with level
 * along x and frequency along y, and frameTransform swaps the two when frequency runs
 * horizontally. levelRange supplies the same top and range to grid, fill and curves, which keeps
 * them aligned. draw creates the GL objects on first use and applies pending settings before it
 * paints, so it needs a current GL context. Upload sizes in bytes go to countUpload along the way.
 */
#include "frequency/SpectrumGLPainter.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/SpectrumResult.h"
#include "display/RangeMapping.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/FileSession.h"
#include "frequency/GLPainterParent.h"
#include "gl/GLFunctions.h"
#include "gl/LineSinkPen.h"
#include "gl/MonochromePolygonSinkWithOrientation.h"
#include "gl/PolylineSink.h"
#include "gl/TexturedPolygonSink.h"
#include "settings/ColorGradientModel.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>
#include <cmath>

// The curve sinks wait for initializeGL and the fill for applySettings, both of which draw calls
// when needed.
SpectrumGLPainter::SpectrumGLPainter(GLPainterParent* parent, FileSession* session, bool frequencyVertical,
                                     FreqViewSpectrumData* spectrumData)
    : parent(parent), session(session), spectrumData(spectrumData), frequencyVertical(frequencyVertical),
      sliders(frequencyVertical ? 0 : 1, true)
{
    if (parent)
        parent->prepareSliderImages(true);
}

SpectrumGLPainter::~SpectrumGLPainter() = default;

// May run before initializeGL: sinks that do not exist yet are skipped, and they take the stored
// size when they are created. Sizes are held at 1 or more, and a ratio that is not positive
// becomes 1.
void SpectrumGLPainter::setViewportSize(int width, int height, double ratio)
{
    viewportWidth = std::max(1, width);
    viewportHeight = std::max(1, height);
    devicePixelRatio = ratio > 0.0 ? ratio : 1.0;
    overlayLines.setViewportSize(viewportWidth, viewportHeight);
    filterShapes.setViewportSize(viewportWidth, viewportHeight);
    if (curve)
        curve->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    if (secondCurve)
        secondCurve->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    if (fill)
        fill->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    background.setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    sliders.setViewportSize(viewportWidth, viewportHeight);
}

// The mask keeps the low 24 bits of a colour, and widths do not go below 0.5. Clearing
// settingsApplied makes the next draw run applySettings, which is how an existing fill gets its
// new colours.
void SpectrumGLPainter::updateColors()
{
    spectrumLineColor = ColorTable::getColor(ColorTable::SpectrumLine) & 0xFFFFFF;
    spectrumLineWidth = std::max(0.5f, ColorTable::getLineWidth(ColorTable::SpectrumLine));
    unfilteredLineColor = ColorTable::getColor(ColorTable::UnfilteredSpectrumLine) & 0xFFFFFF;
    unfilteredLineWidth = std::max(0.5f, ColorTable::getLineWidth(ColorTable::UnfilteredSpectrumLine));
    background.updateColor();
    settingsApplied = false;
}

// 0 means no fill, 1 the one-colour sink for types 1 and 2, and 2 the textured sink from type 3
// up.
int SpectrumGLPainter::fillKindFor(int type)
{
    if (type <= 0)
        return 0;
    return type <= 2 ? 1 : 2;
}

// Types 1 and 3 show their fill alone; 0, 2 and everything from 4 up get the curve line as well.
bool SpectrumGLPainter::drawsCurveFor(int type)
{
    return type == 0 || type % 2 == 0 || type >= 4;
}

// Brings the fill sink in line with the spectrum type, which is 4 when there are no options. It
// needs a current GL context, since a new sink is initialised on the spot. fillKind is set only
// once the sink exists, so the two always agree for drawFill. appliedType lets draw notice a later
// change of type.
void SpectrumGLPainter::applySettings()
{
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    const int type = options ? options->getAnalyzerDisplayType().getSpectrumType() : 4;
    const int wanted = fillKindFor(type);
    // A sink of the right kind stays (types 1 and 2 share the one-colour
    // sink, 3 and up the textured one).
    if (wanted != fillKind || (wanted != 0 && !fill))
    {
        fill.reset();
        fillKind = 0;
        if (wanted == 1)
            fill = std::make_unique<MonochromePolygonSinkWithOrientation>(ColorTable::SpectrumFill, frequencyVertical);
        else if (wanted == 2)
            fill = std::make_unique<TexturedPolygonSink>(frequencyVertical);
        if (fill)
        {
            fill->initializeGL();
            fillKind = wanted;
        }
    }
    if (fill)
    {
        fill->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
        ColorGradientModel* map = options ? &const_cast<Options::VarnikGraphOptions*>(options)->getSpectrogramColorMap()
                                          : nullptr;
        // Only the textured sink takes the colour map; the one-colour sink is given null.
        fill->updateColor(fillKind == 2 ? map : nullptr);
    }
    background.updateColor();
    appliedType = type;
    settingsApplied = true;
}

// Makes the curve sinks but no fill: updateColors clears settingsApplied, so the check that
// follows in draw runs applySettings and creates it. The stored viewport size is handed to the new
// sinks here because setViewportSize may have run before they existed.
void SpectrumGLPainter::initializeGL()
{
    updateColors();
    overlayLines.initializeGL();
    filterShapes.initializeGL();
    curve = std::make_unique<PolylineSink>(false);
    curve->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    secondCurve = std::make_unique<PolylineSink>(false);
    secondCurve->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    background.initializeGL();
    sliders.initializeGL();
    if (parent && parent->handleAtlas())
        sliders.setHandleAtlas(*parent->handleAtlas());
    glInitialised = true;
}

// A normalised spectrum has its top fixed at 0 and a range of its own. Otherwise both come from
// the view model input, or stay at 0 and 100 without one. A range there that is zero, negative or
// not finite becomes 100, as curvePoints divides by it.
void SpectrumGLPainter::levelRange(double& top, double& range) const
{
    top = 0.0;
    range = 100.0;
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    if (options && options->getAnalyzerDisplayType().getNormalizeSpectrum())
    {
        range = options->getAnalyzerData().normalizedSpectrumRange;
        return;
    }
    if (const FreqViewModelInput* input = session ? session->getFreqViewModelInput() : nullptr)
    {
        top = input->intensityTop;
        range = input->intensityRange;
    }
    if (!(range > 0.0) || !std::isfinite(range))
        range = 100.0;
}

// Gives (level, frequency) pairs in clip units, as many as the shorter of the two inputs allows.
// With top 0 and range 100, a level of -25 maps to (-25 + 50) * 2 / 100 = 0.5. Levels outside the
// range are clamped to the edge, and NaN or infinite ones drop to the floor at -1. No data or a
// range that is not positive gives no points.
std::vector<QPointF> SpectrumGLPainter::curvePoints(const std::vector<float>& levels,
                                                    const std::vector<float>& positions, double axisLength,
                                                    double top, double range, float startPosition)
{
    std::vector<QPointF> points;
    const double sf = 2.0 / std::max(1.0, axisLength);
    const std::size_t n = std::min(levels.size(), positions.size());
    if (n == 0 || !(range > 0.0))
        return points;
    const auto map = [&](double level) {
        const double v = (level - (top - range / 2.0)) * 2.0 / range;
        return std::clamp(std::isfinite(v) ? v : -1.0, -1.0, 1.0);
    };
    // The first point is pinned to the floor at the start position, so levels[0] is not used;
    // fillGeometry relies on this point lying on the base edge.
    points.emplace_back(-1.0, sf * startPosition - 1.0);
    for (std::size_t i = 1; i < n; ++i)
        points.emplace_back(map(levels[i]), sf * positions[i] - 1.0);
    return points;
}

namespace
{
// Qt multiplies each step on the right, so the rotation acts on a point first: (0.5, -1) turns
// into (1, 0.5), and the mirroring then makes it (-1, 0.5), the swapped pair.
QMatrix4x4 frameTransform(bool frequencyVertical)
{
    QMatrix4x4 transform;
    if (!frequencyVertical)
    {
        // A transposition of x and y.
        transform.scale(-1.0f, 1.0f, 1.0f);
        transform.rotate(90.0f, 0.0f, 0.0f, 1.0f);
    }
    return transform;
}
} // namespace

// Rebuilds and uploads the line on every call, unlike the cached background. A curve that yields
// no indices, such as one without points, is uploaded but not drawn. Both curves share this path
// and differ only in sink, levels and pen.
void SpectrumGLPainter::drawCurve(PolylineSink& sink, const std::vector<float>& levels, const DisplayBinMap& map,
                                  int colour, float lineWidth)
{
    double top = 0.0, range = 100.0;
    levelRange(top, range);
    const std::vector<float>& positions = map.getPositions();
    const double axisLength = std::max(1, map.getPixelCount());
    const auto points = curvePoints(levels, positions, axisLength, top, range,
                                    positions.empty() ? 0.0f : positions.front());
    sink.setOrientation(frequencyVertical ? 1 : 0);
    sink.begin(true);
    sink.setColor(colour);
    sink.setLineWidth(lineWidth);
    sink.setTransform(frameTransform(frequencyVertical));
    for (const QPointF& p : points)
        sink.addPoint(static_cast<float>(p.x()), static_cast<float>(p.y()));
    const int vertices = sink.uploadVertices();
    sink.uploadIndices();
    countUpload(static_cast<int64_t>(vertices) * static_cast<int64_t>(sizeof(PolylineSink::Vertex)));
    if (sink.indexCount() > 0)
        sink.draw();
    sink.end();
}

// Each curve point after the first adds a pair, the point at index c and its foot on the base edge
// at c + 1. Two triangles join it to the previous pair at c - 2 and c - 1. The first point is
// stored twice because it already lies on the base edge. Three points give 6 vertices and 12
// indices; a single point gives 2 vertices and no triangle.
void SpectrumGLPainter::fillGeometry(const std::vector<QPointF>& curve, std::vector<QPointF>& vertices,
                                     std::vector<unsigned>& indices)
{
    vertices.clear();
    indices.clear();
    if (curve.empty())
        return;
    vertices.push_back(curve.front());
    vertices.push_back(curve.front());
    for (std::size_t i = 1; i < curve.size(); ++i)
    {
        const unsigned c = static_cast<unsigned>(vertices.size());
        vertices.emplace_back(curve[i].x(), curve[i].y());
        vertices.emplace_back(-1.0, curve[i].y());
        for (unsigned index : {c, c - 1, c - 2, c, c + 1, c - 1})
            indices.push_back(index);
    }
}

void SpectrumGLPainter::drawFill(const SpectrumResult& result, const DisplayBinMap& map)
{
    if (!fill)
        return;
    double top = 0.0, range = 100.0;
    levelRange(top, range);
    const std::vector<float>& positions = map.getPositions();
    const double axisLength = std::max(1, map.getPixelCount());
    const auto points = curvePoints(result.displayValues, positions, axisLength, top, range,
                                    positions.empty() ? 0.0f : positions.front());
    std::vector<QPointF> vertices;
    std::vector<unsigned> indices;
    fillGeometry(points, vertices, indices);
    // The cast below holds because applySettings sets fillKind to 2 only together with a
    // TexturedPolygonSink.
    if (fillKind == 2 && parent)
    {
        // The colour follows the level: the viewport's own start along the
        // intensity axis in device pixels.
        auto* textured = static_cast<TexturedPolygonSink*>(fill.get());
        const QPoint origin = parent->viewportOrigin();
        const int start = frequencyVertical ? origin.x() : origin.y();
        textured->setTextureOffset(float(-start * textured->getTextureScale()));
    }
    fill->begin(true);
    for (const QPointF& v : vertices)
        fill->vertices().push_back({float(v.x()), float(v.y())});
    for (unsigned index : indices)
        fill->indices().push_back(static_cast<GLBatchBuffers::Index>(index));
    fill->setUniforms();
    if (!frequencyVertical)
        fill->setTransform(frameTransform(false));
    const int count = fill->uploadVertices();
    fill->uploadIndices();
    countUpload(static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(PolygonSink::Vertex))
                + static_cast<int64_t>(indices.size() * sizeof(GLBatchBuffers::Index)));
    // With blending off the fill replaces the grid lines beneath it instead of mixing with them.
    if (QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions())
        gl->glDisable(GL_BLEND);
    if (fill->indexCount() > 0)
        fill->draw();
    fill->end();
}

// Answers 0 while no fill exists, as with spectrum type 0.
int SpectrumGLPainter::getFillIndexCount() const
{
    return fill ? fill->indexCount() : 0;
}

int SpectrumGLPainter::getSecondCurveIndexCount() const
{
    return secondCurve ? secondCurve->indexCount() : 0;
}

// The parent adds its lines to the pen, given this result's pitch and peak amplitude; without a
// parent nothing is added. draw calls this even when the spectrum itself is hidden or empty.
void SpectrumGLPainter::drawOverlay(const SpectrumResult& result)
{
    overlayLines.begin(true);
    LineSinkPen pen(&overlayLines, 0);
    if (parent)
        parent->addOverlayLines(pen, true, static_cast<float>(result.pitch), static_cast<float>(result.peakAmplitude));
    const int count = pen.upload();
    countUpload(static_cast<int64_t>(overlayLines.vertices().size() * sizeof(LineSink::Vertex)));
    if (count > 0)
    {
        if (QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions())
            gl->glDisable(GL_BLEND);
        overlayLines.draw();
    }
    overlayLines.end();
}

// Both exits answer false. Of the analyzer options, only a changed spectrum type triggers
// applySettings by itself here; new colours arrive through updateColors. Without options the
// defaults are tempered lines on, spectrum shown and type 4.
bool SpectrumGLPainter::draw()
{
    if (!glInitialised)
        initializeGL();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    if (!settingsApplied || (options && options->getAnalyzerDisplayType().getSpectrumType() != appliedType))
        applySettings();
    const bool tempered = options ? options->drawTempered : true;
    // The whole grid, decibel lines included, depends on the tempered option and a session.
    if (tempered && session)
    {
        double top = 0.0, range = 100.0;
        levelRange(top, range);
        // Level runs across the frequency axis, so its length is the width when frequency is
        // vertical and the height otherwise.
        const int length = frequencyVertical ? viewportWidth : viewportHeight;
        RangeMapping decibels;
        decibels.setRanges(top - range, top, 0.0, length);
        countUpload(background.draw(session->getFrequencyScale(1), frequencyVertical, *this, &decibels));
    }
    // Without a data source the frame ends after the grid: no overlay, sliders or filter shapes.
    if (!spectrumData)
        return false;
    SpectrumResult& result = spectrumData->acquireLatest();
    // The sung note follows the spectrum's pitch: the keyboard and the staff
    // show it through the dispatcher's tracked-pitch group (the manager
    // releases the previous note and sounds the new one only on a change).
    if (options && options->getAnalyzerDisplayType().trackPitchNoteDispatch && session)
        if (TimeRulerEventManager* manager = session->getTimeRulerEventManager())
            manager->dispatchPitch(result.pitch);
    const bool shown = options ? options->getAnalyzerDisplayType().displaySpectrum : true;
    const int type = options ? options->getAnalyzerDisplayType().getSpectrumType() : 4;
    // The strict comparison also skips a result whose minimum and maximum are equal or NaN.
    if (shown && result.minimum < result.maximum)
    {
        const DisplayBinMap& map = spectrumData->getBinMap();
        // Has to come before the fill and the curve, which both read displayValues; the same map
        // then gives them their positions.
        result.mapForDisplay(map);
        if (fillKindFor(type) != 0)
            drawFill(result, map);
        if (drawsCurveFor(type))
            drawCurve(*curve, result.displayValues, map, spectrumLineColor, spectrumLineWidth);
        // The spectrum before the frequency filters, when the analysis
        // delivers one.
        if (result.mapSecondForDisplay(map))
            drawCurve(*secondCurve, result.secondDisplayValues, map, unfilteredLineColor, unfilteredLineWidth);
    }
    drawOverlay(result);
    // Temporal sliders belong to time; a spectrum shows none of them.
    const SliderData* data = session ? session->getSliderData() : nullptr;
    // Without slider data this layer is skipped as well.
    if (data && !data->temporal)
        countUpload(sliders.drawLayer(parent, session, *this, frequencyVertical));
    countUpload(filterShapes.draw(parent));
    return false;
}

// Answers 0 until initializeGL has made the curve sink.
int SpectrumGLPainter::getCurveIndexCount() const
{
    return curve ? curve->indexCount() : 0;
}

// Called back from SpectrumBackground::draw while its index buffer is bound, so the null pointer
// means offset 0 in that buffer. The grid colour is made opaque beforehand, so blending is not
// needed.
void SpectrumGLPainter::drawBackground(int count)
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl || count <= 0)
        return;
    gl->glDisable(GL_BLEND);
    gl->glDrawElements(GL_TRIANGLES, count, GLBatchBuffers::indexType, nullptr);
}

void SpectrumGLPainter::drawSliderImages(int count)
{
    // The slider image is transparent wherever no slider line or label was
    // painted: drawn without blending, those pixels would cover the
    // analysis under a slider's band with black. Opaque sliders are the
    // image at full opacity; the transparency option only lowers it.
    SlidersForeground::DrawingContext::setAlphaBlend(count != 0);
}

// Blending is switched on only when there are handles to draw.
void SpectrumGLPainter::drawSliderHandles(int count)
{
    SlidersForeground::DrawingContext::setAlphaBlend(count != 0);
}

// Turns blending off again so that it does not carry over into the layers drawn after the sliders,
// such as the filter shapes.
void SpectrumGLPainter::endSliderDraw()
{
    SlidersForeground::DrawingContext::setAlphaBlend(false);
}
