#pragma once
// A main window for the menu tests: every handler of the base records its
// name in a call log, as does every operation of the view beside it; the
// headers of the context menus are made as the main window makes them.
#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

#include <set>
#include <vector>

#include "commands/VGViewBase.h"
#include "menus/MainWindowBase.h"

namespace
{
enum class Side { Window, View };

struct Call
{
    Side side;
    const char* name;
    QAction* action;
};

// Holds its calls in reserved room, so that recording allocates nothing.
class CallLog
{
public:
    CallLog() { m_calls.reserve(4096); }
    void add(Side side, const char* name, QAction* action)
    {
        if (m_calls.size() < m_calls.capacity())
            m_calls.push_back({side, name, action});
    }
    void clear() { m_calls.clear(); }
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

class RecordingView : public VGViewBase
{
public:
    explicit RecordingView(CallLog& log) : m_log(log) {}

#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name) \
    void On##name() override { m_log.add(Side::View, "On" #name, nullptr); }
#define SONVELA_VIEW_COMMAND(id, name) \
    void On##name() override { m_log.add(Side::View, "On" #name, nullptr); }
#define SONVELA_VIEW_UPDATE(id, name)                      \
    void OnUpdate##name(QAction* action) override          \
    {                                                      \
        m_log.add(Side::View, "OnUpdate" #name, action);   \
        setState(id, action);                              \
    }
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

    // What every update operation sets, except for the inert ones, which
    // leave their action alone as several of the real view's do.
    std::set<int> inert;
    bool checked = true;
    bool enabled = true;

private:
    void setState(int id, QAction* action)
    {
        if (inert.count(id))
            return;
        action->setCheckable(true);
        action->setChecked(checked);
        action->setEnabled(enabled);
    }

    CallLog& m_log;
};

class RecordingWindow : public MainWindowBase
{
public:
    explicit RecordingWindow(CallLog& log) : m_log(log) {}

#define SONVELA_WINDOW_HANDLER(id, name) \
    void On##name() override { m_log.add(Side::Window, "On" #name, nullptr); }
#define SONVELA_WINDOW_UPDATE(id, name)                      \
    void OnUpdate##name(QAction* action) override            \
    {                                                        \
        m_log.add(Side::Window, "OnUpdate" #name, action);   \
        action->setCheckable(true);                          \
    }
#define SONVELA_VIEW_CALLED(id, name)
#define SONVELA_VIEW_COMMAND(id, name)
#define SONVELA_VIEW_UPDATE(id, name)
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

    void createRecentFileActions() override { makeHidden(recentFileActions); }
    void addRecentFileActions() override
    {
        for (QAction* action : recentFileActions)
            m_fileMenu->addAction(action);
    }
    void createWindowListActions() override { makeHidden(windowListActions); }
    void addWindowListActions() override
    {
        for (QAction* action : windowListActions)
            m_windowMenu->addAction(action);
    }
    VGViewBase* activeView() const override { return view; }

    // As the main window makes its headers, with the option in a member.
    void addContextMenuHeader(QMenu* menu, QPointer<QLabel>& header) override
    {
        ++headerCalls;
        if (!showContextMenuTitles)
            return;
        auto* label = new QLabel;
        header = label;
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        auto* action = new QWidgetAction(this);
        action->setDefaultWidget(label);
        menu->addAction(action);
    }

    // As the main window takes the amplitude ruler entries out of menu 9
    // after every build.
    void popupMenusCreated() override
    {
        ++builds;
        if (!removeAmplitudeRulerEntries)
            return;
        if (QMenu* menu = popupMenu(9))
            for (int id : {ID_AMPLITUDESCALE_NEWRULER, ID_AMPLITUDESCALE_DELETERULER})
                menu->removeAction(actionForCommand(id));
    }

    QMenu* barMenu(int index) const
    {
        QMenu* const menus[] = {m_fileMenu,    m_editMenu,    m_viewMenu,
                                m_filtersMenu, m_markersMenu, m_slidersMenu,
                                m_toolsMenu,   m_windowMenu,  m_helpMenu};
        return menus[index];
    }
    QLabel* headerLabel(int number) const { return m_contextMenuHeaders[number - 1]; }

    bool showContextMenuTitles = true;
    bool removeAmplitudeRulerEntries = false;
    int headerCalls = 0;
    int builds = 0;

    void updateActions() override
    {
        ++passes;
        MainWindowBase::updateActions();
    }

    VGViewBase* view = nullptr;
    int passes = 0;
    std::vector<QAction*> recentFileActions;
    std::vector<QAction*> windowListActions;

private:
    void makeHidden(std::vector<QAction*>& into)
    {
        for (int i = 0; i < 10; ++i) {
            into.push_back(new QAction(this));
            into.back()->setVisible(false);
        }
    }

    CallLog& m_log;
};
} // namespace
