// The language choice: its locale under forced system locales, the stored
// value, and the translators it installs.
#include "startup/LanguageManager.h"

#include "settings/StringTableQt.h"
#include "support/ContinuousIntegration.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{

TEST(LanguageManagerTest, LocaleForEachChoiceUnderForcedSystemLocales)
{
    const struct
    {
        int index;
        const char* system;
        const char* expected;
    } cases[] = {
        {0, "fr_FR", "en_US"}, // a language the program does not speak
        {0, "de_DE", "de_DE"}, {0, "de_AT", "de_AT"}, {0, "pl_PL", "pl_PL"},
        {0, "zh_CN", "en_US"}, // no Chinese catalogue: not half Chinese
        {0, "en_GB", "en_GB"},
        {1, "de_DE", "en_US"}, {2, "fr_FR", "de_DE"}, {3, "en_US", "pl_PL"},
        {4, "en_US", "zh_CN"}, {5, "de_DE", "en_US"}, {7, "de_DE", "en_US"}, {-1, "pl_PL", "en_US"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(LanguageManager::localeFor(entry.index, QLocale(entry.system)).name().toStdString(), entry.expected)
            << "index " << entry.index << " on " << entry.system;
}

TEST(LanguageManagerTest, StoredChoiceOutsideTheListReadsAsSystemLanguage)
{
    const struct
    {
        const char* what;
        QVariant stored; // invalid: nothing stored
        int expected;
    } cases[] = {
        {"nothing stored", QVariant(), 0}, {"Polish", 3, 3},     {"Chinese (no catalogue)", 4, 0},
        {"past the list", 7, 0},           {"negative", -1, 0},  {"not a number", "German", 0},
    };
    for (const auto& entry : cases) {
        {
            QSettings settings;
            settings.beginGroup("application");
            if (entry.stored.isValid())
                settings.setValue("language", entry.stored);
            else
                settings.remove("language");
        }
        LanguageManager manager;
        manager.setLanguage(2);
        manager.loadSetting();
        EXPECT_EQ(manager.currentLanguage(), entry.expected) << entry.what;
    }

    LanguageManager manager;
    manager.setLanguage(3);
    manager.saveSetting();
    EXPECT_EQ(QSettings().value("application/language").toInt(), 3);
}

// The list names each language in its own language whatever the interface
// shows, and offers only what has a catalogue (there is no Chinese one).
TEST(LanguageManagerTest, LanguageListNamesEachLanguageInItsOwnLanguage)
{
    EXPECT_TRUE(LanguageManager::hasCatalogue("de"));
    EXPECT_TRUE(LanguageManager::hasCatalogue("pl"));
    EXPECT_FALSE(LanguageManager::hasCatalogue("zh"));
    const struct
    {
        int interface;
        const char* systemEntry;
    } cases[] = {{1, "Use system language"}, {2, "Systemsprache verwenden"}, {3, "Użyj języka systemu"}};
    for (const auto& entry : cases) {
        LanguageManager manager;
        manager.setLanguage(entry.interface);
        manager.installTranslators(true);
        EXPECT_EQ(LanguageManager::languageNames(),
                  QStringList({QString::fromUtf8(entry.systemEntry), "English", "Deutsch", "Polski"}))
            << "interface language " << entry.interface;
        manager.setLanguage(1);
        manager.installTranslators(true);
    }
}

// Qt's file dialog writes its dates and sizes with QLocale::system(): while
// a language is installed, that is the interface locale, and afterwards the
// environment's again.
TEST(LanguageManagerTest, QtsSystemLocaleFollowsTheInterfaceLanguage)
{
    const QString before = QLocale::system().name();
    const struct
    {
        int index;
        const char* name;
        const char* march;
    } cases[] = {{2, "de_DE", "März"}, {3, "pl_PL", "marzec"}, {1, "en_US", "March"}};
    {
        LanguageManager manager;
        for (const auto& c : cases) {
            manager.setLanguage(c.index);
            manager.installTranslators(false);
            EXPECT_EQ(QLocale::system().name(), c.name);
            EXPECT_EQ(QLocale::system().standaloneMonthName(3).toStdString(), c.march);
            EXPECT_EQ(QLocale().decimalPoint(), QLocale::system().decimalPoint());
        }
        // "Use system language" is the environment's, not the one installed.
        manager.setLanguage(2);
        manager.installTranslators(false);
        EXPECT_EQ(LanguageManager::localeFor(0, QLocale("en_GB")).name(), "en_GB");
    }
    EXPECT_EQ(QLocale::system().name(), before);
}

TEST(LanguageManagerTest, TranslatorsAreInstalledOncePerChoice)
{
    LanguageManager manager;
    EXPECT_EQ(LanguageManager::instance(), &manager);
    ASSERT_EQ(LanguageManager::languageNames().size(), 4);

    // A text of the German catalogue: the string table's texts are
    // translated in its context.
    const char* source = nullptr;
    for (int id = 0; id < 565 && !source; ++id) {
        const char* candidate = StringTableQt::sourceText(static_cast<StringTable::StringID>(id));
        if (candidate && *candidate && QString::fromUtf8(candidate) != QCoreApplication::translate("StringTableQt", candidate))
            source = candidate; // some other translator is installed already
    }
    ASSERT_EQ(source, nullptr);

    manager.setLanguage(2);
    EXPECT_TRUE(manager.installTranslators(false));
    EXPECT_FALSE(manager.installTranslators(false));
    EXPECT_TRUE(manager.isGerman());
    EXPECT_EQ(manager.lastApplicationCatalogue(), StringTableQt::catalogueResourcePath("de"));
    EXPECT_EQ(QLocale().name(), "de_DE");
    int translated = 0;
    for (int id = 0; id < 565; ++id) {
        const char* text = StringTableQt::sourceText(static_cast<StringTable::StringID>(id));
        if (text && *text && QString::fromUtf8(text) != QCoreApplication::translate("StringTableQt", text))
            ++translated;
    }
    EXPECT_GT(translated, 0);
    EXPECT_TRUE(manager.installTranslators(true));

    manager.setLanguage(4);
    EXPECT_TRUE(manager.installTranslators(false));
    EXPECT_TRUE(manager.lastQtCatalogue().endsWith("qt_zh_CN.qm"));
    EXPECT_EQ(manager.lastApplicationCatalogue(), StringTableQt::catalogueResourcePath("zh"));

    // Back to English: no translation stays installed.
    manager.setLanguage(1);
    EXPECT_TRUE(manager.installTranslators(false));
    for (int id = 0; id < 565; ++id) {
        const char* text = StringTableQt::sourceText(static_cast<StringTable::StringID>(id));
        if (text && *text) {
            ASSERT_EQ(QString::fromUtf8(text), QCoreApplication::translate("StringTableQt", text)) << id;
        }
    }
}

} // namespace

// Qt's own texts (standard buttons, the file dialog) follow the choice: the
// system's Qt catalogues are found in Qt's translations folder under the
// language's short name (qt_de.qm, qt_pl.qm; there is no qt_de_DE.qm), and
// leave again with English.
TEST(LanguageManagerTest, QtsOwnTextsComeFromTheSystemCatalogues)
{
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + "/qt_de.qm") || !QFile::exists(folder + "/qt_pl.qm"))
        SONVELA_MISSING_PREREQUISITE("Qt's translations (qttranslations5-l10n) are not in " << folder.toStdString());

    LanguageManager manager;
    struct Case
    {
        int index;
        const char* catalogue;
        const char* cancel;   // QPlatformTheme's standard button
        const char* lookIn;   // QFileDialog's folder label
        // Save in the file dialog and on the standard button: the program's
        // word (Polish "Zapisz", where Qt's catalogue says "Zachowaj").
        const char* saveButton;
        const char* standardSave;
    };
    const Case cases[] = {
        {2, "qt_de.qm", "Abbrechen", "Suchen in:", "S&peichern", "Speichern"},
        {3, "qt_pl.qm", "Anuluj", "Szukaj w:", "&Zapisz", "Zapisz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        manager.setLanguage(c.index);
        ASSERT_TRUE(manager.installTranslators(false));
        EXPECT_EQ(manager.lastQtCatalogue().toStdString(), (folder + "/" + c.catalogue).toStdString());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.lookIn);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save").toStdString(), c.saveButton);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save").toStdString(), c.standardSave);
    }
    manager.setLanguage(1);
    ASSERT_TRUE(manager.installTranslators(false));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
}

// Two instances: the one that quits last kept the language it read and must
// not write it over the other's new choice (a fault loses that choice).
TEST(LanguageManagerTest, AnInstanceThatKeptTheLanguageDoesNotUndoAnothersChoice)
{
    QSettings().setValue("application/language", 1);
    LanguageManager first;
    first.loadSetting();
    LanguageManager second;
    second.loadSetting();
    first.setLanguage(3);
    first.saveSetting();
    second.saveSetting();
    EXPECT_EQ(QSettings().value("application/language").toInt(), 3);
    // Its own change is written, and once written it counts as read.
    second.setLanguage(2);
    second.saveSetting();
    EXPECT_EQ(QSettings().value("application/language").toInt(), 2);
    first.saveSetting();
    EXPECT_EQ(QSettings().value("application/language").toInt(), 2);
}
