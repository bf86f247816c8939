#pragma once
// Crash catching for the whole process. A crash writes a pending report into
// a private folder (mode 0700) of the data folder and restarts the program
// with "--crash"; the restarted run, or the next normal start, saves the
// report under "sv" + date + ".crash" in the same folder and offers it in
// the support request dialog. GUI thread only.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class CrashReporter
{
public:
    // `folder`: the private report folder (created by enable()).
    explicit CrashReporter(const QString& folder);

    static QString reportExtension() { return QStringLiteral(".crash"); }
    const QString& folder() const { return reportFolder; }
    QString pendingReportPath() const;

    bool hasPendingReport() const;
    // The pending report's bytes (at most 4 MiB), or empty.
    QByteArray loadPendingReportData() const;
    // True when `bytes` is a report of ours.
    static bool isValidReport(const QByteArray& bytes);
    bool purgePendingReport();
    // Removes what stands at the pending report's path when it is no plain
    // file (a link, left by anyone, is removed itself, never followed); true
    // when there was such an entry.
    bool clearForeignEntry();
    // The saved report's path, "sv" + `when` as "yyyy-MM-dd_hh-mm-ss" + the
    // extension; empty when the save was not committed.
    QString saveReport(const QByteArray& bytes, const QDateTime& when) const;

    // Makes the folder private and installs the handlers; a crash then
    // restarts `restart` (program first) with "--crash". False with the
    // reason in `error`.
    bool enable(const QStringList& restart, QString& error);

private:
    QString reportFolder;
};

// The report folder inside a data folder.
QString crashReportFolderIn(const QString& dataFolder);

// Offers a pending report: saves it, purges the pending one only after the
// save was committed, calls `show` with the saved path and removes the saved
// file once `show` returns (the report was sent or declined). True when a
// report was offered.
// `when` names the saved file (invalid: now).
bool handOffPendingCrashReport(CrashReporter& reporter, const std::function<void(const QString&)>& show,
                               const QDateTime& when = QDateTime());

// Called by the entry point: with pendingReportOnly after "--crash" to offer
// the report the crashed run left, without it at a normal start, which also
// offers a report left over and enables catching. Answers whether catching
// is enabled; `reportFound` tells whether a report was offered.
bool setUpCrashReporter(bool pendingReportOnly, bool* reportFound = nullptr);
