// The language choice: its locale under forced system locales, the stored
// value, and the translators it installs.
#include "LanguageManager.h"

#include "foundation/StringTableQt.h"

#include <QCoreApplication>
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
        {0, "zh_CN", "zh_CN"}, {0, "en_GB", "en_GB"},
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
        {"nothing stored", QVariant(), 0}, {"Polish", 3, 3},     {"Chinese", 4, 4},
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

TEST(LanguageManagerTest, TranslatorsAreInstalledOncePerChoice)
{
    LanguageManager manager;
    EXPECT_EQ(LanguageManager::instance(), &manager);
    ASSERT_GT(LanguageManager::languageNames().size(), 4);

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
