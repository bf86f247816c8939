// Two instances of the real program of one user, each changing a setting
// of its own in the Preferences while the other runs: whichever quits last
// used to write back every value it had read at its start and so undid the
// other's change (a language choice was lost). A third start sees both.
//
// The first instance shows the timeline on top (a value of the user
// settings file); the second switches the interface to German (the
// platform settings store) and makes the waveform symmetric (the user
// settings file again, so that each quit order has a change of the other
// instance to keep). The cases: the very first start of all (no settings
// file yet when both start) and a settings file already there; the two
// quit in either order.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QFile>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

// Places on the English Preferences sheet (from its top-left corner): the
// row of "Advanced Settings" in the page list (the same in German) and, on
// that page, rows of the property grid in its value column.
const QPoint advancedSettingsPage(100, 437);
const QPoint timelineOnTopBox(447, 347);
const QPoint symmetricWaveformBox(447, 227);
const QPoint languageValue(529, 137);

class TwoInstancesSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    static SonvelaRun::TopWindow waitForWindow(const SonvelaRun& run, const QString& title, int limitMs = 20000)
    {
        SonvelaRun::TopWindow found;
        waitFor(
            [&] {
                for (const auto& w : run.otherWindows())
                    if (w.title == title)
                        found = w;
                return !found.id.isEmpty();
            },
            limitMs);
        return found;
    }

    // Both main windows lie at the same place (the stored geometry): the
    // instance to drive is raised above the other first (no window manager
    // does it here).
    static SonvelaRun::TopWindow openAdvancedSettings(SonvelaRun& run, const QString& title)
    {
        Desktop::run("xdotool", {"windowraise", run.windowId()});
        QThread::msleep(200);
        run.focusMainWindow();
        Desktop::key("ctrl+comma");
        const SonvelaRun::TopWindow sheet = waitForWindow(run, title);
        if (sheet.id.isEmpty())
            return sheet;
        Desktop::click(sheet.rect.topLeft() + advancedSettingsPage);
        QThread::msleep(800);
        return sheet;
    }

    // Clicks a check box of the grid; true when its picture changed.
    static bool toggle(const SonvelaRun::TopWindow& sheet, const QPoint& box)
    {
        const QRect area(sheet.rect.topLeft() + box - QPoint(8, 8), QSize(16, 16));
        const QImage before = Desktop::grab(area);
        Desktop::click(sheet.rect.topLeft() + box);
        return waitFor([&] { return changedPixels(before, Desktop::grab(area), 24, 1) > 4; }, 20000);
    }

    static void closeSheet(const SonvelaRun& run, const SonvelaRun::TopWindow& sheet)
    {
        SonvelaRun::focusWindow(sheet.id);
        Desktop::key("Escape");
        waitFor(
            [&] {
                for (const auto& w : run.otherWindows())
                    if (w.id == sheet.id)
                        return false;
                return true;
            },
            10000);
    }

    static QString userSettingsText(const SonvelaRun& run)
    {
        QFile file(run.userSettingsPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return bytes.startsWith("\xff\xfe")
                   ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)
                   : QString::fromUtf8(bytes);
    }
};

} // namespace

TEST_F(TwoInstancesSettingsTest, EachKeepsTheOthersChangeAndAThirdStartSeesBoth)
{
    const struct
    {
        const char* what;
        bool settingsFileThere;
        bool firstQuitsFirst;
    } cases[] = {{"first start of all, the first quits first", false, true},
                 {"a settings file there, the second quits first", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SonvelaRun first;
        QString why;
        if (c.settingsFileThere) {
            ASSERT_TRUE(first.seedUserSettings({}, &why)) << why.toStdString();
        }
        ASSERT_TRUE(first.start({}, &why)) << why.toStdString();
        SonvelaRun second(first, 2);
        ASSERT_TRUE(second.start({}, &why)) << why.toStdString();
        ASSERT_TRUE(first.isRunning());

        // The first: the timeline on top.
        SonvelaRun::TopWindow sheet = openAdvancedSettings(first, "Preferences");
        ASSERT_FALSE(sheet.id.isEmpty()) << "see " << keep(Desktop::grab(), "two-instances-first").toStdString();
        ASSERT_TRUE(toggle(sheet, timelineOnTopBox))
            << "see " << keep(Desktop::grab(sheet.rect), "two-instances-first-sheet").toStdString();
        keep(Desktop::grab(sheet.rect), "two-instances-first-sheet");
        closeSheet(first, sheet);

        // The second: the waveform symmetric, and German.
        sheet = openAdvancedSettings(second, "Preferences");
        ASSERT_FALSE(sheet.id.isEmpty()) << "see " << keep(Desktop::grab(), "two-instances-second").toStdString();
        ASSERT_TRUE(toggle(sheet, symmetricWaveformBox))
            << "see " << keep(Desktop::grab(sheet.rect), "two-instances-second-sheet").toStdString();
        Desktop::click(sheet.rect.topLeft() + languageValue);
        QThread::msleep(500);
        // The list: the system's language, English, Deutsch, ...
        Desktop::key("Down");
        QThread::msleep(200);
        Desktop::key("Down");
        QThread::msleep(200);
        Desktop::key("Return");
        // "Please restart the application ...": answered.
        SonvelaRun::TopWindow notice;
        waitFor(
            [&] {
                for (const auto& w : second.otherWindows())
                    if (w.id != sheet.id)
                        notice = w;
                return !notice.id.isEmpty();
            },
            10000);
        ASSERT_FALSE(notice.id.isEmpty()) << "the language did not change; see "
                                          << keep(Desktop::grab(), "two-instances-language").toStdString();
        SonvelaRun::focusWindow(notice.id);
        Desktop::key("Return");
        QThread::msleep(500);
        keep(Desktop::grab(sheet.rect), "two-instances-second-sheet");
        closeSheet(second, sheet);

        // Both quit, in the case's order, each writing its settings.
        SonvelaRun& quitsFirst = c.firstQuitsFirst ? first : second;
        SonvelaRun& quitsLast = c.firstQuitsFirst ? second : first;
        ASSERT_TRUE(quitsFirst.terminate());
        ASSERT_TRUE(quitsLast.terminate());
        EXPECT_EQ(first.exitCode(), 0);
        EXPECT_EQ(second.exitCode(), 0);
        const QString stored = userSettingsText(first);
        EXPECT_TRUE(stored.contains("timeRulerOnTop=\"true\"")) << "the first instance's change was undone";
        EXPECT_TRUE(stored.contains("symmetricWaveform=\"true\"")) << "the second instance's change was undone";
        EXPECT_EQ(QSettings(first.settingsStorePath(), QSettings::IniFormat).value("application/language").toInt(), 2)
            << "the second instance's language was undone";

        // A third start: German, with the timeline on top and the waveform
        // symmetric (what it writes at its end is what it had).
        ASSERT_TRUE(first.start({}, &why)) << why.toStdString();
        sheet = openAdvancedSettings(first, "Optionen");
        EXPECT_FALSE(sheet.id.isEmpty()) << "the third start is not in German; see "
                                         << keep(Desktop::grab(), "two-instances-third").toStdString();
        if (!sheet.id.isEmpty()) {
            keep(Desktop::grab(sheet.rect), "two-instances-third-sheet");
            closeSheet(first, sheet);
        }
        ASSERT_TRUE(first.terminate());
        const QString kept = userSettingsText(first);
        EXPECT_TRUE(kept.contains("timeRulerOnTop=\"true\""));
        EXPECT_TRUE(kept.contains("symmetricWaveform=\"true\""));
    }
}
