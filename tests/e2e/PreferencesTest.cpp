// The Preferences in the real program: the closed lists on a page are as
// wide as the names they offer, so that the chosen one reads whole.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QThread>

#include <cstdlib>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    // Opens the Preferences with their hot key; their window, or an empty one.
    SonvelaRun::TopWindow openPreferences()
    {
        run.focusMainWindow();
        Desktop::key("ctrl+comma");
        SonvelaRun::TopWindow found;
        waitFor(
            [&] {
                for (const auto& w : run.otherWindows())
                    if (w.title == "Preferences")
                        found = w;
                return !found.id.isEmpty();
            },
            20000);
        return found;
    }

    SonvelaRun run;
};

bool isPageWhite(QRgb p)
{
    return qRed(p) >= 252 && qGreen(p) >= 252 && qBlue(p) >= 252;
}

} // namespace

// The window function of the analyzer settings: the closed combo box is as
// wide as its opened list, which Qt makes wide enough for every name (it
// was narrower and showed "Blackman-N" for "Blackman-Nuttall").
TEST_F(PreferencesTest, TheWindowFunctionListIsAsWideAsItsNames)
{
    QString why;
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    const SonvelaRun::TopWindow sheet = openPreferences();
    ASSERT_FALSE(sheet.id.isEmpty()) << "no Preferences; see " << keep(Desktop::grab(), "preferences").toStdString();
    // "Analyzer Settings", the third row of the page list.
    Desktop::click(sheet.rect.topLeft() + QPoint(100, 104));
    QThread::msleep(700);

    // The combo box on the white page, right of "FFT-Window Function:".
    const QPoint inside = sheet.rect.topLeft() + QPoint(500, 343);
    const QRect strip(sheet.rect.left(), inside.y() - 40, sheet.rect.width(), 200);
    const QImage closed = Desktop::grab(strip);
    const QPoint at = inside - strip.topLeft();
    ASSERT_FALSE(isPageWhite(closed.pixel(at))) << "no combo box at the window function's row; see "
                                                << keep(closed, "preferences-window-function").toStdString();
    int left = at.x(), right = at.x();
    while (left > 0 && !isPageWhite(closed.pixel(left - 1, at.y())))
        --left;
    while (right + 1 < closed.width() && !isPageWhite(closed.pixel(right + 1, at.y())))
        ++right;
    const int comboWidth = right - left + 1;

    Desktop::click(inside);
    ASSERT_TRUE(waitFor([&] { return changedPixels(closed, Desktop::grab(strip), 24, 1) > 200; }, 10000))
        << "the list did not open";
    QThread::msleep(300);
    const QImage open = Desktop::grab(strip);
    Desktop::key("Escape");
    // The opened list: the columns where anything changed.
    int first = -1, last = -1;
    for (int x = 0; x < open.width(); ++x)
        for (int y = 0; y < open.height(); ++y)
            if (std::abs(qGray(open.pixel(x, y)) - qGray(closed.pixel(x, y))) > 24)
            {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    ASSERT_GE(first, 0);
    const int listWidth = last - first + 1;
    EXPECT_LE(listWidth, comboWidth + 4) << "the closed list (" << comboWidth << " px) is narrower than its names ("
                                         << listWidth << " px); see "
                                         << keep(closed, "preferences-window-function").toStdString() << " and "
                                         << keep(open, "preferences-window-function-open").toStdString();
}
