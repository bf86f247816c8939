/*
 * Checks signed release descriptions and makes a private copy of an installer that matches them.
 * stageInstaller() ties the steps together: it reads the offer text, parses it with
 * fromOfferText(), has verify() check the form of the fields and then the signature over
 * signedMessage(), and only then opens the installer, copies it and compares digestOf() of the
 * copy with the signed values. The functions share no state; they answer with false and, where
 * they take it, a reason in `why`.
 */
#include "UpdateVerification.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpdateVerification
{
namespace
{
// 4 GiB, 4294967296 bytes. The LL matters: the same shift in a 32-bit int would overflow.
constexpr long long largestInstaller = 4LL << 30;
constexpr size_t largestOfferText = 4096;

// Both letter cases pass, so a digest may arrive in upper case; stageInstaller() lowers it before
// comparing.
bool isHex(const std::string& text, size_t length)
{
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// Expects a character that isHex() has accepted; anything else would fall through to the last line
// and give a meaningless number.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// Two digits make one byte, high half first: "a7" gives 10 * 16 + 7 = 167. Callers check the
// length with isHex() first, because an odd last digit would be dropped by the division.
std::vector<unsigned char> fromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(hexValue(hex[2 * i]) * 16 + hexValue(hex[2 * i + 1]));
    return bytes;
}

bool isVersion(const std::string& version)
{
    int pieces = 0;
    size_t digits = 0;
    for (char c : version)
    {
        if (c >= '0' && c <= '9')
        {
            // Nine digits keep a piece at 999999999 or less, which fits a 32-bit int.
            if (++digits > 9)
                return false;
        }
        else if (c == '.' && digits > 0)
        {
            ++pieces;
            digits = 0;
        }
        else
            return false;
    }
    return digits > 0 && pieces == 3;
}

// Owns one descriptor and closes it on every way out of the scope. Don't copy it: both copies
// would close the same number.
struct FdCloser
{
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool readSmallFile(const std::string& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    FdCloser closer{fd};
    // The extra byte exposes a file over the limit: the 4097th byte makes `total` exceed 4096. It
    // also leaves room for at least one byte at each read, so a result of 0 can only mean end of
    // file.
    char buffer[largestOfferText + 1];
    size_t total = 0;
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer + total, sizeof buffer - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        total += static_cast<size_t>(n);
        if (total > largestOfferText)
            return false;
    }
    text.assign(buffer, total);
    return true;
}

// write() may take fewer bytes than asked, so the rest is offered again. A result of 0 counts as
// failure, otherwise the loop might not end.
bool writeAll(int fd, const char* data, size_t length)
{
    while (length > 0)
    {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}
} // namespace

// Without '/' and without a leading dot the name can't be "..", or lead out of the folder
// stageInstaller() appends it to.
bool isPlainFileName(const std::string& name)
{
    if (name.empty() || name.size() > 255 || name.front() == '.')
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

// The 64 digits make exactly the 32 bytes of the key. On failure `key` keeps its old value.
bool parsePublicKey(const std::string& hex, PublicKey& key)
{
    if (!isHex(hex, 64))
        return false;
    const std::vector<unsigned char> bytes = fromHex(hex);
    std::memcpy(key.data(), bytes.data(), key.size());
    return true;
}

// Newlines part the fields, which is unambiguous because verify() has refused fields that could
// contain one. The digest goes in as spelled, so changing the case of its letters breaks the
// signature, as does a change to this layout.
std::string signedMessage(const SignedRelease& release)
{
    return "Sonvela update\n" + release.version + "\n" + release.fileName + "\n" + std::to_string(release.size) +
           "\n" + release.sha256 + "\n";
}

// `why` must be empty on entry, since it doubles as the failure flag: leftover text would reject a
// good release.
bool verify(const SignedRelease& release, const PublicKey& key, std::string& why)
{
    if (!isVersion(release.version))
        why = "the version is not of the form a.b.c.d";
    else if (!isPlainFileName(release.fileName))
        why = "the file name is not a plain name";
    else if (release.size <= 0 || release.size > largestInstaller)
        why = "the size is out of range";
    else if (!isHex(release.sha256, 64))
        why = "the digest is malformed";
    else if (!isHex(release.signature, 128))
        why = "the signature is malformed";
    if (!why.empty())
        return false;

    // A failed allocation or key import leaves a null pointer, which the chain below counts as a
    // signature that doesn't verify.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const std::string message = signedMessage(release);
    const std::vector<unsigned char> signature = fromHex(release.signature);
    // Ed25519 hashes internally, so no digest type is named and the message is passed in one call.
    // OpenSSL reports errors with 0 or negative values, hence the comparison with 1.
    const bool good =
        pkey && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                         reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    if (!good)
        why = "the signature does not verify";
    return good;
}

std::string toOfferText(const SignedRelease& release)
{
    return "version=" + release.version + "\nfilename=" + release.fileName + "\nsize=" +
           std::to_string(release.size) + "\nsha256=" + release.sha256 + "\nsignature=" + release.signature + "\n";
}

// Checks syntax only, so verify() must follow. Fields gather in a local release, and the caller's
// stays untouched on failure. The order of the lines is free; of a repeated entry the last value
// counts.
bool fromOfferText(const std::string& text, SignedRelease& release, std::string& why)
{
    if (text.size() > largestOfferText)
    {
        why = "the offer file is too large";
        return false;
    }
    SignedRelease read;
    std::istringstream lines(text);
    std::string line;
    // One bit per entry: 1 + 2 + 4 + 8 + 16 = 31 when the five are present.
    int seen = 0;
    while (std::getline(lines, line))
    {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
        {
            why = "the offer file has a line without '='";
            return false;
        }
        const std::string name = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (name == "version")
            read.version = value, seen |= 1;
        else if (name == "filename")
            read.fileName = value, seen |= 2;
        else if (name == "size")
        {
            // At most twelve digits and no sign, so std::stoll can neither throw nor overflow.
            // verify() checks the range.
            if (value.empty() || value.size() > 12 || value.find_first_not_of("0123456789") != std::string::npos)
            {
                why = "the offer file's size is not a number";
                return false;
            }
            read.size = std::stoll(value);
            seen |= 4;
        }
        else if (name == "sha256")
            read.sha256 = value, seen |= 8;
        else if (name == "signature")
            read.signature = value, seen |= 16;
        else
        {
            why = "the offer file has an unknown entry";
            return false;
        }
    }
    if (seen != 31)
    {
        why = "the offer file lacks an entry";
        return false;
    }
    release = read;
    return true;
}

bool digestOf(int fd, long long& size, std::string& sha256)
{
    // stageInstaller() passes a descriptor that stands at the end of what it wrote; without the
    // rewind the digest would cover no bytes.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return false;
    std::vector<char> buffer(1 << 16);
    long long total = 0;
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        total += n;
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(n)) != 1)
            return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return false;
    static const char hexDigits[] = "0123456789abcdef";
    sha256.clear();
    for (unsigned int i = 0; i < length; ++i)
    {
        sha256 += hexDigits[digest[i] >> 4];
        sha256 += hexDigits[digest[i] & 15];
    }
    size = total;
    return true;
}

bool stageInstaller(const std::string& installerPath, const std::string& stageRoot, const PublicKey& key,
                    std::string& stagedPath, std::string& why)
{
    std::string offerText;
    SignedRelease release;
    if (!readSmallFile(installerPath + ".offer", offerText))
    {
        why = "the offer file cannot be read";
        return false;
    }
    // From here on size, file name and digest are signed values, and the name is fit to be
    // appended to a folder.
    if (!fromOfferText(offerText, release, why) || !verify(release, key, why))
        return false;

    // The size check and the copying use this one descriptor, so both see the same file even if
    // the path is pointed elsewhere meanwhile.
    const int source = ::open(installerPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0)
    {
        why = "the installer cannot be opened";
        return false;
    }
    FdCloser sourceCloser{source};
    struct stat sourceInfo{};
    if (::fstat(source, &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode) || sourceInfo.st_size != release.size)
    {
        why = "the installer is not a file of the signed size";
        return false;
    }

    if (::mkdir(stageRoot.c_str(), 0700) != 0 && errno != EEXIST)
    {
        why = "the staging folder cannot be created";
        return false;
    }
    // lstat() doesn't follow a symbolic link, so a link in place of the folder is refused. Mode
    // 0700 & 077 is 0 and passes; 0750 leaves 050 and fails.
    struct stat rootInfo{};
    if (::lstat(stageRoot.c_str(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode) ||
        rootInfo.st_uid != ::geteuid() || (rootInfo.st_mode & 077) != 0)
    {
        why = "the staging folder is open to others";
        return false;
    }
    std::string folderTemplate = stageRoot + "/update-XXXXXX";
    if (!::mkdtemp(&folderTemplate[0]))
    {
        why = "no staging folder";
        return false;
    }
    const std::string folder = folderTemplate;
    const std::string copyPath = folder + "/" + release.fileName;
    // The copy must go first, because rmdir() removes only an empty folder.
    const auto giveUp = [&](const char* reason) {
        ::unlink(copyPath.c_str());
        ::rmdir(folder.c_str());
        why = reason;
        return false;
    };

    // O_EXCL insists on a new file; reading is needed too, because digestOf() reads the copy back
    // through this descriptor.
    const int copy = ::open(copyPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy < 0)
        return giveUp("the copy cannot be created");
    FdCloser copyCloser{copy};
    std::vector<char> buffer(1 << 16);
    long long copied = 0;
    for (;;)
    {
        const ssize_t n = ::read(source, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return giveUp("the installer cannot be read");
        if (n == 0)
            break;
        copied += n;
        // Tested before writing, so no more than the signed size reaches the disk. A file that
        // shrank is caught by the size comparison below.
        if (copied > release.size)
            return giveUp("the installer grew while it was copied");
        if (!writeAll(copy, buffer.data(), static_cast<size_t>(n)))
            return giveUp("the copy cannot be written");
    }
    // The check runs over the copy in the closed folder: what is verified
    // is what gets installed.
    long long size = 0;
    std::string sha256;
    if (::fsync(copy) != 0 || !digestOf(copy, size, sha256))
        return giveUp("the copy cannot be read back");
    std::string signedDigest = release.sha256;
    for (char& c : signedDigest)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    if (size != release.size || sha256 != signedDigest)
        return giveUp("the installer's size or digest differ from the signed ones");
    // The copy and its folder now belong to the caller, who must remove them.
    stagedPath = copyPath;
    return true;
}
} // namespace UpdateVerification
