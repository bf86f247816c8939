#pragma once
// The command interface of the analysis view: the main window calls it for
// the commands that act on the viewed file. One command operation for each
// command that MainWindowBase forwards to the active view, plus
// OnToolsStartanalyzer (between OnToolsStopanalyzer and OnToolsForwardToEnd),
// which only the main window's handler of the record command calls; 64 of the
// commands also have an update operation, directly after their command
// operation: 176 operations in command identifier order, generated from
// CommandRouteTable.h.
//
// Command operations take nothing and return nothing. An update operation
// gets the command's action (never null) and sets only its checkable, checked
// and enabled states. Everything runs on the GUI thread. The interface holds
// no data and is never deleted through: the view that implements it owns its
// lifetime.
#include "commands/CommandRouteTable.h"

class QAction;

class VGViewBase
{
public:
#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name) virtual void On##name() = 0;
#define SONVELA_VIEW_COMMAND(id, name) virtual void On##name() = 0;
#define SONVELA_VIEW_UPDATE(id, name) virtual void OnUpdate##name(QAction* action) = 0;
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

protected:
    VGViewBase() = default;
    VGViewBase(const VGViewBase&) = default;
    VGViewBase& operator=(const VGViewBase&) = default;
    ~VGViewBase() = default;
};
