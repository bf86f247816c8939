#pragma once
// At start-up: every recording that a program left behind when it ended
// without closing it (see AbandonedRecordings) is offered back, one question
// each that names when it was last written and how long it is. Yes opens it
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

// The question for one take: "...recorded until <time> ... <length> ...".
QString abandonedRecordingQuestion(const QDateTime& lastWritten, double seconds);

// The number of takes offered.
int offerAbandonedRecordings(const std::string& baseFolder, UserPrompter& prompter, QWidget* parent,
                             const std::function<bool(const std::string& path)>& openAsRecording);
