// The window size dialog, the window name table and the three dialogs that
// no command opens yet.
#include "capture/SetWindowSizeDialog.h"
#include "MainWindow/WindowTable.h"
#include "dormant/DormantDialogs.h"

#include "settings/ImageExportOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace
{

// Looks the controls up by object name. The dialog owns them, so a form must not be used after its
// dialog is gone, and a name that is not found leaves a null pointer that only fails on first use.
struct SizeForm
{
    explicit SizeForm(SetWindowSizeDialog& dialog)
        : hd(dialog.findChild<QRadioButton*>("m_hdRadio")), fullHd(dialog.findChild<QRadioButton*>("m_fullHDRadio")),
          custom(dialog.findChild<QRadioButton*>("m_customRadio")), width(dialog.findChild<QLineEdit*>("m_width")),
          height(dialog.findChild<QLineEdit*>("m_height")),
          box(dialog.findChild<QDialogButtonBox*>("buttonBox"))
    {
    }
    QRadioButton *hd, *fullHd, *custom;
    QLineEdit *width, *height;
    QDialogButtonBox* box;
};

TEST(SetWindowSizeDialog, TheStoredSizeChoosesTheButton)
{
    // Both numbers have to fit a known size: 1280 x 1080 takes one number from each known size and
    // therefore counts as custom, as does 0 x 0.
    const struct
    {
        std::int64_t cx, cy;
        const char* checked;
    } cases[] = {{1920, 1080, "m_fullHDRadio"}, {1280, 720, "m_hdRadio"}, {1280, 1080, "m_customRadio"},
                 {0, 0, "m_customRadio"}};
    for (const auto& c : cases) {
        Options::ImageExportOptions options;
        options.lastRequestedCx = c.cx;
        options.lastRequestedCy = c.cy;
        SetWindowSizeDialog dialog(nullptr, &options);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(c.checked)->isChecked()) << c.cx << "x" << c.cy;
        EXPECT_EQ(dialog.getWidth(), c.cx);
        EXPECT_EQ(dialog.getHeight(), c.cy);
    }
}

TEST(SetWindowSizeDialog, CustomValuesComeBackAndOkStoresTheFields)
{
    Options::ImageExportOptions options;
    options.lastRequestedCx = 640;
    options.lastRequestedCy = 480;
    SetWindowSizeDialog dialog(nullptr, &options);
    dialog.show();
    SizeForm form(dialog);
    form.width->setText("800");
    form.height->setText("600");
    EXPECT_TRUE(form.custom->isChecked());
    // HD overwrites the two fields, but the typed 800 x 600 is remembered apart from them. Going
    // back to custom brings that pair back and not the 640 x 480 stored in the options.
    form.hd->click();
    EXPECT_EQ(form.width->text(), "1280");
    EXPECT_EQ(form.height->text(), "720");
    form.custom->click();
    EXPECT_EQ(form.width->text(), "800");
    EXPECT_EQ(form.height->text(), "600");

    // Typed values that make a known size check its button.
    form.width->setText("1280");
    form.height->setText("720");
    // After the width alone the fields held 1280 x 600, which is no known size; only the height of
    // 720 completes the match.
    EXPECT_TRUE(form.hd->isChecked());

    // Text that is no number does not stop OK. It is stored as 0, while the width next to it is
    // stored as typed.
    form.height->setText("tall");
    form.box->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(options.lastRequestedCx, 1280);
    EXPECT_EQ(options.lastRequestedCy, 0);
}

TEST(SetWindowSizeDialog, CancelStoresNothing)
{
    Options::ImageExportOptions options;
    options.lastRequestedCx = 1920;
    options.lastRequestedCy = 1080;
    SetWindowSizeDialog dialog(nullptr, &options);
    dialog.show();
    SizeForm form(dialog);
    // This changes the fields only. The options are written by OK, so Cancel has nothing to undo.
    form.hd->click();
    form.box->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(options.lastRequestedCx, 1920);
    EXPECT_EQ(options.lastRequestedCy, 1080);
}

TEST(WindowTable, NamesInTheirFixedOrder)
{
    // The position in this array is the window's index, so a name inserted in the middle shifts
    // all later ones. The array has 18 names and must not be shorter than windowCount, or the loop
    // reads past its end.
    const char* const expected[] = {"Piano",         "Staff View",      "Time Scale",      "Timeline",
                                    "WaveViewScale", "Intensity Scale", "Frequency Scale", "Waveform",
                                    "Analyzer Window", "ToolBar",       "Status Bar",      "Amplitude Scale",
                                    "Video",         "Spectrogram",     "Spectrum",        "EGG",
                                    "EGG History",   "Scales"};
    for (std::uint32_t index = 0; index < WindowTable::windowCount; ++index)
        EXPECT_EQ(WindowTable::getWindowName(index), expected[index]) << index;
    // The count itself is the first index out of range and gives an empty name.
    EXPECT_TRUE(WindowTable::getWindowName(WindowTable::windowCount).isEmpty());
}

TEST(DormantDialogs, BitrateList)
{
    ExportMp3OptionsDialog dialog(nullptr);
    QComboBox* rates = dialog.findChild<QComboBox*>("m_bitrate");
    const char* const texts[] = {"320", "245", "225", "190", "175", "165", "130", "115", "100", "85", "65"};
    ASSERT_EQ(rates->count(), 11);
    for (int index = 0; index < 11; ++index) {
        EXPECT_EQ(rates->itemText(index), texts[index]);
        // The item data is the row and not the rate: the row showing "190" carries 3.
        EXPECT_EQ(rates->itemData(index).toInt(), index);
    }
    EXPECT_EQ(rates->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Mp3 Export Options");
}

TEST(DormantDialogs, HotkeyNoticeFillsItsKeyOnce)
{
    ExportHotkeyDialog dialog(nullptr);
    QLabel* label = dialog.findChild<QLabel*>("label");
    dialog.setHotkeyText("Ctrl+F12");
    EXPECT_TRUE(label->text().contains("press (Ctrl+F12) whenever"));
    // The first call used up the place for the key in the label's text, so a second key finds
    // nothing to replace.
    dialog.setHotkeyText("Alt+X");
    EXPECT_TRUE(label->text().contains("(Ctrl+F12)"));
    EXPECT_FALSE(label->text().contains("Alt+X"));
    dialog.setCaptureCursor(true);
    EXPECT_TRUE(dialog.captureCursor());
}

TEST(DormantDialogs, ConsentNeedsTheBox)
{
    InstallYTDownloadDialog dialog(nullptr);
    dialog.show();
    QCheckBox* box = dialog.findChild<QCheckBox*>("m_checkbox");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    box->click();
    EXPECT_TRUE(ok->isEnabled());
    box->click();
    EXPECT_FALSE(ok->isEnabled());
    // The third click leaves the box checked. That matters because click() on a disabled button
    // does nothing, and the dialog would then not be accepted.
    box->click();
    ok->click();
    EXPECT_TRUE(dialog.consentGiven());
}

} // namespace
