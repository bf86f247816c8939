// The marker search field: the timed search, white space, the filter boxes
// that never are both clear, the boxes from the history, choosing a recent
// term, and a list that starts empty.
#include "search/SearchBoxEdit.h"

#include "settings/SearchHistoryData.h"

#include <QListView>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Each kind of callback goes into its own list in the order of the calls, so a test that compares
// a whole list also fails on an extra or a missing call. The order between different kinds is not
// kept.
class RecordingListener : public SearchBoxListener
{
public:
    void recentSearchChosen(const QString& text, int flags) override { chosen.push_back({text, flags}); }
    void searchFlagsChanged(int flags) override { flagChanges.push_back(flags); }
    void searchRequested(const QString& text) override { searches.push_back(text); }

    std::vector<std::pair<QString, int>> chosen;
    std::vector<int> flagChanges;
    QStringList searches;
};

// The pairs keep their order, so the last one passed is the newest term.
SearchHistoryData historyWith(std::initializer_list<std::pair<const char*, std::uint32_t>> terms)
{
    SearchHistoryData history;
    for (const auto& term : terms)
        history.terms.emplace_back(term.first, term.second);
    return history;
}
} // namespace

TEST(SearchBox, EveryKeystrokeRestartsTheTimerAndOneSearchFollows)
{
    SearchHistoryData history;
    SearchBoxEdit field(nullptr, &history);
    RecordingListener listener;
    field.setListener(&listener);
    field.show();
    QTest::keyClicks(&field, "vib");
    // Three keystrokes leave one pending wait of 1000 ms. No event loop runs that long here, so
    // the listener must still have heard nothing.
    EXPECT_TRUE(field.searchTimer().isActive());
    EXPECT_EQ(field.searchTimer().interval(), 1000);
    EXPECT_TRUE(listener.searches.isEmpty());
    // The test fires the timer instead of waiting a second.
    QMetaObject::invokeMethod(&field, "slotDoSearch");
    EXPECT_EQ(listener.searches, QStringList{"vib"});
    EXPECT_FALSE(field.searchTimer().isActive());
    EXPECT_TRUE(field.popup()->isVisible()) << "a term not yet listed opens the list";

    // White space only goes out as an empty term and opens nothing.
    field.popup()->hide();
    field.setText("   ");
    QMetaObject::invokeMethod(&field, "slotDoSearch");
    // The blanks are trimmed before the listener is told, so "   " arrives as "". The earlier
    // "vib" is still there because the recorder is not cleared between the steps.
    EXPECT_EQ(listener.searches, (QStringList{"vib", ""}));
    EXPECT_FALSE(field.popup()->isVisible());
}

TEST(SearchBox, TheListStartsEmptySoNoPlaceholderMatchesASearch)
{
    SearchHistoryData history;
    SearchBoxEdit field(nullptr, &history);
    // With no row at all, the search for "one" below counts as a term not yet listed, and that is
    // what opens the list.
    EXPECT_EQ(field.popup()->model()->rowCount(), 0);
    field.show();
    field.setText("one");
    QMetaObject::invokeMethod(&field, "slotDoSearch");
    EXPECT_TRUE(field.popup()->isVisible());
}

TEST(SearchBox, TheBoxesComeFromTheNewestHistoryEntry)
{
    // Bit 1 checks the marker texts box and bit 2 the file names box; bit 4 checks neither. In the
    // second case the newest entry holds 2 | 4 = 6, so only file names is checked and the 1 of
    // "old" has no effect.
    const struct
    {
        std::vector<std::pair<const char*, std::uint32_t>> terms;
        bool markerTexts, fileNames;
    } cases[] = {
        {{}, true, true},
        {{{"old", 1}, {"new", 2 | 4}}, false, true},
        {{{"new", 3}}, true, true},
        {{{"new", 4}}, true, false}, // no scope bit: marker texts
    };
    for (const auto& c : cases) {
        SearchHistoryData history;
        for (const auto& term : c.terms)
            history.terms.emplace_back(term.first, term.second);
        // The history is filled first, since the boxes are read right after construction with no
        // loading call in between.
        SearchListBox box(nullptr, &history);
        EXPECT_EQ(box.markerTextsBox()->isChecked(), c.markerTexts) << c.terms.size();
        EXPECT_EQ(box.fileNamesBox()->isChecked(), c.fileNames) << c.terms.size();
    }
}

TEST(SearchBox, OneFilterBoxAlwaysStaysChecked)
{
    SearchHistoryData history;
    SearchBoxEdit field(nullptr, &history);
    RecordingListener listener;
    field.setListener(&listener);
    field.show();
    QCheckBox* texts = field.popup()->markerTextsBox();
    QCheckBox* names = field.popup()->fileNamesBox();
    // The empty history has left both boxes checked, so clearing this one leaves the flags at 2.
    texts->setChecked(false);
    EXPECT_FALSE(texts->isChecked());
    EXPECT_TRUE(names->isChecked());
    names->setChecked(false);
    EXPECT_TRUE(texts->isChecked()) << "clearing the last box checks the other";
    EXPECT_FALSE(names->isChecked());
    texts->setChecked(false);
    EXPECT_TRUE(names->isChecked());
    // Clearing the last box changes two boxes but gives one notice. Neither 0 nor the passing
    // value 3 may reach the listener.
    EXPECT_EQ(listener.flagChanges, (std::vector<int>{2, 1, 2}));
}

TEST(SearchBox, ARecentTermIsTakenOverOnlyFromTheOpenList)
{
    SearchHistoryData history = historyWith({{"older", 1 | 4}, {"newest", 2 | 4}});
    SearchBoxEdit field(nullptr, &history);
    RecordingListener listener;
    field.setListener(&listener);
    field.show();
    SearchListBox* popup = field.popup();
    popup->loadHistoryAndShow();
    ASSERT_EQ(popup->model()->rowCount(), 2);
    // Rows run from newest to oldest, so the last history entry is row 0 and "older" is row 1 with
    // 1 | 4 = 5.
    EXPECT_EQ(popup->model()->index(0, 0).data().toString(), "newest");
    const QModelIndex older = popup->model()->index(1, 0);
    EXPECT_EQ(older.data(SearchListBox::FlagsRole).toInt(), 5);

    // Hidden list: only the boxes follow the row.
    QMetaObject::invokeMethod(&field, "slotRecentSearchChosen", Q_ARG(QModelIndex, older));
    EXPECT_TRUE(popup->markerTextsBox()->isChecked());
    EXPECT_FALSE(popup->fileNamesBox()->isChecked());
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_TRUE(listener.chosen.empty());

    QMetaObject::invokeMethod(&field, "showPopup");
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->geometry().width(), field.width());
    // The index is fetched anew, because a plain QModelIndex must not be kept across a change of
    // its model.
    QMetaObject::invokeMethod(&field, "slotRecentSearchChosen", Q_ARG(QModelIndex, popup->model()->index(1, 0)));
    EXPECT_EQ(field.text(), "older");
    EXPECT_FALSE(field.searchTimer().isActive()) << "taking a term over is no keystroke";
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(listener.chosen.size(), 1u);
    // The stored flags are handed over whole: 5 still contains bit 4, which neither box shows.
    EXPECT_EQ(listener.chosen[0], std::make_pair(QString("older"), 5));
}
