/*
 * Launches the first opener program found and judges its end for a limited time. open wires the
 * handlers to a process object that deletes itself, and they share one small Watch record through
 * a shared pointer. Its judged flag lets at most one failure through: the first report, a normal
 * end or the timer sets it, and later reports are dropped.
 */
#include "platform/DesktopOpener.h"

#include "foundation/Log.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace
{
// What the opener wrote, for the log when it fails: its last lines only
// (a browser in the foreground may write without end).
constexpr int keptOutputBytes = 2000;
} // namespace

namespace DesktopOpener
{
Opener find()
{
    const struct
    {
        const char* name;
        const char* word;
    } candidates[] = {{"xdg-open", nullptr}, {"gio", "open"}, {"kde-open5", nullptr}};
    for (const auto& candidate : candidates) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(candidate.name));
        if (found.isEmpty())
            continue;
        // When xdg-open is missing but gio is found, the result is gio's path with the single word
        // "open", so the URL becomes its second argument.
        Opener opener{found, {}};
        if (candidate.word)
            opener.words << QString::fromLatin1(candidate.word);
        return opener;
    }
    return {};
}

bool open(const QUrl& url, QObject* context, std::function<void(const QString& reason)> failed, int watchMs)
{
    const Opener opener = find();
    if (opener.program.isEmpty() || url.isEmpty())
        return false;
    // Without a parent: the opener may outlive this program's windows (and
    // the program), and a QProcess destroyed while its child runs kills it.
    // It deletes itself when its child ends.
    auto* process = new QProcess;
    // Error messages arrive in the same stream as normal output, so the one readyRead handler
    // collects both.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // With the null device as input, the opener cannot sit waiting for something to be typed.
    process->setStandardInputFile(QProcess::nullDevice());
    struct Watch
    {
        bool judged = false; // told once, or the watch time is over
        QByteArray output;
    };
    // Each handler holds its own copy of the pointer, so the record lives on after open returns,
    // until the last handler is gone.
    auto watch = std::make_shared<Watch>();
    QPointer<QObject> guard(context);
    const QString shown = url.toString();
    auto report = [watch, guard, failed, shown](const QString& reason) {
        if (watch->judged)
            return;
        watch->judged = true;
        QString text = reason;
        const QString said = QString::fromLocal8Bit(watch->output).trimmed();
        if (!said.isEmpty())
            text += QStringLiteral(" (") + said + QStringLiteral(")");
        Logger::logError(QStringLiteral("Could not open %1: %2").arg(shown, text).toStdString());
        // The failure is logged in any case. The callback is skipped when context was destroyed
        // meanwhile, or was null from the start.
        if (guard && failed)
            failed(text);
    };
    QObject::connect(process, &QProcess::readyRead, process, [process, watch] {
        watch->output += process->readAll();
        // Keeps the end of the output: 1900 bytes plus 300 new ones are cut to the last 2000.
        // Reading goes on after the watch time, so the buffer stays bounded.
        if (watch->output.size() > keptOutputBytes)
            watch->output = watch->output.right(keptOutputBytes);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        // A process that failed to start never emits finished, so it is deleted here; a crash is
        // followed by finished and is handled there.
        if (error == QProcess::FailedToStart) {
            report(QStringLiteral("%1 did not start: %2").arg(process->program(), process->errorString()));
            process->deleteLater();
        }
    });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [process, watch, report](int code, QProcess::ExitStatus status) {
                         // Takes in the remaining output first, so that the report can quote the
                         // opener's last message.
                         watch->output += process->readAll();
                         if (status == QProcess::CrashExit)
                             report(QStringLiteral("%1 crashed").arg(process->program()));
                         else if (code != 0)
                             report(QStringLiteral("%1 ended with exit code %2").arg(process->program()).arg(code));
                         watch->judged = true;
                         process->deleteLater();
                     });
    // With process as its context, the timer is dropped if the process object goes first.
    QTimer::singleShot(watchMs, process, [watch] { watch->judged = true; });
    // Started only after all handlers are connected, so an immediate failure to start is not
    // missed.
    process->start(opener.program, QStringList(opener.words) << url.toString(QUrl::FullyEncoded));
    return true;
}
} // namespace DesktopOpener
