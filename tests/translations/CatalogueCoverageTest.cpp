// Every translatable text of the program (string table, dialogs, views)
// is in every interface catalogue. The texts come from lupdate run over the
// current sources, so a dialog text added without refreshing the catalogues
// (target sonvela_update_translations) fails here by name.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace
{

// A message as lupdate tells texts apart: context, source text, comment.
using MessageKey = std::tuple<std::string, std::string, std::string>;

struct Catalogue
{
    std::set<MessageKey> messages;
    std::string error;
};

// The messages of a .ts file; obsolete and vanished ones are not there for
// the program.
Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = "cannot open " + path.toStdString();
        return catalogue;
    }
    QXmlStreamReader reader(&file);
    std::string context;
    std::string source;
    std::string comment;
    bool present = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = reader.readElementText().toStdString();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                present = true;
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText().toStdString();
            } else if (name == QLatin1String("comment")) {
                comment = reader.readElementText().toStdString();
            } else if (name == QLatin1String("translation")) {
                const QStringRef type = reader.attributes().value(QLatin1String("type"));
                present = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            if (present)
                catalogue.messages.insert(MessageKey(context, source, comment));
        }
    }
    if (reader.hasError())
        catalogue.error = path.toStdString() + ": " + reader.errorString().toStdString();
    return catalogue;
}

std::string describe(const MessageKey& key)
{
    std::string text = std::get<0>(key) + ": \"" + std::get<1>(key) + "\"";
    if (!std::get<2>(key).empty())
        text += " (" + std::get<2>(key) + ")";
    return text;
}

class CatalogueCoverageTest : public ::testing::Test
{
protected:
    // The texts of the current sources, extracted into a fresh catalogue.
    static void SetUpTestSuite()
    {
        static QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("current.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(SONVELA_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(SONVELA_SOURCES_DIR), QStringLiteral("-ts"), extracted});
        ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish: " << SONVELA_LUPDATE;
        ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        current = new Catalogue(readCatalogue(extracted));
    }
    static void TearDownTestSuite()
    {
        delete current;
        current = nullptr;
    }

    static Catalogue* current;
};

Catalogue* CatalogueCoverageTest::current = nullptr;

} // namespace

TEST_F(CatalogueCoverageTest, EveryCatalogueHoldsEverySourceText)
{
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(current->error.empty()) << current->error;
    // The string table and the dialogs both have texts; an extraction that
    // finds neither scanned the wrong place.
    bool stringTable = false;
    bool dialogs = false;
    for (const MessageKey& key : current->messages) {
        stringTable = stringTable || std::get<0>(key) == "StringTableQt";
        dialogs = dialogs || std::get<0>(key) == "ProfileManagerDlg";
    }
    ASSERT_TRUE(stringTable && dialogs) << "lupdate found no string table or dialog texts in " << SONVELA_SOURCES_DIR;

    for (const char* language : {"de", "pl"}) {
        SCOPED_TRACE(language);
        const Catalogue catalogue =
            readCatalogue(QStringLiteral(SONVELA_CATALOGUE_DIR "/sonvela_%1.ts").arg(QLatin1String(language)));
        ASSERT_TRUE(catalogue.error.empty()) << catalogue.error;
        std::string missing;
        int count = 0;
        for (const MessageKey& key : current->messages) {
            if (catalogue.messages.count(key) != 0)
                continue;
            if (++count <= 25)
                missing += "\n  " + describe(key);
        }
        EXPECT_EQ(count, 0) << count << " source texts are missing from sonvela_" << language
                            << ".ts; refresh the catalogues with "
                               "`cmake --build <build dir> --target sonvela_update_translations`:"
                            << missing;
    }
}
