/*
 * Registers the builders of two scales with the analysis window under the numbers 6 and 44; each
 * builder creates its scale on the session of the window that asks.
 */
#include "VuvidizeZidavEzez/AnalysisViewKinds.h"

#include "VuvidizeZidavEzez/VuvidizeZidavEzez.h"
#include "scales/AmplitudeScale.h"
#include "scales/FreqViewIntensityScale.h"

void registerAnalysisViewKinds()
{
    VuvidizeZidavEzez::registerChildFactory(6, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new FreqViewIntensityScale(window.getSession(), pane, cell);
    });
    VuvidizeZidavEzez::registerChildFactory(44, [](VuvidizeZidavEzez& window, MultiOpenGLWindow* pane, int cell) {
        return new AmplitudeScale(window.getSession(), pane, cell);
    });
}
