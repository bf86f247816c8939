#include "menus/MainWindowBase.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "commands/VGViewBase.h"

MainWindowBase::MainWindowBase(QWidget* parent) : QMainWindow(parent) {}

MainWindowBase::~MainWindowBase() = default;

QAction* MainWindowBase::actionForCommand(int id) const
{
    // Unsigned, so that negative identifiers fall outside as well.
    if (static_cast<unsigned>(id) >= static_cast<unsigned>(ActionTableSize))
        return nullptr;
    return m_actions[id];
}

void MainWindowBase::createActions()
{
    if (m_actionsCreated)
        return;
    // The window's children keep their creation order: the recent-file and
    // window-list actions are made at the places where the menus list them.
    for (const CommandRoutes::Row& row : CommandRoutes::rows) {
        if (row.id == ID_FILE_MRU_FILE + 1)
            createRecentFileActions();
        if (row.id == ID_WINDOW_CLOSEALLBUTACTIVE + 1)
            createWindowListActions();
        m_actions[row.id] = new QAction(this);
    }
    m_actionsCreated = true;
}

void MainWindowBase::createToolBars() {}

void MainWindowBase::connectActions()
{
    if (!m_actionsCreated)
        return;
    // Unique connections: a second run must not make every command run twice.
#define SONVELA_CONNECT(id, name)                                                          \
    connect(m_actions[id], &QAction::triggered, this, &MainWindowBase::On##name,           \
            Qt::UniqueConnection);
#define SONVELA_WINDOW_HANDLER(id, name) SONVELA_CONNECT(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name) SONVELA_CONNECT(id, name)
#define SONVELA_VIEW_UPDATE(id, name)
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"
#undef SONVELA_CONNECT
}

void MainWindowBase::updateActions()
{
    if (!m_actionsCreated)
        return;

#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name) OnUpdate##name(m_actions[id]);
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name)
#define SONVELA_VIEW_UPDATE(id, name)
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

    VGViewBase* view = activeView();
    if (!view) {
        // Left as the last view set them, the actions would show check marks
        // and enabled entries for commands that now do nothing.
        disableViewCommands();
        return;
    }
    if (m_viewCommandsDisabled)
        enableViewCommands();

#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name)
#define SONVELA_VIEW_UPDATE(id, name) view->OnUpdate##name(m_actions[id]);
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"
}

void MainWindowBase::disableViewCommands()
{
    for (const CommandRoutes::Row& row : CommandRoutes::rows) {
        if (!CommandRoutes::goesToView(row))
            continue;
        QAction* action = m_actions[row.id];
        action->setEnabled(false);
        if (CommandRoutes::hasUpdate(row))
            action->setChecked(false);
    }
    m_viewCommandsDisabled = true;
}

void MainWindowBase::enableViewCommands()
{
    // All of them, also those whose update operation leaves the enabled state
    // alone: the view sets the rest right after.
    for (const CommandRoutes::Row& row : CommandRoutes::rows)
        if (CommandRoutes::goesToView(row))
            m_actions[row.id]->setEnabled(true);
    m_viewCommandsDisabled = false;
}

void MainWindowBase::onMenuAboutToShow() { updateActions(); }

#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name)                                                     \
    void MainWindowBase::On##name()                                                        \
    {                                                                                      \
        if (VGViewBase* view = activeView())                                               \
            view->On##name();                                                              \
    }
#define SONVELA_VIEW_UPDATE(id, name)
SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"
