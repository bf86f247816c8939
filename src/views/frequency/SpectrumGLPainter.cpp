#include "frequency/SpectrumGLPainter.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/SpectrumResult.h"
#include "display/RangeMapping.h"
#include "engine/FileSession.h"
#include "frequency/GLPainterParent.h"
#include "gl/GLFunctions.h"
#include "gl/LineSinkPen.h"
#include "gl/PolylineSink.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>
#include <cmath>

SpectrumGLPainter::SpectrumGLPainter(GLPainterParent* parent, FileSession* session, bool frequencyVertical,
                                     FreqViewSpectrumData* spectrumData)
    : parent(parent), session(session), spectrumData(spectrumData), frequencyVertical(frequencyVertical),
      sliders(frequencyVertical ? 0 : 1, true)
{
    if (parent)
        parent->prepareSliderImages(true);
}

SpectrumGLPainter::~SpectrumGLPainter() = default;

void SpectrumGLPainter::setViewportSize(int width, int height, double ratio)
{
    viewportWidth = std::max(1, width);
    viewportHeight = std::max(1, height);
    devicePixelRatio = ratio > 0.0 ? ratio : 1.0;
    overlayLines.setViewportSize(viewportWidth, viewportHeight);
    if (curve)
        curve->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    background.setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    sliders.setViewportSize(viewportWidth, viewportHeight);
}

void SpectrumGLPainter::updateColors()
{
    spectrumLineColor = ColorTable::getColor(ColorTable::SpectrumLine) & 0xFFFFFF;
    spectrumLineWidth = std::max(0.5f, ColorTable::getLineWidth(ColorTable::SpectrumLine));
    background.updateColor();
}

void SpectrumGLPainter::initializeGL()
{
    updateColors();
    overlayLines.initializeGL();
    curve = std::make_unique<PolylineSink>(false);
    curve->setViewportSize(viewportWidth, viewportHeight, devicePixelRatio);
    background.initializeGL();
    sliders.initializeGL();
    if (parent && parent->handleAtlas())
        sliders.setHandleAtlas(*parent->handleAtlas());
    glInitialised = true;
}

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
    points.emplace_back(-1.0, sf * startPosition - 1.0);
    for (std::size_t i = 1; i < n; ++i)
        points.emplace_back(map(levels[i]), sf * positions[i] - 1.0);
    return points;
}

void SpectrumGLPainter::drawCurve(const SpectrumResult& result, const DisplayBinMap& map)
{
    double top = 0.0, range = 100.0;
    levelRange(top, range);
    const std::vector<float>& positions = map.getPositions();
    const double axisLength = std::max(1, map.getPixelCount());
    const auto points = curvePoints(result.displayValues, positions, axisLength, top, range,
                                    positions.empty() ? 0.0f : positions.front());
    curve->setOrientation(frequencyVertical ? 1 : 0);
    curve->begin(true);
    curve->setColor(spectrumLineColor);
    curve->setLineWidth(spectrumLineWidth);
    QMatrix4x4 transform;
    if (!frequencyVertical)
    {
        // A transposition of x and y.
        transform.scale(-1.0f, 1.0f, 1.0f);
        transform.rotate(90.0f, 0.0f, 0.0f, 1.0f);
    }
    curve->setTransform(transform);
    for (const QPointF& p : points)
        curve->addPoint(static_cast<float>(p.x()), static_cast<float>(p.y()));
    const int vertices = curve->uploadVertices();
    curve->uploadIndices();
    countUpload(static_cast<int64_t>(vertices) * static_cast<int64_t>(sizeof(PolylineSink::Vertex)));
    if (curve->indexCount() > 0)
        curve->draw();
    curve->end();
}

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

bool SpectrumGLPainter::draw()
{
    if (!glInitialised)
        initializeGL();
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    const bool tempered = options ? options->drawTempered : true;
    if (tempered && session)
    {
        double top = 0.0, range = 100.0;
        levelRange(top, range);
        const int length = frequencyVertical ? viewportWidth : viewportHeight;
        RangeMapping decibels;
        decibels.setRanges(top - range, top, 0.0, length);
        background.draw(session->getFrequencyScale(1), frequencyVertical, *this, &decibels);
    }
    if (!spectrumData)
        return false;
    SpectrumResult& result = spectrumData->acquireLatest();
    const bool shown = options ? options->getAnalyzerDisplayType().displaySpectrum : true;
    const int type = options ? options->getAnalyzerDisplayType().getSpectrumType() : 4;
    const bool wantsCurve = type == 0 || type % 2 == 0 || type >= 4;
    if (shown && result.minimum < result.maximum && wantsCurve)
    {
        result.mapForDisplay(spectrumData->getBinMap());
        drawCurve(result, spectrumData->getBinMap());
    }
    drawOverlay(result);
    // Temporal sliders belong to time; a spectrum shows none of them.
    const SliderData* data = session ? session->getSliderData() : nullptr;
    if (data && !data->temporal)
        countUpload(sliders.drawLayer(parent, session, *this, frequencyVertical));
    return false;
}

int SpectrumGLPainter::getCurveIndexCount() const
{
    return curve ? curve->indexCount() : 0;
}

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
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    SlidersForeground::DrawingContext::setAlphaBlend(count != 0 && options && options->drawTransparentSliders);
}

void SpectrumGLPainter::drawSliderHandles(int count)
{
    SlidersForeground::DrawingContext::setAlphaBlend(count != 0);
}

void SpectrumGLPainter::endSliderDraw()
{
    SlidersForeground::DrawingContext::setAlphaBlend(false);
}
