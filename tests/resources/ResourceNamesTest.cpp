// Every resource file under src/ ends up in the one program, where Qt serves
// only one of two entries of the same name (which one depends on the link
// order). Each test program registers only some of the files, so a clash can
// only be seen by reading all of them together.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace
{
struct Entry
{
    QString name;   // ":/prefix/alias-or-path"
    QString source; // the file on disk
};

// The names one .qrc file registers, as ":/" + prefix + "/" + (alias or path).
std::vector<Entry> entriesOf(const QString& qrcPath, QString& error)
{
    std::vector<Entry> entries;
    QFile file(qrcPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return entries;
    }
    const QDir base = QFileInfo(qrcPath).absoluteDir();
    QXmlStreamReader xml(&file);
    QString prefix;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString path = xml.readElementText().trimmed();
            QString name = QDir::cleanPath(QLatin1Char('/') + prefix + QLatin1Char('/') + (alias.isEmpty() ? path : alias));
            entries.push_back({QLatin1Char(':') + name, base.absoluteFilePath(path)});
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return entries;
}

QStringList resourceFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(SONVELA_SOURCES_DIR), {QStringLiteral("*.qrc")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
} // namespace

TEST(ResourceNames, EveryNameOfEveryResourceFileIsGivenOnceAndNamesAFile)
{
    const QStringList files = resourceFiles();
    // The application's own files, the options sheet's and the shared widgets'.
    ASSERT_GE(files.size(), 3) << "no resource files under " << SONVELA_SOURCES_DIR;
    QMap<QString, QString> seen; // name -> the .qrc that gave it first
    for (const QString& qrc : files) {
        QString error;
        const std::vector<Entry> entries = entriesOf(qrc, error);
        EXPECT_TRUE(error.isEmpty()) << qPrintable(qrc) << ": " << qPrintable(error);
        for (const Entry& entry : entries) {
            EXPECT_TRUE(QFileInfo::exists(entry.source))
                << qPrintable(entry.name) << " in " << qPrintable(qrc) << " names the missing file "
                << qPrintable(entry.source);
            const auto first = seen.constFind(entry.name);
            if (first != seen.constEnd())
                ADD_FAILURE() << qPrintable(entry.name) << " is given twice: in " << qPrintable(first.value())
                              << " and in " << qPrintable(qrc);
            else
                seen.insert(entry.name, qrc);
        }
    }
}
