// The application object's paths and user services: the help pages, the
// application style's icons and the log's callbacks.
#include "StartupTestEnvironment.h"

#include "startup/CVarnikGraphApp.h"
#include "startup/LanguageManager.h"
#include "startup/ProxyStyle.h"

#include "settings/StringTableQt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
CVarnikGraphApp& app()
{
    return *CVarnikGraphApp::instance();
}

// Stands in for the desktop's file opener.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(ApplicationServicesTest, DataFolderAndLogFollowTheApplicationDataLocation)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_TRUE(location.endsWith("/Talvik Software/Sonvela"));
    EXPECT_EQ(app().getDataFolder(), location + "/");
    EXPECT_EQ(app().getLogFilePath(), location + "/Sonvela.log");
    EXPECT_EQ(app().getUserSettingsPath(), location + "/UserSettings.sv");
    EXPECT_TRUE(QFileInfo(app().getLogFilePath()).isFile());
    EXPECT_EQ(app().loadString(7), "CVarnikGraphApp::loadString not yet ported");
}

TEST(ApplicationServicesTest, OpeningTheSampleFilesAgainKeepsAFileTheUserChanged)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Sample_Files/";
    app().openSampleFiles();
    QDir samples(folder);
    const QStringList files = samples.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3) << folder.toStdString();
    const QString changed = samples.filePath(files.first());
    EXPECT_FALSE(QFileInfo(changed).permissions() & QFileDevice::WriteOwner) << "handed out read-only";
    ASSERT_TRUE(QFile::setPermissions(changed, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    {
        QFile file(changed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("the user's own edit");
    }
    const QString removed = samples.filePath(files.last());
    ASSERT_TRUE(QFile::setPermissions(removed, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::remove(removed));

    app().openSampleFiles();
    QFile file(changed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own edit"));
    EXPECT_TRUE(QFileInfo(removed).isFile()) << "a missing file comes back";
    EXPECT_GT(QFileInfo(removed).size(), 1000);
}

TEST(ApplicationServicesTest, OnlyPlainHelpPageNamesOpen)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");

    for (const char* page : {"index.html", "main_quickstart.html"}) {
        const QString path = CVarnikGraphApp::helpPagePath(page);
        EXPECT_TRUE(path.endsWith(QString("webhelp/en/") + page)) << page;
        EXPECT_TRUE(QFileInfo(path).isFile()) << page;
        recorder.opened.clear();
        EXPECT_TRUE(app().openHelpTopic(page)) << page;
        ASSERT_EQ(recorder.opened.size(), 1);
        EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(path));
    }
    for (const char* page : {"", ".", "..", "../../UserSettings.sv", "/etc/passwd", "en/index.html",
                             "..\\..\\Sonvela.log", "../DefaultSettings.sv"}) {
        recorder.opened.clear();
        EXPECT_TRUE(CVarnikGraphApp::helpPagePath(page).isEmpty()) << page;
        EXPECT_FALSE(app().openHelpTopic(page)) << page;
        EXPECT_TRUE(recorder.opened.isEmpty()) << page;
    }
    QDesktopServices::unsetUrlHandler("file");
}

// Without a browser (no launcher on the desktop) the user is told where the
// shipped help pages are, instead of nothing happening.
TEST(ApplicationServicesTest, HelpWithoutABrowserSaysWhereThePagesAre)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray("/nonexistent"));
    const std::size_t before = StartupTestEnvironment::prompter().callsOf("inform").size();
    EXPECT_FALSE(app().openHelpTopic("index.html"));
    qputenv("PATH", path);
    const auto informs = StartupTestEnvironment::prompter().callsOf("inform");
    ASSERT_EQ(informs.size(), before + 1);
    const QString folder = QDir::toNativeSeparators(QFileInfo(CVarnikGraphApp::helpPagePath("index.html")).absolutePath());
    EXPECT_TRUE(informs.back().text.contains(folder)) << informs.back().text.toStdString();
    EXPECT_TRUE(informs.back().text.contains(QStringLiteral("index.html"))) << informs.back().text.toStdString();
}

// How many of the string table's texts differ from their English source.
int translatedTexts()
{
    StringTable* table = StringTable::getInstance();
    int translated = 0;
    for (int id = 0; id < 565; ++id) {
        const auto stringId = static_cast<StringTable::StringID>(id);
        const char* source = StringTableQt::sourceText(stringId);
        if (source && *source && table->getString(stringId) != QString::fromUtf8(source))
            ++translated;
    }
    return translated;
}

TEST(ApplicationServicesTest, LanguageToggleGoesToGermanOnlyFromEnglish)
{
    LanguageManager& manager = app().createLanguageManager();
    EXPECT_EQ(&app().createLanguageManager(), &manager);
    const struct
    {
        int from;
        int to;
    } toggles[] = {{1, 2}, {2, 1}, {0, 1}, {3, 1}, {4, 1}};
    for (const auto& entry : toggles) {
        manager.setLanguage(entry.from);
        app().applyLanguage(true);
        app().OnToggleLanguage();
        EXPECT_EQ(manager.currentLanguage(), entry.to) << "from " << entry.from;
        // The string table follows the language now installed.
        if (entry.to == 2)
            EXPECT_GT(translatedTexts(), 0);
        else
            EXPECT_EQ(translatedTexts(), 0) << "from " << entry.from;
    }
    EXPECT_EQ(manager.currentLanguage(), 1);
}

TEST(ApplicationServicesTest, StyleReplacesTheDockTitleBarIcons)
{
    ProxyStyle style;
    const struct
    {
        QStyle::StandardPixmap kind;
        const char* image;
    } replaced[] = {
        {QStyle::SP_TitleBarNormalButton, ProxyStyle::dockImagePath},
        {QStyle::SP_TitleBarCloseButton, ProxyStyle::closeImagePath},
    };
    for (const auto& entry : replaced) {
        // Through a pixmap, as the icon holds it (premultiplied).
        const QImage expected = QPixmap(QString::fromLatin1(entry.image)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull()) << entry.image;
        const QIcon icon = style.standardIcon(entry.kind);
        const QImage shown = icon.pixmap(expected.size()).toImage().convertToFormat(expected.format());
        EXPECT_EQ(shown, expected) << entry.image;
    }
    const QImage dock = QImage(QString::fromLatin1(ProxyStyle::dockImagePath)).convertToFormat(QImage::Format_ARGB32);
    const QImage other = style.standardIcon(QStyle::SP_TitleBarMinButton).pixmap(dock.size()).toImage();
    EXPECT_NE(other.convertToFormat(dock.format()), dock);
}

} // namespace

#include "ApplicationServicesTest.moc"
