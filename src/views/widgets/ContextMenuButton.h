#pragma once
// A narrow drop-down button of the numeric edit look that pops up an
// assigned menu below its lower left corner. Without a menu, presses are
// swallowed. The menu is not owned. GUI thread only.
#include <QToolButton>

class QMenu;

class ContextMenuButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ContextMenuButton(QWidget* parent = nullptr);

    void setContextMenu(QMenu* menu) { contextMenu = menu; }
    QMenu* getContextMenu() const { return contextMenu; }
    bool isHovered() const { return hover; }

public slots:
    void onHideMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hover = false;
    QMenu* contextMenu = nullptr;
};
