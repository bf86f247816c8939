/*
 * Shows and edits the decibel range of a spectrum axis through one of two strategy objects: one
 * moves the colour-map top and range, the other a span that ends at 0 dB. Mouse input arrives in
 * pixels, becomes decibels through the mapping that updateMapping refreshes, and goes to the
 * current strategy, which writes the analyzer data and calls editDone. That path leaves minValue
 * and maxValue alone; updateSpectrumType reads them back from the data, so it has to run after an
 * edit or a change of the option.
 */
#include "scales/FreqViewIntensityScale.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "input/GuiControllerQt.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"

#include <cmath>

class FreqViewIntensityScale::RegularSpectrumType : public FreqViewIntensityScale::SubType
{
public:
    using SubType::SubType;
    bool isCurrent() const override { return !scale->isNormalizedType(); }
    double getAnchorValue() const override
    {
        const Options::AnalyzerData* data = scale->analyzerData();
        return data ? data->colorMapTop : 0.0;
    }
    void dragTo(int offset, double anchorValue) override
    {
        // The offset counts from one fixed anchor, not from the last stored top, so rounding or
        // clamping on the way does not add up. At 0.3 dB per pixel and an anchor of -10, an offset
        // of 20 gives -4.
        setTop(anchorValue + offset * scale->getMapping().inverseScale);
    }
    void autoScroll(int step) override
    {
        if (const Options::AnalyzerData* data = scale->analyzerData())
            setTop(data->colorMapTop + step);
    }
    void wheelZoom(double top, double bottom) override
    {
        Options::AnalyzerData* data = scale->analyzerData();
        if (!data)
            return;
        data->setColorMapTop(top);
        // From the top as stored: where the setter stopped it, the bottom
        // still lands where the zoom put it.
        data->setColorMapRange(data->colorMapTop - bottom);
        // Sent even when both setters left their values as they were, unlike in setTop.
        scale->editDone(false);
    }
    void applyRange() override
    {
        if (const Options::AnalyzerData* data = scale->analyzerData())
        {
            scale->minValue = data->colorMapTop - data->colorMapRange;
            scale->maxValue = data->colorMapTop;
        }
    }

private:
    void setTop(double top)
    {
        Options::AnalyzerData* data = scale->analyzerData();
        if (!data)
            return;
        // The setter may stop the value at a limit, so the stored values are compared, not the
        // requested one; pushing on against the limit sends no notice.
        const double before = data->colorMapTop;
        data->setColorMapTop(top);
        if (data->colorMapTop != before)
            scale->editDone(false);
    }
};

class FreqViewIntensityScale::NormalizedSpectrumType : public FreqViewIntensityScale::SubType
{
public:
    using SubType::SubType;
    bool isCurrent() const override { return scale->isNormalizedType(); }
    double getAnchorValue() const override
    {
        const Options::AnalyzerData* data = scale->analyzerData();
        return data ? data->normalizedSpectrumRange : 0.0;
    }
    void dragTo(int offset, double anchorValue) override
    {
        // The top stays at 0 dB, so a drag moves just the bottom: an offset of 20 at 0.3 dB per
        // pixel takes a range of 90 to 84.
        setRange(anchorValue - offset * scale->getMapping().inverseScale);
    }
    void autoScroll(int step) override
    {
        if (const Options::AnalyzerData* data = scale->analyzerData())
            setRange(data->normalizedSpectrumRange - step);
    }
    // Only the span counts here: a zoom to -3 and -84 sets a range of 81, shown as -81 to 0, so
    // the level under the pointer may move.
    void wheelZoom(double top, double bottom) override { setRange(top - bottom); }
    void applyRange() override
    {
        if (const Options::AnalyzerData* data = scale->analyzerData())
        {
            scale->minValue = -data->normalizedSpectrumRange;
            scale->maxValue = 0.0;
        }
    }

private:
    void setRange(double range)
    {
        Options::AnalyzerData* data = scale->analyzerData();
        if (!data)
            return;
        const double before = data->normalizedSpectrumRange;
        data->setNormalizedSpectrumRange(range);
        if (data->normalizedSpectrumRange != before)
            scale->editDone(true);
    }
};

FreqViewIntensityScale::FreqViewIntensityScale(FileSession* session, MultiOpenGLWindow* parent, int id)
    : ScaleWindow(session, nullptr, nullptr, waitStateIndex, parent, id)
{
    minValue = 0.0;
    maxValue = -90.0;
    painter.timeLabels = false;
    painter.kind = AxisPainter::Intensity;
    topDown = false;
    // Creates the first sub-type; the input methods use subType without a null check and rely on
    // this call.
    updateSpectrumType();
}

FreqViewIntensityScale::~FreqViewIntensityScale() = default;

Options::AnalyzerData* FreqViewIntensityScale::analyzerData() const
{
    Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    return options ? &options->getAnalyzerData() : nullptr;
}

bool FreqViewIntensityScale::isNormalizedType() const
{
    const Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr;
    return options && options->getAnalyzerDisplayType().getNormalizeSpectrum();
}

void FreqViewIntensityScale::chooseSubType()
{
    if (subType && subType->isCurrent())
        return;
    if (isNormalizedType())
        subType = std::make_unique<NormalizedSpectrumType>(this);
    else
        subType = std::make_unique<RegularSpectrumType>(this);
}

void FreqViewIntensityScale::updateSpectrumType()
{
    chooseSubType();
    subType->applyRange();
    update();
}

void FreqViewIntensityScale::editDone(bool normalized)
{
    if (Options::VarnikGraphOptions* options = session ? session->getOptions() : nullptr)
    {
        if (normalized)
            options->notifyIntensityScaleChanged();
        else
            options->notifyOutputZoomChanged();
    }
    if (AppEngine* engine = AppEngine::instance())
        engine->requestUpdate(1);
}

void FreqViewIntensityScale::resized(int width, int height)
{
    ScaleWindow::resized(width, height);
    updateSpectrumType();
}

bool FreqViewIntensityScale::canDrag(Qt::KeyboardModifiers, const QPoint&)
{
    return true;
}

void FreqViewIntensityScale::fillStatusbarInfo(StatusbarInfo& info)
{
    info.setLevel(currentLevel);
}

void FreqViewIntensityScale::trackValueAt(const QPoint& point)
{
    updateMapping();
    currentLevel = pixelToValue(horizontal ? point.x() : point.y());
}

double FreqViewIntensityScale::getDragAnchorValue()
{
    return subType->getAnchorValue();
}

void FreqViewIntensityScale::dragTo(Qt::KeyboardModifiers, int position, double anchorValue)
{
    updateMapping();
    const QPoint press = controller->anchor();
    // The offset is positive for a move left or down, which raises the regular type's top, so the
    // values on the axis follow the pointer.
    subType->dragTo(horizontal ? press.x() - position : position - press.y(), anchorValue);
}

void FreqViewIntensityScale::autoScroll(int distance)
{
    updateMapping();
    // Rounded to whole decibels: at 0.3 dB per pixel a distance of 10 gives a step of 3, but a
    // distance of 1 gives 0. The negation for a vertical axis matches the sign used in dragTo.
    long step = std::lrint(distance * mapping.inverseScale + 1e-11);
    if (!horizontal)
        step = -step;
    subType->autoScroll(int(step));
}

void FreqViewIntensityScale::wheelZoom(Qt::KeyboardModifiers, int delta, int position)
{
    updateMapping();
    const int p = horizontal ? position : verticalAxisEnd() - position;
    const double v = (p - mapping.targetCentre) * mapping.inverseScale + mapping.sourceCentre;
    // A delta of 120 gives 0.9. With -90 to 0 shown and the pointer at -30, the new top is 30 *
    // 0.9 - 30 = -3 and the new bottom -30 - 60 * 0.9 = -84, which keeps -30 under the pointer.
    const double factor = 1.0 - delta * 0.1 / 120.0;
    subType->wheelZoom((maxValue - v) * factor + v, v - (v - minValue) * factor);
}

void FreqViewIntensityScale::notifyCursorLeft()
{
    if (session && session->getMainView())
        session->notifyUICursorListeners(this, 2, -1, 0.0, 0.0);
}

void FreqViewIntensityScale::notifyCursorMoved()
{
    // Sends bits 8 and 16; uiCursorMoved takes the level on bit 16. trackValueAt must have set
    // currentLevel for this position first.
    if (session && session->getMainView())
        session->notifyUICursorListeners(this, 24, horizontal ? cursorPixel - axisStart : cursorPixel, 0.0,
                                         currentLevel);
}

void FreqViewIntensityScale::uiCursorMoved(int flags, int, double, double level)
{
    if (flags & 2)
    {
        clearCursor();
        return;
    }
    if (!(flags & 16))
        return;
    updateMapping();
    currentLevel = level;
    const int p = int(std::lrint((level - mapping.sourceCentre) * mapping.scale + mapping.targetCentre + 1e-11));
    cursorPixel = horizontal ? axisStart + p : verticalAxisEnd() - p;
    update();
}
