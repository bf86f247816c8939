// The page list and the help button: sizes from the entries, row colours
// and icons read back from a grab, the process-wide icon cache.
#include "display/CDPI.h"
#include "options/OSXHelpButton.h"
#include "options/OptionsSelectorWnd.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Checks the page list on three levels: the widget's size after it gets its entries, the pixels it
// paints, and the delegate used alone with a hand-made style option. Expected lengths go through
// the same display scaling as the widget, so they hold at other scale factors. Pixel tests fix a
// size and a state, paint, and then read single points chosen to miss the title. The entries built
// here share one icon pair and take their titles in turn, starting again after twelve.
QList<OptionsPageEntry> entries(int count)
{
    const QStringList titles = {"Recording", "Playback", "Analyzer Settings", "Analyzer View", "Colormap Editor",
                                "Frequency Scale", "Rovarezi Sliders", "Fundamental Ranges", "Pointer & Selection",
                                "Keyboard Shortcuts", "Fonts and Colors", "Advanced Settings"};
    QList<OptionsPageEntry> list;
    for (int i = 0; i < count; ++i)
        list.append({":/res/icohd_record_opt_512@2x.png", ":/res/icohd_record_opt_512_h@2x.png",
                     titles[i % titles.size()]});
    return list;
}

int sx(int v)
{
    return CDPI::getInstance().scaleX(v);
}
int sy(int v)
{
    return CDPI::getInstance().scaleY(v);
}
} // namespace

TEST(OptionsSelector, TheListIsAsHighAsItsRowsAndAsWideAsTheWidestTitle)
{
    OptionsSelectorWnd list;
    // A width far from the right one, so the check below shows that setEntries replaces it.
    list.setFixedWidth(900);
    list.setEntries(entries(12));
    const QMargins margins = list.contentsMargins();
    // At scale 1 the rows take 37 * 12 = 444, to which the margins and 2 more pixels are added.
    EXPECT_EQ(list.minimumHeight(), sy(37) * 12 + margins.top() + margins.bottom() + 2);
    QFont font = list.font();
    // Titles must be measured in the weight the list sizes them for, 63, which is demi-bold in Qt
    // 5; the list's normal font would give a smaller width.
    font.setWeight(63);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const OptionsPageEntry& entry : entries(12))
        widest = std::max(widest, metrics.horizontalAdvance(entry.title));
    EXPECT_EQ(list.width(), widest + sx(60));
    EXPECT_EQ(list.minimumWidth(), list.maximumWidth());
    EXPECT_EQ(list.count(), 12);
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The inactive group is used while the window has no focus, so the list must keep its dark
    // background there too.
    EXPECT_EQ(list.palette().color(QPalette::Inactive, QPalette::Base), QColor(40, 46, 59));
}

TEST(OptionsSelector, RowsShowTheirStateInColourAndTheSelectedIconHighlighted)
{
    OptionsSelectorWnd list;
    list.setEntries(entries(3));
    // Gives the list its full height so that all three rows lie in the viewport and can be read
    // from the grab.
    list.resize(list.width(), list.minimumHeight());
    list.setCurrentRow(1);
    list.show();
    QCoreApplication::processEvents();
    // Grabs the viewport, not the whole widget, because visualItemRect gives viewport coordinates.
    const QImage image = list.viewport()->grab().toImage();
    // Here x counts from the left of the viewport, but dy from the top of the given row.
    auto rowPixel = [&](int row, int x, int dy) {
        const QRect rect = list.visualItemRect(list.item(row));
        return image.pixelColor(x, rect.top() + dy);
    };
    // Background right of the title, a few pixels below the top line.
    const int x = list.viewport()->width() - 3;
    EXPECT_EQ(rowPixel(0, x, sy(4)), QColor(40, 46, 59));
    EXPECT_EQ(rowPixel(1, x, sy(4)), QColor(63, 68, 80));
    // The selected row's topmost line has its own colour, different from the background sampled
    // just below it.
    EXPECT_EQ(rowPixel(1, x, 0), QColor(50, 55, 67));
    const QRect rect = list.visualItemRect(list.item(0));
    // The dark line near the lower edge of an unselected row, read one scaled pixel above the
    // row's last line.
    EXPECT_EQ(image.pixelColor(x, rect.bottom() - sy(1)), QColor(31, 37, 48));

    // The icon's centre: white on the selected row, light grey elsewhere.
    const int iconX = int(CDPI::getInstance().scaleX(12.0)) + sx(11);
    EXPECT_EQ(rowPixel(1, iconX, sy(9) + sy(11)), QColor(255, 255, 255));
    EXPECT_EQ(rowPixel(0, iconX, sy(9) + sy(11)), QColor(203, 208, 217));
}

TEST(OptionsSelector, TheRowUnderTheMouseIsLighterWithoutBeingSelected)
{
    // Using the delegate without a view lets the test set the mouse-over state itself, with no
    // real pointer involved.
    OptionsSelectorDelegate delegate;
    delegate.setEntries(entries(2));
    QImage image(200, 37, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 37);
    option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    QStandardItemModel model(2, 1);
    delegate.paint(&painter, option, model.index(1, 0));
    // Painting must be finished before the image is read, and the painter must let go of the image
    // before it is destroyed.
    painter.end();
    EXPECT_EQ(image.pixelColor(190, 10), QColor(50, 56, 69));
    // Selection wins over the mouse.
    QImage selected(200, 37, QImage::Format_ARGB32);
    QPainter selectedPainter(&selected);
    // Adds the selection to the mouse-over state instead of replacing it, so both are set for the
    // second painting.
    option.state |= QStyle::State_Selected;
    delegate.paint(&selectedPainter, option, model.index(1, 0));
    selectedPainter.end();
    EXPECT_EQ(selected.pixelColor(190, 10), QColor(63, 68, 80));
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)).height(), sy(37));
}

TEST(OptionsSelector, EachIconIsScaledOncePerSize)
{
    const QString path = QStringLiteral(":/res/icohd_scale_512@2x.png");
    const QPixmap first = OptionsSelectorDelegate::cachedPixmap(path, 22, 22);
    ASSERT_FALSE(first.isNull());
    // An "@2x" image has a device pixel ratio of 2: the pixmap holds twice
    // the pixels and draws at the size asked for.
    EXPECT_EQ(first.devicePixelRatio(), 2.0);
    EXPECT_EQ(first.size(), QSize(44, 44));
    // Equal cache keys mean the same pixmap data came back, not a second scaling with the same
    // look.
    EXPECT_EQ(OptionsSelectorDelegate::cachedPixmap(path, 22, 22).cacheKey(), first.cacheKey());
    // Another size of the same file gets its own pixmap, so the size must be part of what the
    // cache looks up. Both sides follow the request: 30 by 20 becomes 60 by 40 pixels.
    EXPECT_EQ(OptionsSelectorDelegate::cachedPixmap(path, 30, 20).size(), QSize(60, 40));
}

TEST(OptionsSelector, TheHelpButtonIsASmallQuestionMark)
{
    OSXHelpButton button;
    // The size and the equal minimum are plain 21 pixels, without the display scaling used for the
    // list.
    EXPECT_EQ(button.size(), QSize(21, 21));
    EXPECT_EQ(button.minimumSize(), QSize(21, 21));
    EXPECT_EQ(button.iconSize(), QSize(21, 21));
    ASSERT_FALSE(button.icon().isNull());
    const QImage icon = button.icon().pixmap(21, 21).toImage();
    // The light circle: opaque at the centre's left, transparent in the corner.
    EXPECT_GT(qAlpha(icon.pixel(3, 10)), 200);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
}
