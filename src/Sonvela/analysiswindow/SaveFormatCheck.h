#pragma once
// What a save into a file would lose of what the document holds: the
// markers a format has no place for, the sample resolution or rate it
// cannot take, and the quality that a lossy file loses each time it is
// encoded again over itself. The analysis window asks the user with these
// lines before it writes anything. Pure text work on the facts given; GUI
// thread only (the texts are translated).
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FileSession;

struct SaveFormatFacts
{
    QString target;     // the path about to be written
    QString openedPath; // the file the document was opened from or last saved to; empty for a new recording
    int markerCount = 0; // markers the user set (a file's untouched description marker does not count)
    int bits = 16;       // sample resolution of the document's audio
    bool isFloat = false;
    int sampleRate = 0;
};

class SaveFormatCheck
{
    Q_DECLARE_TR_FUNCTIONS(SaveFormatCheck)

public:
    // One plain sentence per loss, in a fixed order (quality, markers,
    // resolution, rate); empty when the target keeps everything.
    static QStringList losses(const SaveFormatFacts& facts);
    // The document has markers that the target's format cannot hold.
    static bool dropsMarkers(const SaveFormatFacts& facts);
    // The facts of the session's document for a save to target.
    static SaveFormatFacts factsOf(FileSession& session, const QString& target);
    // The formats a save can write (by suffix, in any case).
    static bool canWrite(const QString& path);
    // A file whose sound is stored with lossy compression (MP3, Ogg, the
    // sound of AAC, Opus and video files): everything that is not one of
    // the uncompressed or lossless formats.
    static bool isLossy(const QString& path);
    // The question that names the losses, for the box.
    static QString question(const QString& target, const QStringList& losses);
    static QString questionTitle();
    // The two ways on: write as asked, or pick another file and format.
    static QString saveAnywayText();
    static QString saveAsText();
};
