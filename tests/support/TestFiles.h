#pragma once
// Test helpers for the bytes of files a test makes or checks, through QFile
// so that no locale or text mode alters a byte.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// The whole file, or the marker "<missing>" when it cannot be opened, so that
// a missing file never compares equal to an empty one.
inline QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the file with the bytes; a fatal test failure when it cannot.
inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(bytes.size(), file.write(bytes));
}

// A Qt path or text as the UTF-8 std::string the engine's file functions take.
inline std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}
