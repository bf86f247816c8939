// The colour bar editor: the bar's rows bottom to top, handles and labels,
// one table fill per paint, and the mouse and keyboard: drag threshold, fine
// drag, merging into the top stop and pulling back out, double clicks,
// right clicks, deletion (refused deletions tell nobody) and the colour
// answers from a recording prompter.
#include "customize/ColorGradientEditor.h"

#include "RecordingPrompter.h"

#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
constexpr int black = 0x000000; // 0x00BBGGRR
constexpr int green = 0x00ff00;
constexpr int blue = 0xff0000;

// Counts the notifications, so a test can tell one change from several and from none.
struct CountingListener : ColorGradientEditor::Listener
{
    void gradientChanged() override { ++changes; }
    int changes = 0;
};

// Each test starts with black, green and blue stops at 0, 0.5 and 1. Tests change the model
// directly or send events to the editor, then look at the stops, the painted pixels and the number
// of notifications.
class ColorGradientEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The size comes before updateLayout, because the rows and handle positions the tests ask
        // for depend on the height. The paint at the end lets a test begin with a widget that has
        // been drawn once.
        editor.resize(editor.width(), 300);
        editor.updateLayout();
        editor.model.addSlider(0.0, black);
        editor.model.addSlider(0.5, green);
        editor.model.addSlider(1.0, blue);
        editor.model.sortSliders();
        editor.listener = &listener;
        editor.prompter = &prompter;
        render();
    }

    QImage render()
    {
        // Paints into an image without showing the widget. The white fill gives known pixels
        // wherever the widget itself draws nothing.
        QImage image(editor.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        editor.render(&image);
        return image;
    }

    // The exact comparison works for stops placed from the same literal. A dragged stop sits at
    // the position of a pixel row, so tests reach it through the selection instead. The result
    // points into the model's own list; look it up again after stops are added or removed.
    ColorGradientModel::Slider* stopAt(double pos)
    {
        for (auto& slider : editor.model.getSliders()) {
            if (slider.pos == pos)
                return &slider;
        }
        return nullptr;
    }

    // A move with the left button held (QTest::mouseMove moves the real
    // cursor, which an offscreen widget never sees).
    void dragTo(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A move is not caused by a button, so the button argument is NoButton and the left one
        // appears only among those held. sendEvent returns after the editor has handled the move,
        // so the outcome can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&editor, &move);
    }

    QPoint handleOf(double pos) const { return QPoint(handleX(), editor.rowOf(pos)); }
    int handleX() const { return (editor.getHandleLeft() + editor.getHandleRight()) / 2; }
    // Sorts a copy, so comparisons do not depend on the model's order and the model stays as it
    // was.
    std::vector<double> positions() const
    {
        std::vector<double> result;
        for (const auto& slider : editor.model.getSliders())
            result.push_back(slider.pos);
        std::sort(result.begin(), result.end());
        return result;
    }

    ColorGradientEditor editor;
    CountingListener listener;
    RecordingPrompter prompter;
};

QColor colorOf(int colorRef)
{
    // Red is in the low byte: 0xff0000 becomes QColor(0, 0, 255), which is blue.
    return QColor(colorRef & 0xff, (colorRef >> 8) & 0xff, (colorRef >> 16) & 0xff);
}
} // namespace

TEST_F(ColorGradientEditorTest, BarRunsFromTheLowEndAtTheBottomToTheHighEndAtTheTop)
{
    // SetUp has already painted, so only the difference in the counter says what one paint costs.
    const int before = editor.tableFillCount();
    const QImage image = render();
    EXPECT_EQ(editor.tableFillCount() - before, 1) << "one table fill per paint";
    // The bar includes both its top and its bottom row, hence the added one.
    EXPECT_EQ(editor.lookupTable.entryCount, editor.getBarBottom() - editor.getBarTop() + 1);

    const int x = editor.getBarRight() - 1; // beside the handles
    EXPECT_EQ(image.pixelColor(x, editor.getBarBottom()), colorOf(black));
    // The low end must be exactly black, but the top row may fall a few steps short of pure blue.
    const QColor top = image.pixelColor(x, editor.getBarTop());
    EXPECT_GE(top.blue(), 250);
    EXPECT_EQ(top.red(), 0);
    EXPECT_LE(top.green(), 5);
    // A quarter of the way up: with the top at 20 and the bottom at 280 this is row 215. It lies
    // between black and green, so no blue may show yet.
    const QColor lowerMiddle = image.pixelColor(x, (editor.getBarBottom() * 3 + editor.getBarTop()) / 4);
    EXPECT_GT(lowerMiddle.green(), 0);
    EXPECT_EQ(lowerMiddle.blue(), 0);
}

TEST_F(ColorGradientEditorTest, HandlesAreOutlinedRedWhenSelectedAndLabelledWithTheirLevel)
{
    // The selection must be set before the paint, as the outline colour depends on it.
    editor.model.setSelectedSlider(stopAt(0.5));
    const QImage image = render();
    const auto* middle = stopAt(0.5);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->handleCenter, editor.rowOf(0.5));
    EXPECT_EQ(middle->handleLeft, editor.getHandleLeft());
    EXPECT_EQ(middle->handleRight, editor.getHandleRight());
    EXPECT_EQ(middle->handleTop, editor.rowOf(0.5) - editor.getHandleHalfHeight());
    // The bottom is one past the last row, so a handle is twice the half height plus one row tall,
    // with the stop's own row in the middle.
    EXPECT_EQ(middle->handleBottom, editor.rowOf(0.5) + editor.getHandleHalfHeight() + 1);

    // Looks along the handle's top edge only, and one pixel of the wanted colour is enough.
    const auto outlineHas = [&](const ColorGradientModel::Slider& s, const QColor& wanted) {
        for (int x = s.handleLeft; x < s.handleRight; ++x) {
            if (image.pixelColor(x, s.handleTop) == wanted)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(outlineHas(*middle, Qt::red));
    EXPECT_FALSE(outlineHas(*stopAt(1.0), Qt::red));
    EXPECT_TRUE(outlineHas(*stopAt(1.0), Qt::white));

    // Positions 0 to 1 map evenly to levels -90 to 0, so the middle reads -45.
    EXPECT_EQ(editor.labelOf(0.5), "-45.0");
    EXPECT_EQ(editor.labelOf(1.0), "0.0");
    EXPECT_EQ(editor.labelOf(0.0), "-90.0");
}

TEST_F(ColorGradientEditorTest, ADragStartsAtFourPixels)
{
    const QPoint start = handleOf(0.5);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, start);
    // The press alone selects the stop, before any movement.
    ASSERT_EQ(editor.model.getSelectedSlider(), stopAt(0.5));
    dragTo(start - QPoint(0, 3));
    EXPECT_EQ(positions(), (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_EQ(listener.changes, 0);
    // Both moves are measured from the press, so this one is four pixels in total and not one
    // more. The stop then goes right to the mouse row, without lagging behind by the threshold.
    dragTo(start - QPoint(0, 4));
    EXPECT_EQ(listener.changes, 1);
    EXPECT_NEAR(editor.model.getSelectedSlider()->pos, editor.positionAt(start.y() - 4), 1e-12);
    QTest::mouseRelease(&editor, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 4));
}

TEST_F(ColorGradientEditorTest, ShiftDragMovesATenthOfTheMouse)
{
    const QPoint start = handleOf(0.5);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::ShiftModifier, start);
    dragTo(start - QPoint(0, 40), Qt::ShiftModifier);
    // The share of the bar that 40 pixels cover depends on its height, so it is taken from the
    // editor. If it were 0.15, the stop would end at 0.515.
    const double mouseDelta = editor.positionAt(start.y() - 40) - editor.positionAt(start.y());
    EXPECT_NEAR(editor.model.getSelectedSlider()->pos, 0.5 + 0.1 * mouseDelta, 1e-9);
}

TEST_F(ColorGradientEditorTest, APressOnEmptySpaceDeselectsAndTheDragMovesNothing)
{
    editor.model.setSelectedSlider(stopAt(0.5));
    // Halfway between the stops at 0.5 and 1, so the press meets no handle.
    const QPoint empty(handleX(), editor.rowOf(0.75));
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_EQ(editor.model.getSelectedSlider(), nullptr);
    // 30 pixels is well past the drag threshold, so it is the missing selection that keeps the
    // stops in place.
    dragTo(empty - QPoint(0, 30));
    EXPECT_EQ(positions(), (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(ColorGradientEditorTest, MergingIntoTheTopStopAndPullingBackOutInOnePress)
{
    const QPoint start = handleOf(0.5);
    QTest::mousePress(&editor, Qt::LeftButton, Qt::NoModifier, start);
    // Two rows above the bar. The dragged stop is absorbed by the top one, which takes its green
    // colour and leaves two stops.
    dragTo(QPoint(start.x(), editor.getBarTop() - 2));
    EXPECT_EQ(positions(), (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(stopAt(1.0)->color, green);

    // No release has been sent, so this continues the same press, and the merge must still be
    // reversible: the green stop returns as a separate, selected stop.
    dragTo(QPoint(start.x(), editor.rowOf(0.8)));
    ASSERT_EQ(positions().size(), 3u);
    EXPECT_EQ(stopAt(1.0)->color, blue) << "the top stop gets its own colour back";
    EXPECT_EQ(editor.model.getSelectedSlider()->color, green);
    // Compared with the position of the row and not with 0.8, because the mouse only reaches whole
    // pixel rows.
    EXPECT_NEAR(editor.model.getSelectedSlider()->pos, editor.positionAt(editor.rowOf(0.8)), 1e-9);
}

TEST_F(ColorGradientEditorTest, DoubleClicks)
{
    // The click row, the colours the prompter will hand out, and then the expected number of
    // stops, colour questions and notifications. An empty answer list stands for a cancelled
    // question.
    struct Case
    {
        const char* what;
        int y;
        std::deque<QColor> answers;
        std::size_t stops;
        int colorAsks;
        int changes;
    };
    const int below = editor.getBarBottom() + 2;
    const int onStop = editor.rowOf(0.5);
    const int elsewhere = editor.rowOf(0.25);
    const Case cases[] = {
        {"below the bar", below, {}, 3, 0, 0},
        {"on a stop, cancelled", onStop, {}, 3, 1, 0},
        {"on a stop, recoloured", onStop, {QColor(Qt::red)}, 3, 1, 1},
        {"elsewhere, recoloured", elsewhere, {QColor(Qt::red)}, 4, 1, 1},
        // The new stop stays on the bar, so the page must hear of it.
        {"elsewhere, cancelled", elsewhere, {}, 4, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs SetUp again on the same editor, whose model still holds the stops of the previous
        // case. Clearing and adding them anew gives each case the same three stops, and the
        // counters are reset by hand because SetUp leaves them alone.
        SetUp();
        editor.model.clearSliders();
        editor.model.addSlider(0.0, black);
        editor.model.addSlider(0.5, green);
        editor.model.addSlider(1.0, blue);
        render();
        listener.changes = 0;
        prompter.calls.clear();
        prompter.colorAnswers = c.answers;
        QTest::mouseDClick(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(handleX(), c.y));
        EXPECT_EQ(editor.model.getSliders().size(), c.stops);
        EXPECT_EQ(static_cast<int>(prompter.calls.size()), c.colorAsks);
        EXPECT_EQ(listener.changes, c.changes);
        // Only the cases that add a stop get here, and the new stop must also be the selected one.
        if (c.stops == 4) {
            const auto* added = editor.model.getSelectedSlider();
            ASSERT_NE(added, nullptr);
            EXPECT_NEAR(added->pos, editor.positionAt(elsewhere), 1e-9);
            // The mask covers the red and blue bytes, so zero means a pure shade of green or
            // black. In this byte order 0x0000ff is the red that was answered.
            if (c.answers.empty()) // the interpolated colour, between black and green
                EXPECT_EQ(added->color & 0xff00ff, 0);
            else
                EXPECT_EQ(added->color, 0x0000ff);
        }
    }
}

TEST_F(ColorGradientEditorTest, RightClickBesideEveryStopOpensNoMenu)
{
    for (double pos : {0.0, 0.5, 1.0}) {
        // On the row of the stop but two pixels left of its handle, so only the horizontal
        // position makes the click miss.
        QTest::mouseClick(&editor, Qt::RightButton, Qt::NoModifier, QPoint(editor.getHandleLeft() - 2, editor.rowOf(pos)));
        EXPECT_EQ(editor.contextMenu(), nullptr) << pos;
    }
    QTest::mouseClick(&editor, Qt::RightButton, Qt::NoModifier, handleOf(0.5));
    ASSERT_NE(editor.contextMenu(), nullptr);
    EXPECT_EQ(editor.model.getSelectedSlider(), stopAt(0.5));
    const auto actions = editor.contextMenu()->actions();
    // An assertion, since the lines below index the list.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Set Color");
    EXPECT_EQ(actions[1]->text(), "Delete");
    // Triggers the entry directly. The total of one notification afterwards also shows that
    // selecting the stop and opening the menu sent none.
    actions[1]->trigger();
    EXPECT_EQ(positions(), (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(listener.changes, 1);
}

// The two end stops must survive, so that the gradient keeps a colour at both ends. The last case
// deletes an inner stop and shows that the key does reach the editor.
TEST_F(ColorGradientEditorTest, DeletingAnEndStopOrNothingChangesNothingAndTellsNobody)
{
    struct Case
    {
        const char* what;
        double selected; // -1: none
        Qt::Key key;
        std::vector<double> after;
        int changes;
    } cases[] = {
        {"top stop, Delete", 1.0, Qt::Key_Delete, {0.0, 0.5, 1.0}, 0},
        {"bottom stop, Backspace", 0.0, Qt::Key_Backspace, {0.0, 0.5, 1.0}, 0},
        {"nothing selected", -1.0, Qt::Key_Delete, {0.0, 0.5, 1.0}, 0},
        {"inner stop, Backspace", 0.5, Qt::Key_Backspace, {0.0, 1.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        editor.model.clearSliders();
        editor.model.addSlider(0.0, black);
        editor.model.addSlider(0.5, green);
        editor.model.addSlider(1.0, blue);
        listener.changes = 0;
        // Selected only after the stops have been rebuilt, because a pointer taken earlier could
        // refer to a stop that is gone.
        editor.model.setSelectedSlider(c.selected < 0 ? nullptr : stopAt(c.selected));
        QTest::keyClick(&editor, c.key);
        EXPECT_EQ(positions(), c.after);
        EXPECT_EQ(listener.changes, c.changes);
    }
}

TEST_F(ColorGradientEditorTest, WithAGeneratorNoStopIsDrawnHitOrAdded)
{
    editor.model.useGenerator = true;
    render();
    // The stops are still in the model, as the count of three below shows, but a hit test right on
    // a handle finds none.
    EXPECT_EQ(editor.model.findSlider(handleX(), editor.rowOf(0.5)), nullptr);
    // An answer is ready, so a double click that did ask for a colour would not be stopped by a
    // cancel.
    prompter.colorAnswers = {QColor(Qt::red)};
    QTest::mouseDClick(&editor, Qt::LeftButton, Qt::NoModifier, QPoint(handleX(), editor.rowOf(0.25)));
    EXPECT_EQ(editor.model.getSliders().size(), 3u);
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(ColorGradientEditorTest, TheAxisReadsFromTheTopLevelAtTheTopToTheBottomLevel)
{
    // Positive levels in the upper part, negative (with their wider minus
    // sign) in the lower part: the labels of the lower part reach further
    // left.
    editor.axisTop = 90.0;
    // The levels run from 90 at the top to 90 - 180 = -90 at the bottom, with 0 in the middle.
    editor.axisRange = 180.0;
    const QImage image = render();
    const QColor background = image.pixelColor(0, image.height() / 2);
    const int span = editor.getBarBottom() - editor.getBarTop();
    // Finds the leftmost pixel in a band of rows that differs from the background, stopping two
    // pixels short of the bar. A band without ink returns the bar's left edge.
    const auto leftmostInk = [&](int fromRow, int toRow) {
        int leftmost = editor.getBarLeft();
        for (int y = fromRow; y <= toRow; ++y)
            for (int x = 0; x < editor.getBarLeft() - 2; ++x)
                if (image.pixelColor(x, y) != background) {
                    leftmost = std::min(leftmost, x);
                    break;
                }
        return leftmost;
    };
    // A sixth to a third of the way down covers levels 60 to 30. The matching band above the
    // bottom covers -30 to -60, so the labels differ mainly by the minus sign.
    const int upper = leftmostInk(editor.getBarTop() + span / 6, editor.getBarTop() + span / 3);
    const int lower = leftmostInk(editor.getBarBottom() - span / 3, editor.getBarBottom() - span / 6);
    // Without this a lower band with no labels would return the bar's edge, and the comparison
    // below would not tell the cause.
    ASSERT_LT(lower, editor.getBarLeft()) << "labels drawn in the lower part";
    EXPECT_LT(lower, upper) << "negative levels belong at the bottom";
}
