#pragma once
// The drop-down of the toolbar's undo and redo buttons: the steps that can be
// undone (or redone), most recent first. Hovering an entry marks it and every
// entry above it and says how many steps a click takes; a click emits
// doUndoRedo with that number and closes the menu. Each opening starts with
// no mark and an empty count line. GUI thread only.
#include <QMenu>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

class UndoRedoMenu : public QMenu
{
    Q_OBJECT

public:
    enum Mode
    {
        UndoMode = 0,
        RedoMode = 1
    };

    explicit UndoRedoMenu(QWidget* parent = nullptr);

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    // Replaces the entries, most recent first.
    void setItems(const QStringList& items);

    QListWidget* stepList() const { return m_list; }
    QLineEdit* countLine() const { return m_count; }

signals:
    void doUndoRedo(int steps);

public slots:
    void itemEntered(QListWidgetItem* item);
    void itemClicked(QListWidgetItem* item);
    void onAboutToShow();

private:
    QListWidget* m_list;
    QLineEdit* m_count;
    int m_mode = UndoMode;
};
