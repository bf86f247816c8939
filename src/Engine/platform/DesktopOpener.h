#pragma once
// Opens a local page or folder with the desktop's opener (xdg-open, else
// GIO's or KDE's), the way a double click in the file manager would: the
// web browser for an HTML page. QDesktopServices::openUrl reports success
// as soon as the opener started, so an xdg-open that finds no browser and
// ends with exit code 3 went unnoticed and the user was told nothing.
//
// Here the opener is a child process started with an argument list (the
// URL is one argument; no shell) and its end is watched for a while:
// failing to start, crashing or ending with another code than 0 within
// that time calls `failed` with the reason in English for the log. An
// opener still running after it is taken to be showing the page (xdg-open
// can wait until the browser it started is closed) and is no longer
// judged: a browser closed an hour later is no failure to open.
//
// GUI thread (or any thread with an event loop); `failed` runs on the
// thread of `context` and not at all once `context` is gone.
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace DesktopOpener
{
// The opener programs tried in this order, each found on PATH, with the
// words before the URL: "xdg-open", "gio open", "kde-open5".
struct Opener
{
    QString program;   // the absolute path found on PATH
    QStringList words; // arguments before the URL
};
// The first opener on PATH; an empty program when there is none.
Opener find();

// Starts the opener with the URL; false (and no call of `failed`) when no
// opener is on PATH or the URL is empty, true when one was started, after
// which `failed` may still be called within watchMs.
bool open(const QUrl& url, QObject* context, std::function<void(const QString& reason)> failed,
          int watchMs = 10000);
} // namespace DesktopOpener
