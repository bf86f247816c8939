/*
 * Turns note frequencies, time marks and decibel steps into thin quads in clip space and keeps
 * them between frames. draw compares its inputs with the cached copies, and only on a difference
 * clears the sink, refills it through addLine and uploads it. setViewportSize and updateColor
 * clear cacheValid, because size and colour are baked into the stored vertices. The drawing itself
 * goes back to the owner through the DrawingContext callback, between begin and end of the line
 * sink.
 */
#include "frequency/SpectrumBackground.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "display/RangeMapping.h"
#include "engine/AppEngine.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"

#include <algorithm>
#include <cmath>

namespace
{
// Answers null until the engine exists and has its implementation; draw then falls back to
// tempered lines and a 10 dB step.
const Options::VarnikGraphOptions* options()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? &engine->getOptions() : nullptr;
}
} // namespace

// A clip scale is the size of one device pixel in clip units: width 800 at ratio 2 gives 2 / 1600
// = 0.00125. A ratio that is not positive counts as 1.
void SpectrumBackground::setViewportSize(int width, int height, double ratio)
{
    pixelRatio = ratio > 0.0 ? ratio : 1.0;
    clipScaleX = 2.0 / std::max(1.0, width * pixelRatio);
    clipScaleY = 2.0 / std::max(1.0, height * pixelRatio);
    lines.setViewportSize(width, height);
    cacheValid = false;
}

// An equal colour keeps the cached geometry; the comparison has to come before lineColor is
// overwritten.
void SpectrumBackground::updateColor()
{
    // Opaque: the spectrogram blends the grid under its transparent parts.
    const int colour = LineSink::opaque(ColorTable::getColor(ColorTable::TemperedLine));
    if (colour != lineColor)
        cacheValid = false;
    lineColor = colour;
}

std::vector<double> SpectrumBackground::noteLineFrequencies(double low, double high, bool logarithmic)
{
    std::vector<double> out;
    // The negated comparisons let NaN land here too. A linear axis starting at 0 Hz also comes
    // this way and still gets its 1000 Hz lines, while a logarithmic one gets none.
    if (!(low > 0.0) || !(high > low) || !std::isfinite(high))
    {
        if (!logarithmic && high >= 1000.0 && std::isfinite(high))
            for (double f = 1000.0; f <= high; f += 1000.0)
                out.push_back(f);
        return out;
    }
    if (!logarithmic)
    {
        for (double f = 1000.0; f <= high && out.size() < 100000; f += 1000.0)
            out.push_back(f);
        return out;
    }
    const FrequencyConverter& converter = frequencyConverter();
    const double a1 = converter.getA1Freq();
    const int first = converter.noteIndex(low, false);
    const int last = converter.noteIndex(high, false);
    // Index concertASemitone gives a1 itself and 12 more gives twice a1. The loop stops after 2000
    // lines however wide the range is.
    for (int i = first; i <= last && i - first < 2000; ++i)
        out.push_back(a1 * std::pow(2.0, (i - FrequencyConverter::concertASemitone) / 12.0));
    return out;
}

std::vector<double> SpectrumBackground::decibelLineValues(double minimum, double maximum, double step,
                                                         double pixelsPerDb)
{
    std::vector<double> out;
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(minimum) || !std::isfinite(maximum)
        || maximum < minimum)
        return out;
    // Lines closer than a device pixel would merge: widen the step to whole
    // multiples until they are a pixel apart at least.
    const double spacing = std::fabs(pixelsPerDb) * step;
    // A step of 10 dB at 0.04 pixels per dB is 0.4 pixels wide; ceil(2.5) = 3 makes it 30 dB, or
    // 1.2 pixels.
    if (std::isfinite(spacing) && spacing > 0.0 && spacing < 1.0)
        step *= std::ceil(1.0 / spacing);
    // Lines fall on multiples of the step, not on the minimum: -95 to 0 by 10 gives -90 up to 0.
    // Multiplying k by the step keeps rounding errors from adding up.
    const double first = std::ceil(minimum / step);
    const double last = std::floor(maximum / step);
    if (!(last - first < 100000.0))
        return out;
    for (double k = first; k <= last; k += 1.0)
        out.push_back(k * step);
    return out;
}

// Flooring to a whole device pixel makes the quad cover one pixel row or column instead of
// straddling two. At ratio 2 and width 800, logical 100.3 becomes device pixel 200 and x0 = -0.75.
void SpectrumBackground::addLine(double logicalPixel, bool row)
{
    const double p = std::floor(pixelRatio * logicalPixel);
    if (row)
    {
        // Rows count from the bottom in clip space (the axis grows upward).
        const float y0 = static_cast<float>(p * clipScaleY - 1.0);
        const float y1 = static_cast<float>(y0 + clipScaleY);
        lines.appendQuad(LineSink::makeVertex(-1.0f, y0, lineColor), LineSink::makeVertex(1.0f, y0, lineColor),
                         LineSink::makeVertex(-1.0f, y1, lineColor), LineSink::makeVertex(1.0f, y1, lineColor),
                         {0, 1, 2, 1, 3, 2});
    }
    else
    {
        const float x0 = static_cast<float>(p * clipScaleX - 1.0);
        const float x1 = static_cast<float>(x0 + clipScaleX);
        lines.appendQuad(LineSink::makeVertex(x0, -1.0f, lineColor), LineSink::makeVertex(x1, -1.0f, lineColor),
                         LineSink::makeVertex(x0, 1.0f, lineColor), LineSink::makeVertex(x1, 1.0f, lineColor),
                         {0, 1, 2, 1, 3, 2});
    }
    ++quadCount;
}

int64_t SpectrumBackground::draw(const LinLogConverter& axis, bool frequencyVertical, DrawingContext& context,
                                 const RangeMapping* decibels)
{
    const Options::VarnikGraphOptions* o = options();
    const bool tempered = o ? o->drawTempered : true;
    if (!decibels && !tempered && !markPositions)
        return 0;
    int64_t uploaded = 0;
    lines.begin(false);
    const double low = axis.pixelToValue(axis.getPixelMin());
    const double high = axis.pixelToValue(axis.getPixelMax());
    const double decibelStep = o ? o->drawDecibelLines : 10.0;
    // Marks are compared by value, so a change inside the caller's vector is noticed even though
    // the pointer stays the same. That vector must stay alive while it is set here; a null pointer
    // counts as no marks.
    static const std::vector<double> noMarks;
    const std::vector<double>& marks = markPositions ? *markPositions : noMarks;
    // Without a mapping the cache matches only if it was built without one, and the decibel step
    // then plays no part.
    const bool sameDecibels = decibels ? cachedHasDecibels && decibels->sourceWidth == cachedDecibels.sourceWidth
                                             && decibels->sourceCentre == cachedDecibels.sourceCentre
                                             && decibels->scale == cachedDecibels.scale
                                             && decibels->targetCentre == cachedDecibels.targetCentre
                                             && decibelStep == cachedDecibelStep
                                       : !cachedHasDecibels;
    // Rebuilt (and sent to the GPU) only when something it shows changed:
    // while the marks or the level axis stand still, a frame sends nothing.
    const bool unchanged = cacheValid && low == cachedLow && high == cachedHigh
                           && axis.getScaleMode() == cachedScaleMode && frequencyVertical == cachedVertical
                           && tempered == cachedTempered && sameDecibels && marks == cachedMarks;
    if (!unchanged)
    {
        cachedLow = low;
        cachedHigh = high;
        cachedScaleMode = axis.getScaleMode();
        cachedVertical = frequencyVertical;
        cachedTempered = tempered;
        cachedMarks = marks;
        cachedHasDecibels = decibels != nullptr;
        if (decibels)
            cachedDecibels = *decibels;
        cachedDecibelStep = decibelStep;
        cacheValid = true;
        ++builds;
        lines.clear();
        quadCount = 0;
        // Note lines run across the frequency axis; marks and decibel lines run the other way,
        // hence the negated flag for those two.
        if (tempered)
            for (double f : noteLineFrequencies(low, high, axis.isLogarithmic()))
                addLine(axis.valueToPixelExact(f) - axis.getPixelMin(), frequencyVertical);
        if (markPositions)
            for (double position : *markPositions)
                addLine(position, !frequencyVertical);
        if (decibels)
        {
            double minimum = 0.0, maximum = 0.0;
            decibels->getSourceRange(minimum, maximum);
            // Multiplying by pixelRatio turns logical pixels per dB into the device pixels that
            // the widening rule works in.
            for (double value : decibelLineValues(minimum, maximum, o ? o->drawDecibelLines : 10.0,
                                                  decibels->scale * pixelRatio))
                addLine(decibels->toTarget(value), !frequencyVertical);
        }
        uploaded = static_cast<int64_t>(lines.uploadVertices()) * static_cast<int64_t>(sizeof(LineSink::Vertex))
                   + static_cast<int64_t>(lines.uploadIndices()) * static_cast<int64_t>(sizeof(GLBatchBuffers::Index));
    }
    // Kept geometry still has to be drawn in each frame; only the rebuild and upload are skipped.
    if (lines.indexCount() > 0)
        context.drawBackground(lines.indexCount());
    lines.end();
    return uploaded;
}
