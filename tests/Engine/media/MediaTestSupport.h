#pragma once
// Fixtures of the media tests: a fake converter program (a shell script the
// test writes) and a listener that records progress and can cancel.
#include "devices/WaveViewLoadListener.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace media_test
{

class ProgressListener : public WaveViewLoadListener
{
public:
    void setAction(StringTable::StringID id) override { actions.push_back(static_cast<int>(id)); }
    void setActionText(const QString& text, bool) override { texts.push_back(text); }
    bool reportProgress(double percent) override
    {
        percents.push_back(percent);
        if (cancelAfter >= 0 && static_cast<int>(percents.size()) > cancelAfter)
            cancelled = true;
        return !cancelled;
    }
    bool isCancelled() override { return cancelled; }
    void completed(bool) override {}

    int cancelAfter = -1;
    bool cancelled = false;
    std::vector<int> actions;
    std::vector<QString> texts;
    std::vector<double> percents;
};

// Writes an executable script `name` into dir with the body after the
// shebang line; the script sees the converter's arguments as "$@".
inline QString writeScript(const QTemporaryDir& dir, const char* name, const QString& body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(("#!/bin/sh\n" + body).toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace media_test
