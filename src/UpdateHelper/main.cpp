// sonvela-update-helper <installer> Sonvela
//
// Installed root-owned at a fixed path and started by the program through
// pkexec. Copies the installer into a folder only root can reach, verifies
// the copy against the signed release description beside the installer
// (<installer>.offer) with the built-in public key, and installs that copy
// with apt-get. Exit status 0 only when apt-get succeeded.
#include "UpdateVerification.h"

#include "SonvelaUpdateKey.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr const char* stageRoot = "/var/cache/sonvela-update";
constexpr const char* aptGet = "/usr/bin/apt-get";

int fail(const std::string& why)
{
    std::fprintf(stderr, "sonvela-update-helper: %s\n", why.c_str());
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[2], "Sonvela") != 0 || argv[1][0] != '/')
        return fail("usage: sonvela-update-helper /path/to/installer.deb Sonvela");
    if (::geteuid() != 0)
        return fail("must run as root");
    UpdateVerification::PublicKey key{};
    if (!UpdateVerification::parsePublicKey(SONVELA_UPDATE_PUBLIC_KEY, key))
        return fail("this build has no update key");

    std::string staged;
    std::string why;
    if (!UpdateVerification::stageInstaller(argv[1], stageRoot, key, staged, why))
        return fail(why);
    const size_t suffix = staged.size() >= 4 ? staged.size() - 4 : 0;
    if (staged.compare(suffix, std::string::npos, ".deb") != 0)
        return fail("the installer is not a Debian package");

    const pid_t child = ::fork();
    if (child < 0)
        return fail("cannot start apt-get");
    if (child == 0)
    {
        // An absolute path: apt-get reads it as a package file, never as a
        // package name or an option.
        char* const arguments[] = {const_cast<char*>("apt-get"), const_cast<char*>("install"),
                                   const_cast<char*>("-y"), const_cast<char*>(staged.c_str()), nullptr};
        char* const environment[] = {const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"),
                                     const_cast<char*>("DEBIAN_FRONTEND=noninteractive"), nullptr};
        ::execve(aptGet, arguments, environment);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        ;
    ::unlink(staged.c_str());
    const std::string folder = staged.substr(0, staged.rfind('/'));
    ::rmdir(folder.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail("apt-get did not install the update");
    return 0;
}
