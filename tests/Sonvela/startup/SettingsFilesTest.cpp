// The three settings files of the application object: where they are looked
// for, what an unreadable user file leaves behind, what the save writes.
#include "StartupTestEnvironment.h"

#include "CVarnikGraphApp.h"
#include "CurrentSettings.h"
#include "ProfileImportExport.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "foundation/StringTableQt.h"
#include "generator/ToneGeneratorSchemes.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/HotkeySchema.h"
#include "settings/HotkeyTable.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "sliders/SliderData.h"
#include "support/TestLocale.h"
#include "support/CapturedLog.h"
#include "support/InstalledCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>

#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace
{
// Drives the application through starts and exits against a real data folder. A test writes files
// there, calls loadSettingsFiles as a start would, looks at the recorded warnings and the live
// engine values, then calls saveUserSettings as the exit would and reads the files back. One
// application, engine and prompter serve all tests, so the fixture resets the files, the recorded
// calls and the axis range. Other live settings carry over, and a test that changes them has to
// put them back itself.
CVarnikGraphApp& settingsFilesApp()
{
    return *CVarnikGraphApp::instance();
}

AppEngine& settingsFilesEngine()
{
    return *AppEngine::instance();
}

class SettingsFilesTest : public ::testing::Test
{
protected:
    // Runs before each test, and is also called inside tests that loop over several cases, so that
    // a case starts without the files and warnings of the one before.
    void SetUp() override
    {
        QDir folder(settingsFilesApp().getDataFolder());
        // Creates the data folder itself if it is missing; an existing folder is left as it is.
        folder.mkpath(".");
        // Leftovers would change later results: an old .bad file would shift the numbering, and a
        // DefaultSliderLayout.sv here would be taken before the one in the resources.
        for (const char* name : {"UserSettings.sv", "UserSettings.sv.bad", "UserSettings.sv.bad1", "UserSettings.sv.bad2",
                                 "UserSettings.sv.bad3", "UserSettings.sv.bad4", "UserSettings.sv.bad5",
                                 "DefaultSliderLayout.sv", "TranslationsEN.sv"}) {
            QFileInfo entry(folder.filePath(name));
            // Some tests put a folder where the user file belongs, and QFile::remove does not
            // delete folders. For a name that does not exist the remove simply fails, which is
            // fine here.
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
        StartupTestEnvironment::prompter().calls.clear();
        // 4000 is neither the 5000 of the shipped defaults nor the 3000 used in the user files
        // below, so a load that changed nothing is noticed.
        settingsFilesEngine().getFrequencyAxisSettings().setRange(false, 10.0, 4000.0);
    }

    // Joins without a separator, so it relies on the data folder's path ending in one. Tests that
    // need the bare folder name pass the path through cleanPath.
    QString dataPath(const char* name) const { return settingsFilesApp().getDataFolder() + name; }
    // Collected anew at each call, so the count covers everything warned since the recorded calls
    // were last cleared.
    std::vector<RecordingPrompter::Call> warnings() const { return StartupTestEnvironment::prompter().callsOf("warn"); }
};

TEST_F(SettingsFilesTest, FirstStartRunsOnTheDefaultsAndTheSaveCreatesTheUserFile)
{
    settingsFilesApp().loadSettingsFiles();
    EXPECT_TRUE(warnings().empty());
    // Having no user file is a normal first start: no warning and nothing loaded, yet the path is
    // already set to the place where the save will create the file.
    EXPECT_FALSE(settingsFilesApp().userSettingsWereLoaded());
    EXPECT_EQ(settingsFilesApp().getLoadedUserSettingsPath(), dataPath("UserSettings.sv"));

    // The defaults file brings a current "Standard" scheme into every
    // collection and the two layouts of the welcome dialog.
    const struct
    {
        const char* collection;
        std::string current;
    } currents[] = {
        {"colour maps", colorMapSchemes.currentName},     {"fonts and colours", fontAndColorSchemes.currentName},
        {"hot keys", hotkeySchemes.currentName},          {"toolbars", toolbarSchemes.currentName},
        {"vocal ranges", ambitusSchemes.currentName},     {"tone presets", toneGeneratorSchemes.currentName},
    };
    // The names were copied into the table after the load, so they show what the defaults file
    // selected.
    for (const auto& entry : currents)
        EXPECT_EQ(entry.current, "Standard") << entry.collection;
    EXPECT_NE(settingsProfiles.find("Quennel Log Layout"), nullptr);
    EXPECT_NE(settingsProfiles.find("Quennel Lin Layout"), nullptr);
    // The standard keys reach the live table.
    EXPECT_FALSE(HotkeyTable::instance().keyAt(HotkeyTable::HotkeyTableInstance::rowOfName("Open"), 0).isEmpty());

    QString error;
    ASSERT_TRUE(settingsFilesApp().saveUserSettings(&error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(dataPath("UserSettings.sv")).isFile());
}

TEST_F(SettingsFilesTest, AnUnreadableUserFileIsKeptAsBadAndNeverOverwritten)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut off in the middle", "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><LinLog requiredMax=\"12"},
        {"from a newer version", "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"99\"><LinLog requiredMax=\"1234.0\"/></Sonvela>"},
        {"another document", "<?xml version=\"1.0\"?>\n<Playlist/>"},
        {"empty", ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Removes the .bad copy and the fresh user file of the previous case and sets the range
        // back to 4000. The 5000 expected below must then come from this load.
        SetUp();
        ASSERT_TRUE(writeBytes(dataPath("UserSettings.sv"), entry.bytes));
        settingsFilesApp().loadSettingsFiles();

        // The start has to warn once, name the copy, report the user settings as not loaded and
        // keep the bytes unchanged. In the newer-version case the file is well-formed and holds
        // 1234, but even that value must not reach the axis.
        ASSERT_EQ(warnings().size(), 1u);
        EXPECT_TRUE(warnings()[0].text.contains("UserSettings.sv.bad"));
        EXPECT_FALSE(settingsFilesApp().userSettingsWereLoaded());
        EXPECT_EQ(readBytes(dataPath("UserSettings.sv.bad")), entry.bytes);
        // The shipped defaults hold, not a value of the broken file.
        EXPECT_DOUBLE_EQ(settingsFilesEngine().getFrequencyAxisSettings().getRequiredMax(), 5000.0);

        // The exit writes a fresh file; the unreadable one stays beside it.
        ASSERT_TRUE(settingsFilesApp().saveUserSettings());
        EXPECT_TRUE(QFileInfo(dataPath("UserSettings.sv")).isFile());
        // Compared a second time because the save has run since: it may create UserSettings.sv but
        // must not touch the copy.
        EXPECT_EQ(readBytes(dataPath("UserSettings.sv.bad")), entry.bytes);
    }
}

// One line of a megabyte: the box quotes its beginning only and, laid out
// as the standard prompter shows it, fits the screen.
TEST_F(SettingsFilesTest, AHugeLineIsQuotedShortInABoxThatFitsTheScreen)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><LinLog requiredMax=\"";
    // 1 << 20 is 1048576 sevens, all on the second line and without a closing quote, so the parser
    // fails on a line of over a megabyte.
    ASSERT_TRUE(writeBytes(dataPath("UserSettings.sv"), head + QByteArray(1 << 20, '7')));
    settingsFilesApp().loadSettingsFiles();
    ASSERT_EQ(warnings().size(), 1u);
    // Zero-width spaces let the one long word wrap in the box.
    QString text = warnings()[0].text;
    text.remove(QChar(0x200B));
    // The second line of the file up to the first seven, 49 characters long. The limit counts the
    // whole quoted line, so quoted - 49 sevens have to follow before the dots.
    const QString lineStart = "<Sonvela releaseVersion=\"7\"><LinLog requiredMax=\"";
    const int quoted = static_cast<int>(NMException::quotedLineCharacters);
    EXPECT_TRUE(text.contains("\n" + lineStart + QString(quoted - lineStart.size(), '7') + "...\n"))
        << text.left(600).toStdString();
    // A run of sevens longer than the whole limit would mean that the line was not cut.
    EXPECT_FALSE(text.contains(QString(quoted + 1, '7')));
    EXPECT_LT(text.size(), 1500);

    // The box sizes itself when shown.
    QMessageBox box(QMessageBox::Warning, warnings()[0].title, warnings()[0].text, QMessageBox::Ok);
    // show returns at once, where exec would wait for a click. Processing the events lets the
    // layout run, so the sizes below are the final ones.
    box.show();
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.height(), screen.height());
    // Nothing of the text is cut off at the box's right edge.
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    // The name is the one Qt gives the text label of a message box. The label is dereferenced
    // next, so a null must end the test here.
    ASSERT_NE(label, nullptr);
    // The minimum width of a wrapping label follows its longest piece that cannot be broken. If
    // that piece were wider than the label, its end would be cut off.
    EXPECT_LE(label->minimumSizeHint().width(), label->width());
}

// Every unreadable start keeps its file; the newest five stay, numbered
// from the newest.
TEST_F(SettingsFilesTest, UnreadableCopiesAreNumberedAndTheNewestFiveKept)
{
    // Seven starts, each with its own number in an unclosed tag, so every copy can be told apart.
    // The save in between writes a good file, which the next round overwrites with a broken one.
    for (int start = 1; start <= 7; ++start) {
        ASSERT_TRUE(writeBytes(dataPath("UserSettings.sv"), "<Sonvela broken=\"" + QByteArray::number(start)));
        settingsFilesApp().loadSettingsFiles();
        ASSERT_TRUE(settingsFilesApp().saveUserSettings());
    }
    // After start 7 the newest copy has no number and the older ones count upwards: 7, 6, 5, 4, 3.
    // The copies of starts 1 and 2 have been dropped, and .bad5 must not exist.
    const struct
    {
        const char* name;
        QByteArray bytes; // empty: no such file
    } kept[] = {
        {"UserSettings.sv.bad", "<Sonvela broken=\"7"},  {"UserSettings.sv.bad1", "<Sonvela broken=\"6"},
        {"UserSettings.sv.bad2", "<Sonvela broken=\"5"}, {"UserSettings.sv.bad3", "<Sonvela broken=\"4"},
        {"UserSettings.sv.bad4", "<Sonvela broken=\"3"}, {"UserSettings.sv.bad5", ""},
    };
    for (const auto& entry : kept) {
        // Existence is tested separately, because readBytes gives an empty array for a missing
        // file as well as for an empty one.
        EXPECT_EQ(QFileInfo::exists(dataPath(entry.name)), !entry.bytes.isEmpty()) << entry.name;
        EXPECT_EQ(readBytes(dataPath(entry.name)), entry.bytes) << entry.name;
    }
    // The full stop right after .bad excludes a numbered name such as .bad1: the box names the
    // copy just made.
    EXPECT_TRUE(warnings().back().text.contains("UserSettings.sv.bad."));
}

// A data folder that cannot be read or written is named at the start; the
// exit then writes nothing and reports nothing.
TEST_F(SettingsFilesTest, AnUnusableSettingsFolderIsToldAtTheStartAndNothingAtTheExit)
{
    // cleanPath drops the trailing separator. With it, ".aside" would name an entry inside the
    // folder instead of a neighbour beside it.
    const QString folder = QDir::cleanPath(settingsFilesApp().getDataFolder());
    const QString aside = folder + ".aside";
    QDir(aside).removeRecursively();
    // The real folder steps aside, so that unusable ones can be put at its path; the last line of
    // the test brings it back.
    ASSERT_TRUE(QDir().rename(folder, aside));
    // make sets up one unusable folder and says whether that worked; undo clears the path again,
    // so that the next case can build there.
    struct Case
    {
        const char* what;
        std::function<bool()> make;
        std::function<void()> undo;
    };
    std::vector<Case> cases = {
        {"a file in its place", [&] { return writeBytes(folder, "not a folder"); }, [&] { QFile::remove(folder); }},
    };
    // Permissions do not hold for root, who reads and writes anything.
    if (::geteuid() != 0) {
        // The file has to be written before the permissions are taken away, as nothing can be
        // created in the folder afterwards.
        cases.push_back({"no access", [&] {
                             return QDir().mkpath(folder) && writeBytes(folder + "/UserSettings.sv", "<Sonvela/>") &&
                                    QFile::setPermissions(folder, QFileDevice::Permissions());
                         },
                         [&] {
                             // Deleting the content needs write and search permission on the
                             // folder, so these are given back before the removal.
                             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
                             QDir(folder).removeRecursively();
                         }});
        // Readable, not writable: the user's settings are read, never written.
        cases.push_back({"read only", [&] {
                             // The execute permission stays, because without it the files inside a
                             // folder cannot be opened even when the folder can be listed.
                             return QDir().mkpath(folder) &&
                                    writeBytes(folder + "/UserSettings.sv",
                                               "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><LinLog "
                                               "scaleMode=\"0\" requiredMin=\"5.0\" requiredMax=\"3000.0\"/></Sonvela>") &&
                                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                         },
                         [&] {
                             // undo runs after the load and the save, so it can also check that
                             // the user's 3000 was read from the folder that cannot be written.
                             EXPECT_DOUBLE_EQ(settingsFilesEngine().getFrequencyAxisSettings().getRequiredMax(), 3000.0);
                             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
                             QDir(folder).removeRecursively();
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears just the recorded calls. SetUp would create the folder again, and a plain file
        // could then not take its place.
        StartupTestEnvironment::prompter().calls.clear();
        ASSERT_TRUE(c.make());
        settingsFilesApp().loadSettingsFiles();
        ASSERT_EQ(warnings().size(), 1u);
        EXPECT_EQ(warnings()[0].title, "ERROR");
        const QString plain = warnings()[0].text;
        EXPECT_TRUE(plain.contains("its settings folder")) << plain.toStdString();
        EXPECT_TRUE(plain.contains(folder)) << plain.toStdString();

        // The save reports success although nothing can be written: the user was told at the
        // start, and the count of one warning must not grow.
        EXPECT_TRUE(settingsFilesApp().saveUserSettings());
        EXPECT_EQ(warnings().size(), 1u) << "nothing more at the exit";
        c.undo();
    }
    if (::geteuid() == 0)
        std::cout << "[ NOTE     ] the no-access and read-only cases need a user other than root; only the file "
                     "case ran\n";
    // Later tests need the real folder back. The rename works because the last undo has left the
    // path free.
    ASSERT_TRUE(QDir().rename(aside, folder));
}

TEST_F(SettingsFilesTest, TheUserFilesTagIsKeptOrMadeOnce)
{
    const QByteArray tagged = "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\" "
                              "tag=\"{0d9c3f1e-4a6b-4c1d-9e2f-7a8b9c0d1e2f}\">"
                              "<LinLog scaleMode=\"0\" requiredMin=\"5.0\" requiredMax=\"3000.0\"/></Sonvela>";
    // The tag in the file must become the application's tag and be written back unchanged by the
    // save.
    ASSERT_TRUE(writeBytes(dataPath("UserSettings.sv"), tagged));
    settingsFilesApp().loadSettingsFiles();
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(settingsFilesApp().userSettingsWereLoaded());
    EXPECT_EQ(settingsFilesApp().getUserSettingsTag(), "{0d9c3f1e-4a6b-4c1d-9e2f-7a8b9c0d1e2f}");
    EXPECT_DOUBLE_EQ(settingsFilesEngine().getFrequencyAxisSettings().getRequiredMax(), 3000.0);
    ASSERT_TRUE(settingsFilesApp().saveUserSettings());
    EXPECT_TRUE(readSettingsText(dataPath("UserSettings.sv")).contains("tag=\"{0d9c3f1e-4a6b-4c1d-9e2f-7a8b9c0d1e2f}\""));

    // A file without a tag gets one at the first save, the same at the next.
    ASSERT_TRUE(writeBytes(dataPath("UserSettings.sv"), "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"/>"));
    settingsFilesApp().loadSettingsFiles();
    // Loading a file without a tag also has to drop the tag of the file loaded before, otherwise
    // the save would pass on the old one.
    ASSERT_TRUE(settingsFilesApp().getUserSettingsTag().empty());
    ASSERT_TRUE(settingsFilesApp().saveUserSettings());
    const std::string madeTag = settingsFilesApp().getUserSettingsTag();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters, the same form as the tag
    // above.
    ASSERT_EQ(madeTag.size(), 38u);
    EXPECT_EQ(madeTag.front(), '{');
    ASSERT_TRUE(settingsFilesApp().saveUserSettings());
    EXPECT_EQ(settingsFilesApp().getUserSettingsTag(), madeTag);
    EXPECT_TRUE(readSettingsText(dataPath("UserSettings.sv")).contains(QString::fromStdString("tag=\"" + madeTag + "\"")));
}

TEST_F(SettingsFilesTest, NumbersAreWrittenWithAPointUnderACommaLocale)
{
    settingsFilesApp().loadSettingsFiles();
    // 4321.25 is exact in binary, so it can be compared both as text and as a double without
    // rounding.
    settingsFilesEngine().getFrequencyAxisSettings().setRange(false, 1.5, 4321.25);
    {
        // The inner block limits the comma locale to the save; the file is read and checked after
        // it has ended.
        ScopedProcessLocale german(commaDecimalLocaleName());
        ASSERT_TRUE(german.active());
        ASSERT_TRUE(settingsFilesApp().saveUserSettings());
    }
    const QString text = readSettingsText(dataPath("UserSettings.sv"));
    EXPECT_TRUE(text.contains("requiredMax=\"4321.25\"")) << text.left(400).toStdString();

    // Moves the axis away from the saved value, so that 4321.25 can only come from the file. A
    // parser following the comma locale would stop at the point and give 4321.
    settingsFilesEngine().getFrequencyAxisSettings().setRange(false, 10.0, 4000.0);
    {
        ScopedProcessLocale german(commaDecimalLocaleName());
        REQUIRE_COMMA_DECIMAL_LOCALE(german);
        settingsFilesApp().loadSettingsFiles();
    }
    EXPECT_DOUBLE_EQ(settingsFilesEngine().getFrequencyAxisSettings().getRequiredMax(), 4321.25);
}

// A note naming the user chose is kept at the next start: the language's
// naming (scientific here, in English) is only the first start's.
TEST_F(SettingsFilesTest, TheChosenNoteNamingIsKeptAtTheNextStart)
{
    FrequencyConverter& notes = frequencyConverter();
    settingsFilesApp().loadSettingsFiles();
    EXPECT_EQ(1, notes.getNotation()) << "the first start names notes as its language does";
    // 0 differs from the naming of the first start, 1 equals it, and the final 0 shows that a
    // choice can be changed back.
    for (const int chosen : {0, 1, 0})
    {
        notes.setNotation(chosen);
        notes.setUseSharpAccidental(false);
        notes.rebuildTables();
        ASSERT_TRUE(settingsFilesApp().saveUserSettings());
        // Between save and load both settings are set to values that were not saved, so the checks
        // pass only if the load restores them.
        notes.setNotation(2);
        notes.setUseSharpAccidental(true);
        settingsFilesApp().loadSettingsFiles();
        EXPECT_EQ(chosen, notes.getNotation()) << "Helmholtz is 0, scientific 1";
        EXPECT_FALSE(notes.getUseSharpAccidental()) << "the flats are kept";
    }
    // SetUp does not reset the note converter, so the naming and the sharps are put back for the
    // tests that follow. The tables are rebuilt after both setters.
    notes.setNotation(1);
    notes.setUseSharpAccidental(true);
    notes.rebuildTables();
}

TEST_F(SettingsFilesTest, AFailedWriteIsReportedAndLeavesWhatWasThere)
{
    // What stands at the file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(dataPath("UserSettings.sv")));
    // With a file inside, the folder is not empty, so it cannot be replaced by renaming a file
    // over it. Its content also shows later that nothing was deleted.
    ASSERT_TRUE(writeBytes(dataPath("UserSettings.sv") + "/keep.txt", "mine"));
    settingsFilesApp().loadSettingsFiles();

    QString error;
    // With true as the second argument the failure comes back through the result and the error
    // text, without a box. The call below without it fails too, but warns.
    EXPECT_FALSE(settingsFilesApp().saveUserSettings(&error, true));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(warnings().empty());
    EXPECT_FALSE(settingsFilesApp().saveUserSettings());
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0].title, "Unhandled Exception");
    EXPECT_EQ(readBytes(dataPath("UserSettings.sv") + "/keep.txt"), "mine");
}

TEST_F(SettingsFilesTest, TheDataFolderComesBeforeTheResources)
{
    // 9 pixels is the mark of this file: if it arrives in the engine, the copy in the data folder
    // was taken.
    ASSERT_TRUE(writeBytes(dataPath("DefaultSliderLayout.sv"),
                           "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\">"
                           "<SliderData numSliders=\"5\" hitTolerancePx=\"9\"/></Sonvela>"));
    settingsFilesApp().loadSettingsFiles();
    EXPECT_EQ(settingsFilesEngine().getSliderData().hitTolerancePx, 9);

    // A file found only in the resources still answers the data-folder path.
    Profile target;
    // The fourth argument opens the search to the resources: with true DefaultSettings.sv is
    // found, with false the same name fails because the data folder does not hold it. A name found
    // in neither place fails even with true, and the path may be null.
    QString path;
    EXPECT_TRUE(settingsFilesApp().loadXmlSettingsFile("DefaultSettings.sv", &path, target, true, true));
    EXPECT_EQ(path, dataPath("DefaultSettings.sv"));
    EXPECT_FALSE(settingsFilesApp().loadXmlSettingsFile("DefaultSettings.sv", &path, target, false, true));
    EXPECT_FALSE(settingsFilesApp().loadXmlSettingsFile("NoSuchSettings.sv", nullptr, target, true, false));
    // The translation table was read from the resources; its query file
    // lies in the data folder all the same.
    EXPECT_EQ(settingsFilesApp().getTranslationQueryFilePath(), dataPath("TranslationsEN.sv.queried.csv"));
}

// In German every box about an unreadable settings or profile file gives its
// reason in German, the parser's and the loaders' texts among them, while the
// log keeps all of it in English.
TEST_F(SettingsFilesTest, InGermanTheReasonsOfUnreadableFilesAreGermanWhileTheLogKeepsThemEnglish)
{
    const InstalledCatalogue german(QStringLiteral("de"));
    ASSERT_TRUE(german.isInstalled());
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // Capturing begins before the first case and runs to the end, so the log is checked once, over
    // all cases together.
    const CapturedLog log;

    const QString folder = QDir::cleanPath(settingsFilesApp().getDataFolder());
    const QString aside = folder + ".aside";
    const QString profile = scratch.filePath("broken.svpr");
    // Returns an action to be run later. It copies the name and the bytes, since the byte array
    // passed in is a temporary that is gone by then.
    const auto loadWith = [&](const char* name, const QByteArray& bytes) {
        return [=] {
            ASSERT_TRUE(writeBytes(dataPath(name), bytes));
            settingsFilesApp().loadSettingsFiles();
        };
    };
    // The path is copied for the same reason. A failed import must also leave the number of
    // profiles as it was.
    const auto importProfile = [&](const QString& path) {
        return [&, path] {
            const std::size_t before = settingsProfiles.schemes.size();
            EXPECT_FALSE(importProfileFromFile(path.toUtf8().constData(), settingsProfiles, true,
                                               StartupTestEnvironment::prompter()));
            EXPECT_EQ(settingsProfiles.schemes.size(), before);
        };
    };
    struct Case
    {
        const char* what;
        std::function<void()> act;
        // Umlauts are given as UTF-8 bytes. Where an f follows, the literal is split, because f is
        // a hexadecimal digit and would be read as part of the escape.
        std::vector<const char*> german; // in the box
        std::vector<const char*> english; // in the log, and not in the box
    };
    // The first case ends after <LinLog: 28 characters for the Sonvela tag and 7 more give the
    // position 35 that both languages must name.
    const Case cases[] = {
        {"user settings cut off", loadWith("UserSettings.sv", "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><LinLog"),
         {"Ihre Einstellungsdatei konnte nicht gelesen werden", "XML-Syntaxfehler in der Datei",
          "in Zeile 2, Position 35", "Ung\xC3\xBCltiges End-Tag"},
         {"XML Parsing Error in file", "at line 2, position 35", "Invalid end tag"}},
        {"user settings of a newer version",
         loadWith("UserSettings.sv", "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"99\"/>"),
         {"Fehler in der Datei", "in Zeile 2, Position", "mit einer neueren Version des Programms erstellt"},
         {"Error in file", "created with a version of the program that is more recent"}},
        {"user settings of another document", loadWith("UserSettings.sv", "<?xml version=\"1.0\"?>\n<Playlist/>"),
         {"<Playlist> ist an dieser Stelle nicht erwartet"}, {"<Playlist> is unexpected in this context"}},
        {"empty user settings", loadWith("UserSettings.sv", ""), {"Das Dokument hat kein Wurzelelement"},
         {"The document has no root (element)"}},
        {"a broken layout of the data folder",
         loadWith("DefaultSliderLayout.sv", "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><SliderData"),
         {"Fehler beim \xC3\x96" "ffnen von", "Ung\xC3\xBCltiges End-Tag"}, {"Error opening", "Invalid end tag"}},
        {"a file in the settings folder's place",
         [&] {
             // The folder is moved away and brought back within the action, because the SetUp of
             // the next case expects the real one at this path.
             ASSERT_TRUE(QDir().rename(folder, aside));
             ASSERT_TRUE(writeBytes(folder, "not a folder"));
             settingsFilesApp().loadSettingsFiles();
             QFile::remove(folder);
             ASSERT_TRUE(QDir().rename(aside, folder));
         },
         {"er ist kein Ordner"}, {"it is not a folder"}},
        {"user settings that cannot be written",
         [&] {
             // The folder at the file's place causes no warning at the load, so the one warning
             // counted below comes from the save.
             ASSERT_TRUE(QDir().mkpath(dataPath("UserSettings.sv")));
             settingsFilesApp().loadSettingsFiles();
             EXPECT_FALSE(settingsFilesApp().saveUserSettings());
             QDir(dataPath("UserSettings.sv")).removeRecursively();
         },
         {"konnte nicht zum Schreiben ge\xC3\xB6" "ffnet werden"}, {"for writing"}},
        {"a broken profile",
         [&] {
             ASSERT_TRUE(writeBytes(profile, "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\" name=\"x"));
             // The first call builds the import action, the second pair of parentheses runs it at
             // once.
             importProfile(profile)();
         },
         {"konnte nicht geladen werden", "XML-Syntaxfehler in der Datei"}, {"XML Parsing Error in file"}},
        {"a missing profile", importProfile(scratch.filePath("missing.svpr")), {"die Datei existiert nicht"},
         {"the file does not exist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.act();
        ASSERT_EQ(warnings().size(), 1u);
        const QString told = warnings()[0].text;
        for (const char* text : c.german)
            EXPECT_TRUE(told.contains(QString::fromUtf8(text))) << told.toStdString();
        for (const char* text : c.english)
            EXPECT_FALSE(told.contains(QString::fromUtf8(text))) << told.toStdString();
    }
    // Removes what the last cases left in the data folder before the next test.
    SetUp();

    const QString logged = log.text();
    for (const Case& c : cases) {
        for (const char* text : c.english)
            EXPECT_TRUE(logged.contains(QString::fromUtf8(text))) << c.what << ": \"" << text << "\" is not logged";
        for (const char* text : c.german)
            EXPECT_FALSE(logged.contains(QString::fromUtf8(text))) << c.what << ": \"" << text << "\" is logged";
    }
}

} // namespace
