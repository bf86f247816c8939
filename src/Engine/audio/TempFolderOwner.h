#pragma once
// The mark by which a file model's temporary folder says that a running
// program owns it: the hidden file ".owner.lock" in the folder, held under an
// exclusive advisory lock (flock) for as long as the model lives. The kernel
// drops the lock when the process ends in any way (exit, crash, kill -9), so
// a folder whose mark can be locked by another process was left behind by a
// program that ended without closing it; a folder without the mark (being
// made right now, or from an older version) is not taken for abandoned.
// The mark also names its owner's data folder (the user's settings and log),
// so that a program finds only the folders of its own user and set-up.
//
// GUI thread; the descriptor is closed on exec, so child programs never
// inherit the lock. Failures leave the folder unmarked and are logged.
#include <string>

class TempFolderOwner
{
public:
    static constexpr const char* markName = ".owner.lock";

    TempFolderOwner() = default;
    ~TempFolderOwner();
    TempFolderOwner(const TempFolderOwner&) = delete;
    TempFolderOwner& operator=(const TempFolderOwner&) = delete;

    // Marks the folder (trailing '/' optional) as this process's, releasing
    // any earlier mark. False when the mark could not be made.
    bool claim(const std::string& folder);
    // Takes over the mark of an abandoned folder: true, with the lock held,
    // when the folder has a mark that no running process holds and that
    // names this process's owner. False for a folder without a mark, one
    // that a running program owns, and one of another owner.
    bool claimAbandoned(const std::string& folder);
    // Who owns the folders this process marks: the application's data
    // folder by default.
    static std::string ownerIdentity();
    static void setOwnerIdentity(const std::string& identity);
    void release();
    bool holds() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};
