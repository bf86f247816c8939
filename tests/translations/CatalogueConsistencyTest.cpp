// Every entry of every interface catalogue is finished and fits its source:
// no unfinished, obsolete or vanished entries; the same placeholders (Qt's %1
// and %n, the string table's printf conversions in their order, which the
// string table relies on); the same HTML tags; an accelerator exactly where
// the source has one; every plural form filled. Each fault is reported with
// its context and source text.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

const char* const languages[] = {"de", "pl"};

struct Entry
{
    QString context;
    QString source;
    QString type;           // "unfinished", "obsolete", "vanished" or empty
    QStringList forms;      // one, or the plural forms of a numerus entry
    bool numerus = false;
};

struct CatalogueConsistencyCatalogue
{
    std::vector<Entry> entries;
    QString error;
};

CatalogueConsistencyCatalogue catalogueConsistencyReadCatalogue(const QString& path)
{
    CatalogueConsistencyCatalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = "cannot open " + path;
        return catalogue;
    }
    QXmlStreamReader reader(&file);
    QString context;
    Entry entry;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = Entry();
                entry.context = context;
                entry.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                entry.source = reader.readElementText();
            } else if (name == QLatin1String("translation")) {
                entry.type = reader.attributes().value(QLatin1String("type")).toString();
                if (!entry.numerus)
                    entry.forms.append(reader.readElementText());
            } else if (name == QLatin1String("numerusform")) {
                entry.forms.append(reader.readElementText());
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            catalogue.entries.push_back(entry);
        }
    }
    if (reader.hasError())
        catalogue.error = path + ": " + reader.errorString();
    return catalogue;
}

// Qt's numbered arguments (%1, %L2) and the plural count %n, sorted: their
// order may change with the language.
QStringList qtArguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    found.sort();
    return found;
}

// printf conversions in their order (the string table formats with them and
// falls back to English when they differ); "%%" is a literal percent.
QStringList printfConversions(const QString& text)
{
    static const QRegularExpression conversion(
        QStringLiteral("%%|%[-+#0]*\\d*(?:\\.\\d+)?(?:hh|h|ll|l|L|z)?[diouxXeEfFgGcsp]"));
    QStringList found;
    for (auto it = conversion.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured(0);
        if (match != QLatin1String("%%"))
            found.append(match);
    }
    return found;
}

// The HTML tags by name and kind (<b>, </b>, <br/>), sorted; attributes such
// as a colour or a link may stay or change. Only the tags of Qt's rich text
// count: "<search Markers>" is a field's placeholder text, translated whole.
QStringList htmlTags(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral(
        "<(/?)(a|b|big|body|br|center|code|dd|div|dl|dt|em|font|h[1-6]|head|hr|html|i|img|li|meta|nobr|ol|p|pre|"
        "qt|s|small|span|strong|style|sub|sup|table|td|th|tr|tt|u|ul)\\b[^<>]*?(/?)>"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found.append("<" + match.captured(1) + match.captured(2).toLower() + match.captured(3) + ">");
    }
    found.sort();
    return found;
}

// The accelerator letter of a text: '&' before a character, where "&&" is a
// literal ampersand and "&amp;" or "&nbsp;" an HTML entity. Null when none.
QChar accelerator(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("^&(?:[A-Za-z]+|#\\d+|#x[0-9A-Fa-f]+);"));
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (entity.match(text.mid(i)).hasMatch() || text[i + 1].isSpace())
            continue;
        return text[i + 1].toLower();
    }
    return QChar();
}

std::string describe(const Entry& entry)
{
    return (entry.context + ": \"" + entry.source + "\"").toStdString();
}

// What is wrong with one finished translation form, empty when nothing.
std::string fault(const Entry& entry, const QString& form)
{
    if (form.isEmpty())
        return "an empty translation";
    QStringList sourceArguments = qtArguments(entry.source);
    QStringList formArguments = qtArguments(form);
    if (entry.numerus) {
        // A plural form may say the count in words ("one take").
        sourceArguments.removeAll(QStringLiteral("%n"));
        formArguments.removeAll(QStringLiteral("%n"));
    }
    if (sourceArguments != formArguments)
        return "arguments " + sourceArguments.join(' ').toStdString() + " became " +
               formArguments.join(' ').toStdString();
    if (printfConversions(entry.source) != printfConversions(form))
        return "printf conversions " + printfConversions(entry.source).join(' ').toStdString() + " became " +
               printfConversions(form).join(' ').toStdString();
    if (htmlTags(entry.source) != htmlTags(form))
        return "HTML tags " + htmlTags(entry.source).join(' ').toStdString() + " became " +
               htmlTags(form).join(' ').toStdString();
    if (accelerator(entry.source).isNull() != accelerator(form).isNull())
        return accelerator(form).isNull() ? "the accelerator was lost" : "an accelerator the source does not have";
    return std::string();
}

} // namespace

TEST(CatalogueConsistencyTest, CheckerFindsTheFaultsItLooksFor)
{
    struct Case
    {
        const char* source;
        const char* translation;
        bool faulty;
        const char* why;
    };
    const Case cases[] = {
        {"Open %1", "%1 öffnen", false, "arguments may move"},
        {"%1 of %2", "%1 von %1", true, "an argument lost, another doubled"},
        {"%d minutes", "%d Minuten", false, "printf conversion kept"},
        {"%s at %d", "%d bei %s", true, "printf conversions swapped"},
        {"%.1f %s left", "%.2f %s übrig", true, "printf precision changed"},
        {"100%% done", "100%% fertig", false, "a literal percent is no conversion"},
        {"<b>Time:</b> ", "<b>Zeit:</b> ", false, "tags kept"},
        {"<b>Time:</b> ", "<b>Zeit: ", true, "a closing tag lost"},
        {"<font color=\"red\">x</font>", "<font color=\"#f00\">x</font>", false, "an attribute may change"},
        {"&Open", "Ö&ffnen", false, "the accelerator moved"},
        {"&Open", "Öffnen", true, "the accelerator lost"},
        {"Crop", "&Zuschneiden", true, "an accelerator added"},
        {"Development &amp; Testing", "Entwicklung &amp; Test", false, "an entity is no accelerator"},
        {"Tom && Jerry", "Tom && Jerry", false, "a literal ampersand is no accelerator"},
        {"Save", "", true, "empty"},
        {"  <search Markers>", "  <Marker suchen>", false, "a placeholder text in angle brackets is no tag"},
    };
    for (const Case& c : cases) {
        Entry entry;
        entry.source = QString::fromUtf8(c.source);
        EXPECT_EQ(!fault(entry, QString::fromUtf8(c.translation)).empty(), c.faulty) << c.why;
    }
}

TEST(CatalogueConsistencyTest, EveryEntryIsFinishedAndFitsItsSource)
{
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        const CatalogueConsistencyCatalogue catalogue =
            catalogueConsistencyReadCatalogue(QStringLiteral(SONVELA_CATALOGUE_DIR "/sonvela_%1.ts").arg(QLatin1String(language)));
        ASSERT_TRUE(catalogue.error.isEmpty()) << catalogue.error.toStdString();
        ASSERT_FALSE(catalogue.entries.empty());

        std::string faults;
        int count = 0;
        auto report = [&](const Entry& entry, const std::string& what) {
            if (++count <= 40)
                faults += "\n  " + describe(entry) + ": " + what;
        };
        for (const Entry& entry : catalogue.entries) {
            if (entry.type == QLatin1String("unfinished")) {
                report(entry, "unfinished");
                continue;
            }
            if (entry.type == QLatin1String("obsolete") || entry.type == QLatin1String("vanished")) {
                report(entry, entry.type.toStdString() + " (refresh with sonvela_update_translations)");
                continue;
            }
            if (entry.numerus && entry.forms.size() < 2)
                report(entry, "a plural entry without its plural forms");
            for (const QString& form : entry.forms) {
                const std::string what = fault(entry, form);
                if (!what.empty())
                    report(entry, what + " in \"" + form.toStdString() + "\"");
            }
        }
        EXPECT_EQ(count, 0) << count << " entries of sonvela_" << language << ".ts need work:" << faults;
    }
}

namespace
{
// A count in the text (%n) needs the language's plural forms: Polish has
// three ("1 punkt", "2 punkty", "5 punktów"), German two; each form names
// the count.
TEST(CatalogueConsistencyTest, EveryCountedTextHasTheLanguagesPluralForms)
{
    const struct
    {
        const char* language;
        int forms;
    } cases[] = {{"de", 2}, {"pl", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const CatalogueConsistencyCatalogue catalogue = catalogueConsistencyReadCatalogue(
            QStringLiteral(SONVELA_CATALOGUE_DIR "/sonvela_%1.ts").arg(QLatin1String(c.language)));
        ASSERT_TRUE(catalogue.error.isEmpty()) << catalogue.error.toStdString();
        int counted = 0;
        for (const Entry& entry : catalogue.entries) {
            if (!entry.source.contains(QLatin1String("%n")))
                continue;
            ++counted;
            EXPECT_TRUE(entry.numerus) << describe(entry) << ": a count without plural forms (tr(text, nullptr, n))";
            EXPECT_EQ(entry.forms.size(), c.forms) << describe(entry);
            for (const QString& form : entry.forms)
                EXPECT_TRUE(form.contains(QLatin1String("%n"))) << describe(entry) << ": " << form.toStdString();
        }
        EXPECT_GE(counted, 4) << "the counted texts of the readouts are in the catalogue";
    }
}
} // namespace
