#pragma once
// What the analysis window asks of a frequency view (the spectrogram view or a
// spectrum view in cell 0, the secondary spectrum in cell 1): its kind, its
// place, and the notices the window passes on. The view is an
// OpenGLChildWindow of the pane (asChild); the window owns it. GUI thread only.
#include <QRect>

class DeviceContextQt;
class OpenGLChildWindow;

class FrequencyViewBase
{
public:
    virtual ~FrequencyViewBase() = default;

    virtual OpenGLChildWindow* asChild() = 0;
    virtual bool isSpectrogramView() const = 0;
    virtual bool isSpectrumView() const = 0;
    // Kept for whoever set it; the view itself makes no use of it.
    virtual void setLinkedObject(void* object) = 0;
    // Which of the session's two frequency axes (FileSession::getFrequencyScale)
    // the view maps frequencies through: 0 the spectrogram's, 1 the
    // spectrum's. Another index than the present one takes that axis and
    // refreshes the view; anything but 1 counts as 0.
    virtual void setFrequencyAxisIndex(int index) = 0;
    virtual int frequencyAxisIndex() const = 0;
    // The context the view draws its sliders and labels through.
    virtual DeviceContextQt& deviceContext() = 0;
    // The secondary spectrum shown beside this (primary) view, or null.
    virtual void setSecondarySpectrum(FrequencyViewBase* secondary) = 0;
    virtual void labelsInvalidated(bool relayout) = 0;
    // rect: inclusive corners, main-window coordinates.
    virtual void placeView(const QRect& rect) = 0;
    virtual void setDrawRulerLabels(bool draw) = 0;
    // Whether its drawing context runs the frequency axis vertically.
    virtual bool isFrequencyAxisVertical() const = 0;

    virtual void frequencyScaleChanged() {}
    virtual void slidersChanged(bool redraw) { (void)redraw; }
    virtual void reloadSettings() {}
    virtual void resetAxisCache() {}
    virtual void requestRepaint() {}
    virtual void refresh() {}
    virtual void setIntensityRange(double top, double range)
    {
        (void)top;
        (void)range;
    }
    virtual void repaint() {}
};
