// The application object's paths and user services: the help pages, the
// application style's icons and the log's callbacks.
#include "StartupTestEnvironment.h"

#include "startup/CVarnikGraphApp.h"
#include "startup/LanguageManager.h"
#include "startup/ProxyStyle.h"

#include "settings/StringTableQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
CVarnikGraphApp& app()
{
    return *CVarnikGraphApp::instance();
}

// Stands in for the desktop's opener: an "xdg-open" alone on PATH that
// notes its arguments, one a line, and ends with the given code (3 is
// xdg-open's "no program found to open it").
class FakeOpener
{
public:
    explicit FakeOpener(int exitCode) : path(qgetenv("PATH"))
    {
        QFile script(dir.filePath("xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part'\n/bin/mv '%1.part' '%1'\nexit %2\n")
                         .arg(notes(), QString::number(exitCode))
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.path()));
    }
    ~FakeOpener() { qputenv("PATH", path); }

    QString notes() const { return dir.filePath("arguments"); }
    // Its arguments once it ran (within limitMs, events running meanwhile).
    QStringList arguments(int limitMs = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(notes()) && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QFile file(notes());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir;
    QByteArray path;
};

// Runs events until the prompter was asked to inform `count` times or
// limitMs passed; the calls made.
std::vector<RecordingPrompter::Call> informsAfterEvents(std::size_t count, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (StartupTestEnvironment::prompter().callsOf("inform").size() < count && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return StartupTestEnvironment::prompter().callsOf("inform");
}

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
    for (const char* page : {"index.html", "main_quickstart.html"}) {
        const FakeOpener opener(0);
        const QString path = CVarnikGraphApp::helpPagePath(page);
        EXPECT_TRUE(path.endsWith(QString("webhelp/en/") + page)) << page;
        EXPECT_TRUE(QFileInfo(path).isFile()) << page;
        EXPECT_TRUE(app().openHelpTopic(page)) << page;
        // The URL is the opener's one argument.
        EXPECT_EQ(opener.arguments().join('|').toStdString(),
                  QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString())
            << page;
    }
    for (const char* page : {"", ".", "..", "../../UserSettings.sv", "/etc/passwd", "en/index.html",
                             "..\\..\\Sonvela.log", "../DefaultSettings.sv"}) {
        const FakeOpener opener(0);
        EXPECT_TRUE(CVarnikGraphApp::helpPagePath(page).isEmpty()) << page;
        EXPECT_FALSE(app().openHelpTopic(page)) << page;
        EXPECT_FALSE(QFileInfo::exists(opener.notes())) << page;
    }
}

// Without a browser the user is told where the shipped help pages are,
// instead of nothing happening: when no opener is on PATH, and when the
// opener starts but cannot show the page (xdg-open's exit code 3 when it
// finds no browser, which Qt's openUrl reported as success).
TEST(ApplicationServicesTest, HelpWithoutABrowserSaysWhereThePagesAre)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(CVarnikGraphApp::helpPagePath("index.html")).absolutePath());
    const struct
    {
        const char* what;
        int exitCode; // of the opener on PATH; -1: none on PATH
        bool told;
    } cases[] = {{"no opener", -1, true}, {"no browser found", 3, true}, {"the opening failed", 4, true},
                 {"shown", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<FakeOpener> opener;
        const QByteArray path = qgetenv("PATH");
        if (c.exitCode >= 0)
            opener = std::make_unique<FakeOpener>(c.exitCode);
        else
            qputenv("PATH", QByteArray("/nonexistent"));
        const std::size_t before = StartupTestEnvironment::prompter().callsOf("inform").size();
        EXPECT_EQ(app().openHelpTopic("index.html"), c.exitCode >= 0);
        if (opener) {
            EXPECT_FALSE(opener->arguments().isEmpty()) << "the opener did not run";
        }
        // The opener's end comes a moment after its notes; a box that is
        // not to come is waited for a little longer than that.
        const auto informs = informsAfterEvents(before + 1, c.told ? 10000 : 500);
        if (!opener)
            qputenv("PATH", path);
        if (!c.told) {
            EXPECT_EQ(informs.size(), before);
            continue;
        }
        ASSERT_EQ(informs.size(), before + 1);
        EXPECT_TRUE(informs.back().text.contains(folder)) << informs.back().text.toStdString();
        EXPECT_TRUE(informs.back().text.contains(QStringLiteral("index.html"))) << informs.back().text.toStdString();
        // Told once.
        EXPECT_EQ(informsAfterEvents(before + 2, 300).size(), before + 1);
    }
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

