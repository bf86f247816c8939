#pragma once
// A process starter that runs nothing: it notes each program with its
// argument list and keeps the completion, which the test calls with the
// outcome it wants to see (started, exit code).
#include "update/UpdateInstaller.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class RecordingProcessStarter : public ProcessStarter
{
public:
    void start(const QString& program, const QStringList& arguments,
               std::function<void(bool, int)> done) override
    {
        programs << program;
        argumentLists << arguments;
        pending = std::move(done);
    }
    QStringList programs;
    QList<QStringList> argumentLists;
    std::function<void(bool, int)> pending;
};
