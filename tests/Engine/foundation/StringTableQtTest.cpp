// The application's string table: its English texts by id, formatted lookups,
// the current-table pointer, refilling after translators change, the built-in
// catalogues, and formatting that a faulty translation cannot derail.
#include "settings/StringTableQt.h"

#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstring>
#include <fstream>
#include <memory>

namespace
{
StringTable::StringID sid(int id)
{
    return StringTable::StringID(id);
}

// Installing a translator needs an application object; the tests of this
// program otherwise run without one.
class ApplicationScope
{
public:
    ApplicationScope()
    {
        if (!QCoreApplication::instance())
            m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

// Answers fixed translations in one context, as a catalogue would.
class MapTranslator : public QTranslator
{
public:
    MapTranslator(const char* context, QHash<QString, QString> map)
        : m_context(context), m_map(std::move(map))
    {
    }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override
    {
        if (std::strcmp(context, m_context) != 0)
            return QString();
        return m_map.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
    QHash<QString, QString> m_map;
};

// Installs a translator for its lifetime.
class InstalledTranslator
{
public:
    explicit InstalledTranslator(QTranslator& translator) : m_translator(translator)
    {
        EXPECT_TRUE(QCoreApplication::installTranslator(&m_translator));
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator& m_translator;
};
}

TEST(StringTableQt, EnglishTextsByIdWithNoCatalogueLoaded)
{
    struct Case
    {
        int id;
        const char* text;
    };
    // First and last, texts with conversions, a duplicated text under each of
    // its ids, the "%1" texts, and the two escapes (line break, double quote).
    const Case cases[] = {
        {0, "Mono"},
        {2, "%i channels"},
        {6, "%.1f %s remaining (%s)"},
        {9, "%d hours and %d minutes"},
        {17, "Delete %s - %s"},
        {64, "%s-%s / %i-%i Hz; %s"},
        {66, "many components"},
        {67, "Frequency Scale"},
        {350, "Frequency Scale"},
        {69, "Analyzer View"},
        {199, "Analyzer View"},
        {456, "Analyzer View"},
        {94, "<strong>Period:</strong> %.3fs (<strong>Frequency:</strong> %.2f Hz)"},
        {104, "Display %1"},
        {105, "Record %1"},
        {107, "The selected temp folder '%s' does not exist.\nWould you like to create it?"},
        {120, "updates/s (%.0f ms, %i samples)"},
        {182, "Thickness"},
        {295, "WindowCornerBackground"},
        {528, "SelectProfile42"},
        {544, "Period plus octave"},
        {552, "Period plus octave"},
        {556, " dB"},
        {560, "%.1f updates / second (%.0f ms, %i samples)"},
        {564, "Please change the channel display to \"L:Audio R:EGG\" or \"L:EGG R:Audio\" "
              "to view EGG content."},
    };
    StringTableQt table;
    for (const Case& c : cases) {
        EXPECT_EQ(table.getString(sid(c.id)), QString::fromUtf8(c.text)) << "id " << c.id;
        std::string utf8;
        table.getStdString(sid(c.id), utf8);
        EXPECT_EQ(utf8, c.text) << "id " << c.id;
    }

    // Every id has its text, and with no catalogue the text is the source.
    for (int id = 0; id < StringTable::stringIdCount; ++id) {
        ASSERT_NE(StringTableQt::sourceText(sid(id)), nullptr) << id;
        EXPECT_FALSE(table.getString(sid(id)).isEmpty()) << id;
        EXPECT_EQ(table.getString(sid(id)), QString::fromUtf8(StringTableQt::sourceText(sid(id))));
    }
    EXPECT_EQ(StringTableQt::sourceText(sid(565)), nullptr);

    // Text 16 is the file information page, text 111 the instrument list
    // (16 groups of a name and eight instruments, 144 names).
    const QString page = table.getString(sid(16));
    EXPECT_TRUE(page.startsWith("<p><b>File:</b><br/>%s<b>%s</b></p>"));
    EXPECT_TRUE(page.endsWith("<td>%s</td></tr></table></p>"));
    const QStringList instruments = table.getString(sid(111)).split(';');
    ASSERT_EQ(instruments.size(), 144);
    EXPECT_EQ(instruments.first(), "Piano");
    EXPECT_EQ(instruments[1], "Acoustic Grand Piano");
    EXPECT_EQ(instruments[72], "Reed");
    EXPECT_EQ(instruments.last(), "Gunshot");
}

TEST(StringTableQt, UmlautsComeOutAsTwoByteUtf8)
{
    ApplicationScope application;
    StringTableQt table;
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(StringTableQt::catalogueResourcePath("de")));
    InstalledTranslator installed(catalogue);
    table.retranslate();
    std::string text;
    table.getStdString(sid(54), text);
    EXPECT_EQ(text.rfind("Die Datei svMetaData.db stammt aus einer fr\xC3\xBCheren Betaversion", 0), 0u);
    EXPECT_NE(text.find("l\xC3\xB6schen Sie die Datei"), std::string::npos);
    EXPECT_EQ(table.getString(sid(54)).count(QChar(0xFC)), 2);
    EXPECT_EQ(table.getString(sid(54)).count(QChar(0xF6)), 2);
}

TEST(StringTableQt, IdsOutsideTheTableGiveEmptyTexts)
{
    StringTableQt table;
    for (int id : {-1, 565, 100000}) {
        EXPECT_TRUE(table.getString(sid(id)).isEmpty()) << id;
        QString text = "old";
        EXPECT_TRUE(table.getText(sid(id), text).isEmpty()) << id;
        std::string utf8 = "old";
        table.getStdString(sid(id), utf8);
        EXPECT_TRUE(utf8.empty()) << id;
        utf8 = "old";
        table.formatStdString(sid(id), utf8, 1, 2);
        EXPECT_TRUE(utf8.empty()) << id;
    }
}

TEST(StringTableQt, GetTextSharesTheStoredText)
{
    StringTableQt table;
    QString out;
    QString& returned = table.getText(sid(1), out);
    EXPECT_EQ(&returned, &out);
    EXPECT_EQ(out, "Stereo");
    // A shared copy: same storage as a second copy of the same text.
    EXPECT_TRUE(out.isSharedWith(table.getString(sid(1))));
    EXPECT_TRUE(table.emptyString().isEmpty());
}

TEST(StringTableQt, FormatStdStringFillsPrintfConversions)
{
    StringTableQt table;
    std::string out = "old";
    table.formatStdString(sid(9), out, 2, 5);
    EXPECT_EQ(out, "2 hours and 5 minutes");
    table.formatStdString(sid(2), out, 1);
    EXPECT_EQ(out, "1 channels"); // the text has no singular form
    table.formatStdString(sid(6), out, 1.26, "Minutes", "12:00");
    EXPECT_EQ(out, "1.3 Minutes remaining (12:00)");
    table.formatStdString(sid(120), out, 23.2, 512);
    EXPECT_EQ(out, "updates/s (23 ms, 512 samples)");
    table.formatStdString(sid(0), out);
    EXPECT_EQ(out, "Mono");
    // UTF-8 arguments come through as they are.
    table.formatStdString(sid(21), out, "0:01 \xC3\xA4");
    EXPECT_EQ(out, "Paste at 0:01 \xC3\xA4");
    // "%1" texts are for QString::arg and come back as they stand.
    table.formatStdString(sid(104), out, 3);
    EXPECT_EQ(out, "Display %1");

    QString qout;
    table.formatString(sid(94), qout, 0.0126, 80.0);
    EXPECT_EQ(qout, "<strong>Period:</strong> 0.013s (<strong>Frequency:</strong> 80.00 Hz)");
}

TEST(StringTableQt, FormattedNumbersIgnoreTheProcessLocale)
{
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    StringTableQt table;
    std::string out;
    table.formatStdString(sid(560), out, 21.5, 46.0, 1024);
    EXPECT_EQ(out, "21.5 updates / second (46 ms, 1024 samples)");
}

TEST(StringTableQt, TheLastTableConstructedIsCurrentAndDestructionClearsIt)
{
    auto first = std::make_unique<StringTableQt>();
    EXPECT_EQ(StringTable::getInstance(), static_cast<StringTable*>(first.get()));
    {
        StringTableQt second;
        EXPECT_EQ(StringTable::getInstance(), static_cast<StringTable*>(&second));
    }
    // Cleared even though the first table still exists.
    EXPECT_EQ(StringTable::getInstance(), nullptr);
    first.reset();
    EXPECT_EQ(StringTable::getInstance(), nullptr);
    // Replacing a table by a new one: the old one's destructor runs last.
    first = std::make_unique<StringTableQt>();
    EXPECT_EQ(StringTable::getInstance(), static_cast<StringTable*>(first.get()));
    first = std::make_unique<StringTableQt>();
    EXPECT_EQ(StringTable::getInstance(), nullptr);
    first.reset();
    EXPECT_EQ(StringTable::getInstance(), nullptr);
}

TEST(StringTableQt, MetaObjectNamesTheTranslationContext)
{
    StringTableQt table;
    EXPECT_STREQ(table.metaObject()->className(), "StringTableQt");
    EXPECT_EQ(qobject_cast<StringTableQt*>(static_cast<QObject*>(&table)), &table);
}

TEST(StringTableQt, RetranslateTakesTheInstalledTranslatorsTexts)
{
    ApplicationScope application;
    StringTableQt table;
    const QString before = table.getString(sid(0));

    MapTranslator translator("StringTableQt", {{"Mono", "Einkanal"}, {"Frequency Scale", "Frequenzskala"}});
    // Another context's translation of the same text must not be taken.
    MapTranslator otherContext("QObject", {{"Stereo", "wrong context"}});
    InstalledTranslator installed(translator);
    InstalledTranslator installedOther(otherContext);
    table.retranslate();
    table.retranslate();

    EXPECT_EQ(table.getString(sid(0)), "Einkanal");
    EXPECT_EQ(table.getString(sid(1)), "Stereo");
    EXPECT_EQ(table.getString(sid(67)), "Frequenzskala");
    EXPECT_EQ(table.getString(sid(350)), "Frequenzskala");
    EXPECT_EQ(table.getString(sid(564)).left(10), "Please cha");
    // Refilling twice keeps exactly one text per id.
    EXPECT_TRUE(table.getString(sid(565)).isEmpty());
    // A copy fetched before the refill keeps the old text.
    EXPECT_EQ(before, "Mono");
}

TEST(StringTableQt, BuiltInCataloguesTranslateTheTable)
{
    ApplicationScope application;
    StringTableQt table;
    struct Case
    {
        const char* language;
        const char* seconds;
        const char* hoursAndMinutes;
        const char* channels;
    };
    const Case cases[] = {
        {"de", "Sekunden", "2 Stunden und 5 Minuten", "3 Kan\xC3\xA4le"},
        {"pl", "sekundy", "2 godz. i 5 min", "Kana\xC5\x82y: 3"},
    };
    for (const Case& c : cases) {
        const QString path = StringTableQt::catalogueResourcePath(c.language);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(path)) << path.toStdString();
        {
            InstalledTranslator installed(catalogue);
            table.retranslate();
            EXPECT_EQ(table.getString(sid(3)).toStdString(), c.seconds);
            std::string out;
            table.formatStdString(sid(9), out, 2, 5);
            EXPECT_EQ(out, c.hoursAndMinutes);
            table.formatStdString(sid(2), out, 3);
            EXPECT_EQ(out, c.channels);
            // Untranslated entries show their source text.
            EXPECT_EQ(table.getString(sid(0)), "Mono");
        }
        table.retranslate();
        EXPECT_EQ(table.getString(sid(3)), "Seconds");
    }
    EXPECT_FALSE(QFile::exists(StringTableQt::catalogueResourcePath("xx")));
}

TEST(StringTableQt, ATranslationWithOtherConversionsFallsBackToTheEnglishFormat)
{
    ApplicationScope application;
    StringTableQt table;
    // Each faulty translation would read arguments the caller did not pass
    // (or write through one) if it were used as the format.
    MapTranslator translator(
        "StringTableQt",
        {
            {"%d hours and %d minutes", "%s Stunden und %s Minuten"}, // ints read as text
            {"%i channels", "%i Kan\u00e4le%n"},                      // writes through an argument
            {"Mono", "Mono %s"},                                      // a conversion out of nothing
            {"%.1f %s remaining (%s)", "%s: noch %.1f %s"},           // reordered types
            {"Delete %s - %s", "L\u00f6schen %s - %s - %s"},          // one more argument
            {"Cut %s - %s", "Ausschneiden %s"},                       // one fewer
            {"take %d", "Aufnahme %ld"},                              // a wider argument
            {"Sound %d", "Klang %1$d"},                               // positional argument
            {"Copy %s - %s", "Kopieren %s - %"},                      // dangling '%'
            {"Paste at %s", "Einf\u00fcgen bei %s"},                  // sound
            {"updates/s (%.0f ms, %i samples)", "Aktual./s (%5.1f ms, %+d Werte) 100%%"}, // sound
        });
    InstalledTranslator installed(translator);
    table.retranslate();

    std::string out;
    table.formatStdString(sid(9), out, 2, 5);
    EXPECT_EQ(out, "2 hours and 5 minutes");
    table.formatStdString(sid(2), out, 4);
    EXPECT_EQ(out, "4 channels");
    table.formatStdString(sid(0), out);
    EXPECT_EQ(out, "Mono");
    table.formatStdString(sid(6), out, 1.5, "Hours", "13:00");
    EXPECT_EQ(out, "1.5 Hours remaining (13:00)");
    table.formatStdString(sid(17), out, "a", "b");
    EXPECT_EQ(out, "Delete a - b");
    table.formatStdString(sid(19), out, "a", "b");
    EXPECT_EQ(out, "Cut a - b");
    table.formatStdString(sid(24), out, 3);
    EXPECT_EQ(out, "take 3");
    table.formatStdString(sid(33), out, 7);
    EXPECT_EQ(out, "Sound 7");
    QString qout;
    table.formatString(sid(20), qout, "a", "b");
    EXPECT_EQ(qout, "Copy a - b");

    // Translations whose conversions match are used, flags and widths aside.
    table.formatStdString(sid(21), out, "0:02");
    EXPECT_EQ(out, "Einf\xC3\xBCgen bei 0:02");
    table.formatStdString(sid(120), out, 23.34, 512);
    EXPECT_EQ(out, "Aktual./s ( 23.3 ms, +512 Werte) 100%");

    // Plain lookups show the translation whatever it holds.
    EXPECT_EQ(table.getString(sid(0)), "Mono %s");
}
