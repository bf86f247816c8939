#pragma once
// What the tests of this program share: the prompter the application object
// reports through, and small file helpers for its data folder.
#include "RecordingPrompter.h"

#include <QByteArray>
#include <QFile>
#include <QString>

struct StartupTestEnvironment
{
    static RecordingPrompter* prompterInstance;
    static RecordingPrompter& prompter() { return *prompterInstance; }
};

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file text as the program reads it (UTF-8 or UTF-16 with a
// byte-order mark), decoded.
inline QString readSettingsText(const QString& path)
{
    const QByteArray bytes = readBytes(path);
    if (bytes.startsWith("\xff\xfe"))
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    return QString::fromUtf8(bytes);
}
