// Reasons for the user: the log's English text and the shown text in the
// language of the installed translators, with arguments put in once each.
#include "foundation/UserReason.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Answers a German text for the patterns of the context "Reasons".
class UserReasonTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (std::strcmp(context, "Reasons") != 0)
            return QString();
        if (std::strcmp(sourceText, "The file '%1' is cut off: %2") == 0)
            return QStringLiteral("Die Datei „%1“ ist abgeschnitten: %2");
        if (std::strcmp(sourceText, "only %1 frames are left") == 0)
            return QStringLiteral("nur %1 Frames sind übrig");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class UserReasonTest : public ::testing::Test
{
protected:
    UserReasonTest()
    {
        if (!QCoreApplication::instance())
            application = std::make_unique<QCoreApplication>(argc, argv);
    }

    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
};
} // namespace

TEST_F(UserReasonTest, TheLogGetsEnglishAndTheUserTheInstalledLanguage)
{
    const UserReason inner("Reasons", "only %1 frames are left", {UserReason(QStringLiteral("480"))});
    // A file name that holds a placeholder stays as it is.
    const UserReason reason("Reasons", "The file '%1' is cut off: %2", {UserReason(std::string("/tmp/a%2.wav")), inner});
    EXPECT_EQ(reason.english(), "The file '/tmp/a%2.wav' is cut off: only 480 frames are left");
    EXPECT_EQ(reason.shown(), reason.english().c_str()) << "no translator: English";

    UserReasonTranslator german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    // Made before, shown after the language changed: in the new language,
    // the inner reason too; the log text stays English.
    EXPECT_EQ(reason.shown(), QStringLiteral("Die Datei „/tmp/a%2.wav“ ist abgeschnitten: nur 480 Frames sind übrig"));
    EXPECT_EQ(reason.english(), "The file '/tmp/a%2.wav' is cut off: only 480 frames are left");
    // A plain text has no translation.
    const UserReason plain(std::string("Input/output error"));
    EXPECT_EQ(plain.shown(), QStringLiteral("Input/output error"));
    EXPECT_EQ(plain.english(), "Input/output error");
    QCoreApplication::removeTranslator(&german);

    EXPECT_TRUE(UserReason().isEmpty());
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(UserReason("Reasons", "only %1 frames are left").isEmpty());
    UserReason cleared = reason;
    cleared.clear();
    EXPECT_TRUE(cleared.isEmpty());
    EXPECT_EQ(cleared.english(), "");
}
