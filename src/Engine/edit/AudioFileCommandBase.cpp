/*
 * Ties an edit command to its session, builds its caption and keeps the slider and marker
 * snapshots that apply and undo swap in. A length-changing command takes the before state in its
 * constructor, edits the live sliders and its own marker copy, and then takes the after state.
 * From then on, restoring only puts one of the two snapshots back. The marker comparison in
 * takeMarkersAfter pairs the lists by index, so it has to run after the time edits and before any
 * sorting.
 */
#include "edit/AudioFileCommandBase.h"

#include "audio/FileManager.h"
#include "audio/FileMarkerData.h"
#include "display/FrameNumberFormatter.h"
#include "edit/EditSession.h"
#include "edit/MarkerTimeEdits.h"
#include "foundation/CNumericLocale.h"
#include "foundation/StringTable.h"
#include "sliders/SliderData.h"

#include <typeinfo>

namespace FileManagerCommands
{

// A session with no file model fails the same way as one with another kind of model, because
// casting a null pointer gives null.
FileManager& fileManagerOf(EditSession& session)
{
    FileManager* model = dynamic_cast<FileManager*>(session.getFileModel());
    if (!model)
        throw std::bad_cast();
    return *model;
}

BlockList& blockListOf(EditSession& session)
{
    return *fileManagerOf(session).getBlockList();
}

AudioFileCommandBase::AudioFileCommandBase(EditSession& s, int32_t k)
    : session(&s), kind(k), fileModel(&fileManagerOf(s))
{
}

const char* AudioFileCommandBase::kindText(int32_t k)
{
    switch (k) {
    case DeleteKind: return "Delete %s - %s";
    case CropKind: return "Crop to %s - %s";
    case CutKind: return "Cut %s - %s";
    case CopyKind: return "Copy %s - %s";
    case PasteIntoKind: return "Paste at %s";
    case PasteOverKind: return "Paste over %s - %s";
    case RecordKind: return "Record %s - %s";
    case SilenceKind: return "Silence %s - %s";
    case NormalizeKind: return "Normalize %s - %s";
    case FadeInKind: return "Fade in %s - %s";
    case FadeOutKind: return "Fade out %s - %s";
    case InsertSilenceKind: return "Insert silence at %s";
    case InsertGeneratedKind: return "Insert generated sound at %s";
    default: return "";
    }
}

// Frames become seconds through the sample rate, and a rate of 0 writes each time as 0 instead of
// dividing by it. At 44100 Hz, frame 66150 is 1.5 seconds.
std::string AudioFileCommandBase::describe(const FrameRange& range) const
{
    const int rate = fileModel->getSampleRate();
    const double secondsPerFrame = rate > 0 ? 1.0 / rate : 0.0;
    const FrameNumberFormatter* formatter = session->getFrameNumberFormatter();
    char start[80];
    char end[80];
    // `buffer` is only a pointer in here, so the size comes from `start`; `end` must stay as
    // large.
    const auto write = [&](char* buffer, int32_t frame) {
        const double seconds = frame * secondsPerFrame;
        if (formatter)
            formatter->format(buffer, sizeof start, 3, true, seconds);
        else
            CNumeric::formatTo(buffer, sizeof start, "%.3f", seconds);
    };
    write(start, range.start);
    write(end, range.end);
    const std::string startText = FrameNumberFormatter::localisedPoint(start).toStdString();
    const std::string endText = FrameNumberFormatter::localisedPoint(end).toStdString();
    // A kind is the string table's id of its caption: the undo and redo
    // lists speak the interface language.
    std::string text = kindText(kind);
    // The built-in English text remains when there is no table or the table has no entry. An
    // unknown kind has an empty text and is not looked up.
    if (StringTable* table = StringTable::getInstance(); table && !text.empty()) {
        std::string translated;
        table->getStdString(static_cast<StringTable::StringID>(kind), translated);
        if (!translated.empty())
            text = translated;
    }
    // The caption is scanned by hand and never used as a printf format, so a translation with more
    // or fewer placeholders reads no missing argument. The first %s takes the start, later ones
    // the end.
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            out += used++ == 0 ? startText : endText;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QMutex* AudioFileCommandBase::mutex() const
{
    return fileModel->getMutex();
}

// Runs before the body of the concrete command's constructor, so both snapshots show the state
// before its edits. Without marker data both lists stay empty.
AudioFileModifyFileLengthCommand::AudioFileModifyFileLengthCommand(EditSession& s, int32_t k)
    : AudioFileCommandBase(s, k)
{
    if (SliderData* sliders = s.getSliderData())
        sliders->saveState(slidersBefore);
    if (const FileMarkerData* markers = s.getMarkerData())
        markers->toRecords(markersBefore);
    markersAfter = markersBefore;
}

// Goes by the snapshot and not by the live sliders, so the answer stays the same while the command
// edits them.
SliderData* AudioFileModifyFileLengthCommand::temporalSliderData() const
{
    SliderData* sliders = session->getSliderData();
    return sliders && slidersBefore.temporal ? sliders : nullptr;
}

double AudioFileModifyFileLengthCommand::secondsPerFrame() const
{
    const int rate = fileModel->getSampleRate();
    return rate > 0 ? 1.0 / rate : 0.0;
}

// Has to follow the command's last slider change, because apply restores exactly this state.
void AudioFileModifyFileLengthCommand::takeSlidersAfter()
{
    if (SliderData* sliders = session->getSliderData())
        sliders->saveState(slidersAfter);
}

void AudioFileModifyFileLengthCommand::restoreSlidersAfter()
{
    SliderData* sliders = session->getSliderData();
    if (sliders && slidersAfter.temporal)
        sliders->restoreState(slidersAfter);
}

void AudioFileModifyFileLengthCommand::restoreSlidersBefore()
{
    SliderData* sliders = session->getSliderData();
    if (sliders && slidersBefore.temporal)
        sliders->restoreState(slidersBefore);
}

void AudioFileModifyFileLengthCommand::takeMarkersAfter()
{
    // The time edits keep the order, so the lists still pair up here.
    markersMove = false;
    // Stops at the first changed range. Both lists must have the same length, since positions in
    // one index the other.
    for (std::size_t i = 0; i < markersAfter.size() && !markersMove; ++i)
        markersMove = markersAfter[i].range != markersBefore[i].range;
    if (markersMove)
        sortMarkerRecords(markersAfter);
}

void AudioFileModifyFileLengthCommand::restoreMarkersAfter()
{
    restoreMarkers(markersAfter);
}

void AudioFileModifyFileLengthCommand::restoreMarkersBefore()
{
    restoreMarkers(markersBefore);
}

// Does nothing if the edit moved no marker, which leaves the session's list and its current marker
// alone.
void AudioFileModifyFileLengthCommand::restoreMarkers(const std::vector<FileMarkerRecord>& records)
{
    FileMarkerData* markers = session->getMarkerData();
    if (!markers || !markersMove)
        return;
    // Noted before the list is replaced, and made current again below only if a marker with that
    // id is still found.
    const int64_t current = markers->getCurrentId();
    markers->assignRecords(records, nullptr);
    // Each marker keeps its own owner; assignRecords gives them all one.
    std::vector<FileMarker>& list = markers->getMarkers();
    // Pairs by index, so the list must still have the order and number of `records` here.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].owner = records[i].owner;
    markers->applyKindFilter();
    if (markers->findMarker(current))
        markers->setCurrentId(current);
    session->markersMoved();
}

// Undo puts back one list and redo the other, so both need the new ids.
void AudioFileModifyFileLengthCommand::updateFileMarkerReferences(const Command::MarkerIdMap& idMap, void* owner)
{
    for (FileMarkerRecord& record : markersBefore)
        record.rebind(idMap, owner);
    for (FileMarkerRecord& record : markersAfter)
        record.rebind(idMap, owner);
}

} // namespace FileManagerCommands
