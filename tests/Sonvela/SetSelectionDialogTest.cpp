// The exact-selection window over a real engine session: it follows the
// selection made elsewhere, applies what is typed at once, and shows the
// range the engine really set while the edit being typed keeps its text.
#include "DialogSessionFixture.h"

#include "SetSelectionDialog.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTime>

#include <cmath>

#include "QDateTimeEdit2.h"

#include <gtest/gtest.h>

using dialog_test::fileRate;

namespace
{
// Types a time into the edit as the user would: the edit's own signal runs.
void type(QDateTimeEdit* edit, int h, int m, int s, int ms)
{
    edit->setTime(QTime(h, m, s, ms));
}
} // namespace

class SetSelection : public dialog_test::SessionDialogTest
{
protected:
    void SetUp() override
    {
        QSettings().remove("SetSelectionDialog");
        openFile(4 * fileRate);
        session->initViews(1, 20, 64, 1, 1.0, 64, 64);
        dialog = new SetSelectionDialog(nullptr);
        dialog->show();
    }
    void TearDown() override { delete dialog; }
    FrameRange selection() const { return session->getSelection(); }

    QPointer<SetSelectionDialog> dialog;
};

TEST_F(SetSelection, FollowsTheSelectionMadeElsewhere)
{
    EXPECT_EQ("00h00m00s.000", dialog->startEdit()->text());
    EXPECT_EQ("00h00m00s.000", dialog->endEdit()->text());
    h->engine.selectTimeRange(FrameRange{72000, 72240}, 0, 0, true);
    EXPECT_EQ("00h00m01s.500", dialog->startEdit()->text());
    EXPECT_EQ("00h00m01s.505", dialog->endEdit()->text());
    EXPECT_EQ("00h00m00s.005", dialog->lengthEdit()->text());
    EXPECT_EQ("Period:", dialog->lengthLabel()->text());
    EXPECT_EQ("200.000 Hz", dialog->frequency()->text());
    EXPECT_FALSE(dialog->frequency()->isHidden());

    h->engine.selectTimeRange(FrameRange{0, 57600}, 0, 0, true);
    EXPECT_EQ("Length:", dialog->lengthLabel()->text()) << "1.2 s is no period";
    EXPECT_TRUE(dialog->frequency()->isHidden());
    EXPECT_TRUE(dialog->frequencyLabel()->isHidden());
}

TEST_F(SetSelection, TypedTimesApplyAndTheOtherEditsShowWhatTheEngineSet)
{
    h->engine.selectTimeRange(FrameRange{48000, 96000}, 0, 0, true);
    type(dialog->endEdit(), 0, 0, 3, 0);
    EXPECT_EQ((FrameRange{48000, 144000}), selection());
    EXPECT_EQ("00h00m02s.000", dialog->lengthEdit()->text()) << "the length follows the end";

    type(dialog->lengthEdit(), 0, 0, 0, 500);
    EXPECT_EQ((FrameRange{48000, 72000}), selection());
    EXPECT_EQ("00h00m01s.500", dialog->endEdit()->text()) << "a typed length moves the end";

    // An end before the start: the end moves to start + the length shown.
    type(dialog->endEdit(), 0, 0, 0, 200);
    EXPECT_EQ((FrameRange{48000, 72000}), selection());
    EXPECT_EQ("00h00m01s.500", dialog->endEdit()->text());

    // A length under 100 frames is widened by the engine: the end and the
    // period show the widened range, the length being typed keeps its text.
    type(dialog->lengthEdit(), 0, 0, 0, 1);
    EXPECT_EQ((FrameRange{48000, 48100}), selection());
    EXPECT_EQ("00h00m00s.001", dialog->lengthEdit()->text());
    EXPECT_EQ("00h00m01s.002", dialog->endEdit()->text()) << "48100 frames at 48 kHz";
    EXPECT_EQ("480.000 Hz", dialog->frequency()->text()) << "the period of 100 frames";

    // Past the end of the file the engine clips, and the end shows the
    // file's end: no bound past it is ever shown.
    type(dialog->endEdit(), 0, 0, 9, 0);
    EXPECT_EQ((FrameRange{48000, 4 * fileRate}), selection());
    EXPECT_EQ("00h00m04s.000", dialog->endEdit()->text());
    EXPECT_EQ("00h00m03s.000", dialog->lengthEdit()->text()) << "the length shows the clipped range";
    type(dialog->lengthEdit(), 0, 0, 7, 0);
    EXPECT_EQ("00h00m04s.000", dialog->endEdit()->text());
    EXPECT_EQ("00h00m03s.000", dialog->lengthEdit()->text());
}

TEST_F(SetSelection, WithoutAFileNothingIsSelected)
{
    h->engine.closeFileSession(session);
    session = nullptr;
    EXPECT_EQ("00h00m00s.000", dialog->startEdit()->text());
    type(dialog->lengthEdit(), 0, 0, 2, 0);
    EXPECT_EQ("00h00m02s.000", dialog->endEdit()->text()) << "end and length stay consistent";
    EXPECT_EQ(nullptr, h->engine.getActiveFileSession());
}

TEST_F(SetSelection, OneWindowAtATimeThatKeepsItsPosition)
{
    QPointer<SetSelectionDialog> current;
    SetSelectionDialog* first = SetSelectionDialog::showFor(current, nullptr);
    EXPECT_EQ(first, SetSelectionDialog::showFor(current, nullptr)) << "the open window is reused";
    first->move(130, 140);
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(current) << "closed means deleted";
    EXPECT_TRUE(QSettings().contains("SetSelectionDialog/geometry"));
    SetSelectionDialog* second = SetSelectionDialog::showFor(current, nullptr);
    EXPECT_NE(nullptr, second);
    EXPECT_EQ(second->minimumSizeHint(), second->size()) << "always opens at its minimum size";
    delete second;
}

// An edit of the file changes the selection; the window shows the new one
// at once, and never a bound past the new end of the file.
TEST_F(SetSelection, FollowsCutDeleteAndPaste)
{
    // What the window should show for the session's selection now.
    const auto expectShown = [this](const char* after) {
        SCOPED_TRACE(after);
        const FrameRange s = selection();
        const auto text = [](int frames) {
            return QTime(0, 0).addMSecs(int(std::lrint(frames * 1000.0 / fileRate))).toString("hh'h'mm'm'ss's'.zzz");
        };
        if (s.start < s.end)
        {
            EXPECT_EQ(text(s.start), dialog->startEdit()->text());
            EXPECT_EQ(text(s.end), dialog->endEdit()->text());
            EXPECT_EQ(text(s.end - s.start), dialog->lengthEdit()->text());
        }
        EXPECT_LE(dialog->endEdit()->text(), text(session->getFrameCount())) << "past the end of the file";
        EXPECT_LE(dialog->startEdit()->text(), text(session->getFrameCount())) << "past the end of the file";
    };
    h->engine.selectTimeRange(FrameRange{fileRate, 3 * fileRate}, 0, 0, true);
    ASSERT_EQ("00h00m03s.000", dialog->endEdit()->text());
    session->cut();
    ASSERT_EQ(2 * fileRate, session->getFrameCount());
    EXPECT_NE("00h00m03s.000", dialog->endEdit()->text()) << "the bounds from before the cut";
    expectShown("cut");

    session->paste();
    ASSERT_EQ(4 * fileRate, session->getFrameCount());
    ASSERT_LT(selection().start, selection().end) << "the pasted audio is selected";
    expectShown("paste");

    h->engine.selectTimeRange(FrameRange{0, 3 * fileRate}, 0, 0, true);
    session->deleteSelection();
    ASSERT_EQ(fileRate, session->getFrameCount());
    EXPECT_NE("00h00m03s.000", dialog->endEdit()->text()) << "the bounds from before the delete";
    expectShown("delete");
}

// A selection left from a longer file (as a file that was replaced) reads
// as bounds inside the file.
TEST_F(SetSelection, NoBoundPastTheEndOfTheFile)
{
    session->setSelection(FrameRange{fileRate, 20 * fileRate});
    dialog->selectionChanged(session);
    EXPECT_EQ("00h00m01s.000", dialog->startEdit()->text());
    EXPECT_EQ("00h00m04s.000", dialog->endEdit()->text());
    EXPECT_EQ("00h00m03s.000", dialog->lengthEdit()->text());
    session->setSelection(FrameRange{30 * fileRate, 40 * fileRate});
    dialog->selectionChanged(session);
    EXPECT_EQ("00h00m04s.000", dialog->endEdit()->text()) << "not 00h00m40s.000";
    EXPECT_EQ("00h00m00s.000", dialog->lengthEdit()->text()) << "nothing of it lies inside the file";
}

// A time typed as a whole, the way lengths are written.
TEST(SetSelectionTyping, TypedTimesAsTheyAreWritten)
{
    struct Case
    {
        const char* typed;
        qint64 milliseconds; // -1: no time
    };
    const Case cases[] = {
        {"12:20", 740000},      // once read as 12:00.002
        {"3:53", 233000},
        {"5", 5000},
        {"5.25", 5250},
        {"5,25", 5250},         // the German and Polish decimal comma
        {"0.0004", 0},
        {"0.0005", 1},
        {"1:02:03", 3723000},
        {":30", 30000},
        {"1:", 60000},
        {"99:99:99", 24LL * 3600 * 1000 - 1}, // the edit's day ends
        {"1:2:3:4", -1},
        {"1.2.3", -1},
        {"", -1},
        {"12345:00", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.milliseconds, QDateTimeEdit2::typedMilliseconds(QString::fromLatin1(c.typed))) << c.typed;
}

TEST_F(SetSelection, TypingAWholeTimeIntoAnEdit)
{
    h->engine.selectTimeRange(FrameRange{0, fileRate}, 0, 0, true);
    dialog->activateWindow();
    dialog->lengthEdit()->setFocus();
    QTest::keyClicks(dialog->lengthEdit(), "2.5");
    EXPECT_EQ((FrameRange{0, fileRate}), selection()) << "nothing applies before Return";
    QTest::keyClick(dialog->lengthEdit(), Qt::Key_Return);
    EXPECT_EQ("00h00m02s.500", dialog->lengthEdit()->text());
    EXPECT_EQ((FrameRange{0, 5 * fileRate / 2}), selection());

    QTest::keyClicks(dialog->lengthEdit(), "1:");
    QTest::keyClick(dialog->lengthEdit(), Qt::Key_Escape);
    EXPECT_EQ("00h00m02s.500", dialog->lengthEdit()->text()) << "Escape drops what was typed";
    EXPECT_TRUE(dialog->isVisible()) << "the first Escape only ends the typing";
}

TEST_F(SetSelection, OkAndCloseButtonsAndEscape)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(nullptr, buttons);
    ASSERT_NE(nullptr, buttons->button(QDialogButtonBox::Ok));
    ASSERT_NE(nullptr, buttons->button(QDialogButtonBox::Close));

    h->engine.selectTimeRange(FrameRange{fileRate, 2 * fileRate}, 0, 0, true);
    session->setCursorFrame(0);
    buttons->button(QDialogButtonBox::Ok)->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog) << "OK closes";
    EXPECT_EQ(fileRate, session->getCursorFrame()) << "OK puts the cursor at the start";

    dialog = new SetSelectionDialog(nullptr);
    dialog->show();
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << "Close closes";
    EXPECT_EQ((FrameRange{fileRate, 2 * fileRate}), selection()) << "and keeps the selection";

    QSettings().remove("SetSelectionDialog");
    dialog = new SetSelectionDialog(nullptr);
    dialog->show();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << "Escape closes";
    EXPECT_TRUE(QSettings().contains("SetSelectionDialog/geometry")) << "through closeEvent: the place is kept";
}
