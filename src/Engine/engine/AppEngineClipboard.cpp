// Copy, cut and paste between files: the engine remembers the session the
// last copy came from, and a paste takes either the system clipboard's audio
// (when another copy put something newer there) or that copy.
#include "audio/ClipboardManager.h"
#include "edit/AudioFileEditCommands.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/FileSessionOperations.h"

namespace
{

// The copy the source still holds: a non-empty range. Its clip id is not
// required: a copy that could not reach the system clipboard (none there,
// as without a desktop session) still pastes between files.
const FileManagerCommands::AudioFileCopyCommand* heldCopy(FileSession* source)
{
    if (!source)
        return nullptr;
    const auto* copy = source->getImplementation()->copyCommand.get();
    if (!copy || copy->getRange().isEmpty())
        return nullptr;
    return copy;
}

} // namespace

void AppEngine::copy()
{
    FileSession* active = getActiveFileSession();
    if (!implementation || !active || active->getSelection().isEmpty())
        return;
    FileSessionOperations::ResetCopyCommand reset;
    implementation->applyToFileSessions(reset);
    implementation->setCopySource(active);
    active->copy();
}

void AppEngine::cut()
{
    copy();
    if (implementation)
    {
        if (FileSession* source = implementation->getCopySource())
            source->cut();
    }
}

void AppEngine::paste()
{
    FileSession* active = getActiveFileSession();
    if (!implementation || !active)
        return;
    uint64_t clipboardClip = 0;
    const bool clipboardHasAudio = ClipboardManager::hasAudio(&clipboardClip);
    FileSession* source = implementation->getCopySource();
    const FileManagerCommands::AudioFileCopyCommand* held = heldCopy(source);
    if (clipboardHasAudio && (!held || held->clipboardId != clipboardClip))
    {
        if (active->pasteFromClipboard())
            implementation->setCopySource(active);
        return;
    }
    if (!held)
        return;
    if (active == source)
    {
        active->paste();
        return;
    }
    if (active->adoptCopyFrom(source))
    {
        active->paste();
        active->prepareForPlayback();
    }
}

bool AppEngine::canPaste()
{
    if (ClipboardManager::hasAudio(nullptr))
        return true;
    return implementation && heldCopy(implementation->getCopySource()) != nullptr;
}
