/*
 * Asks one question for each item the finder reports and acts on the answer. The loop passes edits
 * to their own handler and deals with recordings itself. Folders are discarded only through the
 * finder: on No, and for a recording also once the opening callback has returned true. An edit
 * that opens is never discarded here, because its folders then belong to the document.
 */
#include "recording/RecordingRecovery.h"

#include "widgets/UserPrompter.h"
#include "audio/AbandonedRecordings.h"
#include "foundation/Log.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace
{
// "0:42 min", "1:02:05 h".
QString lengthText(double seconds)
{
    // Rounds up and shows at least one second: 41.2 becomes "0:42 min" and 0 becomes "0:01 min".
    // The hour test uses the rounded value, so 3599.5 reads "1:00:00 h" and not "60:00 min".
    const long whole = std::max(1L, std::lrint(std::ceil(seconds)));
    if (whole >= 3600)
        return QStringLiteral("%1:%2:%3 h")
            .arg(whole / 3600)
            .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2 min").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

QString abandonedRecordingQuestion(const QDateTime& lastWritten, double seconds)
{
    // The text explains what No and Cancel do, so it must change together with the branches in
    // offerAbandonedRecordings.
    return QCoreApplication::translate("RecordingRecovery",
                                       "Sonvela ended without closing a recording.\n\nRecorded until: %1\n"
                                       "Length: %2\n\nOpen it as an unsaved recording? No deletes it; Cancel "
                                       "keeps it for the next start.")
        .arg(QLocale().toString(lastWritten, QLocale::ShortFormat), lengthText(seconds));
}

QString abandonedEditQuestion(const QString& name, const QDateTime& lastWritten, double seconds)
{
    // All three values go in with a single arg call: a document name that itself holds "%2" is
    // then left as it is, where chained calls would put the date into it.
    return QCoreApplication::translate("RecordingRecovery",
                                       "Sonvela ended without saving the changes to \"%1\".\n\nLast changed: %2\n"
                                       "Length: %3\n\nOpen it with the changes, unsaved? No deletes the changes; "
                                       "Cancel keeps them for the next start.")
        .arg(name, QLocale().toString(lastWritten, QLocale::ShortFormat), lengthText(seconds));
}

namespace
{
// Handles one edit from question to result. Cancel and No return early; what remains counts as
// Yes.
void offerEdit(AbandonedRecordings& finder, const AbandonedRecording& edit, UserPrompter& prompter, QWidget* parent,
               const std::function<bool(const AbandonedRecording& edit, QString* why)>& openEdit)
{
    const QString title = QCoreApplication::translate("RecordingRecovery", "Recover unsaved changes");
    // An edit without a name is shown by its source instead.
    const QString name = QString::fromStdString(edit.edit.name.empty() ? edit.edit.source : edit.edit.name);
    Logger::logMessage("Offering the unsaved changes left behind: " + edit.folder);
    const int answer = prompter.askYesNoCancel(parent, title, abandonedEditQuestion(name, edit.lastWritten, edit.seconds));
    if (answer == UserPrompter::Cancel)
    {
        Logger::logMessage("The unsaved changes left behind stay for the next start: " + edit.folder);
        return;
    }
    if (answer == UserPrompter::No)
    {
        Logger::logMessage("The unsaved changes left behind were deleted: " + edit.folder);
        finder.discard(edit);
        return;
    }
    // Filled by openEdit when it fails, and shown to the user in the warning below.
    QString why;
    // The document marks the folders as its own; nothing is removed here.
    finder.release(edit);
    // The folders are released before this call, so the document can claim them while it opens. An
    // empty openEdit, the default in the declaration, counts as a failure and leaves the reason
    // empty.
    if (openEdit && openEdit(edit, &why))
        return;
    Logger::logError("The unsaved changes left behind could not be opened; they stay for the next start: " +
                     edit.folder);
    prompter.warn(parent, title,
                  QCoreApplication::translate("RecordingRecovery",
                                              "The changes to \"%1\" could not be opened: %2\n\nThey stay in %3 "
                                              "and are offered again at the next start.")
                      .arg(name, why, QString::fromStdString(edit.folder)));
}
} // namespace

int offerAbandonedRecordings(const std::string& baseFolder, UserPrompter& prompter, QWidget* parent,
                             const std::function<bool(const std::string& path)>& openAsRecording,
                             const std::function<bool(const AbandonedRecording& edit, QString* why)>& openEdit)
{
    const QString title = QCoreApplication::translate("RecordingRecovery", "Recover recording");
    // The finder that found the folders also discards or releases them, so it has to live through
    // the whole loop.
    AbandonedRecordings finder;
    const std::vector<AbandonedRecording> found = finder.find(baseFolder);
    for (const AbandonedRecording& take : found)
    {
        // Edits branch off first: the code below opens a recording by its path and discards the
        // folder after success, which must not happen to an edit.
        if (take.isEdit)
        {
            offerEdit(finder, take, prompter, parent, openEdit);
            continue;
        }
        Logger::logMessage("Offering the recording left behind: " + take.recordingPath);
        const int answer =
            prompter.askYesNoCancel(parent, title, abandonedRecordingQuestion(take.lastWritten, take.seconds));
        if (answer == UserPrompter::Cancel)
        {
            // Closing the question never deletes audio.
            Logger::logMessage("The recording left behind stays for the next start: " + take.recordingPath);
            continue;
        }
        if (answer == UserPrompter::No)
        {
            Logger::logMessage("The recording left behind was deleted: " + take.recordingPath);
            finder.discard(take);
            continue;
        }
        // Reached on Yes. The folder goes only after the callback has returned true; an empty
        // callback or a false result falls through to the warning and keeps the audio.
        if (openAsRecording && openAsRecording(take.recordingPath))
        {
            finder.discard(take);
            continue;
        }
        Logger::logError("The recording left behind could not be opened; it stays for the next start: " +
                         take.recordingPath);
        prompter.warn(parent, title,
                      QCoreApplication::translate("RecordingRecovery", "The recording could not be opened. It "
                                                                       "stays in %1 and is offered again at the "
                                                                       "next start.")
                          .arg(QString::fromStdString(take.recordingPath)));
    }
    // Counts what was found, whatever the answers were: two recordings and one edit give 3 even if
    // each question was cancelled.
    return static_cast<int>(found.size());
}
