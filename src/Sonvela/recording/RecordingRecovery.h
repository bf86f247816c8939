#pragma once
// At start-up: every recording and every unsaved edit that a program left
// behind when it ended without closing it (see AbandonedRecordings) is
// offered back, one question each that names when it was last written and
// how long it is (an edit also names its document). Yes opens it
// as an unsaved recording through `openAsRecording` (and then removes the
// folder it was left in, since the document has its own copy); No removes
// it; Cancel (or closing the question) keeps it for the next start. A take
// that fails to open stays where it is, with a message, to be offered again
// at the next start.
//
// GUI thread; the prompter asks (tests answer in place of a person).
#include <QDateTime>
#include <QString>

#include <functional>
#include <string>

class QWidget;
class UserPrompter;
struct AbandonedRecording;

// The question for one take: "...recorded until <time> ... <length> ...".
QString abandonedRecordingQuestion(const QDateTime& lastWritten, double seconds);
// The question for unsaved changes: the document's name, when they were last
// changed and the length of the edited audio.
QString abandonedEditQuestion(const QString& name, const QDateTime& lastWritten, double seconds);

// The number of takes and edits offered. An edit's Yes hands its folders to
// `openEdit`, which opens the edited document as unsaved (the folders are
// then the document's); false (with the reason) keeps them for the next
// start.
int offerAbandonedRecordings(
    const std::string& baseFolder, UserPrompter& prompter, QWidget* parent,
    const std::function<bool(const std::string& path)>& openAsRecording,
    const std::function<bool(const AbandonedRecording& edit, QString* why)>& openEdit = {});
