#pragma once
// The main window's base: one QAction for each command of identifiers 0 to
// 302 (none for 10 and the reserved 123 and 124), the menus built on them, the
// routing of every triggered action either to a handler of the main window or
// to the same-named operation of the active analysis view (VGViewBase), and
// the update pass that sets the actions' checkable, checked and enabled
// states. Which command goes where is CommandRouteTable.h; the handler and
// forwarding declarations below are generated from it.
//
// The main window (derived) implements every pure operation and drives the
// set-up once, on the GUI thread: createActions, createMenuBar (which ends
// with createPopupMenus), createToolBars, retranslateActions, then
// connectActions. An override of one of these calls the base version. The
// actions are made once and live as the window's children; menus, toolbars
// and texts may be rebuilt around them later, so their connections stay.
// Everything here runs on the GUI thread.
#include <QMainWindow>
#include <QPointer>

#include "commands/CommandRouteTable.h"

class QAction;
class QLabel;
class QMenu;
class VGViewBase;

class MainWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    // Creates nothing: every action, menu and guarded pointer is null.
    explicit MainWindowBase(QWidget* parent = nullptr);
    ~MainWindowBase() override;

    MainWindowBase(const MainWindowBase&) = delete;
    MainWindowBase& operator=(const MainWindowBase&) = delete;

    // Handlers of the commands that go to the main window, in identifier
    // order; 58 are followed by their update handler, which gets the
    // command's action (never null) and sets only its checkable, checked and
    // enabled states.
#define SONVELA_WINDOW_HANDLER(id, name) virtual void On##name() = 0;
#define SONVELA_WINDOW_UPDATE(id, name) virtual void OnUpdate##name(QAction* action) = 0;
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name)
#define SONVELA_VIEW_UPDATE(id, name)
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

    // The action of the command; null for 10, 123, 124, for every value
    // outside 0 to 302 (negative ones included) and before createActions.
    virtual QAction* actionForCommand(int id) const;

    // Context menu 1 to 15; null for any other number and for a menu that
    // does not exist (yet, or any more).
    virtual QMenu* popupMenu(int number) const;

    // Builds the fifteen context menus from the actions, each with the
    // window as parent and its aboutToShow connected to onMenuAboutToShow;
    // menus 1, 2, 3, 7 and 10 to 14 first get addContextMenuHeader. Runs
    // again when the context-menu titles are switched: the old menus go, with
    // their header labels and the labels' widget actions (the command actions
    // stay), and the new ones are stored under the same numbers. Ends with
    // popupMenusCreated. The menus have no texts until retranslateActions.
    virtual void createPopupMenus();

    // Runs at the end of every createPopupMenus, the first and each rebuild:
    // the place for changes to the context menus that must outlast a
    // rebuild. Empty here.
    virtual void popupMenusCreated();

    // Makes the actions of 0 to 302 in identifier order, each with the
    // window as parent and nothing else set; createRecentFileActions runs
    // where 10 would be, createWindowListActions after 114. Runs once.
    virtual void createActions();

    // Gives the menu-bar menus and the existing context menus their titles,
    // the existing header labels their title followed by "<hr>", and every
    // action its text and status tip, all translated in the context
    // "MainWindowBase"; creates nothing. Runs again on every language change
    // and after every createPopupMenus.
    virtual void retranslateActions();

    // Builds the nine menus of the menu bar (File, Edit, View, Filters,
    // Markers, Sliders, Tools, Window, Help), with empty titles, each
    // connected to onMenuAboutToShow, the two lists through
    // addRecentFileActions and addWindowListActions; ends with
    // createPopupMenus. Runs once, after createActions.
    virtual void createMenuBar();

    // Empty: the main window builds its toolbars in its override.
    virtual void createToolBars();

    // Connects each action of a command that goes to the main window or to
    // the active view to its handler or forwarding operation (the signal's
    // checked argument is not passed on). Runs once, after createActions; a
    // second run connects nothing again, so no command runs twice.
    virtual void connectActions();

    // The update pass: the main window's 58 update handlers in identifier
    // order, then, with an active view, the view's 64 update operations in
    // identifier order. While no view is active, the forwarded commands'
    // actions are disabled (those with an update operation lose their check
    // mark too), as triggering them does nothing; the first pass with a view
    // enables them again before the view sets its 64. Allocates nothing.
    virtual void updateActions();

    // Every menu's aboutToShow goes here; runs the (overridden) update pass.
    virtual void onMenuAboutToShow();

    // Makes the ten hidden recent-file actions (parent: the window).
    virtual void createRecentFileActions() = 0;
    // Appends those actions to the File menu; createMenuBar calls it.
    virtual void addRecentFileActions() = 0;
    // Makes the ten hidden window-list actions (parent: the window).
    virtual void createWindowListActions() = 0;
    // Appends those actions to the Window menu; createMenuBar calls it.
    virtual void addWindowListActions() = 0;
    // The command interface of the active file session's view, or null.
    virtual VGViewBase* activeView() const = 0;
    // While context-menu titles are on, appends to menu a widget action
    // (parent: the window) showing a new bold, centred label without parent,
    // and stores the label in header; else does nothing, leaving header null.
    virtual void addContextMenuHeader(QMenu* menu, QPointer<QLabel>& header) = 0;

    // Forwarding operations of the commands that go to the active view: each
    // calls the same-named operation of activeView(), or does nothing when
    // there is no view.
#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name) void On##name();
#define SONVELA_VIEW_UPDATE(id, name)
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

protected:
    static constexpr int ActionTableSize = CommandRoutes::actionLimit;
    static constexpr int ContextMenuCount = 15;

    // Indexed by command identifier; null where there is no action.
    QAction* m_actions[ActionTableSize] = {};

    // The menus of the menu bar, in their order there.
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_filtersMenu = nullptr;
    QMenu* m_markersMenu = nullptr;
    QMenu* m_slidersMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_helpMenu = nullptr;

    // Context menu n at index n - 1, with its header label where it has one
    // (1, 2, 3, 7, 10, 11, 12, 13, 14); others may delete them.
    QPointer<QMenu> m_contextMenus[ContextMenuCount];
    QPointer<QLabel> m_contextMenuHeaders[ContextMenuCount];

private:
    // Appends a layout: command actions, separators and the two lists.
    void appendEntries(QMenu* menu, const int* first, int count);
    void disableViewCommands();
    void enableViewCommands();

    bool m_actionsCreated = false;
    // Set by a pass without a view, cleared by the next pass with one.
    bool m_viewCommandsDisabled = false;
};
