/*
 * Moves whole files between disk and memory as decoded text, raw bytes or numbers, and reads
 * single console lines. The writers share one path: open a QSaveFile, push the bytes through
 * writeAll, then finish in commitOrThrow, so the target is replaced after the last byte is out.
 * The overloads taking C strings or std::string convert to QString and hand over to the QString
 * version, or go through writeBytesWithPrefix. Failure comes back in two styles: the writers and
 * readFileToString throw IOException, while readTextFile returns false and readNumberList returns
 * -1.
 */
#include "foundation/TextFiles.h"

#include "foundation/CNumericLocale.h"
#include "foundation/IOException.h"
#include "foundation/StringConversions.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace
{
// UTF-8 unless a byte-order mark says otherwise; the mark is dropped.
QString decodeText(QIODevice& device)
{
    QTextStream stream(&device);
    // Sets the codec for files without a mark; left alone, QTextStream would take the locale's
    // codec and the same file could read differently on two systems.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

[[noreturn]] void throwCannotWrite(const std::string& path)
{
    throw IOException::cannotWrite(path);
}

// The temporary beside the target is discarded by QSaveFile's destructor when
// we throw before commit, so the old file stays as it was.
void writeAll(QSaveFile& file, const char* data, std::size_t size, const std::string& path)
{
    // A write may accept fewer bytes than offered, so the rest is offered again. With size 0 the
    // loop body does not run and `data` may be null.
    while (size > 0) {
        const qint64 written = file.write(data, static_cast<qint64>(size));
        // Zero counts as failure as well as -1; otherwise a device that takes nothing would keep
        // the loop running for good.
        if (written <= 0)
            throwCannotWrite(path);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// QSaveFile::commit does not notice a write that fails while its buffer is
// flushed (disk full, file size limit) and would rename the cut-short
// temporary over the target; flushing first catches that.
void commitOrThrow(QSaveFile& file, const std::string& path)
{
    // The order matters: commit runs only after a successful flush, and a throw here leaves the
    // file uncommitted.
    if (!file.flush() || !file.commit())
        throwCannotWrite(path);
}

void writeBytesWithPrefix(const char* path, const char* prefix, std::size_t prefixSize,
                          const char* data, std::size_t size)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty path
    // first.
    const std::string pathText = path ? path : "";
    QSaveFile file(QString::fromUtf8(pathText.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        throw IOException::cannotOpenForWriting(pathText);
    writeAll(file, prefix, prefixSize, pathText);
    writeAll(file, data, size, pathText);
    commitOrThrow(file, pathText);
}

// True for an empty string too, so readNumberList can use it both for blank lines and for whatever
// follows a number.
bool onlyBlanksAndTabs(const char* text)
{
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t')
            return false;
    }
    return true;
}
}

bool readTextFile(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    text = decodeText(file);
    return true;
}

bool readTextFile(const char* path, std::string& text)
{
    QString decoded;
    // The null test comes first, so fromUtf8 is not reached without a path. Unlike the QString
    // overload, a failure here empties the caller's text.
    if (!path || !readTextFile(QString::fromUtf8(path), decoded)) {
        text.clear();
        return false;
    }
    text = decoded.toUtf8().toStdString();
    return true;
}

void writeTextFileUtf16(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw IOException::cannotOpenForWriting(path.toStdString());
    }
    // Byte order fixed to little-endian, as the settings files have always been.
    QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
    // The mark is U+FEFF with its low byte first. Text "A" gives the four bytes FF FE 41 00,
    // matching the size 2 + 2 * 1.
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFE);
    // size() counts UTF-16 units, so a character outside the basic plane takes two units, four
    // bytes, and the buffer still fits.
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data() + 2);
    const std::string pathText = path.toUtf8().toStdString();
    writeAll(file, bytes.constData(), static_cast<std::size_t>(bytes.size()), pathText);
    commitOrThrow(file, pathText);
}

void writeTextFileUtf16(const char* path, const std::string& text)
{
    writeTextFileUtf16(QString::fromUtf8(path ? path : ""), QString::fromStdString(text));
}

void writeTextFileUtf16(const std::string& path, const std::string& text)
{
    writeTextFileUtf16(QString::fromStdString(path), QString::fromStdString(text));
}

void writeTextFileUtf8(const char* path, const std::string& text)
{
    // sizeof gives 3, because an array initialised from a list of chars has no closing NUL.
    static const char byteOrderMark[] = {char(0xEF), char(0xBB), char(0xBF)};
    writeBytesWithPrefix(path, byteOrderMark, sizeof byteOrderMark, text.c_str(),
                         std::strlen(text.c_str()));
}

void writeBinaryFile(const char* path, const std::string& data)
{
    // No prefix: writeAll returns at once for size 0 and leaves the null pointer unread.
    writeBytesWithPrefix(path, nullptr, 0, data.data(), data.size());
}

bool readFileToString(const char* path, std::string& text)
{
    const std::string pathText = path ? path : "";
    QFile file(QString::fromUtf8(pathText.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        throw IOException::cannotOpenForReading(pathText);
    const QByteArray bytes = file.readAll();
    // The explicit length keeps NUL bytes, and nothing is decoded, so a byte-order mark stays in
    // the result.
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

int readNumberList(const char* path, std::vector<double>& values)
{
    values.clear();
    if (!path)
        return -1;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // One byte beyond the limit is requested, to tell a file of exactly 4194304 bytes (accepted)
    // from a longer one (refused) without loading all of it.
    QByteArray bytes = file.read(kMaxNumberListFileBytes + 1);
    if (bytes.size() > kMaxNumberListFileBytes || file.error() != QFile::NoError)
        return -1;
    QTextStream stream(&bytes, QIODevice::ReadOnly);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    const std::string text = stream.readAll().toUtf8().toStdString();

    std::vector<std::string> lines;
    splitString(text, "\r\n", lines);
    values.reserve(lines.size());
    for (const std::string& line : lines) {
        if (onlyBlanksAndTabs(line.c_str()))
            continue;
        char* end = nullptr;
        // A successful parse does not reset errno, so a value left by an earlier call would look
        // like an overflow.
        errno = 0;
        const double value = CNumeric::parseDouble(line.c_str(), &end);
        // C number parsing may report ERANGE for tiny values as well; asking for infinity too
        // refuses 1e999 but lets 1e-999 through.
        const bool overflow = errno == ERANGE && std::isinf(value);
        // An `end` still at the start means no number was found. "1.5 " passes, "1.5x" does not,
        // and one bad line discards the whole list.
        if (end == line.c_str() || overflow || !onlyBlanksAndTabs(end)) {
            values.clear();
            return -1;
        }
        values.push_back(value);
    }
    return static_cast<int>(values.size());
}

int readConsoleLine(char* buffer, std::FILE* input)
{
    int count = 0;
    // At most 80 characters are taken, so the NUL lands at index 80 at the latest. The rest of a
    // longer line stays in the stream for the next call.
    while (count < 80) {
        // Kept as int so that EOF stays distinct from a 0xFF byte.
        const int c = std::fgetc(input);
        if (c == EOF || c == '\n')
            break;
        buffer[count++] = static_cast<char>(c);
    }
    if (count == 1 && buffer[0] == '\r')
        count = 0;
    buffer[count] = '\0';
    return count;
}
