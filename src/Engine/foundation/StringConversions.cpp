/*
 * Edits, splits and formats byte strings, and looks up texts in JSON objects and maps. The
 * removers compact a text inside its own buffer, while the splitters append tokens to the caller's
 * vector, with splitString and splitQuoted as clearing and counting wrappers around the append
 * forms. Number texts are formatted through CNumeric into a fixed buffer in formatCut, and the two
 * trimmed forms then shorten the result. Several search helpers first cut their arguments at a NUL
 * byte, so that they see what a C string would show.
 */
#include "foundation/StringConversions.h"

#include <cctype>
#include <cstring>

#include <QJsonObject>
#include <QJsonValue>

#include "foundation/CNumericLocale.h"
#include "foundation/StringTable.h"

const std::string emptyStdString;
const QString emptyQString;

namespace
{
const char whitespaceBytes[] = "\t\n\r ";

// The text up to its first NUL byte.
std::string upToNul(const std::string& text)
{
    const std::size_t nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

// Formats into a fixed buffer of `size` bytes: a text longer than size - 1
// characters is cut there, never written past the buffer.
template <std::size_t size, typename... Args>
std::string formatCut(const char* format, Args... args)
{
    char buffer[size];
    const int length = CNumeric::formatTo(buffer, size, format, args...);
    if (length < 0)
        return std::string();
    // The length can exceed the buffer, because it is that of the uncut text: with size 50 and a
    // length of 60, 49 characters are kept and the last byte is left for the terminating NUL.
    const std::size_t kept = static_cast<std::size_t>(length) < size
        ? static_cast<std::size_t>(length) : size - 1;
    return std::string(buffer, kept);
}

void trimTrailingZeros(std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return; // no fraction: the zeros belong to the integer part
    // The bound point + 2 protects the first digit after the point. In "3.000000" the point is at
    // index 1, so the loop stops at length 3 and leaves "3.0"; "2.250000" stops earlier, at the 5,
    // and leaves "2.25".
    std::size_t end = text.size();
    while (end > point + 2 && text[end - 1] == '0')
        --end;
    text.resize(end);
}
}

bool isWhitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool isTabOrLineBreak(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

bool isNotUpperCase(char c)
{
    return c < 'A' || c > 'Z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void toUpperInPlace(std::string& text)
{
    // The cast matters: toupper of a negative char other than EOF is undefined.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void toLowerInPlace(std::string& text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string toUpper(const std::string& text)
{
    std::string copy = text;
    toUpperInPlace(copy);
    return copy;
}

std::string toLower(const std::string& text)
{
    std::string copy = text;
    toLowerInPlace(copy);
    return copy;
}

std::string trimString(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(whitespaceBytes);
    if (first == std::string::npos)
        return std::string();
    // At least one other byte exists here, so this search cannot fail. For " ab " first is 1 and
    // last is 2, which gives substr(1, 2).
    const std::size_t last = text.find_last_not_of(whitespaceBytes);
    return text.substr(first, last - first + 1);
}

void trimInPlace(std::string& text)
{
    text = trimString(text);
}

void removeWhitespace(std::string& text)
{
    // Kept bytes move forward within the same buffer. The write index never runs ahead of the byte
    // being read, so nothing is overwritten before it has been looked at, and the final resize
    // cuts off the leftover tail.
    std::size_t kept = 0;
    for (char c : text) {
        if (!isWhitespace(c))
            text[kept++] = c;
    }
    text.resize(kept);
}

void removeBlankLines(std::string& text)
{
    // Splitting at "\n" already loses the empty lines; the loop then drops those made of
    // whitespace. The test uses a stripped copy so that a kept line retains its own blanks and any
    // carriage return. For example, "a\n \n\nb" becomes "a\nb\n".
    std::vector<std::string> lines;
    appendTokens(text, "\n", lines);
    text.clear();
    for (const std::string& line : lines) {
        std::string stripped = line;
        removeWhitespace(stripped);
        if (!stripped.empty()) {
            text += line;
            text += '\n';
        }
    }
}

void removeChar(std::string& text, char c)
{
    std::size_t kept = 0;
    for (char b : text) {
        if (b != c)
            text[kept++] = b;
    }
    text.resize(kept);
}

void removeChars(std::string& text, const char* chars)
{
    // strchr needs a valid set, so the null test has to come before the loop.
    if (chars == nullptr || *chars == '\0')
        return;
    std::size_t kept = 0;
    for (char b : text) {
        // strchr would match the terminating NUL, so a NUL byte is tested apart.
        if (b == '\0' || std::strchr(chars, b) == nullptr)
            text[kept++] = b;
    }
    text.resize(kept);
}

void keepUpperCaseLetters(std::string& text)
{
    std::size_t kept = 0;
    for (char b : text) {
        if (!isNotUpperCase(b))
            text[kept++] = b;
    }
    text.resize(kept);
}

QString removeUnquotedWhitespace(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // A quote without a partner leaves this set, so everything after it is kept.
    bool quoted = false;
    // The test against 0x7F must come before the cast to char, which would cut off the high byte:
    // U+0120 would turn into 0x20 and be dropped as a blank.
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            result.append(c);
        } else if (quoted || c.unicode() > 0x7F || !isWhitespace(static_cast<char>(c.unicode()))) {
            result.append(c);
        }
    }
    return result;
}

std::string padLeft(const std::string& text, int width)
{
    // Signed arithmetic makes a text longer than the width, or a negative width, come out below 1;
    // an unsigned difference would wrap to a huge count. The width counts bytes, so a two-byte
    // UTF-8 letter uses up two of it.
    const long long missing = static_cast<long long>(width) - static_cast<long long>(text.size());
    if (missing < 1)
        return text;
    return std::string(static_cast<std::size_t>(missing), ' ') + text;
}

std::string padRight(const std::string& text, int width)
{
    const long long missing = static_cast<long long>(width) - static_cast<long long>(text.size());
    if (missing < 1)
        return text;
    return text + std::string(static_cast<std::size_t>(missing), ' ');
}

int splitString(const std::string& text, const std::string& delimiters,
                std::vector<std::string>& tokens)
{
    // The text must not be an element of tokens, since clearing would destroy it before it is
    // read.
    tokens.clear();
    appendTokens(text, delimiters, tokens);
    return static_cast<int>(tokens.size());
}

void appendTokens(const std::string& text, const std::string& delimiters,
                  std::vector<std::string>& tokens)
{
    // For "a,,b" with "," the first token is "a" and the position stays on the comma at 1; the
    // next search skips to 3 and takes "b" as the rest. With an empty delimiter set a text that is
    // not empty becomes one token.
    std::size_t position = 0;
    while (true) {
        const std::size_t start = text.find_first_not_of(delimiters, position);
        if (start == std::string::npos)
            return;
        const std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::string::npos) {
            tokens.push_back(text.substr(start));
            return;
        }
        tokens.push_back(text.substr(start, end - start));
        position = end;
    }
}

int splitQuoted(const std::string& text, const std::string& delimiters,
                std::vector<std::string>& tokens)
{
    if (text.empty())
        return 0;
    tokens.clear();
    appendQuotedTokens(text, delimiters, tokens);
    return static_cast<int>(tokens.size());
}

void appendQuotedTokens(const std::string& text, const std::string& delimiters,
                        std::vector<std::string>& tokens)
{
    // An unquoted token also ends at a quote: ab"c d" split at blanks gives ab and then c d. If
    // the quote is itself a delimiter, it is skipped like the others and never opens a quoted
    // token.
    const std::string stopSet = delimiters + '"';
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(delimiters, position);
        if (start == std::string::npos)
            return;
        if (text[start] == '"') {
            const std::size_t close = text.find('"', start + 1);
            if (close == std::string::npos) {
                // A lone quote at the very end adds no token.
                if (start + 1 < text.size())
                    tokens.push_back(text.substr(start + 1));
                return;
            }
            // An empty pair of quotes adds nothing, in keeping with the rule that tokens are never
            // empty.
            if (close > start + 1)
                tokens.push_back(text.substr(start + 1, close - start - 1));
            position = close + 1;
        } else {
            const std::size_t end = text.find_first_of(stopSet, start);
            if (end == std::string::npos) {
                tokens.push_back(text.substr(start));
                return;
            }
            tokens.push_back(text.substr(start, end - start));
            position = end;
        }
    }
}

void splitFirst(const std::string& text, const std::string& delimiters,
                std::string& head, std::string& tail)
{
    // Built in locals so that head or tail may be the text itself.
    std::string newHead;
    std::string newTail;
    const std::size_t first = delimiters.empty() ? std::string::npos
                                                 : text.find_first_of(delimiters);
    if (first == std::string::npos) {
        newHead = text;
    } else {
        // For "a, b" with the delimiters comma and blank, first is 1 and rest is 3, so the head is
        // "a" and the tail "b".
        newHead = text.substr(0, first);
        const std::size_t rest = text.find_first_not_of(delimiters, first);
        if (rest != std::string::npos)
            newTail = text.substr(rest);
    }
    head = std::move(newHead);
    tail = std::move(newTail);
}

void replaceAll(std::string& text, const std::string& search,
                const std::string& replacement, bool all)
{
    // An empty search text is found at every position, so with all set the loop below would never
    // end.
    if (search.empty())
        return;
    const std::string inserted = upToNul(replacement);
    // Replacing "a" by "aa" in "aba" changes index 0, goes on at 2, finds the next "a" at 3 and
    // ends with "aabaa".
    std::size_t position = text.find(search);
    while (position != std::string::npos) {
        text.replace(position, search.size(), inserted);
        if (!all)
            return;
        // Searching on after the inserted text is what makes this end when
        // the replacement itself contains the search text.
        position = text.find(search, position + inserted.size());
    }
}

bool containsText(const std::string& text, const std::string& part)
{
    // Bytes behind a NUL do not count: a text of 'a', NUL, 'b' does not contain "b".
    return upToNul(text).find(upToNul(part)) != std::string::npos;
}

int countOccurrences(const std::string& text, const std::string& part)
{
    if (part.empty())
        return 0;
    int count = 0;
    std::size_t position = text.find(part);
    while (position != std::string::npos) {
        ++count;
        // Stepping over the whole match keeps the counted places apart, so "aa" occurs once in
        // "aaa".
        position = text.find(part, position + part.size());
    }
    return count;
}

std::string intToString(int value)
{
    return formatCut<30>("%d", value);
}

std::string doubleToString(double value, int decimals)
{
    return formatCut<50>("%.*f", decimals, value);
}

std::string doubleToTrimmedString(double value)
{
    // Eighteen decimals show the stored binary value: 0.1 gives "0.100000000000000006", while 2.25
    // is exact and trims back to "2.25".
    std::string text = formatCut<50>("%.18f", value);
    trimTrailingZeros(text);
    return text;
}

std::string floatToTrimmedString(float value)
{
    // Six decimals hide the error of a float widened to double, so 0.1f reads "0.1"; the price is
    // that a positive value below 0.0000005 reads "0.0".
    std::string text = formatCut<50>("%.6f", static_cast<double>(value));
    trimTrailingZeros(text);
    return text;
}

std::string toHexString(unsigned long value)
{
    std::string text = formatCut<32>("%lx", value);
    // 255 formats as "ff" and gets six zeros in front.
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), '0');
    return text;
}

int decimalLength(long value)
{
    // Counting the formatted text covers the sign and the smallest long without negating it: -120
    // gives 4.
    return static_cast<int>(formatCut<32>("%ld", value).size());
}

std::string boolToString(bool value)
{
    return value ? "true" : "false";
}

std::string formatByteSize(StringTable* table, std::uint64_t byteCount)
{
    const double mebibytes = static_cast<double>(byteCount) * (1.0 / 1048576.0);
    const double gibibytes = mebibytes / 1024.0;
    // The comparison is strict and uses the unrounded value: exactly 1073741824 bytes is still
    // shown as "1024.0 MB", while 1610612736 bytes gives "1.5 GB".
    const bool useGigabytes = gibibytes > 1.0;
    std::string unit;
    if (table != nullptr)
        table->getStdString(static_cast<StringTable::StringID>(useGigabytes ? 8 : 7), unit);
    else
        unit = useGigabytes ? "GB" : "MB";
    return formatCut<50>("%.*f", 1, useGigabytes ? gibibytes : mebibytes) + ' ' + unit;
}

std::string toStdString(const char* text)
{
    // Building a std::string from a null pointer is undefined, hence the test.
    return text == nullptr ? std::string() : std::string(text);
}

std::string cStringCopy(const std::string& text)
{
    return upToNul(text);
}

QString jsonStringValue(const QJsonObject& object, const QString& key, const QString& fallback)
{
    // Looking the member up first tells an absent key from a present value that is not a string. A
    // null or a number under the key therefore gives an empty text, not the fallback.
    const auto member = object.constFind(key);
    if (member == object.constEnd())
        return fallback;
    return member.value().toString();
}

QString mapStringValue(const QMap<QString, QVariant>& map, const QString& key,
                       const QString& fallback)
{
    // Only a missing key leads to the fallback. Unlike the JSON lookup, QVariant converts numbers,
    // so a stored 5 comes back as "5".
    const auto entry = map.constFind(key);
    if (entry == map.constEnd())
        return fallback;
    return entry.value().toString();
}
