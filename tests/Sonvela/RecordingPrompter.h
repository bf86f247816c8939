/*
 * Scripts the user's side of a conversation for code that asks through UserPrompter. Each override
 * appends to `calls` before it looks at its queue, so a question is on record even when no answer
 * was prepared. Answers leave from the front, one per question, so a test queues them in the order
 * in which the code under test will ask. openFileName, saveFileName and saveFileNameAs share one
 * queue, `files`, which they read through takeFile. Parent widgets are ignored and nothing blocks.
 */
#pragma once
// A UserPrompter for tests: records every call and answers from queues that
// the test fills (yes/no answers, file names, scheme-name answers); an empty
// queue answers no, cancel or not accepted.
#include "widgets/UserPrompter.h"

#include <QStringList>

#include <deque>
#include <utility>
#include <vector>

class RecordingPrompter : public UserPrompter
{
public:
    // What `title` and `text` hold depends on the kind: for "open" they are caption and filter,
    // for "saveAs" caption and start path, for "color" title and initial colour, for "name" the
    // request's title and name.
    struct Call
    {
        QString kind; // "ask", "inform", "warn", "open", "save", "name", "color", "font", "folder", ...
        QString title;
        QString text;
    };

    // Answers from `colorAnswers` (empty: cancelled) and `fontAnswers`.
    QColor askColor(QWidget*, const QString& title, const QColor& initial) override
    {
        // QColor::name() gives "#rrggbb", so opaque red is recorded as "#ff0000" and a
        // half-transparent red reads the same: alpha can't be checked through `calls`.
        calls.push_back({"color", title, initial.name()});
        if (colorAnswers.empty())
            return QColor();
        // Copied before the pop, because a reference to front() would dangle once pop_front()
        // destroys the element. The other queues are read the same way.
        const QColor answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer;
    }
    bool askFont(QWidget*, const QString& title, QFont& font) override
    {
        // `font` is both input and output, so it is noted here before an answer overwrites it. On
        // cancel the caller's font stays as it was.
        calls.push_back({"font", title, font.toString()});
        if (fontAnswers.empty())
            return false;
        font = fontAnswers.front();
        fontAnswers.pop_front();
        return true;
    }
    std::deque<QColor> colorAnswers;
    std::deque<QFont> fontAnswers;

    bool askYesNo(QWidget*, const QString& title, const QString& question) override
    {
        calls.push_back({"ask", title, question});
        if (yesNo.empty())
            return false;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    void inform(QWidget*, const QString& title, const QString& text) override
    {
        calls.push_back({"inform", title, text});
    }
    void warn(QWidget*, const QString& title, const QString& text) override
    {
        calls.push_back({"warn", title, text});
    }
    QString openFileName(QWidget*, const QString& caption, const QString& filter) override
    {
        calls.push_back({"open", caption, filter});
        return takeFile();
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& filter) override
    {
        calls.push_back({"save", caption, filter});
        return takeFile();
    }
    SchemeNameAnswer askSchemeName(QWidget*, const SchemeNameRequest& request) override
    {
        calls.push_back({"name", request.title, request.name});
        // The Call keeps just two strings of the request; the whole request is stored here so that
        // a test can check its other fields.
        requests.push_back(request);
        if (names.empty())
            return SchemeNameAnswer();
        const SchemeNameAnswer answer = names.front();
        names.pop_front();
        return answer;
    }

    // Yes/No/Cancel from `yesNoCancel` (empty: Cancel), save paths from
    // `files`, Ok/Cancel from `okCancel` (empty: Cancel).
    int askYesNoCancel(QWidget*, const QString& title, const QString& question) override
    {
        calls.push_back({"askYesNoCancel", title, question});
        if (yesNoCancel.empty())
            return Cancel;
        const int answer = yesNoCancel.front();
        yesNoCancel.pop_front();
        return answer;
    }
    // The filter answered is the front of `filterAnswers`, else the
    // preselected one.
    QString saveFileNameAs(QWidget*, const QString& caption, const QString& startPath, const QStringList& filters,
                         const QString& selectedFilter, QString* chosenFilter = nullptr) override
    {
        // The start path goes into the Call, while the filters go into `saveRequests`. Both grow
        // once per call, so saveRequests[n] belongs to callsOf("saveAs")[n].
        calls.push_back({"saveAs", caption, startPath});
        saveRequests.push_back({filters, selectedFilter});
        if (chosenFilter)
            *chosenFilter = selectedFilter;
        // The queued filter is popped even when the caller passes no `chosenFilter`, which keeps
        // the queue in step with the calls. The filter is also answered when takeFile() then
        // reports a cancel.
        if (!filterAnswers.empty())
        {
            if (chosenFilter)
                *chosenFilter = filterAnswers.front();
            filterAnswers.pop_front();
        }
        return takeFile();
    }
    bool askOkCancel(QWidget*, const QString& title, const QString& text) override
    {
        calls.push_back({"okCancel", title, text});
        if (okCancel.empty())
            return false;
        const bool answer = okCancel.front();
        okCancel.pop_front();
        return answer;
    }
    // Retry/Cancel from `retryCancel` (empty: Cancel).
    bool askRetryCancel(QWidget*, const QString& title, const QString& text) override
    {
        calls.push_back({"retryCancel", title, text});
        if (retryCancel.empty())
            return false;
        const bool answer = retryCancel.front();
        retryCancel.pop_front();
        return answer;
    }
    std::deque<bool> retryCancel;
    // Folders from `folders` (empty: cancelled).
    QString chooseFolder(QWidget*, const QString& caption, const QString& startFolder) override
    {
        calls.push_back({"folder", caption, startFolder});
        if (folders.empty())
            return QString();
        const QString folder = folders.front();
        folders.pop_front();
        return folder;
    }
    std::deque<QString> folders;
    // First / Second / Cancel from `choices` (empty: Cancel); the button
    // texts asked with are kept in `choiceButtons`.
    int askChoiceOrCancel(QWidget*, const QString& title, const QString& text, const QString& firstText,
                          const QString& secondText) override
    {
        calls.push_back({"choice", title, text});
        // Pushed once per "choice" call, so the button texts at an index belong to the call of
        // that index in callsOf("choice").
        choiceButtons.push_back({firstText, secondText});
        if (choices.empty())
            return CancelChoice;
        const int answer = choices.front();
        choices.pop_front();
        return answer;
    }
    std::deque<int> choices;
    std::vector<std::pair<QString, QString>> choiceButtons;
    // Keep / Load / Cancel from `keepLoad` (empty: Cancel).
    int askKeepLoadCancel(QWidget*, const QString& text, const QString& informativeText, const QString& keepText,
                          const QString& loadText) override
    {
        // This question has no title parameter, so the informative text takes the `title` slot and
        // the main text stays in `text`.
        calls.push_back({"keepLoad", informativeText, text});
        keepLoadButtons.push_back({keepText, loadText});
        if (keepLoad.empty())
            return CancelLoad;
        const int answer = keepLoad.front();
        keepLoad.pop_front();
        return answer;
    }
    std::deque<int> keepLoad;
    std::vector<std::pair<QString, QString>> keepLoadButtons;

    struct SaveRequest
    {
        QStringList filters;
        QString selectedFilter;
    };
    std::deque<int> yesNoCancel;
    std::deque<bool> okCancel;
    std::vector<SaveRequest> saveRequests;

    // The calls of one kind.
    std::vector<Call> callsOf(const QString& kind) const
    {
        // The matches are copied in the order they were made, so the result stays valid after a
        // test clears `calls`.
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.kind == kind)
                found.push_back(call);
        }
        return found;
    }

    // Builds an accepted answer ready to be pushed into `names`. `action` is passed on unchecked
    // as the saveAction.
    static SchemeNameAnswer answer(const QString& name, int action, const QString& description = QString(),
                                   const QString& category = QString())
    {
        SchemeNameAnswer a;
        a.accepted = true;
        a.name = name;
        a.saveAction = action;
        a.description = description;
        a.category = category;
        return a;
    }

    // One list for all kinds in order of time, so a test can check which box came first, or clear
    // it between two actions.
    std::vector<Call> calls;
    std::vector<SchemeNameRequest> requests;
    std::deque<bool> yesNo;
    // Shared by the open and save questions: with "a" and "b" queued, an open followed by a save
    // gets "a" and then "b".
    std::deque<QString> files;
    std::deque<QString> filterAnswers;
    std::deque<SchemeNameAnswer> names;

private:
    // Queueing an empty string gives the same result as an empty queue, so a cancel can be placed
    // between two real file names.
    QString takeFile()
    {
        if (files.empty())
            return QString();
        const QString file = files.front();
        files.pop_front();
        return file;
    }
};
