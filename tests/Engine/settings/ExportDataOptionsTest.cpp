// Data export options: defaults and their XML, reading with the fall-backs,
// whether an export can start, and the names of the files it writes,
// numbered before the extension when taken.
#include "settings/ExportDataOptions.h"
#include "settings/ExportFileContext.h"

#include "foundation/StandardLocations.h"
#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using Options::ExportDataOptions;

namespace
{
// Checks the export options first as an XML record, then as the source of file names in a real
// temporary folder. Taken names are looked up on disk, so tests occupy a name with an empty file
// from this helper and ask makeFileName again. ExportFileContext supplies the recording's folder,
// base name, frame range and sample rate, while the options decide which of these enter the name.
// Reading a file and calling a setter treat invalid codes differently, and both ways are pinned.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

std::string written(const ExportDataOptions& options)
{
    std::string text;
    options.saveToString(text);
    return text;
}

// Each test gets a fresh fixture, so changed options and files left in the folder do not reach the
// next test.
class ExportNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The closing slash lets the tests build expected paths by plain joining, and it matches
        // the form in which the context and getFolder return a folder.
        folder = QDir(dir.path()).absolutePath() + "/";
        // The two dots are deliberate: the base name ends at the first one, giving "take". The
        // recording itself is never created, as only its path is needed.
        recording = (folder + "take.one.wav").toStdString();
        options.nameFormat = ExportDataOptions::FrameRangeSuffix;
    }

    // Deletes the folder and its contents when the fixture is destroyed, so paths built from it
    // are valid only within one test.
    QTemporaryDir dir;
    QString folder;
    std::string recording;
    ExportDataOptions options;
};
} // namespace

TEST(ExportDataOptionsXml, DefaultsWriteTheirTextAndReadBack)
{
    ExportDataOptions options;
    EXPECT_EQ(options.exportPath, getDocumentsFolder());
    // The default folder depends on the machine, so a fixed path replaces it before the exact text
    // is compared.
    options.exportPath = "/data/exports";
    const std::string text = written(options);
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<DataExport exportPath=\"/data/exports\" baseName=\"dataExport\" makeNamesUnique=\"false\""
                    " appendToExisting=\"true\" useRecordingFilename=\"true\" useRecordingFolder=\"true\""
                    " nameFormat=\"2\" useLongTermContent=\"true\" longTermContent=\"0\" shortTermContent=\"0\""
                    " longTermRange=\"1\" visibleFrequenciesOnly=\"true\" addChart=\"true\" saveAudio=\"false\"/>");
    ExportDataOptions back;
    // Starts from other values so that the read has to overwrite them; otherwise untouched
    // defaults would match as well.
    back.baseName = "other";
    back.nameFormat = 0;
    ASSERT_TRUE(back.loadFromString(text.c_str()));
    EXPECT_EQ(written(back), text);
}

TEST(ExportDataOptionsXml, EnumeratedValuesFallBackAndUserFilesKeepThem)
{
    ExportDataOptions options;
    // Invalid codes fall back to 2 for nameFormat, 1 for longTermRange and 0 for longTermContent,
    // and "TRUE" in capitals does not count as true.
    ASSERT_TRUE(options.loadFromString("<DataExport nameFormat=\"3\" longTermRange=\"5\" longTermContent=\"x\""
                                       " saveAudio=\"TRUE\" baseName=\"\"/>"));
    EXPECT_EQ(options.nameFormat, 2);
    EXPECT_EQ(options.longTermRange, 1);
    EXPECT_EQ(options.longTermContent, 0);
    EXPECT_FALSE(options.saveAudio);
    EXPECT_EQ(options.baseName, "dataExport") << "an empty text leaves the name";

    options.nameFormat = 0;
    options.longTermRange = 2;
    // A plain read replaces the 0 and 2 set just above with the fallbacks 2 and 1, even though
    // neither attribute is present.
    ASSERT_TRUE(options.loadFromString("<DataExport/>"));
    EXPECT_EQ(options.nameFormat, 2);
    EXPECT_EQ(options.longTermRange, 1);
    options.nameFormat = 0;
    options.longTermRange = 2;
    {
        // While this scope lives, absent attributes leave the record as it was, so 0 and 2 stay.
        LoadingUserSettingsScope userFile;
        ASSERT_TRUE(options.loadFromString("<DataExport/>"));
    }
    EXPECT_EQ(options.nameFormat, 0);
    EXPECT_EQ(options.longTermRange, 2);

    options.setNameFormat(1);
    // The setter ignores 3 and keeps 1, whereas reading 3 from a file gives 2.
    options.setNameFormat(3);
    EXPECT_EQ(options.nameFormat, 1);
    options.longTermContent = 3;
    options.shortTermContent = 4;
    options.clearContent();
    EXPECT_EQ(options.longTermContent + options.shortTermContent, 0);
}

TEST_F(ExportNames, CanExportNeedsContentAPlaceAndAName)
{
    EXPECT_FALSE(options.canExport()) << "no content";
    options.shortTermContent = 1;
    EXPECT_TRUE(options.canExport());
    options.useRecordingFolder = false;
    // A folder that does not exist blocks the export here, although getFileNames would create it.
    options.exportPath = (folder + "missing").toStdString();
    EXPECT_FALSE(options.canExport());
    options.exportPath.clear();
    EXPECT_FALSE(options.canExport());
    options.exportPath = folder.toStdString();
    EXPECT_TRUE(options.canExport());
    // The typed base name counts only once the recording's name is switched off; before this line
    // an empty one would not matter.
    options.useRecordingFilename = false;
    options.baseName.clear();
    EXPECT_FALSE(options.canExport());
    options.baseName = "x";
    EXPECT_TRUE(options.canExport());
    // Place and name are both valid at this point, so the refusal can only come from the missing
    // content.
    options.shortTermContent = 0;
    EXPECT_FALSE(options.canExport());
}

TEST_F(ExportNames, FrameAndTimeSuffixes)
{
    const ExportFileContext context(recording, 100, 200, 44100);
    EXPECT_EQ(context.folder, folder);
    EXPECT_EQ(context.baseName, QStringLiteral("take"));

    // A negative start is written as 0. Short-term content uses the start alone, giving "_0", and
    // long-term content uses both ends, giving "_0-20".
    const int negative[2] = {-5, 20};
    options.useLongTermContent = false;
    EXPECT_EQ(options.getRangeSuffix(negative, 44100), QStringLiteral("_0"));
    options.useLongTermContent = true;
    EXPECT_EQ(options.getRangeSuffix(negative, 44100), QStringLiteral("_0-20"));
    options.nameFormat = ExportDataOptions::NoRangeSuffix;
    EXPECT_EQ(options.makeFileName(context, false), folder + "take.xlsx");

    // Set before any time is formatted, so the expected points in "1.500s" also prove that the
    // locale's comma stays out of file names.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    options.nameFormat = ExportDataOptions::TimeRangeSuffix;
    // 66150 / 44100 = 1.5 and 99225 / 44100 = 2.25 seconds, written with three decimals.
    const int seconds[2] = {66150, 99225};
    EXPECT_EQ(options.getRangeSuffix(seconds, 44100), QStringLiteral("_1.500s-2.250s"));
    // 5 and 70 seconds. The end needs minutes, so the start is written with them too, as
    // "0m05.000s".
    const int minutes[2] = {5 * 44100, 70 * 44100};
    EXPECT_EQ(options.getRangeSuffix(minutes, 44100), QStringLiteral("_0m05.000s-1m10.000s"));
    const int zeroRate[2] = {3, 6};
    EXPECT_EQ(options.getRangeSuffix(zeroRate, 0), QStringLiteral("_3.000s-6.000s")) << "rate 0 counts as 1";
    options.useLongTermContent = false;
    EXPECT_EQ(options.getRangeSuffix(seconds, 44100), QStringLiteral("_1.500s"));
}

// A taken name is numbered between the name and its extension, and the range
// suffix is never taken for a counter.
TEST_F(ExportNames, TakenNamesAreNumberedBeforeTheExtension)
{
    const ExportFileContext context(recording, 100, 200, 44100);
    EXPECT_EQ(options.makeFileName(context, false), folder + "take_100-200.xlsx");
    // Occupies the name just returned, so the next call has to move on to the following number.
    touch(folder + "take_100-200.xlsx");
    EXPECT_EQ(options.makeFileName(context, false), folder + "take_100-200_1.xlsx");
    touch(folder + "take_100-200_1.xlsx");
    EXPECT_EQ(options.makeFileName(context, false), folder + "take_100-200_2.xlsx");

    // "_0" is a frame suffix, not a counter to go on from.
    options.useLongTermContent = false;
    // Starts at frame 0 so that the name ends in "_0"; counting on from it would wrongly give
    // "take_1".
    const ExportFileContext fromStart(recording, 0, 50, 44100);
    touch(folder + "take_0.xlsx");
    EXPECT_EQ(options.makeFileName(fromStart, false), folder + "take_0_1.xlsx");
    options.useLongTermContent = true;

    options.nameFormat = ExportDataOptions::TimeRangeSuffix;
    // The time suffix has dots of its own, so the number must go before the final ".xlsx" and not
    // at an earlier dot.
    const ExportFileContext timed(recording, 66150, 99225, 44100);
    touch(folder + "take_1.500s-2.250s.xlsx");
    EXPECT_EQ(options.makeFileName(timed, false), folder + "take_1.500s-2.250s_1.xlsx");

    options.nameFormat = ExportDataOptions::NoRangeSuffix;
    options.useRecordingFilename = false;
    // A typed name keeps its ".mp3", unlike a recording's name, which is cut at the first dot.
    options.baseName = "song.mp3";
    touch(folder + "song.mp3.xlsx");
    EXPECT_EQ(options.makeFileName(context, false), folder + "song.mp3_1.xlsx");
}

TEST_F(ExportNames, FileNamesCreateTheFolderAndPutTheAudioBeside)
{
    const ExportFileContext context(recording, 100, 200, 44100);
    QString data;
    // Filled beforehand to show that the audio name is emptied when saveAudio is off, not merely
    // left alone.
    QString audio = "stale";
    options.getFileNames(context, data, audio);
    EXPECT_EQ(data, folder + "take_100-200.xlsx");
    EXPECT_TRUE(audio.isEmpty());
    options.saveAudio = true;
    options.getFileNames(context, data, audio);
    EXPECT_EQ(audio, folder + "take_100-200.wav");

    options.useRecordingFolder = false;
    // Two missing levels and no closing slash: getFileNames has to create both folders, and the
    // slash is added to the result.
    options.exportPath = (folder + "new/sub").toStdString();
    options.getFileNames(context, data, audio);
    EXPECT_EQ(data, folder + "new/sub/take_100-200.xlsx");
    EXPECT_TRUE(QDir(folder + "new/sub").exists());
    EXPECT_EQ(options.getFolder(context), folder + "new/sub/");
}
