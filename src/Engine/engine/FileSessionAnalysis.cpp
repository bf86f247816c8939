// The analysis, update manager and frequency axes of one view of a file
// (FileSession members). GUI thread.
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"

#include "devices/RecordingDestination.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ViewAnalysis.h"

ViewAnalysis& FileSession::getViewAnalysis()
{
    if (!viewData->analysis)
    {
        viewData->analysis = std::make_unique<ViewAnalysis>(this);
        // Filters read with the file apply from the first spectrum on.
        applyFrequencyFiltersToAnalysis();
    }
    return *viewData->analysis;
}

TimeRulerEventManager* FileSession::getTimeRulerEventManager()
{
    return &getViewAnalysis().getManager();
}

FreqViewModelSpectrogram* FileSession::getSpectrogramModel()
{
    return &getViewAnalysis().getSpectrogram();
}

FreqViewSpectrumData* FileSession::getSpectrumModel()
{
    return &getViewAnalysis().getSpectrum();
}

void FileSession::setUpAnalysis(int columns, int axisPixels)
{
    AppEngine* engine = getAppEngine();
    if (!engine || !engine->hasImplementation())
        return;
    getViewAnalysis().setUp(columns, axisPixels, engine->getFrequencyAxis());
}

bool FileSession::updateModels(bool live)
{
    if (!viewData->updatesEnabled)
        return false;
    // A file whose format changed under the view (a paste or a recording
    // into an empty file) is analysed at its new rate.
    if (RecordingDestination* model = file->fileModel.get())
    {
        const int rate = model->getSampleRate();
        if (rate > 0 && rate != viewData->analyzerRate)
            initAnalyzers();
    }
    return getTimeRulerEventManager()->update(live);
}

void FileSession::setFrequencyScale(const LinLogConverter& axis)
{
    // The scales, keyboards, staff and the spectrum's lines read the view's
    // two axes: they take the new range (keeping their pixel sizes and
    // orientation) together with the analysis, or the labels a user reads
    // off stay where they were while the spectrogram moves.
    for (LinLogConverter& scale : viewData->frequencyScales)
        scale.assignKeepingPixels(axis);
    getViewAnalysis().setFrequencyAxis(axis);
    viewData->frequencyInput.invalidate(0);
}
