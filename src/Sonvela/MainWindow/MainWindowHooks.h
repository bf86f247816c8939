#pragma once
// The few things the analysis windows ask of the main window: a view was
// activated or clicked, refresh after a view closed, title and actions, a
// recent file, the update pass of the actions. The main window implements it
// and registers itself; while none is registered every call is skipped and
// the windows behave as without a main window. GUI thread only.
#include <QPoint>
#include <QString>

class MainView;

class MainWindowHooks
{
public:
    virtual ~MainWindowHooks() = default;

    virtual void onViewActivated(int sessionId) { (void)sessionId; }
    virtual void onMouseClick(const QPoint& globalPosition) { (void)globalPosition; }
    virtual void refreshAfterViewChange() {}
    virtual void updateTitleAndActions() {}
    virtual void addRecentFile(const QString& path) { (void)path; }
    virtual void updateActions() {}
    // Closes an analysis window after its save question; false when the
    // user kept it open.
    virtual bool closeView(MainView* view)
    {
        (void)view;
        return true;
    }

    // The registered main window, or null.
    static MainWindowHooks* instance();
    static void setInstance(MainWindowHooks* hooks);
};
