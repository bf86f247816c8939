// The exact-selection window over a real engine session: it follows the
// selection made elsewhere, applies what is typed at once, and shows the
// range the engine really set while the edit being typed keeps its text.
#include "DialogSessionFixture.h"

#include "editdialogs/SetSelectionDialog.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPointer>
#include <QSettings>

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

    // Past the end of the file the engine clips.
    type(dialog->endEdit(), 0, 0, 9, 0);
    EXPECT_EQ((FrameRange{48000, 4 * fileRate}), selection());
    EXPECT_EQ("00h00m09s.000", dialog->endEdit()->text()) << "the edit being typed keeps its text";
    EXPECT_EQ("00h00m03s.000", dialog->lengthEdit()->text()) << "the length shows the clipped range";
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
