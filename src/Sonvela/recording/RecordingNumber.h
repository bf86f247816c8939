#pragma once
// The name of a new, unsaved recording: "sv" + the local date "yyyy-MM-dd" +
// "_" + the day's running number (at least two digits), e.g. sv2026-12-17_03.
//
// Program instances share the running number through the settings store
// ("Settings/LastDate", "Settings/FileNum"): the read-increment-write runs
// under a lock file beside the store, and the store is read afresh after the
// lock is taken, so that two instances that ask at the same moment never get
// the same number. A lock that stays taken longer than `lockWaitMs` (a hung
// instance) is not waited for: the number in memory is counted on then,
// with a log line; a lock left by a dead instance is taken over.
//
// GUI thread (uses QSettings of the application's organisation and name).
#include <QString>

QString takeNewRecordingName(int& numberInMemory, int lockWaitMs);
