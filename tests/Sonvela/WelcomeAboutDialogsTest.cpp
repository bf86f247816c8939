// The welcome dialog's layout choice and the about box's credits and
// scrolling.
#include "profiles/ProfileDialogServices.h"
#include "RecordingPrompter.h"
#include "about/AboutDialog.h"
#include "about/WelcomeDialogQNV.h"

#include "settings/HotkeySchema.h"
#include "settings/HotkeyTableInstance.h"
#include "settings/SettingsSchemaSchemes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// Services double for the welcome dialog. It holds real but initially empty profile and hotkey
// collections, remembers the tag of a profile handed to applyProfile, and can be told to throw
// instead, so a test sees which layout was chosen without applying one.
class LayoutServices : public ProfileDialogServices
{
public:
    SettingsSchemaManager& profiles() override { return live; }
    HotkeyTable::HotkeyTableInstance& liveHotkeys() override { return table; }
    HotkeySchemaManager& hotkeySchemeCollection() override { return hotkeys; }
    void applyProfile(const SettingsSchema& profile) override
    {
        // The throw comes before the tag is recorded, so a failed application leaves `applied` as
        // it was.
        if (fail)
            throw std::runtime_error("the layout could not be read");
        applied.push_back(profile.tag);
    }
    void saveSettingsToProfile(SettingsSchema&) override {}
    bool saveUserSettings(QString&) override { return true; }
    void openHelpTopic(const QString&) override {}
    void applyHotkeys() override {}
    void notifyOptionsChanged() override {}
    bool showExportedFilesInExplorer() const override { return false; }

    // Stores a profile under the name it is looked up by; the tag is what later shows up in
    // `applied`, which lets a test tell two profiles apart.
    void add(const std::string& name, const std::string& tag)
    {
        SettingsSchema profile;
        profile.tag = tag;
        std::string key = name;
        live.saveAs(key, profile, true);
    }

    SettingsSchemaManager live;
    HotkeyTable::HotkeyTableInstance table;
    HotkeySchemaManager hotkeys;
    std::vector<std::string> applied;
    bool fail = false;
};

TEST(WelcomeDialog, TheFormShowsTheProductAtTwelvePointsAndCannotBeResized)
{
    LayoutServices services;
    RecordingPrompter prompter;
    WelcomeDialogQNV dialog(nullptr, &services, &prompter);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Sonvela");
    const QString top = dialog.m_topLabel->text();
    EXPECT_TRUE(top.contains("font-size:16pt;")) << top.toStdString();
    EXPECT_TRUE(top.contains("<strong>Sonvela</strong>"));
    EXPECT_FALSE(top.contains("APPNAME") || top.contains("FONT_SIZE"));
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Qt keeps the opacity as a byte: 0.95 * 255 = 242.25 becomes 242, and 242 / 255 reads back as
    // about 0.949, hence the tolerance.
    EXPECT_NEAR(dialog.windowOpacity(), 0.95, 0.005); // kept in 8 bits
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    for (QToolButton* button : {dialog.m_modernLayoutButton, dialog.m_classicLayoutButton}) {
        EXPECT_EQ(button->iconSize(), QSize(427, 240));
        EXPECT_FALSE(button->icon().isNull()) << "the layout pictures are compiled in";
        // value(0) gives an invalid size for an icon without sizes, so a missing picture fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(button->icon().availableSizes().value(0), QSize(1280, 720));
    }

    // OK at once: the modern picture looks chosen, yet nothing was applied.
    EXPECT_TRUE(dialog.m_modernLayoutButton->isChecked());
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(services.applied.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(WelcomeDialog, EveryClickAppliesItsProfileAndTheLastOneWins)
{
    LayoutServices services;
    services.add("Quennel Log Layout", "{log}");
    services.add("Quennel Lin Layout", "{lin}");
    // A near match by name: its tag must not turn up below, so the lookup may not settle for a
    // name that merely begins the same way.
    services.add("Quennel Log Layout 2", "{other}");
    RecordingPrompter prompter;
    WelcomeDialogQNV dialog(nullptr, &services, &prompter);
    dialog.show();
    dialog.m_modernLayoutButton->click();
    dialog.m_classicLayoutButton->click();
    // The second click on a button already checked must apply the profile again, which is why
    // {lin} stands twice in the expected list.
    dialog.m_classicLayoutButton->click();
    EXPECT_EQ(services.applied, (std::vector<std::string>{"{log}", "{lin}", "{lin}"}));
    EXPECT_TRUE(dialog.m_classicLayoutButton->isChecked());
    EXPECT_FALSE(dialog.m_modernLayoutButton->isChecked());
    EXPECT_TRUE(prompter.calls.empty());
}

TEST(WelcomeDialog, AMissingProfileOnlyMovesTheMarkAndAFailingOneIsReported)
{
    LayoutServices services;
    // Just the log profile exists. Clicking the classic button therefore finds nothing to apply,
    // yet the check mark still moves to it.
    services.add("Quennel Log Layout", "{log}");
    RecordingPrompter prompter;
    WelcomeDialogQNV dialog(nullptr, &services, &prompter);
    dialog.show();
    dialog.m_classicLayoutButton->click();
    EXPECT_TRUE(dialog.m_classicLayoutButton->isChecked());
    EXPECT_TRUE(services.applied.empty());

    // An exception must not leave the slot (Qt would end the program).
    services.fail = true;
    dialog.m_modernLayoutButton->click();
    ASSERT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_EQ(prompter.callsOf("warn")[0].text, "the layout could not be read");
}

TEST(AboutDialog, TitleSizeAndCreditsFollowThePicture)
{
    CAboutDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About Sonvela");
    EXPECT_EQ(dialog.size(), QSize(497, 314));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.credits()->geometry(), QRect(17, 71, 462, 185));
    EXPECT_TRUE(dialog.credits()->isReadOnly());
    EXPECT_TRUE(dialog.credits()->openExternalLinks());
    // Of 255, so the text background lets about 14 percent of the picture behind it through.
    EXPECT_EQ(dialog.credits()->palette().color(QPalette::Base).alpha(), 220);

    const QString html = CAboutDlg::creditsText();
    EXPECT_TRUE(html.contains("font-size: 10.7pt;")) << html.toStdString();
    for (const char* placeholder : {"APP_NAME", "BUILD_DATE", "FONT_SIZE"})
        EXPECT_FALSE(html.contains(placeholder)) << placeholder;
    const QString plain = dialog.credits()->toPlainText();
    EXPECT_TRUE(plain.startsWith("Sonvela")) << plain.toStdString();
    // indexOf gives -1 when the text is absent; demanding more than 0 also places the version
    // after the program name at the start.
    const int version = plain.indexOf("Version 5.4.2.5435");
    EXPECT_GT(version, 0);
    // The credits name the libraries the program links.
    for (const char* library : {"Qt 5", "FFTW", "libsndfile", "PortAudio", "RtAudio", "RtMidi", "FluidSynth",
                                "FFmpeg", "ALSA"})
        EXPECT_TRUE(plain.contains(library)) << library;
}

TEST(AboutDialog, CreditsScrollAfterTwoSecondsUntilTheUserTouchesThem)
{
    CAboutDlg dialog;
    dialog.show();
    AutoscrollTextBrowser* browser = dialog.credits();
    ASSERT_TRUE(browser->startTimer()->isActive());
    EXPECT_EQ(browser->startTimer()->interval(), 2000);
    EXPECT_EQ(browser->animation().state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(browser->animation().duration(), 30000);
    EXPECT_EQ(browser->animation().endValue().toInt(), 1000);

    // The test fires the start instead of waiting.
    browser->startTimer()->stop();
    // timeout is a private signal of QTimer, so it is raised by name through the meta-object. The
    // timer is stopped first to keep a real timeout from arriving as well.
    QMetaObject::invokeMethod(browser->startTimer(), "timeout");
    EXPECT_EQ(browser->animation().state(), QAbstractAnimation::Running);
    // A scroll area receives its mouse events through the viewport, so the click has to go there
    // to count as the user's touch.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton);
    EXPECT_EQ(browser->animation().state(), QAbstractAnimation::Stopped);

    // Touched before the start: nothing starts later.
    CAboutDlg early;
    early.show();
    // The press comes while the two-second timer is still pending. It has to cancel the start
    // itself: the timeout raised by hand below must leave the animation stopped, and the timer
    // must not be running.
    early.credits()->scrollbarPressed();
    QMetaObject::invokeMethod(early.credits()->startTimer(), "timeout");
    EXPECT_EQ(early.credits()->animation().state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(early.credits()->startTimer()->isActive());
}
} // namespace
