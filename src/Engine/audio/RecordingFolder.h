#pragma once
// The recording base folder: the folder below which every open file keeps
// its temporary folder (recordings, edited audio). It must be the user's own,
// or another user of the machine could read, replace or remove the audio
// (and a folder made by another user first would leave this one unable to
// record at all). `prepare` makes it when missing (mode 0700, the parents as
// the umask gives them) and then checks what is there, without following a
// symbolic link at the folder itself: a folder, owned by this process's user,
// that the user may write into. A folder of the user's with wider modes is
// narrowed to 0700. Anything else is refused with the reason, and nothing is
// written there.
//
// Where it is: a folder the user chose ("recordingTempFolder") followed by
// "talvik-svl-Temp/"; without a choice (the system temporary folder) the
// user's own cache folder followed by "talvik-svl-Temp/", or, when there is
// none, "<system temp>/talvik-svl-Temp-<uid>/".
//
// Any thread; no state.
#include <QString>

#include <string>

class RecordingFolder
{
public:
    enum Problem
    {
        Usable = 0,
        CannotCreate,  // no folder could be made there
        NotAFolder,    // a file or something else is in the way
        SymbolicLink,  // a link, which could lead anywhere
        OtherOwner,    // made by another user
        NotWritable,   // the user's, but closed to writing
    };

    // The base folder (trailing '/') for the chosen folder `chosen` (empty or
    // the system temporary folder: no choice).
    static std::string forSetting(const std::string& chosen);
    // The user's own base folder when none was chosen.
    static std::string personalDefault();

    // Makes and checks the folder (trailing '/' optional); Usable or why not.
    static Problem prepare(const std::string& folder);
    // The reason in the user's words, naming the folder.
    static QString problemText(Problem problem, const std::string& folder);
};
