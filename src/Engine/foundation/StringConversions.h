#pragma once
// Byte-string helpers used across the system: character tests, case, trimming,
// filling, splitting, search and replace, and number and truth-value texts in
// fixed forms. Texts are std::string holding bytes (UTF-8 where they are text).
// Every function is reentrant, keeps no state, takes no lock and reports no
// errors. Number texts are always in the C form (decimal point, no grouping),
// whatever the process or thread locale, so they may go into files.
#include <cstdint>
#include <string>
#include <vector>

#include <QMap>
#include <QString>
#include <QVariant>

class QJsonObject;
class StringTable;

// Shared empty values that lookups return by reference when they find nothing.
// Built before main() and never written.
extern const std::string emptyStdString;
extern const QString emptyQString;

// Character tests. Whitespace is exactly tab, line feed, carriage return and
// blank; vertical tab and form feed are not whitespace.
bool isWhitespace(char c);
bool isTabOrLineBreak(char c);
bool isNotUpperCase(char c);
bool isDigit(char c);

// Case, byte by byte through the C library's toupper/tolower of the current
// locale (bytes outside the locale's single-byte letters stay as they are).
void toUpperInPlace(std::string& text);
void toLowerInPlace(std::string& text);
std::string toUpper(const std::string& text);
std::string toLower(const std::string& text);

// Trimming and removal.
std::string trimString(const std::string& text);
void trimInPlace(std::string& text);
void removeWhitespace(std::string& text);
// Keeps every line that holds a byte other than whitespace, each followed by
// "\n" (the last one too); drops the others.
void removeBlankLines(std::string& text);
void removeChar(std::string& text, char c);
// Removes every byte that occurs in `chars` (NUL-terminated; null removes nothing).
void removeChars(std::string& text, const char* chars);
void keepUpperCaseLetters(std::string& text);
// Drops whitespace outside double quotes; quotes and quoted text stay.
QString removeUnquotedWhitespace(const QString& text);

// Blanks in front of (padLeft) or after (padRight) the text up to `width`;
// a text already as wide, or a width below its length, comes back unchanged.
std::string padLeft(const std::string& text, int width);
std::string padRight(const std::string& text, int width);

// Splitting. A delimiter set is a text each of whose bytes is a delimiter.
// Tokens are never empty: runs of delimiters and delimiters at either end add
// nothing. splitString clears `tokens` first and returns the count in it.
int splitString(const std::string& text, const std::string& delimiters,
                std::vector<std::string>& tokens);
void appendTokens(const std::string& text, const std::string& delimiters,
                  std::vector<std::string>& tokens);
// As above, but a token that starts with a double quote runs to the next
// double quote (delimiters included, quotes excluded; without a closing quote
// it is the rest of the text). An empty text returns 0 and leaves `tokens` as
// it was.
int splitQuoted(const std::string& text, const std::string& delimiters,
                std::vector<std::string>& tokens);
void appendQuotedTokens(const std::string& text, const std::string& delimiters,
                        std::vector<std::string>& tokens);
// head = the text before the first delimiter (all of it when there is none);
// tail = the text after the run of delimiters that follows (empty when only
// delimiters follow). A text that begins with a delimiter gives an empty head.
void splitFirst(const std::string& text, const std::string& delimiters,
                std::string& head, std::string& tail);

// Search and replace. replaceAll replaces the first occurrence of `search`;
// with `all` set it goes on after each inserted replacement until the end of
// the text, so a replacement that contains the search text is never searched
// again. The replacement is taken up to its first NUL byte; an empty search
// text changes nothing.
void replaceAll(std::string& text, const std::string& search,
                const std::string& replacement, bool all);
// Both compared up to their first NUL byte; an empty part is always contained.
bool containsText(const std::string& text, const std::string& part);
// Non-overlapping occurrences; 0 for an empty part.
int countOccurrences(const std::string& text, const std::string& part);

// Number and truth-value texts, always in the C numeric form.
std::string intToString(int value);                          // "%d"
// "%.*f"; at most 49 characters, a longer text is cut.
std::string doubleToString(double value, int decimals);
// "%.18f" cut to 49 characters, then trailing zeros trimmed, keeping at least
// one digit after the point: 3 -> "3.0", 2.25 -> "2.25".
std::string doubleToTrimmedString(double value);
// "%.6f", then trimmed as above: 0.1f -> "0.1".
std::string floatToTrimmedString(float value);
// Lower-case hexadecimal, at least 8 digits ("000000ff"); larger values give
// all their digits.
std::string toHexString(unsigned long value);
// The number of characters of "%ld" of the value, minus sign included.
int decimalLength(long value);
std::string boolToString(bool value);                        // "true" / "false"
// "1.5 GB" (above 1 GiB) or "1024.0 MB": one decimal, a blank and the unit
// text of id 8 ("GB") or 7 ("MB") from `table`; a null table gives the
// English units.
std::string formatByteSize(StringTable* table, std::uint64_t byteCount);

// Conversions and lookups.
std::string toStdString(const char* text);                   // null -> ""
std::string cStringCopy(const std::string& text);            // up to the first NUL
// The fallback when there is no member `key`; otherwise QJsonValue::toString
// of it (empty for a value that is not a string).
QString jsonStringValue(const QJsonObject& object, const QString& key, const QString& fallback);
// The fallback when `key` is absent; otherwise QVariant::toString of the value.
QString mapStringValue(const QMap<QString, QVariant>& map, const QString& key,
                       const QString& fallback);
