#pragma once
// The marker search field: the search runs one second after the last
// keystroke or when editing ends; a popup under the field lists the recent
// terms of the marker search history and two filter boxes, "Marker texts"
// and "File names", of which one always stays checked. The field reports to
// an optional SearchBoxListener and runs no search itself; it never writes
// the history.
//
// The popup's list starts empty and is loaded from the history every time it
// is shown. Search flags: bit 0 marker texts, bit 1 file names; 0 counts as 1.
// The history is not owned and must outlive the field (null: the engine's
// options record, or none). GUI thread only.
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTimer>

class SearchHistoryData;

class SearchBoxListener
{
public:
    virtual ~SearchBoxListener() = default;
    virtual void recentSearchChosen(const QString& text, int flags) = 0;
    virtual void searchFlagsChanged(int flags) = 0;
    // Never called by the search box.
    virtual void searchBoxNotice() {}
    virtual void searchRequested(const QString& text) = 0;
};

class SearchListBox : public QFrame
{
    Q_OBJECT
public:
    static constexpr int FlagsRole = Qt::UserRole;

    explicit SearchListBox(QWidget* parent, SearchHistoryData* history = nullptr);

    QListView* listView() const { return view; }
    QCheckBox* markerTextsBox() const { return markerTexts; }
    QCheckBox* fileNamesBox() const { return fileNames; }
    QStandardItemModel* model() const { return list; }
    SearchHistoryData* history() const { return historyData; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    virtual void loadHistoryAndShow();
    virtual void OnItemEntered(const QModelIndex& index);

private:
    SearchHistoryData* historyData;
    // Text and flags per row (a string-list model keeps no flags in Qt 5).
    QStandardItemModel* list;
    QListView* view;
    QCheckBox* markerTexts;
    QCheckBox* fileNames;
};

class SearchBoxEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int searchDelayMs = 1000;

    explicit SearchBoxEdit(QWidget* parent = nullptr, SearchHistoryData* history = nullptr);

    void setListener(SearchBoxListener* searchListener) { listener = searchListener; }
    SearchListBox* popup() const { return listBox; }
    QTimer& searchTimer() { return timer; }
    // The flags of the boxes (or of the newest history entry while the field
    // is hidden).
    int currentFlags() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

protected slots:
    void slotDoSearch();
    void slotTextChanged(const QString& text);
    void slotRecentSearchChosen(const QModelIndex& index);
    void storeSearch(const QString&) {}
    void showPopup();
    void slotFlagsChanged() {}
    void slotFilterChanged() {}
    void OnBnClickedSearchDescription();
    void OnBnClickedSearchFilename();

private:
    void keepOneBoxChecked(QCheckBox* cleared, QCheckBox* other);
    bool isPopupWidget(QObject* object) const;

    QTimer timer;
    SearchBoxListener* listener = nullptr;
    SearchListBox* listBox;
};
