// Insert silence and normalize on a generated file through a real session:
// what the dialogs show, store and do, and what they refuse.
#include "DialogSessionFixture.h"

#include "editdialogs/InsertSilenceDialog.h"
#include "editdialogs/NormalizeDialog.h"
#include "RecordingPrompter.h"
#include "audio/PeakData.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using dialog_test::fileRate;

namespace
{
// Runs the insert-silence and normalize dialogs on a generated file in a real session, pressing
// their actual buttons. The tests then compare three places: the texts the widgets show, the
// options that are remembered, and the session's frames or peaks. On OK the silence dialog changes
// the session itself, while the normalize dialog only stores the chosen target and leaves the work
// to a separate session call. A recording prompter takes the warnings, so a refusal can be checked
// without a user.
void setDuration(InsertSilenceDialog& dialog, int h, int m, int s, int ms)
{
    QDateTimeEdit* edit = dialog.durationEdit();
    edit->setTime(QTime(h, m, s, ms));
}

// Lists the rows from top to bottom, so comparing the result checks their order as well as their
// content.
QStringList entries(const QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}
} // namespace

class InsertSilence : public dialog_test::SessionDialogTest
{
};

TEST_F(InsertSilence, OkInsertsTheDurationAndRemembersIt)
{
    openFile();
    RecordingPrompter prompter;
    {
        InsertSilenceDialog dialog(session, nullptr, &prompter);
        dialog.show();
        EXPECT_EQ("00h00m10s.000", dialog.durationEdit()->text()) << "the default duration";
        setDuration(dialog, 0, 0, 2, 500);
        dialog.buttons()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    }
    EXPECT_DOUBLE_EQ(2.5, options().insertSilenceLength);
    // 2.5 s at 48000 Hz are 120000 frames, added to the file's 48000. Writing it as 5 / 2 keeps
    // the sum in whole numbers.
    EXPECT_EQ(fileRate + fileRate * 5 / 2, session->getFrameCount());

    {
        InsertSilenceDialog dialog(session, nullptr, &prompter);
        EXPECT_EQ("00h00m02s.500", dialog.durationEdit()->text()) << "shown again the next time";
        setDuration(dialog, 1, 2, 3, 500);
        // 3600 + 120 + 3.5 seconds; the milliseconds count too.
        EXPECT_DOUBLE_EQ(3723.5, dialog.durationSeconds());
        dialog.buttons()->button(QDialogButtonBox::Cancel)->click();
    }
    EXPECT_DOUBLE_EQ(2.5, options().insertSilenceLength) << "Cancel stores nothing";
    // Still the 168000 frames from the first dialog, so Cancel inserted nothing.
    EXPECT_EQ(fileRate * 7 / 2, session->getFrameCount());
    EXPECT_TRUE(prompter.calls.empty());
}

TEST_F(InsertSilence, ADurationPastTheFileFrameRangeIsRefusedNotCutShort)
{
    openFile();
    RecordingPrompter prompter;
    InsertSilenceDialog dialog(session, nullptr, &prompter);
    dialog.show();
    // 13 hours at 48 kHz are 2.2e9 frames, more than a file can hold.
    setDuration(dialog, 13, 0, 0, 0);
    // The length is checked before anything happens: after the refusal the frame count, the stored
    // option and the open dialog are all as they were.
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(fileRate, session->getFrameCount()) << "nothing inserted";
    EXPECT_EQ(1u, prompter.callsOf("warn").size());
    EXPECT_TRUE(dialog.isVisible()) << "the user can choose a shorter duration";
    EXPECT_DOUBLE_EQ(10.0, options().insertSilenceLength) << "a refused duration is not remembered";

    setDuration(dialog, 0, 0, 0, 0);
    // Zero is a valid answer, not a refusal: the dialog closes and stores 0, and the file keeps
    // its length.
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(0.0, options().insertSilenceLength) << "zero is stored as zero";
    EXPECT_EQ(fileRate, session->getFrameCount());
}

class Normalize : public dialog_test::SessionDialogTest
{
};

TEST_F(Normalize, ShowsTheLargestMagnitudeAndNormalizesTheChosenTarget)
{
    // The negative half-wave is twice as loud as the positive one.
    openFile(fileRate, [](int i) { return (i % 100 < 50) ? 0.25f : -0.5f; });
    {
        NormalizeDialog dialog(session, nullptr);
        EXPECT_EQ("Normalizing time range 0.000 to 1.000s.", dialog.timeRangeLabel()->text()) << "the whole file";
        // The larger magnitude is 0.5, and 20 * log10(0.5) is about -6.0. The positive half-wave
        // alone would give about -12.0.
        EXPECT_EQ("-6.0 dB", dialog.currentAmplitude()->text()) << "the louder negative peak is shown";
        // The entries are sorted as text, not by value: '-' comes before the digits, so "0.0 dB"
        // is last.
        EXPECT_EQ((QStringList{"-0.1 dB", "-0.5 dB", "-1.0 dB", "-2.0 dB", "-3.0 dB", "0.0 dB"}),
                  entries(dialog.newAmplitude()));
        EXPECT_EQ("-0.5 dB", dialog.newAmplitude()->currentText());
        dialog.show();
        dialog.newAmplitude()->setCurrentText("-1.0 dB");
        dialog.buttons()->button(QDialogButtonBox::Ok)->click();
        ASSERT_EQ(QDialog::Accepted, dialog.result());
        EXPECT_DOUBLE_EQ(-1.0, dialog.target());
        // Accepting the dialog has not touched the audio; the caller applies the target.
        session->normalize(dialog.target());
    }
    EXPECT_DOUBLE_EQ(-1.0, options().normalizeToDB);
    const float peak = session->getPeakData()->getPeakInRange(FrameRange{0, fileRate});
    // -1 dB is 10^(-1/20), about 0.891. The tolerance leaves room for rounding in the samples.
    EXPECT_NEAR(std::pow(10.0, -0.05), peak, 1e-3) << "the negative peak reaches the target, nothing clips";

    NormalizeDialog again(session, nullptr);
    EXPECT_EQ("-1.0 dB", again.newAmplitude()->currentText()) << "the next dialog opens on the choice";
    EXPECT_EQ("-1.0 dB", again.currentAmplitude()->text());
    again.show();
    again.buttons()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_DOUBLE_EQ(-1.0, options().normalizeToDB);
}

TEST_F(Normalize, ARememberedTargetJoinsTheListInTextOrder)
{
    openFile(fileRate, [](int) { return 0.0f; });
    struct Case
    {
        double target;
        QStringList list;
    };
    // "-10.0 dB" lands between "-1.0 dB" and "-2.0 dB" because '.' sorts before '0' and '1' before
    // '2'. A target already in the list, such as 0.0, is not added twice.
    const Case cases[] = {
        {-6.0, {"-0.1 dB", "-0.5 dB", "-1.0 dB", "-2.0 dB", "-3.0 dB", "-6.0 dB", "0.0 dB"}},
        {-10.0, {"-0.1 dB", "-0.5 dB", "-1.0 dB", "-10.0 dB", "-2.0 dB", "-3.0 dB", "0.0 dB"}},
        {0.0, {"-0.1 dB", "-0.5 dB", "-1.0 dB", "-2.0 dB", "-3.0 dB", "0.0 dB"}},
    };
    for (const Case& c : cases) {
        options().normalizeToDB = c.target;
        NormalizeDialog dialog(session, nullptr);
        EXPECT_EQ(c.list, entries(dialog.newAmplitude())) << c.target;
        EXPECT_EQ(NormalizeDialog::decibelText(c.target), dialog.newAmplitude()->currentText());
        // Zero amplitude has no finite decibel value, so the text must cope with minus infinity.
        EXPECT_EQ("-inf dB", dialog.currentAmplitude()->text()) << "silence";
    }

    // A selection is the range shown.
    h->engine.selectTimeRange(FrameRange{fileRate / 4, fileRate / 2}, 0, 0, true);
    NormalizeDialog selected(session, nullptr);
    EXPECT_EQ((FrameRange{fileRate / 4, fileRate / 2}), selected.range());
    // Frames 12000 to 24000 at 48000 Hz.
    EXPECT_EQ("Normalizing time range 0.250 to 0.500s.", selected.timeRangeLabel()->text());
}
