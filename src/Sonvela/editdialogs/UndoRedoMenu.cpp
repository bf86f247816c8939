/*
 * Shows a list of steps inside a menu and reports how many of them the user wants to take. Both
 * the list and the count line are embedded as widget actions. The owner fills the list with
 * setItems and picks the wording with setMode; hovering then drives itemEntered, and a click
 * drives itemClicked, which emits the number. Row 0 is the nearest step, so row plus one is the
 * number of steps throughout.
 */
#include "editdialogs/UndoRedoMenu.h"

#include "display/CDPI.h"

#include <algorithm>

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QWidgetAction>

UndoRedoMenu::UndoRedoMenu(QWidget* parent)
    : QMenu(parent), m_list(new QListWidget(this)), m_count(new QLineEdit(this))
{
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    // Without mouse tracking the list reports entered items only while a button is held down, and
    // hovering would mark nothing.
    m_list->setMouseTracking(true);
    const CDPI& dpi = CDPI::getInstance();
    m_list->setFixedSize(static_cast<int>(dpi.scaleX(170.0)), static_cast<int>(dpi.scaleY(130.0)));
    m_list->setStyleSheet(QStringLiteral(
        "QListView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    m_count->setReadOnly(true);
    m_count->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* listAction = new QWidgetAction(this);
    listAction->setDefaultWidget(m_list);
    addAction(listAction);
    auto* countAction = new QWidgetAction(this);
    countAction->setDefaultWidget(m_count);
    addAction(countAction);

    connect(m_list, &QListWidget::itemEntered, this, &UndoRedoMenu::itemEntered);
    connect(m_list, &QListWidget::itemClicked, this, &UndoRedoMenu::itemClicked);
    connect(this, &QMenu::aboutToShow, this, &UndoRedoMenu::onAboutToShow);
}

void UndoRedoMenu::setItems(const QStringList& items)
{
    m_list->clear();
    m_list->addItems(items);
    // The captions of German and Polish steps ("0,000 – 5,000 normalisieren")
    // are longer than the English ones the list's width was chosen for: it
    // grows to show the widest whole, up to a limit beyond which it scrolls.
    const CDPI& dpi = CDPI::getInstance();
    const int base = static_cast<int>(dpi.scaleX(170.0));
    const int limit = static_cast<int>(dpi.scaleX(480.0));
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    // Room for the frame, the item margins and a vertical scroll bar.
    const int chrome = 2 * m_list->frameWidth() + 4 * m_list->spacing() + 12
                       + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // At a scale of 1, a needed width of 130 gives 170, 330 stays 330 and 600 gives 480. The
    // current width plays no part, so shorter captions shrink the list again.
    const int width = std::min(limit, std::max(base, widest + chrome));
    if (width != m_list->width())
        m_list->setFixedSize(width, m_list->height());
}

void UndoRedoMenu::itemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    const int row = m_list->row(item);
    QItemSelectionModel* selection = m_list->selectionModel();
    // Clearing first lets the mark shrink: moving from row 4 up to row 1 leaves only rows 0 and 1
    // marked.
    selection->clearSelection();
    const QModelIndex first = m_list->model()->index(0, 0);
    const QModelIndex last = m_list->model()->index(row, 0);
    selection->select(QItemSelection(first, last),
                      QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    const QString verb = m_mode == RedoMode ? tr("Redo") : tr("Undo");
    // tr fills in %n and picks the plural form, leaving %1 for the verb; row 2 counts as 3
    // actions.
    m_count->setText(tr("%1 %n action(s)", "", row + 1).arg(verb));
}

void UndoRedoMenu::itemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // The number comes from the clicked row, not from the marks. The item is not touched after the
    // signal, as a receiver that calls setItems deletes it.
    emit doUndoRedo(m_list->row(item) + 1);
    hide();
}

void UndoRedoMenu::onAboutToShow()
{
    m_list->clearSelection();
    m_count->clear();
}
