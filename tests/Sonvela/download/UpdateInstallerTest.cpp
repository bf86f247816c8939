// Update offers and their installation: only a signed, newer release with a
// plain file name is offered; a forced address replaces only where it is
// fetched from; the installer runs as root only through the installed helper
// (pkexec with an argument list, through a fake starter here), and the
// window closes only when the helper reports success.
#include "../RecordingProcessStarter.h"
#include "update/UpdateInstaller.h"
#include "update/UpdateOffer.h"

#include "support/TestReleaseSigner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Follows an update from the server's description to the installer's end. The offer tests sign a
// release with a throwaway key, wrap it in the map a parsed reply would give and check what is
// accepted. The installer tests take such an offer through closing files, downloading, verifying
// and starting the helper, with fakes for the window and the process. The helper's path check and
// the real process starter are tested on their own, against files and programs of the system.
QVariantMap descriptionOf(const UpdateVerification::SignedRelease& release, const QString& url)
{
    QVariantMap latest;
    latest["version"] = QString::fromStdString(release.version);
    latest["filename"] = QString::fromStdString(release.fileName);
    latest["directURL"] = url;
    // JSON numbers arrive as doubles, so the size is stored the way a parsed reply would hold it.
    latest["size"] = static_cast<double>(release.size);
    latest["sha256"] = QString::fromStdString(release.sha256);
    latest["signature"] = QString::fromStdString(release.signature);
    return {{"latestVersion", latest}};
}

class UpdateOfferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installer = QByteArray(3000, 'p') + "deb";
        release.version = "5.4.3.5436";
        release.fileName = "sonvela_5.4.3.5436_amd64.deb";
        release.size = installer.size();
        release.sha256 = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().toStdString();
        // Signing comes last because the signature covers the fields set above. A field changed
        // afterwards, such as the size, makes the release invalid.
        release = signer.sign(release);
    }

    std::optional<UpdateOffer> offerFrom(const QVariantMap& description, const QString& forced, QString& why)
    {
        // The running version is fixed at 5.4.2.5435 and the key is that of this fixture's signer,
        // so releases are newer or older, and genuine or foreign, relative to these two.
        return UpdateOffers::fromDescription(description, forced, signer.publicKey, "5.4.2.5435", why);
    }

    TestReleaseSigner signer;
    UpdateVerification::SignedRelease release;
    QByteArray installer;
    const QString directUrl = "https://downloads.example.org/sonvela_5.4.3.5436_amd64.deb";
};

TEST_F(UpdateOfferTest, OnlyASignedNewerReleaseIsOffered)
{
    QString why;
    const std::optional<UpdateOffer> offer = offerFrom(descriptionOf(release, directUrl), {}, why);
    ASSERT_TRUE(offer) << why.toStdString();
    EXPECT_EQ(offer->downloadUrl, QUrl(directUrl));
    EXPECT_EQ(offer->localFileName, "sonvela_5.4.3.5436_amd64.deb");

    // Expects no offer and also a stated reason, so a silent refusal fails the test.
    const auto refused = [&](const QVariantMap& description, const char* trace) {
        SCOPED_TRACE(trace);
        QString reason;
        EXPECT_FALSE(offerFrom(description, {}, reason));
        EXPECT_FALSE(reason.isEmpty());
    };
    refused({}, "no latestVersion");
    refused({{"latestVersion", "5.4.3.5436"}}, "latestVersion not a map");
    // Newer is the whole version in order: an older line never wins by its
    // build number.
    for (const char* older : {"5.4.2.5435", "5.4.1.5440", "5.3.9.9999", "4.9.9.6000", "5.4.2", "x"})
    {
        // Each older version is signed again. With a valid signature, the version is the only
        // thing left to refuse, including the equal 5.4.2.5435 and the incomplete 5.4.2.
        UpdateVerification::SignedRelease downgrade = release;
        downgrade.version = older;
        refused(descriptionOf(signer.sign(downgrade), directUrl), older);
    }
    // 5.4.3.5400 has a lower build number than the running 5.4.2.5435 but still counts as newer,
    // because the third piece decides first.
    for (const char* newer : {"5.4.3.5400", "6.0.0.0", "5.5.0.1"})
    {
        SCOPED_TRACE(newer);
        UpdateVerification::SignedRelease upgrade = release;
        upgrade.version = newer;
        QString reason;
        EXPECT_TRUE(offerFrom(descriptionOf(signer.sign(upgrade), directUrl), {}, reason)) << reason.toStdString();
    }
    // Only the size changes and the old signature stays, so the signed and the stated size differ
    // by one byte.
    UpdateVerification::SignedRelease forged = release;
    forged.size += 1;
    refused(descriptionOf(forged, directUrl), "size changed after signing");
    // A second signer has a key of its own: the signature is valid in itself but does not match
    // the public key used by the fixture.
    const TestReleaseSigner stranger;
    refused(descriptionOf(stranger.sign(release), directUrl), "signed by another key");
    // These names are properly signed, so the name check has to hold even for a genuine release.
    // It keeps the download from being written outside its folder.
    for (const char* name : {"", ".", "..", "../../etc/x.deb"})
    {
        UpdateVerification::SignedRelease oddName = release;
        oddName.fileName = name;
        refused(descriptionOf(signer.sign(oddName), directUrl), name);
    }
    // The address is not among the fields handed to sign(), so it needs this check of its own.
    refused(descriptionOf(release, "http://downloads.example.org/x.deb"), "plain http");
}

TEST_F(UpdateOfferTest, AForcedAddressReplacesOnlyTheAddressAndNamesTheFile)
{
    struct Case
    {
        QString forced;
        bool offered;
        QString url;
        QString name;
    };
    const QString mirror = "https://mirror.example.net/test/sonvela-test.deb";
    // A forced text without a usable slash is ignored and the direct address is used. Once it does
    // have a path, a missing, dotted or hidden file name or plain http refuses the offer instead
    // of falling back.
    const Case cases[] = {
        {mirror, true, mirror, "sonvela-test.deb"},
        {"no-slash-at-all", true, directUrl, "sonvela_5.4.3.5436_amd64.deb"},
        {"/only-first-slash.deb", true, directUrl, "sonvela_5.4.3.5436_amd64.deb"},
        {"https://mirror.example.net/test/", false, {}, {}},
        {"https://mirror.example.net/test/.", false, {}, {}},
        {"https://mirror.example.net/test/..", false, {}, {}},
        {"https://mirror.example.net/test/.profile", false, {}, {}},
        {"http://mirror.example.net/test/sonvela-test.deb", false, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.forced.toStdString());
        QString why;
        const std::optional<UpdateOffer> offer = offerFrom(descriptionOf(release, directUrl), c.forced, why);
        // An assertion rather than an expectation, because the code below reads the offer.
        ASSERT_EQ(offer.has_value(), c.offered) << why.toStdString();
        if (!offer)
            continue;
        EXPECT_EQ(offer->downloadUrl, QUrl(c.url));
        EXPECT_EQ(offer->localFileName, c.name);
        // What was signed is what the download and the helper check.
        EXPECT_EQ(offer->release.size, release.size);
        EXPECT_EQ(offer->release.sha256, release.sha256);
    }
}

TEST(UpdateDescription, ReplyIsBoundedJson)
{
    QString why;
    // Valid JSON is not enough: the top level has to be an object, and an array gives an empty map
    // with a reason.
    EXPECT_TRUE(UpdateOffers::parseDescription("[1, 2]", why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
    // The reason is cleared between the calls, so that an earlier text cannot satisfy the next
    // check.
    why.clear();
    EXPECT_TRUE(UpdateOffers::parseDescription("not json", why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
    why.clear();
    // This is well-formed JSON of largestDescription plus 9 bytes, as the frame around the filler
    // adds 7 characters before it and 2 after. Only its length can be the reason for the refusal.
    const QByteArray huge = "{\"x\": \"" + QByteArray(UpdateOffers::largestDescription, 'a') + "\"}";
    EXPECT_TRUE(UpdateOffers::parseDescription(huge, why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
    why.clear();
    const QVariantMap map = UpdateOffers::parseDescription(R"({"latestVersion": {"version": "1.2.3.4"}})", why);
    EXPECT_TRUE(why.isEmpty());
    EXPECT_EQ(map.value("latestVersion").toMap().value("version").toString(), "1.2.3.4");
    // The default build names no update source: no check, no offer.
    EXPECT_FALSE(UpdateSource::fromBuild().isConfigured());
}

TEST(UpdateHelperCheck, OnlyAClosedRootOwnedHelperIsTrusted)
{
    QString why;
    EXPECT_TRUE(UpdateHelperCheck::isTrusted("/usr/bin/env", why)) << why.toStdString();

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString file = scratch.filePath("helper");
    {
        // The inner block closes the file, so its content is on disk before the mode is changed
        // and the file is copied.
        QFile helper(file);
        ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
        helper.write("#!/bin/sh\n");
    }
    // The file itself gets a proper mode, so what remains against it is its owner or the folders
    // above it.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0755), 0);
    // The temporary folder lies below /tmp, which everyone may write to.
    EXPECT_FALSE(UpdateHelperCheck::isTrusted(file, why));
    // A relative path, one with a parent step, a folder, a missing file and an empty path are
    // refused, although the first two lead to an existing program when resolved from the root.
    for (const QString& path : {QString("usr/bin/env"), QString("/usr/bin/../bin/env"), QString("/usr/bin"),
                                QString("/usr/bin/no-such-helper"), QString()})
    {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(UpdateHelperCheck::isTrusted(path, why));
    }
    // Giving a file to another owner needs root, so this part is skipped for other users.
    if (::geteuid() == 0)
    {
        // A helper in a closed root folder, owned by someone else or open to
        // writing, is refused.
        const QString folder = "/var/tmp/sonvela-helper-check";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        const QString inside = folder + "/helper";
        // QFile::copy() does not overwrite, so a file left behind by an interrupted run has to go
        // first.
        QFile::remove(inside);
        ASSERT_TRUE(QFile::copy(file, inside));
        const QByteArray insidePath = QFile::encodeName(inside);
        ASSERT_EQ(::chmod(insidePath.constData(), 0755), 0);
        struct stat tmpInfo{};
        ASSERT_EQ(::stat("/var/tmp", &tmpInfo), 0);
        // The expected answer depends on the machine. With the usual mode 1777 others may write to
        // /var/tmp, so even a proper helper below it is refused; with 0755 it is accepted.
        const bool varTmpClosed = (tmpInfo.st_mode & (S_IWGRP | S_IWOTH)) == 0;
        EXPECT_EQ(UpdateHelperCheck::isTrusted(inside, why), varTmpClosed);
        ASSERT_EQ(::chmod(insidePath.constData(), 0775), 0);
        EXPECT_FALSE(UpdateHelperCheck::isTrusted(inside, why));
        // The mode goes back to 0755 first, so that the foreign owner is tested without the
        // group's write permission.
        ASSERT_EQ(::chmod(insidePath.constData(), 0755), 0);
        ASSERT_EQ(::chown(insidePath.constData(), 65534, 65534), 0);
        EXPECT_FALSE(UpdateHelperCheck::isTrusted(inside, why));
        QDir(folder).removeRecursively();
    }
}

class FakeInstallServices : public UpdateInstaller::Services
{
public:
    bool closeAllFiles() override
    {
        ++closeQuestions;
        return allowClose;
    }
    // The expected size and digest are ignored on purpose: this fake can report success for wrong
    // bytes, which leaves the checking to the installer.
    bool download(const QUrl& url, const QString& path, qint64, const QString&) override
    {
        urls << url;
        paths << path;
        if (!deliver)
            return false;
        // Opening does not create folders, so the installer has to pass a path in a folder that
        // already exists.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        return true;
    }
    void revealInFileManager(const QString& path) override { revealed << path; }
    void tell(const QString& text) override { messages << text; }
    void closeWindow() override { ++closes; }

    bool allowClose = true;
    bool deliver = true;
    QByteArray bytes;
    int closeQuestions = 0;
    QList<QUrl> urls;
    QStringList paths;
    QStringList revealed;
    QStringList messages;
    int closes = 0;
};

class UpdateInstallerTest : public UpdateOfferTest
{
protected:
    void SetUp() override
    {
        // The base set-up signs the release that the offer below is made from, so it has to run
        // first.
        UpdateOfferTest::SetUp();
        QString why;
        std::optional<UpdateOffer> made = offerFrom(descriptionOf(release, directUrl), {}, why);
        ASSERT_TRUE(made);
        offer = *made;
        services.bytes = installer;
    }

    RecordingProcessStarter starter;
    FakeInstallServices services;
    UpdateOffer offer;
};

TEST_F(UpdateInstallerTest, TheHelperRunsThroughPkexecAndTheWindowClosesOnlyOnSuccess)
{
    struct Case
    {
        bool started;
        int exitCode;
        bool closes;
    };
    // Only a helper that started and ended with 0 may close the window; any other code, or a
    // failed start, keeps it open.
    const Case cases[] = {{true, 0, true}, {true, 126, false}, {true, 127, false}, {true, 1, false},
                          {true, -1, false}, {false, -1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.exitCode);
        RecordingProcessStarter fresh;
        FakeInstallServices window;
        window.bytes = installer;
        // From here on the name installer hides the fixture's byte array, which is why the bytes
        // are handed over one line earlier.
        UpdateInstaller installer(window, fresh, "/usr/bin/env");
        installer.downloadAndInstallUpdate(offer);
        ASSERT_EQ(fresh.programs, QStringList{"/usr/bin/pkexec"});
        ASSERT_EQ(window.paths.size(), 1);
        const QString path = window.paths.front();
        // The arguments form a list without a shell, so the download's path reaches the helper as
        // one argument whatever characters it holds.
        EXPECT_EQ(fresh.argumentLists.front(), (QStringList{"/usr/bin/env", path, "Sonvela"}));
        EXPECT_EQ(QFileInfo(path).fileName(), "sonvela_5.4.3.5436_amd64.deb");
        EXPECT_TRUE(QFileInfo::exists(path + ".offer")) << "the signed fields go to the helper";
        EXPECT_TRUE(installer.isInstalling());
        EXPECT_EQ(window.closes, 0) << "nothing closes before the helper has ended";
        // The fake starter has kept the callback; calling it plays the end of the helper, so the
        // state before and after can be compared.
        fresh.pending(c.started, c.exitCode);
        EXPECT_FALSE(installer.isInstalling());
        EXPECT_EQ(window.closes, c.closes ? 1 : 0);
        // Success closes the window without a message, while each failure has to tell the user
        // something.
        EXPECT_EQ(window.messages.isEmpty(), c.closes);
        EXPECT_FALSE(QFileInfo::exists(path)) << "the helper has its own copy";
    }
}

TEST_F(UpdateInstallerTest, NothingRunsWithoutClosedFilesOrAVerifiedDownload)
{
    services.allowClose = false;
    UpdateInstaller refused(services, starter, "/usr/bin/env");
    refused.downloadAndInstallUpdate(offer);
    // The files are asked about before anything is fetched, so a refusal leaves no request behind.
    EXPECT_TRUE(services.urls.isEmpty());

    services.allowClose = true;
    services.deliver = false;
    // The same installer is used again, so an attempt that was broken off must not leave it marked
    // as installing.
    refused.downloadAndInstallUpdate(offer);
    EXPECT_EQ(services.urls.size(), 1);

    // A download that claims success but differs from the signed file.
    services.deliver = true;
    services.bytes = installer;
    // One changed byte keeps the length at 3003, so the size still matches and only the digest can
    // reveal the difference.
    services.bytes[7] = 'X';
    refused.downloadAndInstallUpdate(offer);
    EXPECT_TRUE(starter.programs.isEmpty());
    EXPECT_EQ(services.closes, 0);
    // Both attempts that reached the download recorded a path, and neither may leave a file there.
    // The altered file was really written, so the installer has to delete it.
    for (const QString& path : services.paths)
        EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(UpdateInstallerTest, WithoutTheHelperTheVerifiedInstallerIsShown)
{
    UpdateInstaller installer(services, starter, "/usr/lib/sonvela/no-such-helper");
    installer.downloadAndInstallUpdate(offer);
    EXPECT_TRUE(starter.programs.isEmpty());
    ASSERT_EQ(services.revealed.size(), 1);
    // Here the file has to outlive the call, since the user is shown where it is in order to
    // install it by hand.
    EXPECT_TRUE(QFileInfo::exists(services.revealed.front()));
    EXPECT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.closes, 0);
    // The installer keeps the download in this case, so the test removes it together with its
    // folder.
    QDir(QFileInfo(services.revealed.front()).path()).removeRecursively();
}
} // namespace

namespace
{
// The real starter never waits for its child: start() returns at once and
// the end is reported later from the event loop, so the window keeps
// painting while the helper asks for the password.
TEST(QProcessStarter, ReportsTheEndLaterWithTheExitCode)
{
    struct Case
    {
        const char* program;
        bool started;
        int exitCode;
    };
    const Case cases[] = {{"/bin/true", true, 0}, {"/bin/false", true, 1}, {"/nonexistent/sonvela-helper", false, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.program);
        QProcessStarter starter;
        int reports = 0;
        bool started = false;
        // The start value of -2 differs from all expected codes, so a callback that was not called
        // cannot pass for the -1 of a failed start.
        int exitCode = -2;
        starter.start(c.program, {}, [&](bool wasStarted, int code) {
            ++reports;
            started = wasStarted;
            exitCode = code;
        });
        // A program that cannot be started may be reported from within start(), so the check for a
        // late report covers only those that do start.
        if (c.started)
        {
            EXPECT_EQ(reports, 0) << "reported before start() returned";
        }
        QDeadlineTimer deadline(10000);
        // The end of the child arrives through the event loop, so the events have to be processed
        // here; the deadline keeps a lost report from blocking the run.
        while (reports == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(exitCode, c.exitCode);
    }
}
} // namespace
