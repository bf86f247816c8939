// Styled combo boxes, the focus controller and the widget-tree walks.
#include "widgets/ClearFocusController.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/FontStyleComboBoxDelegate.h"
#include "widgets/WidgetTreeOperations.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
// Checks how a styled combo box paints and sizes its popup, how a mouse press elsewhere takes the
// focus from a field, and how the sizes of a widget tree are frozen. The combo subclass records
// the hooks that the popup's delegate reaches while painting, so paintRow can drive the delegate
// directly and the test then reads which rows were treated as selected. Popup widths and heights
// are read only after sizePopup has run on the current items.
class RecordingCombo : public FontStyleComboBox
{
public:
    std::vector<int> highlighted;
    int extras = 0;
    void rowHighlighted(int row) override { highlighted.push_back(row); }
    void drawItemExtras(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) override { ++extras; }
};

// Painting into an off-screen image runs the delegate synchronously, so the hooks have recorded
// their calls on return and no popup has to be open.
void paintRow(FontStyleComboBox& combo, int row, bool selected)
{
    QImage image(300, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 20);
    option.font = combo.font();
    option.palette = combo.palette();
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    combo.itemDelegateOfPopup()->paint(&painter, option, combo.model()->index(row, 0));
}
} // namespace

TEST(FontStyleComboBox, HeadingsAreNeverHighlightedAndDoNotWidenThePopup)
{
    RecordingCombo combo;
    EXPECT_EQ(combo.maxVisibleItems(), 25);
    combo.addItem(QStringLiteral("A very long group heading that would be wide"));
    combo.setItemData(0, true, FontStyleComboBox::HeadingRole);
    combo.addItem(QStringLiteral("Short"));
    combo.sizePopup();
    const int narrow = combo.itemDelegateOfPopup()->getFirstColumnWidth();
    // The expected width is that of the second item with a space on either side, which shows that
    // the far longer heading in row 0 was left out.
    EXPECT_EQ(narrow, QFontMetrics(combo.font()).boundingRect(QStringLiteral(" Short ")).width());

    paintRow(combo, 0, true);
    EXPECT_TRUE(combo.highlighted.empty()) << "a heading is drawn unselected";
    paintRow(combo, 1, true);
    EXPECT_EQ(combo.highlighted, std::vector<int>{1});
    // Both rows reach the extras hook, the heading included; only the highlight is withheld from
    // it.
    EXPECT_EQ(combo.extras, 2);

    // A longer item widens the popup even though the box stays narrow.
    combo.setFixedWidth(60);
    combo.addItem(QStringLiteral("A much longer scheme name"));
    combo.setItemData(2, QStringLiteral("Built-in"), FontStyleComboBox::SecondColumnRole);
    combo.sizePopup();
    const int wide = combo.itemDelegateOfPopup()->getFirstColumnWidth();
    EXPECT_GT(wide, narrow);
    // The view has to be wider than the first column alone, because row 2 also has text in the
    // second column.
    EXPECT_GT(combo.view()->minimumWidth(), wide);
}

TEST(FontStyleComboBox, PopupHeightIsHeldToTheFreeScreenSpace)
{
    FontStyleComboBox combo;
    for (int i = 0; i < 100; ++i)
        combo.addItem(QStringLiteral("Item %1").arg(i));
    combo.show();
    combo.sizePopup();
    const QRect screen = combo.screen()->geometry();
    const int above = combo.mapToGlobal(QPoint(0, 0)).y() - screen.top();
    const int below = screen.bottom() - combo.mapToGlobal(QPoint(0, combo.height() - 1)).y();
    // With a 16 px font the 100 rows need 1600 px. A 24 px high combo at y 300 on a 1080 px screen
    // has 300 px above and 1079 - 323 = 756 below, so the popup is held to 756.
    const int itemsHeight = QFontMetrics(combo.font()).height() * 100;
    EXPECT_EQ(combo.view()->minimumHeight(), std::min(itemsHeight, std::max(above, below)));
}

TEST(ClearFocusController, PressOutsideTakesTheFocusAway)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* area = new QWidget(&window);
    area->setMinimumSize(100, 100);
    // Without a focus policy Qt itself would leave the focus in the field on a click here, so
    // losing it must come from the controller.
    area->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(field);
    layout->addWidget(area);
    new ClearFocusController(field);
    window.show();
    // A widget only gets the focus in an active window; without this the assertion after setFocus
    // would fail.
    QApplication::setActiveWindow(&window);

    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus()) << "a press inside keeps the focus";
    QTest::mouseClick(area, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus()) << "a press on an area that takes no focus clears it";
}

TEST(WidgetTreeOperations, FreezeKeepsSizesExceptExcludedSubtrees)
{
    QWidget dialog;
    dialog.resize(300, 200);
    auto* frozenChild = new QWidget(&dialog);
    frozenChild->resize(100, 50);
    auto* excluded = new QWidget(&dialog);
    excluded->resize(80, 40);
    auto* insideExcluded = new QWidget(excluded);
    insideExcluded->resize(20, 10);

    const WidgetExclusionSet exclusions({excluded});
    freezeWidgetSizes(&dialog, &exclusions);
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 200));
    EXPECT_EQ(dialog.maximumSize(), QSize(300, 200));
    EXPECT_EQ(frozenChild->maximumSize(), QSize(100, 50));
    // QWIDGETSIZE_MAX is Qt's default maximum, so the excluded widget and its child were left
    // untouched.
    EXPECT_EQ(excluded->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(insideExcluded->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // Without exclusions the former excluded widget serves as the root, and its child is now fixed
    // at 20 x 10.
    freezeWidgetSizes(excluded, nullptr);
    EXPECT_EQ(insideExcluded->maximumSize(), QSize(20, 10));

    setRetainSizeWhenHidden(frozenChild, true);
    EXPECT_TRUE(frozenChild->sizePolicy().retainSizeWhenHidden());
    setRetainSizeWhenHidden(frozenChild, false);
    EXPECT_FALSE(frozenChild->sizePolicy().retainSizeWhenHidden());
}
