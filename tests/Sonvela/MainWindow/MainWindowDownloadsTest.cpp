// The main window's downloads driven from its own commands, against a
// loopback HTTPS server whose test CA only this program trusts: the start-up
// soundfont check (silent with a system soundfont, a status-bar note without
// a source, a question before any download, only a verified file lands,
// Retry/Cancel after a failure) and "Check for Updates" (the notice's
// outcomes, the signed offer downloaded and handed to the helper through a
// fake process starter, the window closing only on the helper's success).
// Dialogs run through the window's dialog runner, never modally.
#include "../RecordingProcessStarter.h"
#include "MainWindowFixture.h"
#include "MainWindow/MainWindow.h"

#include "../RecordingPrompter.h"

#include "startup/UpdateOverride.h"
#include "analysiswindow/VuvidizeZidavEzez.h"
#include "commands/CommandIds.h"
#include "download/DownloadProgressDialog.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "settings/HotkeyTable.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "update/NewVersionDialog.h"
#include "update/UpdateInstaller.h"

#include "support/LoopbackHttpsServer.h"
#include "support/RunShown.h"
#include "support/SpinUntil.h"
#include "support/TestCertificates.h"
#include "support/TestReleaseSigner.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QSettings>
#include <QSslConfiguration>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace
{
using Route = LoopbackHttpsServer::Route;

// Counts the closes the update asks for and keeps the window open, so the
// engine lives on for the test.
class MainWindowDownloadsClosingWindow : public MainWindow
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The base handler is deliberately not called: the request is just counted and refused, so
        // a single window can go through several cases and closes tells how often it was asked to
        // go.
        ++closes;
        event->ignore();
    }
};

// Puts a recording prompter, a recording process starter and runDialog() behind a real window, so
// a command takes its usual path while the test supplies the answers and reads what was shown or
// started. A test sets the server's routes and the prompter's answers first and triggers the
// command afterwards.
class MainWindowDownloadsTest : public MainWindowFixture
{
protected:
    MainWindowDownloadsTest()
    {
        // Every download of this program trusts the test CA only.
        savedTls = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = savedTls;
        tls.setCaCertificates(QSslCertificate::fromData(QByteArray(TestCertificates::caCertificate), QSsl::Pem));
        // The default configuration is process-wide and is picked up by connections made later, so
        // it is replaced before the window exists and put back in the destructor.
        QSslConfiguration::setDefaultConfiguration(tls);

        window = std::make_unique<MainWindowDownloadsClosingWindow>();
        window->setPrompter(&prompter);
        window->setDialogRunner([this](QDialog& dialog) { return runDialog(dialog); });
        window->setProcessStarter(&starter);
        window->initWindow();
        window->connectActions();
    }
    ~MainWindowDownloadsTest() override
    {
        // Members are destroyed in reverse order of declaration, so the server and the lists that
        // runDialog() fills would go before the window. Resetting it here ends the window while
        // they still exist.
        window.reset();
        QSslConfiguration::setDefaultConfiguration(savedTls);
        // These overrides are static and outlive the fixture; a forced address left behind would
        // redirect the downloads of the next test.
        UpdateOverride::forcedInstallerUrl.clear();
        UpdateOverride::forceUpdate = false;
    }

    // Shows the dialog and lets it run: the update notice until it closes
    // or shows an outcome (its status text is noted), a download until it
    // ends.
    int runDialog(QDialog& dialog)
    {
        // The meta-object's class name tells the dialogs apart without casts, and the tests
        // compare shownDialogs with these same names.
        const QString name = dialog.metaObject()->className();
        shownDialogs.push_back(name);
        if (name != "NewVersionDialog")
            return runShown(dialog);
        dialog.show();
        if (cancelNoticeOnRequest)
        {
            // The user gives up while the source is still being asked.
            const int before = server.requestCount("/latest.json");
            // Waits until the count has risen, for example from 0 to 1, so the reject below comes
            // while the request is under way and not before it was sent.
            spinUntil([&] { return server.requestCount("/latest.json") > before; });
            dialog.reject();
            return dialog.result();
        }
        QLabel* status = dialog.findChild<QLabel*>("m_status");
        // The text right after show() is taken as the one for a check in progress; any different
        // text later counts as the outcome.
        const QString checking = status->text();
        spinUntil([&] { return !dialog.isVisible() || status->text() != checking; });
        // An empty entry means the notice closed by itself, as it does when it makes way for the
        // download; otherwise the entry is the outcome the user would read.
        noticeTexts.push_back(dialog.isVisible() ? status->text() : QString());
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }

    RecordingPrompter prompter;
    RecordingProcessStarter starter;
    std::unique_ptr<MainWindowDownloadsClosingWindow> window;
    std::vector<QString> shownDialogs;
    std::vector<QString> noticeTexts;
    bool cancelNoticeOnRequest = false;
    LoopbackHttpsServer server{TestCertificates::serverCertificate, TestCertificates::serverPrivateKey};
    QSslConfiguration savedTls;
};

// --- soundfont -----------------------------------------------------------------

class SoundfontFromTheWindowTest : public MainWindowDownloadsTest
{
protected:
    SoundfontFromTheWindowTest()
    {
        body = QByteArray(40000, 'f') + "sf2";
        server.addRoute("/FluidR3_GM2-2.SF2", Route{200, body, {}, LoopbackHttpsServer::Mode::Answer});
        // Both places lie in an empty temporary folder, so at the start of a test neither
        // soundfont exists and a real one on the machine plays no part.
        places.ownPath = scratch.filePath("SoundFont/FluidR3_GM2-2.SF2");
        places.systemSoundfonts = QStringList{scratch.filePath("sf2/default-GM.sf2")};
        places.source.url = QUrl(server.url("/FluidR3_GM2-2.SF2"));
        // Size and digest are computed from the very bytes the server hands out (40000 + 3 =
        // 40003), so an unaltered source passes verification and a test needs to spoil just one
        // value to make it fail.
        places.source.size = body.size();
        places.source.sha256 = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    }

    void check()
    {
        // The places are handed over on each call, so a test can edit the member places between
        // two checks.
        window->setSoundfontPlaces(places);
        window->checkSoundfont();
    }
    QByteArray ownBytes() const
    {
        QFile file(places.ownPath);
        // The marker cannot equal body, so a file that is absent or cannot be opened fails the
        // comparison instead of passing as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir scratch;
    QByteArray body;
    SoundfontPlaces places;
};

TEST_F(SoundfontFromTheWindowTest, TheSystemSoundfontOrAValidCopyAsksNothing)
{
    for (const QString& present : {places.systemSoundfonts.front(), places.ownPath})
    {
        SCOPED_TRACE(present.toStdString());
        QDir().mkpath(QFileInfo(present).path());
        QFile file(present);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The window's own copy gets the exact expected bytes. The system file gets 8 bytes that
        // match neither the size nor the digest of the source, which shows that its presence is
        // enough.
        file.write(present == places.ownPath ? body : QByteArray("RIFF sf2"));
        // Closing flushes the buffered bytes, so the check sees the whole file.
        file.close();
        check();
        EXPECT_TRUE(prompter.calls.empty());
        EXPECT_TRUE(shownDialogs.empty());
        EXPECT_EQ(server.requestCount("/FluidR3_GM2-2.SF2"), 0);
        // Without this the system soundfont of the first pass would still be there and the second
        // pass would say nothing about the window's own copy.
        QFile::remove(present);
    }
}

TEST_F(SoundfontFromTheWindowTest, WithoutASourceTheStatusBarNamesTheDebianPackage)
{
    engine.getOptions().getWindowLayout().windowVisibility.set(Options::WindowVisibility::LayoutBit10, true);
    window->createStatusBar();
    window->show();
    // A default-constructed source stands for a build with nowhere to download from. No soundfont
    // exists in the scratch folder either, so the check cannot end early.
    places.source = SoundfontSource();
    check();
    EXPECT_TRUE(prompter.calls.empty()) << "no modal box";
    EXPECT_TRUE(shownDialogs.empty());
    ASSERT_NE(window->statusBarWidget(), nullptr);
    EXPECT_TRUE(window->statusBarWidget()->currentMessage().contains("fluid-soundfont-gm"));
}

TEST_F(SoundfontFromTheWindowTest, AskedOnceThenOnlyAVerifiedFileLands)
{
    struct Case
    {
        const char* name;
        bool agree;
        bool rightDigest;
        std::deque<bool> retries; // answers of the failure box
        int downloads;
        bool lands;
    };
    const Case cases[] = {
        {"declined", false, true, {}, 0, false},
        {"verified", true, true, {}, 1, true},
        {"wrong digest, then cancel", true, false, {false}, 1, false},
        {"wrong digest, retry, cancel", true, false, {true, false}, 2, false},
    };
    // The server's count runs on through all cases, so each one looks at the difference: the total
    // goes 0, 1, 2, 4 for downloads of 0, 1, 1 and 2.
    int requestsBefore = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The verified case leaves a valid file behind, and with it the next case would ask
        // nothing.
        QFile::remove(places.ownPath);
        prompter.calls.clear();
        shownDialogs.clear();
        prompter.yesNo = {c.agree};
        // One answer is used up per failed download: {true, false} retries once and then gives up,
        // which makes two downloads and two failure boxes.
        prompter.retryCancel = c.retries;
        SoundfontSource source = places.source;
        // 64 characters is the length of a SHA-256 digest in hex, so the value is well formed and
        // the file is turned down for its content. The right source is restored after the check
        // for the next case.
        places.source.sha256 = c.rightDigest ? source.sha256 : QString(64, 'a');
        check();
        places.source = source;

        ASSERT_FALSE(prompter.calls.empty());
        EXPECT_EQ(prompter.calls[0].kind, "ask");
        EXPECT_EQ(prompter.callsOf("ask").size(), 1u) << "asked once, before anything is fetched";
        EXPECT_EQ(server.requestCount("/FluidR3_GM2-2.SF2") - requestsBefore, c.downloads);
        requestsBefore = server.requestCount("/FluidR3_GM2-2.SF2");
        // The parentheses matter: they build a vector of that many equal names, empty for no
        // downloads, where braces would list elements.
        EXPECT_EQ(shownDialogs, std::vector<QString>(size_t(c.downloads), "DownloadProgressDialog"));
        EXPECT_EQ(prompter.callsOf("retryCancel").size(), c.rightDigest ? 0u : c.retries.size());
        if (c.lands)
        {
            EXPECT_EQ(ownBytes(), body);
        }
        else
        {
            EXPECT_FALSE(QFileInfo::exists(places.ownPath));
        }
    }
}

// --- updates -------------------------------------------------------------------

class UpdateFromTheWindowTest : public MainWindowDownloadsTest
{
protected:
    UpdateFromTheWindowTest()
    {
        installer = QByteArray(5000, 'd') + "deb";
        installerName = "sonvela_5.4.3.5436_amd64.deb";
        server.addRoute("/" + installerName, Route{200, installer, {}, LoopbackHttpsServer::Mode::Answer});
        UpdateSource source;
        source.descriptionUrl = QUrl(server.url("/latest.json"));
        // The window verifies with the public half of the key that release() signs with, so an
        // offer from release() passes until one of its signed values is changed.
        source.publicKey = signer.publicKey;
        source.hasKey = true;
        window->setUpdateSource(source);
        window->setUpdateHelperPath("/usr/bin/env"); // root-owned, in closed root folders
    }

    // Describes the installer the server really hands out, under a freely chosen version, and
    // signs the result. Changing a field of the returned value afterwards leaves the old signature
    // on new data.
    UpdateVerification::SignedRelease release(const std::string& version) const
    {
        UpdateVerification::SignedRelease made;
        made.version = version;
        made.fileName = installerName.toStdString();
        made.size = installer.size();
        made.sha256 = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().toStdString();
        return signer.sign(made);
    }
    // The address is passed separately because release() does not put it into the data it signs.
    static QByteArray describe(const UpdateVerification::SignedRelease& made, const QString& url)
    {
        QVariantMap latest;
        latest["version"] = QString::fromStdString(made.version);
        latest["filename"] = QString::fromStdString(made.fileName);
        latest["directURL"] = url;
        latest["size"] = double(made.size);
        latest["sha256"] = QString::fromStdString(made.sha256);
        latest["signature"] = QString::fromStdString(made.signature);
        return QJsonDocument::fromVariant(QVariantMap{{"latestVersion", latest}}).toJson();
    }
    // Can be called repeatedly in a test; the cases rely on the latest answer for the path being
    // the one served.
    void answer(const QByteArray& description, int status = 200)
    {
        server.addRoute("/latest.json", Route{status, description, {}, LoopbackHttpsServer::Mode::Answer});
    }
    // Triggers the command's own action, so the wiring made by connectActions() is covered as
    // well.
    void checkForUpdates() { window->actionForCommand(ID_HELP_CHECKFORNEWVERSION)->trigger(); }
    QString directUrl() const { return server.url("/" + installerName); }

    TestReleaseSigner signer;
    QByteArray installer;
    QString installerName;
};

TEST_F(UpdateFromTheWindowTest, TheNoticeShowsWhyNothingIsOffered)
{
    const QString latest = "You already have the latest version (5.4.2.5435).";
    const QString problem = "There was a problem while checking for a new version.\nCheck your internet "
                            "connection and try again.";
    UpdateVerification::SignedRelease forged = release("5.4.3.5436");
    forged.size += 1; // no longer what was signed
    QByteArray oversized = describe(release("5.4.3.5436"), directUrl());
    // Adds 71680 spaces right after the opening brace. JSON allows blanks there, so the
    // description stays valid and correctly signed, and its length is the sole reason to turn it
    // down.
    oversized.insert(1, QByteArray(70 * 1024, ' '));
    struct Case
    {
        const char* name;
        QByteArray description;
        int status;
        QString notice;
    };
    // The version parts count from left to right: 5.4.1.5500 is older than 5.4.2.5435 although its
    // build number is higher. Being up to date gives one text, and all the failures share the
    // other.
    const std::vector<Case> cases = {
        {"same build", describe(release("5.4.2.5435"), directUrl()), 200, latest},
        {"older release, higher build", describe(release("5.4.1.5500"), directUrl()), 200, latest},
        {"bad signature", describe(forged, directUrl()), 200, problem},
        {"no latestVersion", R"({"version": "5.4.3.5436"})", 200, problem},
        {"not JSON", "<version>5.4.3.5436</version>", 200, problem},
        {"larger than a description", oversized, 200, problem},
        {"server error", "", 500, problem},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        shownDialogs.clear();
        noticeTexts.clear();
        answer(c.description, c.status);
        checkForUpdates();
        EXPECT_EQ(shownDialogs, std::vector<QString>{"NewVersionDialog"});
        ASSERT_EQ(noticeTexts.size(), 1u);
        EXPECT_EQ(noticeTexts[0], c.notice);
        EXPECT_TRUE(starter.programs.isEmpty());
    }
    // Checked once after the loop, since the count covers all cases: no refused offer led to a
    // download.
    EXPECT_EQ(server.requestCount("/" + installerName), 0);
    EXPECT_EQ(window->closes, 0);
}

TEST_F(UpdateFromTheWindowTest, CancellingTheNoticeWhileAskingOffersNothingLater)
{
    // The request has to stay open, because runDialog() cancels the notice only after it has
    // reached the server.
    server.addRoute("/latest.json", Route{200, {}, {}, LoopbackHttpsServer::Mode::Hang});
    cancelNoticeOnRequest = true;
    checkForUpdates();
    // The condition is never true, so the event loop runs for the full limit and a late reaction
    // to the cancelled check has time to show up.
    spinUntil([] { return false; }, 100);
    EXPECT_TRUE(prompter.calls.empty());
    EXPECT_EQ(server.requestCount("/" + installerName), 0);

    // The next check starts afresh and ends with an install.
    cancelNoticeOnRequest = false;
    answer(describe(release("5.4.3.5436"), directUrl()));
    checkForUpdates();
    EXPECT_EQ(starter.programs, QStringList{"/usr/bin/pkexec"});
}

TEST_F(UpdateFromTheWindowTest, ASignedNewerReleaseIsInstalledAndTheWindowClosesOnlyOnSuccess)
{
    answer(describe(release("5.4.3.5436"), directUrl()));
    struct Case
    {
        bool started;
        int exitCode;
        int closes;
    };
    // Refusal, failure and a helper that never started must each leave the window open; only
    // started with exit code 0 asks it to close.
    for (const Case& c : {Case{true, 126, 0}, Case{true, 1, 0}, Case{false, -1, 0}, Case{true, 0, 1}})
    {
        SCOPED_TRACE(c.exitCode);
        shownDialogs.clear();
        prompter.calls.clear();
        // The starter keeps adding to its lists, so they are emptied for the exact comparison
        // below and for front() to mean this case's call.
        starter.programs.clear();
        starter.argumentLists.clear();
        checkForUpdates();
        // The notice made way for the download.
        EXPECT_EQ(shownDialogs, (std::vector<QString>{"NewVersionDialog", "DownloadProgressDialog"}));
        ASSERT_EQ(starter.programs, QStringList{"/usr/bin/pkexec"});
        const QStringList arguments = starter.argumentLists.front();
        ASSERT_EQ(arguments.size(), 3);
        EXPECT_EQ(arguments[0], "/usr/bin/env");
        // Only the file name is compared, as the folder of the download is the program's choice.
        EXPECT_EQ(QFileInfo(arguments[1]).fileName(), installerName);
        EXPECT_EQ(arguments[2], "Sonvela");
        EXPECT_TRUE(window->isInstallingUpdate());
        EXPECT_EQ(window->closes, 0) << "nothing closes while the helper runs";

        // The helper is never really run: the starter keeps the window's callback, and calling it
        // here reports how the helper ended. Until then the installation counts as running.
        starter.pending(c.started, c.exitCode);
        EXPECT_FALSE(window->isInstallingUpdate());
        EXPECT_EQ(window->closes, c.closes);
        // A refused or failed installation says why, and the program runs on.
        EXPECT_EQ(prompter.callsOf("inform").size(), c.closes ? 0u : 1u);
        // The window ignored the close and lives on, so the count starts again at 0 for the next
        // case.
        window->closes = 0;
    }
}

TEST_F(UpdateFromTheWindowTest, ADifferentInstallerOrARefusedSaveQuestionRunsNothing)
{
    // The server hands out another file than the signed one.
    server.addRoute("/" + installerName, Route{200, QByteArray(5003, 'x'), {}, LoopbackHttpsServer::Mode::Answer});
    answer(describe(release("5.4.3.5436"), directUrl()));
    checkForUpdates();
    // One request shows that the file was fetched and then refused: its 5003 bytes match the
    // signed size of 5000 + 3, so the digest has to tell them apart.
    EXPECT_EQ(server.requestCount("/" + installerName), 1);
    EXPECT_TRUE(starter.programs.isEmpty());

    // A changed file whose save question is cancelled: nothing is fetched.
    window->createNewFile();
    ASSERT_NE(window->activeAnalysisWindow(), nullptr);
    // The analysis window has a prompter of its own; with the recording one its save question gets
    // the prepared answer instead of opening a box.
    window->activeAnalysisWindow()->setPrompter(&prompter);
    engine.getActiveFileSession()->markChanged();
    prompter.yesNoCancel = {UserPrompter::Cancel};
    checkForUpdates();
    // Still the single request from the first half, so the save question comes before the download
    // and its cancel stops the whole update.
    EXPECT_EQ(server.requestCount("/" + installerName), 1);
    EXPECT_TRUE(engine.hasActiveFileSession());
    EXPECT_TRUE(starter.programs.isEmpty());
}

TEST_F(UpdateFromTheWindowTest, AForcedAddressReplacesOnlyWhereTheInstallerComesFrom)
{
    // The forced address serves the same bytes as the signed installer, so size and digest still
    // match and just the address and file name differ.
    server.addRoute("/forced/sonvela-test.deb", Route{200, installer, {}, LoopbackHttpsServer::Mode::Answer});
    answer(describe(release("5.4.3.5436"), directUrl()));
    UpdateOverride::forcedInstallerUrl = server.url("/forced/sonvela-test.deb");
    checkForUpdates();
    EXPECT_EQ(server.requestCount("/forced/sonvela-test.deb"), 1);
    EXPECT_EQ(server.requestCount("/" + installerName), 0);
    ASSERT_EQ(starter.argumentLists.size(), 1);
    // The local name follows the forced address, not the file name in the signed description.
    EXPECT_EQ(QFileInfo(starter.argumentLists.front()[1]).fileName(), "sonvela-test.deb");

    // A forced address that ends in no plain name is refused with the offer.
    starter.pending(true, 1);
    // The last part of the first address is "..", that of the second is empty; neither can name a
    // file to save. The download before was ended through pending(), so these checks do not meet a
    // running installation.
    for (const QString& forced : {server.url("/forced/.."), server.url("/forced/")})
    {
        SCOPED_TRACE(forced.toStdString());
        starter.argumentLists.clear();
        noticeTexts.clear();
        UpdateOverride::forcedInstallerUrl = forced;
        checkForUpdates();
        EXPECT_TRUE(starter.argumentLists.isEmpty());
        ASSERT_EQ(noticeTexts.size(), 1u);
        EXPECT_TRUE(noticeTexts[0].startsWith("There was a problem"));
    }
}
TEST_F(UpdateFromTheWindowTest, TheStartupCheckAsksOnlyWhenANewerReleaseIsOnOffer)
{
    struct Case
    {
        const char* name;
        bool automatic; // the option autoCheckUpdates
        const char* version;
        bool agree;
        // With the option off not even the description is fetched; otherwise there is one request,
        // whether or not the release turns out newer.
        int descriptionRequests;
        bool asked;
        bool installs;
    };
    const Case cases[] = {
        {"option off", false, "5.4.3.5436", true, 0, false, false},
        {"not newer", true, "5.4.2.5435", true, 1, false, false},
        {"declined", true, "5.4.3.5436", false, 1, true, false},
        {"accepted", true, "5.4.3.5436", true, 1, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        answer(describe(release(c.version), directUrl()));
        engine.getOptions().autoCheckUpdates = c.automatic;
        prompter.calls.clear();
        // Assigned anew for each case, so an answer that was not asked for, as in the first two
        // cases, does not carry over to the next.
        prompter.yesNo = {c.agree};
        shownDialogs.clear();
        const int requestsBefore = server.requestCount("/latest.json");
        window->startAutomaticUpdateCheck();
        // The check runs in the background: with the option on it is still going when the call
        // returns, with it off it never began. The spin below then waits for the end or returns at
        // once.
        EXPECT_EQ(window->isCheckingForUpdates(), c.automatic);
        spinUntil([&] { return !window->isCheckingForUpdates(); });
        EXPECT_EQ(server.requestCount("/latest.json") - requestsBefore, c.descriptionRequests);
        // Must stop the test on failure, since calls[0] is read next.
        ASSERT_EQ(prompter.callsOf("ask").size(), c.asked ? 1u : 0u);
        if (c.asked)
        {
            EXPECT_EQ(prompter.calls[0].text, "Sonvela 5.4.3.5436 is available.<br/>Download and install it now?");
        }
        EXPECT_TRUE(shownDialogs.empty() || c.installs) << "no notice without a question";
        // The starter's list is not emptied between cases, so the installing case has to stay
        // last; a case after it would still see its entry.
        EXPECT_EQ(starter.programs.size(), c.installs ? 1 : 0);
    }
}
} // namespace
