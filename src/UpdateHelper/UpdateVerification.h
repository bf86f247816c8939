#pragma once
// What an update installer must prove before it is installed, shared by the
// program (which checks an offer before downloading and the download before
// handing it on) and by the root helper (which checks its own copy again, so
// nothing can be swapped between the check and the installation).
//
// A release is signed with Ed25519 over its version, file name, byte size and
// SHA-256; the public key is built into both programs. Plain C++ and OpenSSL
// libcrypto only: the helper runs as root and links nothing else.
#include <array>
#include <string>

namespace UpdateVerification
{
using PublicKey = std::array<unsigned char, 32>;

struct SignedRelease
{
    std::string version;   // "a.b.c.d"
    std::string fileName;  // a plain name
    long long size = -1;
    std::string sha256;    // 64 lower-case hexadecimal digits
    std::string signature; // 128 hexadecimal digits (64 bytes)
};

// [A-Za-z0-9._-]+, not starting with '.', at most 255 characters.
bool isPlainFileName(const std::string& name);
// 64 hexadecimal digits into a key; false for anything else.
bool parsePublicKey(const std::string& hex, PublicKey& key);
// The exact bytes the signature covers.
std::string signedMessage(const SignedRelease& release);
// Well-formed fields and a signature that verifies under `key`.
bool verify(const SignedRelease& release, const PublicKey& key, std::string& why);

// The release's fields as "key=value" lines, and back (bounded; unknown
// keys refused).
std::string toOfferText(const SignedRelease& release);
bool fromOfferText(const std::string& text, SignedRelease& release, std::string& why);

// Size and lower-case hexadecimal SHA-256 of an open file, read from its start.
bool digestOf(int fd, long long& size, std::string& sha256);

// The helper's check: reads `installerPath` and its offer file
// (`installerPath` + ".offer"), copies the installer into a new folder below
// `stageRoot` (created with mode 0700 when missing; it must then belong to
// the caller and be closed to everyone else), and verifies the signature and
// the copy's size and digest. On success `stagedPath` is the copy, named after
// the signed file name.
bool stageInstaller(const std::string& installerPath, const std::string& stageRoot, const PublicKey& key,
                    std::string& stagedPath, std::string& why);
} // namespace UpdateVerification
