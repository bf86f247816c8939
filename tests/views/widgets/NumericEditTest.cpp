// Numeric edit fields: the value mapping of the popup slider, the linking of
// spin box and button, the suffix guard and the drop-down buttons.
#include "widgets/ContextMenuButton.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditMapping.h"
#include "widgets/NumericEditSlider.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// A button whose pointer never moves unless the test says so.
class FixedPointerButton : public NumericEditButton
{
public:
    // The starting number itself is arbitrary. What counts is whether it differs later from what
    // it was when the button was pressed.
    int pointerX = 500;

protected:
    // Replaces the query for the real pointer, so a test decides by itself whether the pointer
    // counts as moved while the popup is open.
    int currentPointerX() const override { return pointerX; }
};

QLineEdit* lineEditOf(QAbstractSpinBox* box)
{
    // QAbstractSpinBox::lineEdit() is protected, so the editor is looked up as a child object. The
    // result is null if there is none, which the caller has to check.
    return box->findChild<QLineEdit*>();
}
} // namespace

TEST(NumericEditMapping, LogarithmicPositionsGiveTwoSignificantDigits)
{
    FixedPointerButton button;
    NumericEditSpinBox spin;
    NumericEditSpinBox::setup(&spin, &button, NumericEditUnitHertz, 1, true, 1.0, 24000.0, 440.0, 1.0);
    struct Case
    {
        int position;
        double value;
    } cases[] = {{50, 150.0}, {100, 24000.0}, {1, 1.1}};
    // The values fit 24000 raised to position / 100, then rounded to two digits: position 50 gives
    // about 154.9 and so 150, position 1 gives about 1.106 and so 1.1. Position 100 is the maximum
    // itself.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(button.valueOfPosition(c.position), c.value) << "position " << c.position;
    EXPECT_EQ(button.popupSlider()->minimum(), 1);
    EXPECT_EQ(button.popupSlider()->maximum(), 100);
    EXPECT_EQ(button.positionOfValue(24000.0), 100);
    // A value of 0 or below maps to the lowest position.
    button.setValue(0.0);
    EXPECT_EQ(button.popupSlider()->value(), 1);
}

TEST(NumericEditMapping, RoundsToTwoSignificantDigits)
{
    EXPECT_DOUBLE_EQ(NumericEditMapping::roundToTwoSignificantDigits(1234.0), 1200.0);
    EXPECT_DOUBLE_EQ(NumericEditMapping::roundToTwoSignificantDigits(56.7), 57.0);
    EXPECT_NEAR(NumericEditMapping::roundToTwoSignificantDigits(3.14159), 3.1, 1e-12);
    // Zero has no leading digit from which two significant digits could be counted, so it is a
    // case of its own.
    EXPECT_DOUBLE_EQ(NumericEditMapping::roundToTwoSignificantDigits(0.0), 0.0);
    // A half goes up to 3; rounding halves to the even neighbour would give 2.
    EXPECT_EQ(NumericEditMapping::linearPosition(2.5), 3);
}

TEST(NumericEditSpinBox, LinearSliderPositionSetsTheProductOfStepAndPosition)
{
    FixedPointerButton button;
    NumericEditSpinBox spin;
    NumericEditSpinBox::setup(&spin, &button, NumericEditUnitNone, 2, false, 0.0, 5.0, 1.0, 0.01);
    // A linear slider counts steps: 0.0 / 0.01 = 0, 5.0 / 0.01 = 500, and the start value 1.0 sits
    // at position 100.
    EXPECT_EQ(button.popupSlider()->minimum(), 0);
    EXPECT_EQ(button.popupSlider()->maximum(), 500);
    EXPECT_EQ(button.popupSlider()->value(), 100);

    QSignalSpy spinChanges(&spin, qOverload<double>(&QDoubleSpinBox::valueChanged));
    spin.setValueFromButton(57);
    ASSERT_EQ(spinChanges.count(), 1);
    // This compares exactly, so the announced number must be the very product of step and
    // position. The value read back from the box is compared with a small tolerance instead.
    EXPECT_EQ(spinChanges.at(0).at(0).toDouble(), 0.01 * 57);
    EXPECT_DOUBLE_EQ(spin.value(), 0.57);

    // Typing a value moves the slider without announcing anything back.
    QSignalSpy buttonChanges(&button, &NumericEditButton::valueChanged);
    spin.setValue(2.0);
    EXPECT_EQ(button.popupSlider()->value(), 200);
    EXPECT_EQ(buttonChanges.count(), 0);
}

TEST(NumericEditSpinBox, SetupTwiceKeepsOneConnection)
{
    FixedPointerButton button;
    NumericEditSpinBox spin;
    for (int i = 0; i < 2; ++i)
        NumericEditSpinBox::setup(&spin, &button, NumericEditUnitPercent, 0, false, 0.0, 100.0, 10.0, 1.0);
    QSignalSpy spinChanges(&spin, qOverload<double>(&QDoubleSpinBox::valueChanged));
    // 40 differs from the 10 that setup left in the box, so there is a real change to announce.
    emit button.valueChanged(40.0);
    EXPECT_EQ(spinChanges.count(), 1);
    EXPECT_EQ(spin.suffix(), QStringLiteral("%"));
}

TEST(NumericEditSpinBox, UnitSuffixes)
{
    const struct
    {
        int kind;
        const char* suffix;
    } cases[] = {{0, ""}, {1, " Hz"}, {2, "%"}, {3, " dB"}, {4, " cent"}, {5, " ms"}, {6, " s"}};
    NumericEditSpinBox spin;
    for (const auto& c : cases) {
        spin.setUnit(c.kind);
        EXPECT_EQ(spin.suffix(), QString::fromLatin1(c.suffix)) << "kind " << c.kind;
    }
    // Decibel is set first so that a kept suffix can be told apart from one that the unknown kind
    // emptied.
    spin.setUnit(3);
    spin.setUnit(7);
    EXPECT_EQ(spin.suffix(), QStringLiteral(" dB")) << "an unknown kind keeps the suffix";
}

TEST(NumericEditSpinBox, CursorAndDoubleClickStayOutOfTheSuffix)
{
    NumericEditWidget widget;
    widget.setup(NumericEditUnitHertz, 0, false, 0.0, 1000.0, 440.0, 1.0);
    widget.show();
    QLineEdit* edit = lineEditOf(widget.spinBox());
    ASSERT_NE(edit, nullptr);
    // The position expected below depends on this exact text, so the test stops here if it
    // differs.
    ASSERT_EQ(edit->text(), QStringLiteral("440 Hz"));
    edit->setCursorPosition(edit->text().length());
    // The text has six characters. A cursor placed at 6 is pulled back to 3, directly behind the
    // last digit.
    EXPECT_EQ(edit->cursorPosition(), 3);

    // Without a position QTest clicks the middle of the edit, wherever the text ends. The
    // selection must hold the number alone in any case.
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("440"));
}

TEST(NumericEditSpinBox, HidingDisablingAndToolTipGoToTheButton)
{
    QWidget form;
    auto* spin = new NumericEditSpinBox(&form);
    auto* button = new NumericEditButton(&form);
    // The tool tip is set before setup, so the button can only get it by setup copying it. The
    // change at the end checks that later tool tips follow as well.
    spin->setToolTip(QStringLiteral("Frequency"));
    NumericEditSpinBox::setup(spin, button, NumericEditUnitHertz, 1, true, 0.1, 20000.0, 100.0, 1.0);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Frequency"));
    // isVisible() is true only while the parents are shown too, so the form has to be shown before
    // the button's visibility says anything.
    form.show();
    spin->setVisible(false);
    EXPECT_FALSE(button->isVisible());
    spin->setVisible(true);
    EXPECT_TRUE(button->isVisible());
    spin->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    spin->setToolTip(QStringLiteral("Other"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Other"));
}

TEST(NumericEditButton, PressAndReleaseWithoutMovingChangesNothing)
{
    QWidget form;
    auto* spin = new NumericEditSpinBox(&form);
    // FixedPointerButton does not inherit the base constructors, so it is built without a parent
    // and attached to the form afterwards, which then owns it.
    auto* button = new FixedPointerButton;
    button->setParent(&form);
    NumericEditSpinBox::setup(spin, button, NumericEditUnitHertz, 1, true, 1.0, 24000.0, 440.0, 1.0);
    form.show();
    // The spy watches the button and not the box, so it also catches an announcement that would
    // leave the box's value unchanged.
    QSignalSpy buttonChanges(button, &NumericEditButton::valueChanged);

    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->isSliderVisible());
    EXPECT_TRUE(button->isDown());
    // The handle jumps (the window system placed the popup elsewhere), but
    // the pointer has not moved sideways: ignored.
    button->popupSlider()->setValue(button->popupSlider()->value() + 10);
    EXPECT_EQ(buttonChanges.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->isSliderVisible());
    EXPECT_FALSE(button->isDown());
    // Writing the slider's position back would lose the value even without the jump: the nearest
    // position to 440 is 60, which stands for about 425 and is rounded to 420.
    EXPECT_DOUBLE_EQ(spin->value(), 440.0);
}

TEST(NumericEditButton, SidewaysMoveTracksTheSlider)
{
    QWidget form;
    auto* spin = new NumericEditSpinBox(&form);
    auto* button = new FixedPointerButton;
    button->setParent(&form);
    NumericEditSpinBox::setup(spin, button, NumericEditUnitNone, 2, false, 0.0, 5.0, 1.0, 0.01);
    form.show();
    QSignalSpy spinChanges(spin, qOverload<double>(&QDoubleSpinBox::valueChanged));

    QTest::mousePress(button, Qt::LeftButton);
    // The move has to come after the press, because the pointer position at the press is what it
    // is measured against. Three pixels are enough to start tracking.
    button->pointerX += 3;
    button->popupSlider()->setValue(57);
    ASSERT_EQ(spinChanges.count(), 1);
    EXPECT_EQ(spinChanges.at(0).at(0).toDouble(), 0.01 * 57);
    // Once tracking, later positions follow without a new sideways move.
    button->popupSlider()->setValue(60);
    EXPECT_EQ(spinChanges.count(), 2);
    QTest::mouseRelease(button, Qt::LeftButton);
    // A closed popup emits nothing.
    button->popupSlider()->setValue(70);
    EXPECT_EQ(spinChanges.count(), 2);
}

TEST(NumericEditSlider, FixedPopupSize)
{
    // No setup is called: the button has its popup slider, arrow and focus policy from
    // construction on.
    NumericEditButton button;
    EXPECT_EQ(button.popupSlider()->width(), NumericEditSlider::popupWidth());
    EXPECT_GE(NumericEditSlider::popupWidth(), 200);
    EXPECT_TRUE(button.popupSlider()->windowFlags() & Qt::Tool);
    EXPECT_EQ(button.arrowType(), Qt::DownArrow);
    // With ClickFocus the Tab key passes over the button.
    EXPECT_EQ(button.focusPolicy(), Qt::ClickFocus);
}

TEST(NumericEditWidget, SetValueDoesNotEmit)
{
    NumericEditWidget widget;
    widget.setup(NumericEditUnitDecibel, 1, false, -60.0, 0.0, -6.0, 0.5);
    // The spy is created after setup, so a signal sent while the start value is put in place would
    // not be counted.
    QSignalSpy changes(&widget, &NumericEditWidget::valueChanged);
    widget.setValue(-12.0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_DOUBLE_EQ(widget.spinBox()->value(), -12.0);
    // Positions are multiples of the step and may be negative: -12.0 / 0.5 = -24.
    EXPECT_EQ(widget.button()->popupSlider()->value(), -24);
    // A change made in the box itself is passed on, in contrast to setValue on the widget, and
    // exactly once.
    widget.spinBox()->setValue(-3.0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(changes.at(0).at(0).toDouble(), -3.0);
}

TEST(ContextMenuButton, WithoutMenuSwallowsPresses)
{
    QWidget parent;
    auto* button = new ContextMenuButton(&parent);
    parent.show();
    QSignalSpy pressed(button, &QAbstractButton::pressed);
    QTest::mousePress(button, Qt::LeftButton);
    // An ordinary QAbstractButton would emit pressed() and stay down after this press. Both checks
    // together show that the usual press handling did not run.
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(button->isDown());
}
