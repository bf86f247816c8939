// The new version notice and the reply parser behind it.
#include "update/NewVersionChecker.h"
#include "update/NewVersionDialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// Checks how a version reply is turned into a result code, and how the dialog presents such a
// code. The parser gives 0 for a newer version, 1 for none and 2 for a reply it cannot use; the
// dialog takes the same codes 1 and 2 through showResult(), but only while it is visible.
TEST(NewVersionChecker, ComparesAllFourPiecesInOrder)
{
    const struct
    {
        const char* reply;
        int result;
        const char* latest; // nullptr: not checked
    } cases[] = {
        {"<version>5.4.2.5435</version>", 1, "5.4.2.5435"},
        {"x<version>5.4.2.5436</version>y", 0, "5.4.2.5436"},
        {"<version>5.4.3.1</version>", 0, nullptr},
        {"<version>6.0.0.0</version>", 0, nullptr},
        // A higher build number of an older release is no update.
        {"<version>5.3.9.9999</version>", 1, nullptr},
        {"<version>4.9.9.99999</version>", 1, nullptr},
        {"<version>5.4.2.5434</version>", 1, nullptr},
        {"<version>5..4.2.5436</version>", 0, nullptr}, // empty pieces skipped
        {"<version>5.4.2</version>", 2, nullptr},
        {"<version>5.4.2.1.1</version>", 2, nullptr},
        {"</version>5.4.2.5436<version>", 2, nullptr},
        {"no tags at all", 2, nullptr},
        {"<version>5.4.2.99999999999999999999999</version>", 0, nullptr},
    };
    for (const auto& c : cases) {
        std::string reply = c.reply;
        std::string latest;
        // The reply is an output as well: after a good parse both it and latest hold the bare
        // version, without the tags or the text around them.
        EXPECT_EQ(NewVersionChecker::handleResult("5.4.2.5435", reply, latest), c.result) << c.reply;
        if (c.latest) {
            EXPECT_EQ(latest, c.latest);
            EXPECT_EQ(reply, c.latest);
        }
    }
}

TEST(NewVersionDialog, ShowsEachOutcomeOnlyWhileOpen)
{
    NewVersionDialog dialog(nullptr);
    dialog.setWebsite("https://www.example.org/sonvela");
    QLabel* status = dialog.findChild<QLabel*>("m_status");
    QLabel* link = dialog.findChild<QLabel*>("m_downloadLink");
    QPushButton* button = dialog.findChild<QPushButton*>("cancelButton");
    const QString checking = status->text();
    EXPECT_EQ(dialog.windowTitle(), "Check for new version");

    // Code 1 would change the text of an open dialog, as it does further down, so the unchanged
    // text shows that visibility decides.
    dialog.showResult(1); // hidden: ignored
    EXPECT_EQ(status->text(), checking);

    dialog.show();
    EXPECT_FALSE(link->isVisible());
    // A code outside the known outcomes leaves the dialog in its checking state, with the button
    // still reading Cancel.
    dialog.showResult(7);
    EXPECT_EQ(status->text(), checking);
    EXPECT_EQ(button->text(), "Cancel");

    dialog.showResult(1);
    EXPECT_EQ(status->text(), "You already have the latest version (5.4.2.5435).");
    EXPECT_EQ(button->text(), "Ok");
    EXPECT_FALSE(link->isVisible());

    dialog.showResult(2);
    EXPECT_TRUE(status->text().startsWith("There was a problem while checking for a new version.\n"));
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(link->text().contains("href=\"https://www.example.org/sonvela\""));
    // The link keeps the full address as its target, but the visible text names only the host.
    EXPECT_TRUE(link->text().contains("Visit www.example.org to check for new version manually."));
    EXPECT_EQ(button->text(), "Ok");

    button->click();
    EXPECT_FALSE(dialog.isVisible());
    // The button reads Ok by now but is still the cancel button, so the dialog ends rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
