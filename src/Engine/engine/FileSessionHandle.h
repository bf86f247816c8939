#pragma once
// Identity and pane placement of one view of a file, as the pane model sees
// it. FileSession implements it. GUI thread.
#include <QRect>
#include <QString>

class FileSession;
class MainView;

class FileSessionHandle
{
public:
    virtual ~FileSessionHandle() = default;

    virtual int getId() const = 0;
    // The file name (or display name), with ":n" when the file has several views.
    virtual QString getTitle() const = 0;
    // The file model's path (empty for a new recording).
    virtual QString getPathText() const = 0;
    virtual QRect getPaneRect() const = 0;
    virtual MainView* getMainView() const = 0;
    virtual bool isCurrentInPane() const = 0;
    virtual void setPanePlacement(const QRect& rect, bool current, bool flag, int kind) = 0;
    // Makes this view the file's last active view.
    virtual FileSession* activate() = 0;
};
