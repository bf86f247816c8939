#pragma once
// The program's log written to a file of its own while the object lives, at
// the Message level; text() gives what it holds so far. The log is closed
// again however the test ends.
#include "foundation/Log.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

class CapturedLog
{
public:
    CapturedLog() : path(folder.filePath(QStringLiteral("captured.log")))
    {
        Logger::Log::getInstance().open(QFile::encodeName(path).constData(), Logger::Message, true);
    }
    ~CapturedLog() { Logger::Log::getInstance().open("", Logger::NoLogging, false); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QString text() const
    {
        Logger::Log::getInstance().flush();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir folder;
    QString path;
};
