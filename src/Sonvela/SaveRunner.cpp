/*
 * Hands out the installed save runner or, without one, a built-in that saves straight through the
 * session.
 */
#include "SaveRunner.h"

#include "engine/FileSession.h"

namespace
{
class DirectSaveRunner : public SaveRunner
{
public:
    int save(FileSession* session, const QString& path, QWidget*, bool) override
    {
        return session && session->saveFile(path.toStdString(), nullptr) ? Saved : Failed;
    }
};

SaveRunner* installedRunner = nullptr;
} // namespace

SaveRunner& SaveRunner::current()
{
    static DirectSaveRunner direct;
    return installedRunner ? *installedRunner : direct;
}

// The runner is not owned and must outlive its use; null brings the built-in back.
void SaveRunner::install(SaveRunner* runner)
{
    installedRunner = runner;
}
