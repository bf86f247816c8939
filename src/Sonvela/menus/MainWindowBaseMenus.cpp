// The menu side of MainWindowBase: menu bar, context menus and texts.
#include <QLabel>
#include <QMenu>

#include "menus/MainWindowBase.h"

QMenu* MainWindowBase::popupMenu(int number) const
{
    const unsigned index = static_cast<unsigned>(number) - 1u;
    if (index >= static_cast<unsigned>(ContextMenuCount))
        return nullptr;
    return m_contextMenus[index].data();
}

void MainWindowBase::createMenuBar() { createPopupMenus(); }

void MainWindowBase::createPopupMenus() {}

void MainWindowBase::retranslateActions() {}
