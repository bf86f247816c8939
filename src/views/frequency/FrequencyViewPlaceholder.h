#pragma once
// The child that holds a frequency view's cell until the spectrogram and
// spectrum views exist: it fills its cell with "EmptyBackground" and answers
// the window's calls as a spectrogram or spectrum view of that cell would,
// without drawing data. GUI thread only.
#include "frequency/FrequencyViewBase.h"
#include "host/OpenGLChildWindow.h"

class FrequencyViewPlaceholder : public OpenGLChildWindow, public FrequencyViewBase
{
    Q_OBJECT

public:
    FrequencyViewPlaceholder(bool spectrum, bool secondary, MultiOpenGLWindow* parent, int id);

    OpenGLChildWindow* asChild() override { return this; }
    bool isSpectrogramView() const override { return !spectrum; }
    bool isSpectrumView() const override { return spectrum; }
    void setSecondarySpectrum(FrequencyViewBase* view) override { secondaryView = view; }
    void labelsInvalidated(bool) override { ++labelInvalidations; }
    void placeView(const QRect& rect) override;
    void setDrawRulerLabels(bool draw) override { drawRulerLabels = draw; }
    bool isFrequencyAxisVertical() const override { return vertical; }

    bool backgroundColor(int* colour) const override;
    void renderGL() override {}

    void setFrequencyAxisVertical(bool on) { vertical = on; }
    bool isSecondary() const { return secondary; }
    FrequencyViewBase* getSecondarySpectrum() const { return secondaryView; }
    bool drawsRulerLabels() const { return drawRulerLabels; }
    int getLabelInvalidations() const { return labelInvalidations; }

private:
    bool spectrum;
    bool secondary;
    bool vertical = true;
    bool drawRulerLabels = false;
    int labelInvalidations = 0;
    FrequencyViewBase* secondaryView = nullptr;
};
