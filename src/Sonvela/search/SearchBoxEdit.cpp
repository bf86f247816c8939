/*
 * Turns typing, popup clicks and box toggles into calls on the listener. Each text change restarts
 * a one-shot timer; its timeout, or the end of editing, requests the search, while choosing a
 * recent term reports that term with its flags instead. The popup's frame and list refuse focus,
 * so the field filters the events of the popup and its children, treats their keys as its own and
 * closes the popup on a press outside. The two boxes hold the filter state, and changes made to
 * them by code are signal-blocked, so that only the user's toggles are reported.
 */
#include "search/SearchBoxEdit.h"

#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "settings/SearchHistoryData.h"
#include "settings/VarnikGraphOptions.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// Called once, when the popup is built without a history of its own; null without an engine.
SearchHistoryData* engineHistory()
{
    AppEngine* engine = AppEngine::instance();
    return engine ? &engine->getOptions().getSearchHistory() : nullptr;
}

// Blocked signals keep a restored state from running keepOneBoxChecked and being reported as a
// user's toggle. Flags 3 tick both boxes, 2 only the file names; higher bits are ignored.
void setBoxes(QCheckBox* markerTexts, QCheckBox* fileNames, int flags)
{
    const QSignalBlocker blockTexts(markerTexts);
    const QSignalBlocker blockNames(fileNames);
    markerTexts->setChecked(flags & 1);
    fileNames->setChecked(flags & 2);
}
} // namespace

SearchListBox::SearchListBox(QWidget* parent, SearchHistoryData* history)
    : QFrame(parent, Qt::Popup), historyData(history ? history : engineHistory())
{
    setFocusPolicy(Qt::NoFocus);
    // Empty until it is first shown: no placeholder rows to match a search.
    list = new QStandardItemModel(this);
    auto* layout = new QVBoxLayout(this);
    // The field gives the popup its width.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    view = new QListView(this);
    view->setFocusPolicy(Qt::NoFocus);
    view->setModel(list);
    layout->addWidget(view);
    auto* row = new QHBoxLayout;
    const int margin = static_cast<int>(CDPI::getInstance().scaleX(4.0));
    row->setContentsMargins(margin, margin, margin, margin);
    markerTexts = new QCheckBox(tr("Marker texts"), this);
    markerTexts->setObjectName(QStringLiteral("markerTexts"));
    fileNames = new QCheckBox(tr("File names"), this);
    fileNames->setObjectName(QStringLiteral("fileNames"));
    row->addWidget(markerTexts);
    row->addStretch(1);
    row->addWidget(fileNames);
    row->addStretch(5);
    layout->addLayout(row);
    // The view's entered signal, which moves the highlight, needs mouse tracking.
    view->setMouseTracking(true);
    connect(view, &QListView::entered, this, &SearchListBox::OnItemEntered);
    hide();

    // Without any history both boxes start ticked. Otherwise the newest entry, the last in the
    // list, sets them; if neither of its two low bits is set, marker texts is ticked.
    if (!historyData || historyData->terms.empty())
    {
        setBoxes(markerTexts, fileNames, 3);
    }
    else
    {
        const int flags = static_cast<int>(historyData->terms.back().flags);
        setBoxes(markerTexts, fileNames, (flags & 3) ? flags : 1);
    }
    // The filter sees the view's Show event, which is what fills the list.
    view->installEventFilter(this);
}

// Only refills the list, newest term first; the showing is already under way when this runs.
// Without a history the list stays empty.
void SearchListBox::loadHistoryAndShow()
{
    list->clear();
    if (!historyData)
        return;
    const auto& terms = historyData->terms;
    for (auto term = terms.rbegin(); term != terms.rend(); ++term)
    {
        auto* item = new QStandardItem(QString::fromStdString(term->term));
        // The flags travel with the row, so that choosing it can restore the boxes.
        item->setData(static_cast<int>(term->flags), FlagsRole);
        item->setEditable(false);
        list->appendRow(item);
    }
}

void SearchListBox::OnItemEntered(const QModelIndex& index)
{
    // Moves the highlight without the view's own signals. The selection model is a separate object
    // and still tells the view to repaint.
    const QSignalBlocker blocker(view);
    view->setCurrentIndex(index);
}

bool SearchListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view && event->type() == QEvent::Show)
        loadHistoryAndShow();
    return false;
}

SearchBoxEdit::SearchBoxEdit(QWidget* parent, SearchHistoryData* history)
    : QLineEdit(parent), listBox(new SearchListBox(this, history))
{
    listBox->listView()->setFocusProxy(this);
    // The field filters itself as well, so that its FocusOut can be stopped before QLineEdit
    // handles it.
    for (QObject* watched : std::initializer_list<QObject*>{listBox->listView(), listBox->markerTextsBox(),
                                                            listBox->fileNamesBox(), listBox, this})
        watched->installEventFilter(this);
    // One click can raise both signals; the slot ignores the second because the popup is hidden by
    // then.
    connect(listBox->listView(), &QListView::activated, this, &SearchBoxEdit::slotRecentSearchChosen);
    connect(listBox->listView(), &QListView::clicked, this, &SearchBoxEdit::slotRecentSearchChosen);
    connect(listBox->markerTextsBox(), &QCheckBox::toggled, this, &SearchBoxEdit::OnBnClickedSearchDescription);
    connect(listBox->fileNamesBox(), &QCheckBox::toggled, this, &SearchBoxEdit::OnBnClickedSearchFilename);
    connect(this, &QLineEdit::textChanged, this, &SearchBoxEdit::slotTextChanged);
    // Slots run in the order of connection: the search may open the popup, and the hide connected
    // after it closes it again when editing ends.
    connect(this, &QLineEdit::editingFinished, this, &SearchBoxEdit::slotDoSearch);
    connect(this, &QLineEdit::editingFinished, listBox, &QWidget::hide);
    connect(&timer, &QTimer::timeout, this, &SearchBoxEdit::slotDoSearch);
    setClearButtonEnabled(true);
    timer.setSingleShot(true);
    listBox->hide();
}

int SearchBoxEdit::currentFlags() const
{
    const SearchHistoryData* history = listBox->history();
    if (isHidden() && history && !history->terms.empty())
        return static_cast<int>(history->terms.back().flags);
    int flags = 0;
    if (listBox->markerTextsBox()->isChecked())
        flags |= 1;
    if (listBox->fileNamesBox()->isChecked())
        flags |= 2;
    return flags ? flags : 1;
}

void SearchBoxEdit::slotTextChanged(const QString&)
{
    // Starting a running timer restarts it: changes at 0 and 600 ms give one search at 1600 ms.
    timer.start(searchDelayMs);
}

void SearchBoxEdit::slotDoSearch()
{
    // Editing may end while the timer still runs; without the stop the same text would be searched
    // twice.
    timer.stop();
    const QString typed = text();
    // Text of spaces alone counts as no term and is sent as an empty string; any other text is
    // sent as typed, outer spaces included.
    const bool hasTerm = !typed.simplified().isEmpty();
    if (listener)
        listener->searchRequested(hasTerm ? typed : QString());
    // A term that is not among the loaded rows opens the popup. Before its first showing the list
    // is empty, so any term does.
    if (hasTerm && listBox->model()->findItems(typed, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        showPopup();
}

void SearchBoxEdit::showPopup()
{
    // The popup is a window of its own and needs screen coordinates; it gets the field's width.
    const QPoint corner = mapToGlobal(QPoint(0, height()));
    listBox->setGeometry(corner.x(), corner.y(), width(), listBox->sizeHint().height());
    if (listBox->isHidden())
        listBox->show();
}

void SearchBoxEdit::slotRecentSearchChosen(const QModelIndex& index)
{
    const int flags = index.data(SearchListBox::FlagsRole).toInt();
    setBoxes(listBox->markerTextsBox(), listBox->fileNamesBox(), flags);
    if (!listBox->isVisible())
        return;
    {
        // Keeps the new text from starting the search timer; the listener hears of it through
        // recentSearchChosen.
        const QSignalBlocker blocker(this);
        setText(index.data(Qt::DisplayRole).toString());
    }
    listBox->hide();
    if (listener)
        listener->recentSearchChosen(text(), flags);
}

void SearchBoxEdit::keepOneBoxChecked(QCheckBox* toggled, QCheckBox* other)
{
    {
        const QSignalBlocker blockToggled(toggled);
        const QSignalBlocker blockOther(other);
        // If only marker texts was ticked and the user clears it, file names gets ticked and the
        // listener receives 2.
        if (!toggled->isChecked() && !other->isChecked())
            other->setChecked(true);
    }
    if (listener)
    {
        listener->searchFlagsChanged(currentFlags());
        toggled->setFocus();
    }
}

void SearchBoxEdit::OnBnClickedSearchDescription()
{
    keepOneBoxChecked(listBox->markerTextsBox(), listBox->fileNamesBox());
}

void SearchBoxEdit::OnBnClickedSearchFilename()
{
    keepOneBoxChecked(listBox->fileNamesBox(), listBox->markerTextsBox());
}

void SearchBoxEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The hint depends on focus, which is why both focus handlers ask for a repaint.
    if (!text().isEmpty() || hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, tr("  <search Markers>"));
}

void SearchBoxEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    update();
}

void SearchBoxEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void SearchBoxEdit::mousePressEvent(QMouseEvent* event)
{
    if (hasFocus() && listBox->isHidden())
    {
        showPopup();
        setFocus(Qt::OtherFocusReason);
    }
    QLineEdit::mousePressEvent(event);
}

bool SearchBoxEdit::isPopupWidget(QObject* object) const
{
    return object == listBox->listView() || object == listBox->markerTextsBox() || object == listBox->fileNamesBox()
           || object == listBox;
}

bool SearchBoxEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The field keeps behaving as focused while its popup is open.
    if (watched == this && event->type() == QEvent::FocusOut && listBox->isVisible())
        return true;
    if (!isPopupWidget(watched))
        return false;
    // Other events must pass, above all the view's Show: the popup's own filter was installed
    // earlier, so it runs after this one and loads the list.
    switch (event->type())
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && listBox->isVisible())
    {
        // The popup starts at the field's lower edge, so adding the field's height turns a
        // position counted from the popup's corner into one in the field: with height 24, y -10
        // becomes 14.
        const QPoint point = static_cast<QMouseEvent*>(event)->localPos().toPoint() + QPoint(0, height());
        if (!QRect(QPoint(0, 0), listBox->size()).contains(point) && !rect().contains(point))
        {
            listBox->hide();
            setFocus();
            return false;
        }
        if (!text().isEmpty())
        {
            // A 16 pixel square at the right end: in a field of 200 by 24 it spans x 180 to 195
            // and y 4 to 19.
            const int top = (height() - 16) / 2;
            const QRect clearArea(QPoint(width() - 20, top), QPoint(width() - 5, top + 15));
            if (clearArea.contains(point))
                if (auto* clear = findChild<QToolButton*>())
                {
                    // The open popup receives the mouse, so the clear button has to be clicked
                    // from here.
                    clear->click();
                    return true;
                }
        }
    }
    // The boxes keep their mouse events, or they could not be toggled; their key events go to the
    // field.
    const bool mouse = event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease;
    if (mouse && (watched == listBox->markerTextsBox() || watched == listBox->fileNamesBox()))
        return false;
    // Handled as the field's own event, so typing goes on while the popup is open.
    return QLineEdit::event(event);
}
