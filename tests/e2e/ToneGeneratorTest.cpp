// The "Generate Sound" dialog in the real program, opened from the Edit
// menu as a user opens it: its preset list shows every row it holds with a
// text, the built-in preset under a category heading that can be read.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace e2e;

class ToneGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }

    // Opens the dialog through "Edit", its last item; the dialog's window,
    // or an empty one.
    SonvelaRun::TopWindow openDialog()
    {
        const QRect window = run.windowRect();
        const QRect below(window.topLeft() + QPoint(0, 24), QSize(300, 200));
        const QImage closed = Desktop::grab(below);
        Desktop::click(window.topLeft() + QPoint(56, 10));
        if (!waitFor([&] { return changedPixels(closed, Desktop::grab(below)) > 200; }, 20000))
            return {};
        Desktop::key("Up");
        QThread::msleep(200);
        Desktop::key("Return");
        SonvelaRun::TopWindow found;
        waitFor(
            [&] {
                for (const auto& w : run.otherWindows())
                    if (w.title == "Generate Sound")
                        found = w;
                return !found.id.isEmpty();
            },
            20000);
        return found;
    }

    SonvelaRun run;
};

// The rows of a list picture that hold text: runs of lines with dark pixels
// on the list's light background, apart by at least one line without.
std::vector<std::pair<int, int>> textLines(const QImage& list)
{
    std::vector<std::pair<int, int>> lines;
    int start = -1;
    for (int y = 0; y < list.height(); ++y)
    {
        int dark = 0;
        for (int x = 0; x < list.width(); ++x)
            dark += qGray(list.pixel(x, y)) < 110 ? 1 : 0;
        const bool text = dark >= 2;
        if (text && start < 0)
            start = y;
        if (!text && start >= 0)
        {
            lines.emplace_back(start, y - 1);
            start = -1;
        }
    }
    if (start >= 0)
        lines.emplace_back(start, list.height() - 1);
    return lines;
}

} // namespace

TEST_F(ToneGeneratorTest, TheBuiltInPresetIsListedUnderAReadableHeading)
{
    QString why;
    ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
    const SonvelaRun::TopWindow dialog = openDialog();
    ASSERT_FALSE(dialog.id.isEmpty()) << "no Generate Sound dialog; see "
                                      << keep(Desktop::grab(), "tone-generator-not-open").toStdString();
    QThread::msleep(500);

    // The preset combo heads the right-hand column, under "Profile:".
    const QRect column(dialog.rect.right() - 180, dialog.rect.top(), 180, 160);
    const QImage shut = Desktop::grab(column);
    Desktop::click(QPoint(dialog.rect.right() - 85, dialog.rect.top() + 42));
    ASSERT_TRUE(waitFor([&] { return changedPixels(shut, Desktop::grab(column), 24, 1) > 100; }, 10000))
        << "the preset list did not open; see " << keep(Desktop::grab(), "tone-generator-presets").toStdString();
    QThread::msleep(300);
    const QImage open = Desktop::grab(column);

    // The list: the bounding box of what changed.
    QRect list;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x)
            if (changedPixels(shut.copy(x, y, 1, 1), open.copy(x, y, 1, 1), 24, 1) > 0)
                list |= QRect(x, y, 1, 1);
    ASSERT_FALSE(list.isNull());
    // Inside its frame.
    const QImage rows = open.copy(list.adjusted(3, 3, -3, -3));
    const auto lines = textLines(rows);
    Desktop::key("Escape");
    // "Saved Profiles", the category heading, "Standard".
    EXPECT_GE(lines.size(), 3u) << "a row of the preset list has no text; see "
                                << keep(open, "tone-generator-presets").toStdString();
}
