// The file session's MIDI export and its time formatter.
#include "engine/FileSession.h"

#include "sliders/MidiFileExport.h"
#include "engine/FileSessionImplementation.h"
#include "settings/VarnikGraphOptions.h"

#include <QString>

// Missing options mean no rounding and mode 1.
bool FileSession::exportMidiFile(const std::string& path, QString* errorText) const
{
    const Options::VarnikGraphOptions* options = getOptions();
    const bool round = options && options->midiExportRoundToPianoNotes;
    const int mode = options ? options->midiExport : 1;
    return MidiFileExport::exportMidiFileWithOptions(*getSliderData(), QString::fromStdString(path), round, mode,
                                                     errorText);
}

FrameNumberFormatter* FileSession::getFrameFormatter() const
{
    FrameNumberFormatter& formatter = file->frameFormatter;
    // Refitted on each call, as edits change the duration: 441000 frames at 1/44100 s make 10 s.
    // The formatter belongs to the file, so its views share it and callers must not delete the
    // pointer.
    formatter.chooseType(true, getFrameCount() * file->secondsPerFrame);
    return &formatter;
}
