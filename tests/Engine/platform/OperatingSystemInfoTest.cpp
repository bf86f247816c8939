/*
 * Checks how a readable system name is made: a bounded read of the first usable os-release file, a
 * description taken from its content, and a text that joins this with the kernel's name and
 * release. These steps are tested one at a time on given strings and files, while the last test
 * asks for the text of the real machine.
 */
#include "platform/OperatingSystemInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OperatingSystemInfo, DescriptionFromOsReleaseContent)
{
    struct Case
    {
        const char* content;
        const char* expected;
    };
    // In double quotes a backslash is dropped just before a quote, a dollar sign or another
    // backslash, so \x keeps its own. A tab becomes a space, while the bytes 0x01 and 0x1b vanish,
    // which leaves "[31m" as plain text. A line without "=", or with nothing before it, is passed
    // over, and PRETTY_NAME_X is a different key from PRETTY_NAME.
    const Case cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
         "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        // Without PRETTY_NAME: NAME and VERSION; without VERSION: NAME alone.
        {"NAME=Fedora\nVERSION=\"39 (Workstation Edition)\"\n", "Fedora 39 (Workstation Edition)"},
        {"NAME='Arch Linux'\nID=arch\n", "Arch Linux"},
        {"VERSION=1.0\nID=x\n", ""},
        {"", ""},
        // An empty PRETTY_NAME does not hide NAME and VERSION.
        {"PRETTY_NAME=\"\"\nNAME=Alpine\nVERSION=3.19\n", "Alpine 3.19"},
        // Shell quoting and escapes, comments, blanks and CRLF line ends.
        {"# comment\n\n  PRETTY_NAME=\"Say \\\"hi\\\" \\$HOME \\\\ \\x\"  \r\n", "Say \"hi\" $HOME \\ \\x"},
        {"PRETTY_NAME=Bare\\ words # trailing comment\n", "Bare words"},
        {"PRETTY_NAME=\"Unterminated\n", "Unterminated"},
        // Control characters (a log line must stay one line) and the last
        // assignment of a key wins.
        {"PRETTY_NAME=\"One\\\ttab\x01 and\x1b[31m colour\"\n", "One\\ tab and[31m colour"},
        {"PRETTY_NAME=First\nPRETTY_NAME=Second\n", "Second"},
        {"NAME=Ubuntu\nVERSION=\"22.04.3 LTS (Jammy Jellyfish)\"\nPRETTY_NAME_X=no\n",
         "Ubuntu 22.04.3 LTS (Jammy Jellyfish)"},
        {"PRETTY_NAME=Grüße OS\n", "Grüße OS"},
        {"=value\nPRETTY_NAME\nNAME=Ok\n", "Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(osReleaseDescription(QByteArray(c.content)).toStdString(), c.expected);
    }
}

TEST(OperatingSystemInfo, LongValuesAndLargeFilesAreBounded)
{
    const QByteArray longName = "PRETTY_NAME=\"" + QByteArray(10000, 'a') + "\"\n";
    // Of the 10000 characters 256 remain.
    EXPECT_EQ(osReleaseDescription(longName).size(), 256);

    // Only the first maxOsReleaseBytes are looked at.
    const QByteArray padded = QByteArray(maxOsReleaseBytes, '#') + "\nPRETTY_NAME=Late\n";
    // PRETTY_NAME would beat NAME, so the answer "Early" proves that the line behind the run of #
    // signs was not looked at.
    EXPECT_EQ(osReleaseDescription("NAME=Early\n" + padded), QStringLiteral("Early"));
}

TEST(OperatingSystemInfo, ReadsTheFirstReadableCandidateFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fixture = folder.path() + QStringLiteral("/os-release");
    {
        QFile file(fixture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("NAME=\"Test Linux\"\nVERSION=\"7 (fixture)\"\n");
        // The filler makes the file larger than the limit, and being a comment it does not alter
        // the description.
        file.write(QByteArray(2 * maxOsReleaseBytes, '#'));
    }
    // The first candidate does not exist and the second is a folder, which cannot be read as a
    // file; both must be passed over.
    const QStringList candidates{folder.path() + QStringLiteral("/missing"), folder.path(), fixture};
    const QByteArray content = readOsReleaseFile(candidates);
    EXPECT_EQ(content.size(), maxOsReleaseBytes);
    EXPECT_EQ(osReleaseDescription(content), QStringLiteral("Test Linux 7 (fixture)"));
    EXPECT_TRUE(readOsReleaseFile(QStringList{folder.path() + QStringLiteral("/missing")}).isEmpty());
}

TEST(OperatingSystemInfo, ComposedText)
{
    EXPECT_EQ(composeOperatingSystemVersionText(QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                                                QStringLiteral("Linux"),
                                                QStringLiteral("6.1.0-18-amd64")),
              QStringLiteral("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"));
    // Without a description the comma goes too, and when all three parts are empty a fixed text is
    // returned.
    EXPECT_EQ(composeOperatingSystemVersionText(QString(), QStringLiteral("Linux"),
                                                QStringLiteral("6.1.0")),
              QStringLiteral("Linux 6.1.0"));
    EXPECT_EQ(composeOperatingSystemVersionText(QStringLiteral("Debian"), QString(), QString()),
              QStringLiteral("Debian"));
    EXPECT_EQ(composeOperatingSystemVersionText(QString(), QString(), QString()),
              QStringLiteral("unknown operating system"));
    // A line break inside a part turns into a space and one at the end is dropped, so the text
    // stays on one line.
    EXPECT_EQ(composeOperatingSystemVersionText(QStringLiteral("A\nB"), QStringLiteral("Linux"),
                                                QStringLiteral("6\r")),
              QStringLiteral("A B, Linux 6"));
}

TEST(OperatingSystemInfo, TextOfThisMachineNamesTheKernel)
{
    const QString text = operatingSystemVersionText();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Linux"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_EQ(osVersionString(), text);
    EXPECT_FALSE(isOsVersion1012Or1013());
}
