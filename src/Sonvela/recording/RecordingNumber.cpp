/*
 * Counts up a number for the day under a lock file and formats it into a recording name. The
 * caller's integer is both fallback and result: the stored number replaces it while the stored
 * date is today, and without the lock it is simply counted on.
 */
#include "recording/RecordingNumber.h"

#include "foundation/Log.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

QString takeNewRecordingName(int& numberInMemory, int lockWaitMs)
{
    QString folder;
    {
        // Only for the store's place; nothing read here is used.
        const QSettings where;
        folder = QFileInfo(where.fileName()).absolutePath();
    }
    // The lock file cannot be created in a folder that does not exist yet.
    QDir().mkpath(folder);
    QLockFile lock(folder + QStringLiteral("/Sonvela-recording-number.lock"));
    lock.setStaleLockTime(30000);
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (lock.tryLock(lockWaitMs)) {
        QSettings settings;
        // What another instance wrote while this one waited for the lock.
        settings.sync();
        settings.beginGroup(QStringLiteral("Settings"));
        if (settings.value(QStringLiteral("LastDate")).toString() == day)
            numberInMemory = settings.value(QStringLiteral("FileNum"), numberInMemory).toInt();
        else
            numberInMemory = 0;
        // A stored 7 from today gives 8; a stored date of another day gives 1.
        ++numberInMemory;
        settings.setValue(QStringLiteral("FileNum"), numberInMemory);
        settings.setValue(QStringLiteral("LastDate"), day);
        settings.endGroup();
        // Written out before the unlock, so that the next instance to take the lock reads this
        // number.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            Logger::logError(QStringLiteral("makeNewRecordingName: the running number could not be stored in %1")
                                 .arg(settings.fileName()));
        lock.unlock();
    } else {
        ++numberInMemory;
        Logger::logMessage(QStringLiteral("makeNewRecordingName: the recording number lock was not free after "
                                          "%1 ms; using the number in memory (%2)")
                               .arg(lockWaitMs)
                               .arg(numberInMemory));
    }
    // The number is padded, not cut: 3 becomes 03, 100 stays 100.
    return QStringLiteral("%1%2_%3").arg(QStringLiteral("sv"), day).arg(numberInMemory, 2, 10, QLatin1Char('0'));
}
