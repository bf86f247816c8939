#pragma once
// The output volume slider of the toolbar and the playback page: an
// SVSlider whose context menu lists the output devices; choosing another
// one switches the output with the engine stopped and then restores the
// engine's state. GUI thread only; devices come through WidgetEngineLink.
#include "widgets/SVSlider.h"

class QAction;
class QMenu;

class OutputVolumeSlider : public SVSlider
{
    Q_OBJECT
public:
    explicit OutputVolumeSlider(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Runs the menu and answers the chosen action (null when none); tests
    // replace it.
    virtual QAction* runMenu(QMenu& menu, const QPoint& globalPosition);
};
