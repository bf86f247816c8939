#pragma once
// Collects the program log's lines written while it lives (a log file of its
// own in a temporary folder, at level Message); the tests pick their lines
// from lines().
#include "foundation/Log.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class LogCapture
{
public:
    LogCapture() : path(folder.filePath("test.log"))
    {
        Logger::Log::getInstance().open(path.toUtf8().constData(), Logger::Message, true);
    }
    ~LogCapture() { Logger::Log::getInstance().open("", Logger::NoLogging, false); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line so far, stamps and tags included.
    QStringList lines() const
    {
        Logger::Log::getInstance().flush();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n');
    }

private:
    QTemporaryDir folder;
    QString path;
};
