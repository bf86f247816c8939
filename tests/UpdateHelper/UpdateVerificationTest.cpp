// The checks that stand between a downloaded update and its installation as
// root: plain file names, the Ed25519 signature over every signed field, the
// offer file beside the installer, and the helper's staging of its own copy.
#include "UpdateVerification.h"

#include "support/TestReleaseSigner.h"

#include <gtest/gtest.h>

#include <openssl/sha.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using UpdateVerification::SignedRelease;

// Gives the digest as lowercase hex, two digits per byte, so 32 bytes become 64 characters; the
// fixture puts this text into the release before signing.
std::string sha256Hex(const std::string& bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : digest)
    {
        // High half first, then low: byte 0xaf gives 'a' (10), then 'f' (15).
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns -1 when the folder cannot be opened, which keeps a folder that was never created apart
// from an empty one (0).
int entriesIn(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return -1;
    int count = 0;
    while (dirent* entry = ::readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            ++count;
    ::closedir(dir);
    return count;
}

// Each test gets a fresh scratch folder, a key pair and a correctly signed release for a small
// made-up installer. Tests damage one part of that good state and expect a refusal.
class UpdateVerificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this must be a writable array, and it holds the
        // real folder name only after the call.
        char pattern[] = "/tmp/sonvela-update-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch = pattern;
        installer = std::string(4000, 'd') + "package";
        release.version = "5.4.3.5436";
        release.fileName = "sonvela_5.4.3.5436_amd64.deb";
        release.size = static_cast<long long>(installer.size());
        release.sha256 = sha256Hex(installer);
        // Signing comes last because the signature covers the fields set above; a field changed
        // after this line no longer matches it.
        release = signer.sign(release);
        installerPath = scratch + "/download.deb";
        // Only named here, not created: staging has to work when the folder does not exist yet.
        stageRoot = scratch + "/stage";
    }
    void TearDown() override
    {
        const std::string command = "rm -rf '" + scratch + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    void placeDownload(const std::string& bytes, const SignedRelease& offer)
    {
        writeFile(installerPath, bytes);
        // The offer's path is the installer's path plus ".offer". stage() passes only the
        // installer's path, so the two must stay together.
        writeFile(installerPath + ".offer", UpdateVerification::toOfferText(offer));
    }

    bool stage(std::string& why)
    {
        // Cleared first, so that a path found here after a refusal can only come from this call.
        staged.clear();
        return UpdateVerification::stageInstaller(installerPath, stageRoot, signer.publicKey, staged, why);
    }

    TestReleaseSigner signer;
    SignedRelease release;
    std::string scratch;
    std::string installer;
    std::string installerPath;
    std::string stageRoot;
    std::string staged;
};

TEST(UpdateFileName, OnlyPlainNamesPass)
{
    struct Case
    {
        std::string name;
        bool plain;
    };
    // The last two rows mark the length limit: 255 bytes pass, 256 do not.
    const Case cases[] = {
        {"sonvela_5.4.3.5436_amd64.deb", true},
        {"Sonvela-Setup.deb", true},
        {"a", true},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden.deb", false},
        {"../x.deb", false},
        {"dir/x.deb", false},
        {"x y.deb", false},
        {"x\n.deb", false},
        {"x;rm.deb", false},
        {"\xc3\xa4.deb", false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpdateVerification::isPlainFileName(c.name), c.plain);
    }
}

TEST_F(UpdateVerificationTest, TheSignatureCoversEverySignedField)
{
    std::string why;
    EXPECT_TRUE(UpdateVerification::verify(release, signer.publicKey, why)) << why;

    // Each copy differs from the valid release in one field only, so an accepted copy points at
    // the field the check missed.
    SignedRelease changed[5] = {release, release, release, release, release};
    changed[0].version = "5.4.3.5437";
    changed[1].fileName = "sonvela_evil.deb";
    changed[2].size += 1;
    // Swaps in another hex digit, whatever stood there, so the text keeps its length and stays hex
    // but names a different digest.
    changed[3].sha256[0] = changed[3].sha256[0] == 'a' ? 'b' : 'a';
    changed[4].signature[10] = changed[4].signature[10] == '0' ? '1' : '0';
    for (const SignedRelease& forged : changed)
    {
        std::string reason;
        EXPECT_FALSE(UpdateVerification::verify(forged, signer.publicKey, reason));
        EXPECT_FALSE(reason.empty());
    }
    const TestReleaseSigner otherKey;
    why.clear();
    EXPECT_FALSE(UpdateVerification::verify(release, otherKey.publicKey, why));

    // A signed but malformed release is refused before its signature counts.
    for (const std::string& name : {std::string(".."), std::string(""), std::string("a/b.deb")})
    {
        SignedRelease odd = release;
        odd.fileName = name;
        // Signed again after the change, so the signature fits the bad name and only the name
        // check can refuse it.
        odd = signer.sign(odd);
        std::string reason;
        EXPECT_FALSE(UpdateVerification::verify(odd, signer.publicKey, reason)) << name;
        EXPECT_EQ(reason, "the file name is not a plain name");
    }
}

TEST_F(UpdateVerificationTest, OfferTextRoundTripsAndRefusesOddInput)
{
    SignedRelease back;
    std::string why;
    ASSERT_TRUE(UpdateVerification::fromOfferText(UpdateVerification::toOfferText(release), back, why)) << why;
    // Comparing the signed messages covers the signed fields at once; the signature is compared on
    // its own below.
    EXPECT_EQ(UpdateVerification::signedMessage(back), UpdateVerification::signedMessage(release));
    EXPECT_EQ(back.signature, release.signature);

    const std::string good = UpdateVerification::toOfferText(release);
    const std::string cases[] = {
        good + "extra=1\n",
        good.substr(0, good.find("signature=")),
        "version=1.2.3.4\nfilename=a.deb\nsize=-5\nsha256=x\nsignature=y\n",
        "version=1.2.3.4\nfilename=a.deb\nsize=99999999999999\nsha256=x\nsignature=y\n",
        "no equals sign\n",
        good + std::string(5000, '#'),
    };
    for (const std::string& text : cases)
    {
        SignedRelease ignored;
        std::string reason;
        // Only the first 60 characters are printed, as the last case is over 5000 long.
        EXPECT_FALSE(UpdateVerification::fromOfferText(text, ignored, reason)) << text.substr(0, 60);
    }
}

TEST_F(UpdateVerificationTest, TheHelperInstallsOnlyItsOwnVerifiedCopy)
{
    placeDownload(installer, release);
    std::string why;
    ASSERT_TRUE(stage(why)) << why;
    EXPECT_EQ(readFile(staged), installer);
    // The staged copy carries the name from the signed release, not the "download.deb" it was read
    // from.
    EXPECT_EQ(staged.substr(staged.rfind('/') + 1), release.fileName);
    struct stat info{};
    ASSERT_EQ(::stat(stageRoot.c_str(), &info), 0);
    // The mask picks the group's and others' bits: mode 0700 leaves 0, 0755 would leave 055.
    EXPECT_EQ(info.st_mode & 077, 0u) << "the staging folder is closed to others";
}

TEST_F(UpdateVerificationTest, TheHelperRefusesWhatDoesNotMatchTheSignature)
{
    // Still 4007 bytes, so the size check cannot notice the change; the digest has to.
    std::string sameSize = installer;
    sameSize[5] = 'X';
    SignedRelease unsigned_ = release;
    // 128 hex digits are the right length for a 64-byte Ed25519 signature, so length alone gives
    // no reason to refuse it.
    unsigned_.signature = std::string(128, '0');
    struct Case
    {
        const char* what;
        std::string bytes;
        SignedRelease offer;
    };
    const Case cases[] = {
        {"changed byte", sameSize, release},
        {"longer", installer + "x", release},
        {"shorter", installer.substr(1), release},
        {"bad signature", installer, unsigned_},
    };
    // Both download files are overwritten each round, but the staging folder stays, so a copy left
    // by one round would also show in the next.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        placeDownload(c.bytes, c.offer);
        std::string why;
        EXPECT_FALSE(stage(why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(staged.empty());
        // Accepts 0 (empty) and -1 (never created).
        EXPECT_LE(entriesIn(stageRoot), 0) << "a refused copy is removed";
    }

    std::string why;
    ::unlink((installerPath + ".offer").c_str());
    writeFile(installerPath, installer);
    EXPECT_FALSE(stage(why));
    EXPECT_EQ(why, "the offer file cannot be read");
}

TEST_F(UpdateVerificationTest, TheHelperRefusesLinksAndAnOpenStagingFolder)
{
    // A link in place of the installer could point anywhere a user may not read.
    const std::string real = scratch + "/real.deb";
    // The link's target is the genuine package with its matching offer, leaving the link as the
    // only reason to refuse.
    writeFile(real, installer);
    writeFile(installerPath + ".offer", UpdateVerification::toOfferText(release));
    // symlink fails if the path exists, so placeDownload, which writes a plain file there, cannot
    // be used before it.
    ASSERT_EQ(::symlink(real.c_str(), installerPath.c_str()), 0);
    std::string why;
    EXPECT_FALSE(stage(why));
    EXPECT_EQ(why, "the installer cannot be opened");
    ::unlink(installerPath.c_str());

    // The link must be gone by now, or this write would go through it into the real file.
    placeDownload(installer, release);
    ASSERT_EQ(::mkdir(stageRoot.c_str(), 0755), 0);
    // The umask can narrow mkdir's mode, for example 077 turns 0755 into 0700; chmod sets the open
    // mode regardless.
    ASSERT_EQ(::chmod(stageRoot.c_str(), 0755), 0);
    why.clear();
    EXPECT_FALSE(stage(why));
    EXPECT_EQ(why, "the staging folder is open to others");
}
} // namespace
