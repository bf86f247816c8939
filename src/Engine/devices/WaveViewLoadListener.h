#pragma once
// Progress and cancellation of long file operations (loading the peak
// overview, converting media, saving). Implemented by the file-progress
// window; every operation that takes one accepts null (no progress, no
// cancelling).
//
// Called on the thread that runs the operation: the GUI thread for opening
// and the edits, a save's own thread for the writing of a save
// (FileSaveThread), so the program's listener takes calls from both. A false answer of reportProgress means the user cancelled:
// the operation stops and reports false, and its caller removes what was
// partly written.
#include "foundation/StringTable.h"

#include <QString>

class WaveViewLoadListener
{
public:
    virtual ~WaveViewLoadListener() = default;

    // The action text by string-table id.
    virtual void setAction(StringTable::StringID id) = 0;
    // The action text itself; restarts the listener's timing. `indeterminate`
    // asks for a busy indicator instead of a percentage.
    virtual void setActionText(const QString& text, bool indeterminate) = 0;
    // Percent done, 0 to 100; false once the user has cancelled.
    virtual bool reportProgress(double percent) = 0;
    virtual bool isCancelled() = 0;
    virtual void completed(bool success) = 0;
};
