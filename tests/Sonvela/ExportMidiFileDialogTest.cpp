// The MIDI export dialog: the chooser opens at once, only the first
// chooser's cancel ends the export, Save stores the choices and the export
// writes a file; a failure shows its reason.
#include "DialogSessionFixture.h"

#include "editdialogs/ExportMidiFileDialog.h"
#include "RecordingPrompter.h"
#include "sliders/SliderData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

// Follows the MIDI export from its file chooser to the written file. Showing the dialog brings up
// the chooser on the next turn of the event loop, and the prompter answers it from a queue of
// prepared paths. Save and Cancel decide only whether the choices reach the options; writing is a
// separate static call that takes the session and the path. The tests therefore check the dialog's
// result, the options and the file each on its own.
class ExportMidi : public dialog_test::SessionDialogTest
{
protected:
    // Shows the dialog and lets the chooser of the first turn run.
    void start(ExportMidiFileDialog& dialog)
    {
        dialog.show();
        // The chooser does not run inside show(), so without this turn no request would have been
        // recorded yet.
        QApplication::processEvents();
    }
    RecordingPrompter prompter;
};

TEST_F(ExportMidi, CancellingTheFirstChooserEndsTheExport)
{
    openFile();
    options().midiExport = 0;
    ExportMidiFileDialog dialog(options(), &prompter);
    start(dialog);
    // No path was queued, which the prompter answers as a cancel.
    ASSERT_EQ(1u, prompter.callsOf("saveAs").size()) << "the chooser opens at once";
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(0, options().midiExport) << "nothing stored";
}

TEST_F(ExportMidi, ALaterCancelKeepsThePathAndSaveStoresTheChoicesAndWrites)
{
    openFile();
    const QString target = h->folder.filePath("tune");
    // A single answer is queued: the first chooser uses it up, and the later Browse click finds
    // none and so counts as a cancel.
    prompter.files.push_back(target);
    ExportMidiFileDialog dialog(options(), &prompter);
    EXPECT_EQ(1, dialog.optionsList()->currentIndex()) << "the default mode";
    start(dialog);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(target, dialog.getFileName()) << "used as chosen: no extension added";
    ASSERT_EQ(1u, prompter.saveRequests.size());
    EXPECT_EQ((QStringList{"MIDI Files (*.mid)", "All Files (*.*)"}), prompter.saveRequests[0].filters);

    dialog.browseButton()->click();
    ASSERT_EQ(2u, prompter.callsOf("saveAs").size());
    EXPECT_EQ(target, prompter.callsOf("saveAs")[1].text) << "the chooser starts at the chosen path";
    EXPECT_TRUE(dialog.isVisible()) << "a later cancel keeps the dialog";
    EXPECT_EQ(target, dialog.getFileName()) << "and the path";

    dialog.optionsList()->setCurrentIndex(0);
    dialog.roundToPianoNotesButton()->setChecked(true);
    dialog.buttons()->button(QDialogButtonBox::Save)->click();
    ASSERT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(0, options().midiExport);
    EXPECT_TRUE(options().midiExportRoundToPianoNotes);

    // One slider to export (with none, nothing is written; see the export's
    // own tests).
    SliderData& sliders = *session->getSliderData();
    sliders.temporal = false;
    OvertoneSlider tone;
    tone.begin = 0.0f;
    tone.end = 1.0f;
    tone.fundamental = 440.0f;
    tone.changed = true;
    sliders.inactiveList().push_back(tone);
    // Takes the path from the accepted dialog but needs no dialog object itself, so the failure
    // test can call it with a path of its own.
    ASSERT_TRUE(ExportMidiFileDialog::writeChosenFile(*session, dialog.getFileName(), prompter, nullptr));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every standard MIDI file begins with these four bytes, so this shows that real content was
    // written, not just an empty file.
    EXPECT_EQ(QByteArray("MThd"), written.read(4));
    EXPECT_TRUE(prompter.callsOf("warn").empty());
}

TEST_F(ExportMidi, CancelStoresNothingAndAFailedWriteShowsItsReason)
{
    openFile();
    prompter.files.push_back(h->folder.filePath("tune.mid"));
    options().midiExportRoundToPianoNotes = false;
    ExportMidiFileDialog dialog(options(), &prompter);
    start(dialog);
    // Both choices are moved away from the stored values (false and 1), so a Cancel that stored
    // them would show in the checks below.
    dialog.roundToPianoNotesButton()->setChecked(true);
    dialog.optionsList()->setCurrentIndex(0);
    dialog.buttons()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_FALSE(options().midiExportRoundToPianoNotes);
    EXPECT_EQ(1, options().midiExport);

    // The parent folders do not exist, so the file cannot be created there.
    const QString unwritable = h->folder.filePath("no/such/folder/tune.mid");
    EXPECT_FALSE(ExportMidiFileDialog::writeChosenFile(*session, unwritable, prompter, nullptr));
    ASSERT_EQ(1u, prompter.callsOf("warn").size());
    EXPECT_EQ("Error", prompter.callsOf("warn")[0].title);
    EXPECT_FALSE(prompter.callsOf("warn")[0].text.isEmpty()) << "the reason is shown";
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}
