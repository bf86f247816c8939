/*
 * Adds a context menu of output devices to the volume slider, with the current one checked.
 * Choosing another switches the engine to it and then restores the engine's earlier state; without
 * an engine link the menu is empty.
 */
#include "widgets/OutputVolumeSlider.h"

#include "widgets/WidgetEngineLink.h"

#include <QContextMenuEvent>
#include <QMenu>

OutputVolumeSlider::OutputVolumeSlider(QWidget* parent)
    : SVSlider(parent)
{
}

QAction* OutputVolumeSlider::runMenu(QMenu& menu, const QPoint& globalPosition)
{
    return menu.exec(globalPosition);
}

void OutputVolumeSlider::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    WidgetEngineLink* link = WidgetEngineLink::get();
    const QStringList names = link ? link->outputDeviceNames() : QStringList();
    const int selected = link ? link->selectedOutputIndex() : -1;

    QMenu menu(this);
    QList<QAction*> deviceActions;
    for (int i = 0; i < names.size(); ++i) {
        QAction* action = menu.addAction(names[i]);
        action->setCheckable(true);
        action->setChecked(i == selected);
        deviceActions.append(action);
    }
    QAction* chosen = runMenu(menu, event->globalPos());
    // Actions were appended in the order of the names, so the position is the device index, even
    // with two equal names. A dismissed menu gives -1.
    const int index = chosen ? deviceActions.indexOf(chosen) : -1;
    if (!link || index < 0 || index >= names.size() || index == selected)
        return;

    // The engine must not play while its output changes; whatever happens
    // in between, it gets its state back.
    struct StateRestorer
    {
        WidgetEngineLink* link;
        int state;
        // The state is read before selectOutputDevice() and written back as the function returns,
        // after resetMidi().
        ~StateRestorer() { link->setState(state); }
    } restorer{link, link->getCurrentState()};
    link->selectOutputDevice(index);
    link->resetMidi();
}
