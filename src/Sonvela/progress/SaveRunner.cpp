/*
 * Provides two ways to save a session, a direct call of saveFile and a modal FileProgressDialog,
 * and keeps the installed choice in one global pointer. While nothing is installed, current falls
 * back to the direct runner.
 */
#include "progress/SaveRunner.h"

#include "progress/FileProgressDialog.h"

#include "engine/FileSession.h"

namespace
{
class DirectSaveRunner : public SaveRunner
{
public:
    int save(FileSession* session, const QString& path, QWidget*, bool) override
    {
        // Without a listener there is no progress and no cancel, so the result is Saved or Failed.
        return session && session->saveFile(path.toStdString(), nullptr) ? Saved : Failed;
    }
};

class ProgressSaveRunner : public SaveRunner
{
public:
    int save(FileSession* session, const QString& path, QWidget* parent, bool cancellable) override
    {
        if (!session)
            return Failed;
        FileProgressDialog dialog(session, path, FileProgressDialog::Save, parent, cancellable);
        const int result = dialog.exec();
        // Checked before wasCanceled, so a finished save counts as Saved.
        if (result == QDialog::Accepted)
            return Saved;
        return dialog.wasCanceled() ? Cancelled : Failed;
    }
};

// Not owned: an installed runner must live until it is replaced.
SaveRunner* installedRunner = nullptr;
} // namespace

SaveRunner& SaveRunner::current()
{
    static DirectSaveRunner direct;
    return installedRunner ? *installedRunner : direct;
}

SaveRunner& SaveRunner::progressWindow()
{
    static ProgressSaveRunner runner;
    return runner;
}

void SaveRunner::install(SaveRunner* runner)
{
    installedRunner = runner;
}
