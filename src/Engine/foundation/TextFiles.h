#pragma once
// Text and data files: the readers and writers that the settings files, the
// log and the exports use. C-string and std::string paths are UTF-8.
//
// Writers replace the file through a temporary beside it (QSaveFile): a failed
// write leaves the old file as it was. They throw IOException:
//   - the file cannot be opened: the texts below;
//   - writing or the final rename fails: "ERROR: Could not write file: " +
//     path + "." (the old file is kept).
// Readers of a flag report failure only through it; nothing is logged here.
// Reentrant, no shared state; any thread.
#include <QString>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Number lists are read whole; a file larger than this (4 MiB) is refused.
constexpr qint64 kMaxNumberListFileBytes = qint64(4) << 20;

// False when no file exists there or it cannot be opened (text unchanged).
// Else decodes the whole file as UTF-8 unless a byte-order mark names UTF-8,
// UTF-16 or UTF-32 in either byte order (the mark is not part of the text).
bool readTextFile(const QString& path, QString& text);
// As above, converted to UTF-8; `text` is empty when the read failed.
bool readTextFile(const char* path, std::string& text);

// Writes FF FE, then the text in UTF-16 little-endian. Throws IOException
// "ERROR: Could not open file: <path> for writing." when the file cannot be
// opened.
void writeTextFileUtf16(const QString& path, const QString& text);
void writeTextFileUtf16(const char* path, const std::string& text);
void writeTextFileUtf16(const std::string& path, const std::string& text);

// Writes EF BB BF, then the text up to its first NUL byte. Throws IOException
// "ERROR: Could not open file: " + path + " for writing." when the file
// cannot be opened.
void writeTextFileUtf8(const char* path, const std::string& text);

// Writes all data.size() bytes, NUL bytes included; errors as
// writeTextFileUtf8.
void writeBinaryFile(const char* path, const std::string& data);

// Reads every byte into `text` and returns true. Throws IOException
// "ERROR: Could not open file: " + path + " for reading." when the file
// cannot be opened.
bool readFileToString(const char* path, std::string& text);

// Clears `values`, reads the file as text, splits it at carriage returns and
// line feeds (empty lines and lines of only blanks and tabs dropped) and
// appends one number per line, read in the C numeric form whatever the
// locale (blanks and tabs around it allowed).
// Returns the number of values, or -1 (with `values` empty) when the file
// cannot be read, is larger than kMaxNumberListFileBytes, or a line is not a
// number or lies beyond the range of double. Never throws.
int readNumberList(const char* path, std::vector<double>& values);

// Reads from `input` until a line feed (not stored), the end of input or 80
// characters; stores them NUL-terminated in `buffer` (at least 81 bytes). A
// line that is only a carriage return becomes empty. Returns the number of
// characters stored.
int readConsoleLine(char* buffer, std::FILE* input = stdin);
