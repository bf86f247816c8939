/*
 * Splits a recording's path into the folder and base name used for export names; "take.v2.wav"
 * gives "take". Range and rate are kept as given.
 */
#include "settings/ExportFileContext.h"

#include "foundation/PathTexts.h"

#include <QDir>
#include <QFileInfo>

ExportFileContext::ExportFileContext(const std::string& recordingPath, int firstFrame, int lastFrame, int sampleRate)
    : range{firstFrame, lastFrame}
    , sampleRate(sampleRate)
{
    const QFileInfo recording(QString::fromStdString(recordingPath));
    folder = withTrailingSlash(toForwardSlashes(recording.absoluteDir().absolutePath()));
    baseName = recording.baseName();
}
