/*
 * Ends an entry's use; whether main was open is noted before closing, so a second close deletes
 * nothing.
 */
#include "audio/SoundFileEntry.h"

#include "foundation/FileUtils.h"

void SoundFileEntry::close()
{
    const bool wasOpen = main.isOpen();
    main.close(true);
    playback.close(true);
    if (deleteOnClose && wasOpen && !path.empty())
        removeFile(path.c_str());
    path.clear();
    readOnly = false;
    deleteOnClose = false;
    converted = false;
}
