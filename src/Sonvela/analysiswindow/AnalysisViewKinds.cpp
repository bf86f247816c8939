#include "analysiswindow/AnalysisViewKinds.h"

#include "analysiswindow/VuvidizeZidavEzez.h"
#include "ambitus/AmbitusView.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "keyboard/Keyboard.h"
#include "keyboard/KeyboardView.h"
#include "scales/AmplitudeScale.h"
#include "scales/FreqViewFrequencyScale.h"
#include "scales/FreqViewIntensityScale.h"
#include "scales/TimeScales.h"
#include "wave/TimeRulerView.h"
#include "wave/WaveView.h"

namespace
{
RangedViewBase* rangedChild(VuvidizeZidavEzez& window, int cell)
{
    return dynamic_cast<RangedViewBase*>(window.childInCell(cell));
}

// The image keyboard needs equal octaves: a logarithmic engine axis.
bool engineAxisIsLogarithmic()
{
    return AppEngine::instance()->getFrequencyAxis().isLogarithmic();
}
} // namespace

void registerAnalysisViewKinds()
{
    // The time ruler (cell 4) and the waveform (45).
    VuvidizeZidavEzez::registerChildFactory(4, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new TimeRulerView(window.getSession(), pane, cell);
    });
    VuvidizeZidavEzez::registerChildFactory(45, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new WaveView(window.getSession(), pane, cell);
    });
    // Time scales: of the frequency views (cell 0), the time ruler (4) and
    // the waveform (45).
    VuvidizeZidavEzez::registerChildFactory(5, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new FreqViewTimeScale(window.getSession(), rangedChild(window, 0), pane, cell);
    });
    VuvidizeZidavEzez::registerChildFactory(30, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new TimeRulerTimeScale(window.getSession(), rangedChild(window, 4), pane, cell);
    });
    VuvidizeZidavEzez::registerChildFactory(46, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new WaveViewTimeScale(window.getSession(), rangedChild(window, 45), pane, cell);
    });
    // Frequency scales of the spectrogram's axis (0) and the spectrum's (1).
    for (int cell : {7, 8})
        VuvidizeZidavEzez::registerChildFactory(cell, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int id) {
            return new FreqViewFrequencyScale(window.getSession(), id == 7 ? 0 : 1, pane, id);
        });
    VuvidizeZidavEzez::registerChildFactory(6, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new FreqViewIntensityScale(window.getSession(), pane, cell);
    });
    VuvidizeZidavEzez::registerChildFactory(44, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new AmplitudeScale(window.getSession(), pane, cell);
    });
    // Keyboards of the spectrogram's axis (cell 2) and the spectrum's (37):
    // vector keys on a linear engine axis, key images on a logarithmic one;
    // a keyboard of the other kind is replaced when the axis switches.
    for (int cell : {2, 37})
        VuvidizeZidavEzez::registerChildFactory(
            cell,
            [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int id) -> OpenGLChildWindow* {
                const int axis = id == 2 ? 0 : 1;
                if (engineAxisIsLogarithmic())
                    return new KeyboardView(window.getSession(), axis, pane, id);
                return new Keyboard(window.getSession(), axis, pane, id);
            },
            [](OpenGLChildWindow* existing) {
                return engineAxisIsLogarithmic() ? dynamic_cast<KeyboardView*>(existing) != nullptr
                                                 : dynamic_cast<Keyboard*>(existing) != nullptr;
            });
    // Vocal-range views beside them (cells 3 and 38).
    for (int cell : {3, 38})
        VuvidizeZidavEzez::registerChildFactory(cell, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int id) {
            return new AmbitusView(window.getSession(), id == 3 ? 0 : 1, pane, id);
        });
}
