// The file session's services to the analysis window's commands: the slider
// list commands as undo steps, the frequency filters, the slider layout
// files (sliders with the view's frequency axis) and the MIDI export.
#include "engine/FileSession.h"

#include "analysis/FreqViewSpectrumData.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSessionImplementation.h"
#include "engine/FileSessionViewData.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "settings/SettingsLocaleGuard.h"
#include "sliders/SliderCommand.h"
#include "sliders/SliderData.h"
#include "xml/AdvXMLParser.h"

#include <QFileInfo>
#include <QString>

#include <functional>
#include <stdexcept>

namespace
{
using Kind = FileManagerCommands::SliderCommand::Kind;

// Accepts two document forms: a root that is itself the slider data, or a Sonvela root with a
// SliderData child. Both return the root, not the child, and anything else returns null.
const AdvXMLParser::Element* sliderElementOf(const AdvXMLParser::Element& root)
{
    if (root.getName() == "SliderData")
        return &root;
    if (root.getName() != "Sonvela")
        return nullptr;
    const auto* child = dynamic_cast<const AdvXMLParser::Element*>(root.getElement("SliderData"));
    return child && !AdvXMLParser::isNull(child) ? &root : nullptr;
}

// A layout file: the sliders' own document with the frequency axis of the
// view ("LinLog") beside them.
class SliderLayoutDocument : public LoadableFromXML
{
public:
    // Both arguments are held by reference and must outlive the document. Reading overwrites them,
    // so a caller that may have to give up passes copies.
    SliderLayoutDocument(SliderData& sliderData, LinLogConverter& frequencyAxis)
        : sliders(sliderData), axis(frequencyAxis)
    {
    }

    void readFromXML(const AdvXMLParser::Element& root) override
    {
        const AdvXMLParser::Element* data = sliderElementOf(root);
        if (!data)
            return; // no slider data: the caller refuses the file
        hasSliders = true;
        sliders.readFromXML(*data);
        const auto* linLog = dynamic_cast<const AdvXMLParser::Element*>(root.getElement("LinLog"));
        // The axis is optional: without this element hasAxis stays false and the view keeps the
        // axis it has.
        if (linLog && !AdvXMLParser::isNull(linLog))
        {
            axis.readFromXML(*linLog);
            hasAxis = true;
        }
    }
    void writeToXML(AdvXMLParser::Element& root) const override
    {
        sliders.writeToXML(root);
        if (AdvXMLParser::Element* linLog = root.addElement("LinLog"))
            axis.writeToXML(*linLog);
    }
    std::string getRootElementName() const override { return "SliderData"; }

    bool hasSliders = false;
    bool hasAxis = false;

private:
    SliderData& sliders;
    LinLogConverter& axis;
};
} // namespace

// Like the other slider commands here, this takes the snapshot first, then changes the sliders,
// then records the step. A snapshot taken after the change would equal the new state, and
// executeSliderCommand would drop the step and return false.
bool FileSession::deleteSelectedSliders()
{
    syncSliderLayout();
    file->sliderData.deleteSelected();
    return executeSliderCommand(Kind::DeleteSelected);
}

bool FileSession::deleteSlider(OvertoneSlider* slider)
{
    // Tested before the snapshot, so a null slider leaves the stored state alone.
    if (!slider)
        return false;
    syncSliderLayout();
    file->sliderData.deleteSlider(slider);
    return executeSliderCommand(Kind::DeleteSlider);
}

bool FileSession::sliderCommandKind6()
{
    syncSliderLayout();
    file->sliderData.spaceEvenly();
    return executeSliderCommand(Kind::SpaceEvenly);
}

bool FileSession::sliderCommandKind9()
{
    syncSliderLayout();
    file->sliderData.sortByPitch(nullptr);
    return executeSliderCommand(Kind::SortByPitch);
}

bool FileSession::sliderCommandKind10(OvertoneSlider* slider)
{
    syncSliderLayout();
    // With a slider given only that one is swapped, with null every selected one. Either way a
    // single undo step covers the whole change.
    SliderData& sliders = file->sliderData;
    if (slider)
        sliders.swapUndertones(slider);
    else
        for (OvertoneSlider& selected : sliders.activeList())
            if (selected.selected)
                sliders.swapUndertones(&selected);
    return executeSliderCommand(Kind::SwapUndertones);
}

void FileSession::addFrequencyFilter(double frequency)
{
    // Zero, negative and NaN frequencies fall back to 200: 0 inserts at 200, 440 stays 440. The
    // analysis does not get the new band here; updateFrequencyFilters passes the response on.
    file->sliderData.frequencyFilters.insertAt(getFrequencyScale(0), frequency > 0.0 ? frequency : 200.0);
    markChanged();
}

void FileSession::updateFrequencyFilters()
{
    file->sliderData.markAllChanged();
    applyFrequencyFiltersToAnalysis();
    markChanged();
    refreshView();
}

std::function<double(double)> FileSession::frequencyFilterResponse() const
{
    const FrequencyFilterData& filters = file->sliderData.frequencyFilters;
    // Filters switched off or without bands give an empty std::function. Calling that would throw,
    // so a user of the result tests it first.
    if (!filters.active || filters.empty())
        return {};
    // The spectrum thread and the filter design work on their own copy of
    // the bands.
    return [bands = FrequencyFilterData(filters)](double hertz) { return bands.response(hertz); };
}

void FileSession::applyFrequencyFiltersToAnalysis()
{
    // Set before the invalidation below, so that the spectrum computed again already uses the new
    // response.
    getSpectrumModel()->setFilterResponse(frequencyFilterResponse());
    // The spectrum at the cursor is computed again.
    viewData->frequencyInput.invalidate(2);
    if (AppEngine* engine = getAppEngine())
        engine->frequencyFiltersChanged(this);
}

// Reads into copies and takes them over only when the whole file was accepted, so an exception on
// the way leaves the session's sliders and axis as they were. The load itself puts no command on
// the undo history.
void FileSession::loadSliderLayout(const std::string& path)
{
    SettingsLocaleGuard guard;
    const QFileInfo info(QString::fromUtf8(path.c_str()));
    // Checked before parsing, so an oversized file is never read in. A path that is no regular
    // file passes this test and is left to loadFromFile.
    if (info.isFile() && info.size() > SliderData::maxLayoutFileBytes)
        throw NMException(UserReason(
            "SliderData", QT_TRANSLATE_NOOP("SliderData", "ERROR: The file %1 is too large to be a slider layout file."),
            {UserReason::path(path)}));
    SliderData sliders(file->sliderData);
    LinLogConverter axis(getFrequencyScale(0));
    SliderLayoutDocument document(sliders, axis);
    document.loadFromFile(path.c_str());
    if (!document.hasSliders)
        throw NMException(UserReason("FileSession", QT_TRANSLATE_NOOP("FileSession", "Unrecognized file type")));
    // Playing stops only now, after the last check that can refuse the file, and before the slider
    // data it plays from is replaced.
    if (AppEngine* engine = getAppEngine())
        engine->stopPlayingSelectedFrequencies(true);
    // The assignment brings the loaded frequency filters along with the sliders, so the analysis
    // must be given its response again afterwards.
    file->sliderData = sliders;
    file->sliderData.markAllChanged();
    applyFrequencyFiltersToAnalysis();
    if (document.hasAxis)
    {
        // The views take their axis from the engine's at every layout pass.
        LinLogConverter& view = getFrequencyScale(0);
        // The scale mode goes in before the range, so the range is set on the scale it belongs to.
        view.setScaleMode(axis.getScaleMode(), false);
        view.setRange(false, axis.getRequiredMin(), axis.getRequiredMax());
        AppEngine* engine = getAppEngine();
        // With a working engine the axis is set there, or the next layout pass would bring the
        // engine's old range back. Without one the session sets its own views.
        if (engine && engine->hasImplementation())
            engine->setFrequencyRange(view);
        else
            setFrequencyScale(view);
    }
    markChanged();
    Logger::logf(Logger::Message, "Loaded the layout file %s", path.c_str());
}

void FileSession::saveSliderLayout(const std::string& path)
{
    SettingsLocaleGuard guard;
    // The document needs an axis it could modify, so it gets a copy; saving only reads the
    // sliders, which therefore go in directly.
    LinLogConverter axis(getFrequencyScale(0));
    SliderLayoutDocument document(file->sliderData, axis);
    document.saveToFile(path.c_str());
}

void FileSession::exportSlidersAsMidi(const std::string& path)
{
    QString reason;
    // A failed export throws the reason the exporter gave, or a general message with the path when
    // it gave none.
    if (!exportMidiFile(path, &reason))
        throw NMException(reason.isEmpty()
                              ? UserReason("FileSession",
                                           QT_TRANSLATE_NOOP("FileSession", "ERROR: The MIDI file %1 could not be written."),
                                           {UserReason::path(path)})
                              : UserReason(reason));
}
