// Importing profile files into a collection of stored profiles: a file is
// taken in whole or not at all, the same tag selects the entry already there,
// an empty tag matches nothing and gets a fresh one, taken names get numbers,
// empty, missing and malformed files leave the collection as it was, and
// folder paths never come in from a file.
#include "settings/ProfileImport.h"

#include "settings/ExportDataOptions.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/WriteContext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// GoogleTest builds a new fixture for each TEST_F, so a test starts with its own temporary folder
// and a collection without entries. The size checks below count on that. Within one test the
// collection carries over from one import to the next.
class ProfileImportTest : public ::testing::Test
{
protected:
    // Writes a profile file with the given header name and tag and one
    // "DataExport" part whose export folder is set.
    std::string writeProfile(const std::string& file, const std::string& name, const std::string& tag)
    {
        // The part is registered by address and lives on this stack frame. It has to be registered
        // while collectParts runs and is removed before the function returns. Saving after the
        // removal works because the collected contents already sit in the profile.
        Options::ExportDataOptions exportOptions;
        exportOptions.exportPath = "/home/someone/exports";
        Profile profile;
        profile.name = name;
        profile.tag = tag;
        profile.addPart(&exportOptions);
        profile.collectParts(true, true);
        profile.removePart(&exportOptions);
        const std::string path = dir.filePath(QString::fromStdString(file)).toStdString();
        profile.saveToFile(path.c_str());
        return path;
    }

    std::string writeText(const std::string& file, const QByteArray& content)
    {
        const QString path = dir.filePath(QString::fromStdString(file));
        QFile out(path);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. The destructor of the file closes and flushes it on return, so the
        // caller can read the path at once.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path.toStdString();
    }

    ProfileImportOutcome import(const std::string& path)
    {
        // The last argument is the fallback name, on which the nameless cases rely.
        return importProfileIntoCollection(path, collection, "New profile");
    }

    QTemporaryDir dir;
    SettingsSchemaManager collection;
};

// Gives nullptr when there is no document, no root or no such element, so a caller needs a single
// check. The pointer leads into the document of the schema and must not be used after that
// document is gone.
const AdvXMLParser::Element* dataExportElement(const SettingsSchema& schema)
{
    const AdvXMLParser::Document* document = schema.profile.getDocument();
    if (!document || !document->getRoot())
        return nullptr;
    const auto* element = static_cast<const AdvXMLParser::Element*>(document->getRoot()->getElement("DataExport"));
    return AdvXMLParser::isNull(element) ? nullptr : element;
}
} // namespace

TEST_F(ProfileImportTest, SameTagSelectsTheEntryAlreadyThere)
{
    const std::string warm = writeProfile("warm.svpr", "Warm", "{tag-1}");
    // A second entry gives the selection somewhere else to go before the repeated import.
    collection.schemes["Other"] = SettingsSchema();

    ProfileImportOutcome first = import(warm);
    EXPECT_EQ(first.status, ProfileImportOutcome::Added);
    EXPECT_EQ(first.name, "Warm");
    ASSERT_NE(collection.find("Warm"), nullptr);
    EXPECT_TRUE(collection.find("Warm")->readOnly);
    EXPECT_EQ(collection.find("Warm")->tag, "{tag-1}");
    EXPECT_EQ(collection.currentName, "Warm");

    // Moves the selection away from "Warm". Without this step the last check on currentName would
    // pass even if the second import selected nothing.
    collection.setCurrent("Other");
    ProfileImportOutcome second = import(warm);
    EXPECT_EQ(second.status, ProfileImportOutcome::AlreadyPresent);
    EXPECT_EQ(second.name, "Warm");
    EXPECT_EQ(collection.schemes.size(), 2u);
    EXPECT_EQ(collection.currentName, "Warm");

    // Another profile under a taken name gets a number.
    EXPECT_EQ(import(writeProfile("warm2.svpr", "Warm", "{tag-2}")).name, "Warm1");
    // Without a header name the fallback name is used.
    EXPECT_EQ(import(writeProfile("nameless.svpr", "", "{tag-3}")).name, "New profile");
    // The tags differ, so this is a new profile and not the entry of the previous file. The
    // fallback name is taken by now and gets the number 1.
    EXPECT_EQ(import(writeProfile("nameless2.svpr", "", "{tag-4}")).name, "New profile1");
}

TEST_F(ProfileImportTest, AnEmptyTagMatchesNothing)
{
    const std::string untagged = writeProfile("untagged.svpr", "Plain", "");
    SettingsSchema alreadyUntagged;
    // This entry has an empty tag just like the file, so a plain comparison of tags would wrongly
    // pick it.
    collection.schemes["Old"] = alreadyUntagged;

    const ProfileImportOutcome first = import(untagged);
    EXPECT_EQ(first.status, ProfileImportOutcome::Added) << "an empty tag must not select \"Old\"";
    // The file still has no tag; the fresh one went to the stored entry alone. The second import
    // therefore finds no match, and "Plain" being taken leads to "Plain1".
    const ProfileImportOutcome second = import(untagged);
    EXPECT_EQ(second.status, ProfileImportOutcome::Added);
    EXPECT_EQ(second.name, "Plain1");
    const std::string tag1 = collection.find("Plain")->tag;
    const std::string tag2 = collection.find("Plain1")->tag;
    EXPECT_FALSE(tag1.empty());
    EXPECT_FALSE(tag2.empty());
    EXPECT_NE(tag1, tag2);
    // Importing gives a tag to the new entry and leaves stored entries without one untouched.
    EXPECT_TRUE(collection.find("Old")->tag.empty());
}

TEST_F(ProfileImportTest, BadFilesLeaveTheCollectionAsItWas)
{
    collection.schemes["Keep"] = SettingsSchema();
    collection.setCurrent("Keep");
    // The files are written while this table is initialised. The binary case passes its length, 3
    // control bytes plus 7 letters, because a length found by searching for the terminator would
    // stop at the leading zero byte and yield an empty file. The last case passes a folder where a
    // file is expected.
    const struct
    {
        std::string path;
        ProfileImportOutcome::Status expected;
    } cases[] = {
        {writeText("empty.svpr", ""), ProfileImportOutcome::EmptyFile},
        {dir.filePath("missing.svpr").toStdString(), ProfileImportOutcome::Failed},
        {writeText("broken.svpr", "<Sonvela name=\"x\"><DataExport"), ProfileImportOutcome::Failed},
        {writeText("binary.svpr", QByteArray("\x00\x01\x02garbage", 10)), ProfileImportOutcome::Failed},
        {writeText("newer.svpr", "<Sonvela releaseVersion=\"99\" name=\"x\"/>"), ProfileImportOutcome::Failed},
        {dir.path().toStdString(), ProfileImportOutcome::Failed},
    };
    // The cases share one collection, so an entry left behind by one of them would also upset the
    // size check of those after it.
    for (const auto& c : cases) {
        const ProfileImportOutcome outcome = import(c.path);
        EXPECT_EQ(outcome.status, c.expected) << c.path;
        if (c.expected == ProfileImportOutcome::Failed) {
            EXPECT_FALSE(outcome.reason.isEmpty()) << c.path;
        }
        EXPECT_EQ(collection.schemes.size(), 1u) << c.path;
        EXPECT_EQ(collection.currentName, "Keep") << c.path;
    }
}

TEST_F(ProfileImportTest, FolderPathsNeverComeInFromAFile)
{
    // The file itself holds the folder.
    QFile file(QString::fromStdString(writeProfile("paths.svpr", "Paths", "{tag-p}")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skips the first two bytes and reads the rest as UTF-16 units. The temporary byte array lives
    // until the end of the statement, and fromUtf16 copies the text out of it.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(file.readAll().constData() + 2));
    // Makes sure the folder was really saved; otherwise its absence after the import would prove
    // nothing.
    EXPECT_TRUE(text.contains("/home/someone/exports"));
    file.close();

    ASSERT_EQ(import(file.fileName().toStdString()).status, ProfileImportOutcome::Added);
    const AdvXMLParser::Element* exportPart = dataExportElement(*collection.find("Paths"));
    ASSERT_NE(exportPart, nullptr);
    EXPECT_TRUE(AdvXMLParser::isNull(exportPart->getAttribute("exportPath")));
    // Truth values such as "useRecordingFolder" are kept.
    EXPECT_FALSE(AdvXMLParser::isNull(exportPart->getAttribute("useRecordingFolder")));
}

TEST(RemoveFolderPathAttributes, RemovesPathsAtEveryDepth)
{
    AdvXMLParser::Parser parser;
    const char* source = "<Sonvela name=\"n\"><Options defaultRecordingFolder=\"/tmp/r\" lameDllPath=\"/x/lib.so\" "
        "useRecordingFolder=\"true\" logLevel=\"3\"><Deep recordingTempFolder=\"/t\" soundDir=\"/s\" "
        "cacheDirectory=\"/c\" Path=\"short\"/></Options></Sonvela>";
    std::unique_ptr<AdvXMLParser::Document> document(parser.parse(source, static_cast<int>(std::strlen(source))));
    ASSERT_NE(document, nullptr);
    // Two attributes go from Options (defaultRecordingFolder, lameDllPath) and three from Deep
    // (recordingTempFolder, soundDir, cacheDirectory), which makes 5. The nested ones show that
    // the removal also goes below the first level.
    EXPECT_EQ(removeFolderPathAttributes(*document->getRoot()), 5);
    std::string text;
    AdvXMLParser::WriteContext context(text);
    document->getRoot()->write(context);
    EXPECT_EQ(text.find("/tmp/r"), std::string::npos);
    EXPECT_EQ(text.find("lib.so"), std::string::npos);
    EXPECT_NE(text.find("useRecordingFolder=\"true\""), std::string::npos);
    EXPECT_NE(text.find("logLevel=\"3\""), std::string::npos);
    EXPECT_NE(text.find("Path=\"short\""), std::string::npos) << "a name that is only the suffix is kept";
}
