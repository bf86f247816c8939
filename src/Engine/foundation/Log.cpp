/*
 * Writes time-stamped lines to a log file and can also show error texts to the user through the
 * AppBase. The logging functions all end in Log::write on one shared instance, which filters by
 * level, drops immediate repeats and writes under a mutex. That mutex guards the path, the file
 * and the last text, while the threshold is atomic and read without it. Until Log::open has opened
 * a file, lines go at most to standard output.
 */
#include "foundation/Log.h"

#include "foundation/CNumericLocale.h"
#include "foundation/FileUtils.h"
#include "foundation/LogAppBase.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace Logger
{

// Stays 0 until Log::open has run; it is then set even if logging is off or the file could not be
// opened.
std::atomic<std::time_t> startTime{0};

namespace
{
// Indexed by level, so the order must follow the level constants.
const char* const levelTags[] = {
    "(NoLogging) ", "(Error)   ", "(Warning) ", "(Message) ", ",Event,", "(Debug)   ",
};
constexpr int levelCount = static_cast<int>(sizeof levelTags / sizeof levelTags[0]);

// The longest text a printf-style call produces, without its zero byte.
constexpr std::size_t maxFormattedLength = 65534;

void writeFormatted(int level, const char* format, va_list args)
{
    if (!format)
        return;
    va_list again;
    // The first formatting pass uses up `args`, so a second pass needs its own copy, which has to
    // be released on each way out.
    va_copy(again, args);
    char small[512];
    const int length = CNumeric::vformatTo(small, sizeof small, format, args);
    if (length < 0) {
        va_end(again);
        return;
    }
    // 511 characters and the zero byte just fit into the small buffer; from 512 on the text is
    // formatted again on the heap. A text of 70000 characters is cut to 65534, in a buffer of
    // 65535.
    if (static_cast<std::size_t>(length) < sizeof small) {
        va_end(again);
        Log::getInstance().write(level, small);
        return;
    }
    const std::size_t kept = std::min(static_cast<std::size_t>(length), maxFormattedLength);
    std::vector<char> large(kept + 1);
    CNumeric::vformatTo(large.data(), large.size(), format, again);
    va_end(again);
    Log::getInstance().write(level, large.data());
}

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
}

const char* levelTag(int level)
{
    return level >= 0 && level < levelCount ? levelTags[level] : "";
}

Log& Log::getInstance()
{
    // The instance is never deleted, so destructors of static objects can still log while the
    // program exits.
    static Log* const instance = new Log;
    return *instance;
}

Log::Log() = default;

Log::~Log()
{
    if (file)
        std::fclose(file);
}

void Log::open(const char* newPath, int level, bool truncate)
{
    const std::string pathText = newPath ? newPath : "";
    {
        std::lock_guard<std::mutex> lock(mutex);
        path = pathText;
    }
    setThreshold(level);
    if (getThreshold() > NoLogging) {
        createDirectoryForFile(pathText.c_str());
        // "e": the descriptor is not handed on to child programs.
        std::FILE* opened = std::fopen(pathText.c_str(), truncate ? "wbe" : "abe");
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The old file is closed under the lock, so no other thread can be writing to it at
            // that moment.
            if (file)
                std::fclose(file);
            file = opened;
            // Otherwise the first line of the new file could be dropped as a repeat of the last
            // one in the old file.
            lastText.clear();
            if (file) {
                static const char byteOrderMark[] = {char(0xEF), char(0xBB), char(0xBF)};
                std::fwrite(byteOrderMark, 1, sizeof byteOrderMark, file);
                std::fflush(file);
            }
        }
        // write takes the same non-recursive mutex, so this call must stay outside the locked
        // block above or it would deadlock.
        write(Message, "Program started");
    }
    startTime.store(std::time(nullptr));
}

void Log::write(int level, const char* text)
{
    // The range check also protects the index into levelTags below.
    if (level < 0 || level >= levelCount || getThreshold() < level)
        return;
    if (!text)
        text = "";

    const std::time_t now = std::time(nullptr);
    // localtime_r fills a local variable, whereas localtime shares one buffer between threads.
    std::tm local {};
    localtime_r(&now, &local);
    char dateText[64];
    char timeText[64];
    if (std::strftime(dateText, sizeof dateText, "%m/%d:%y", &local) == 0)
        dateText[0] = '\0';
    if (std::strftime(timeText, sizeof timeText, "%H:%M:%S", &local) == 0)
        timeText[0] = '\0';

    // The line is put together before the lock is taken, which keeps the locked part short. An
    // error on 31 January 2024 gives "01/31:24 14:05:09: (Error)   text".
    const std::size_t textLength = std::strlen(text);
    std::string line;
    line.reserve(textLength + 40);
    line += dateText;
    line += ' ';
    line += timeText;
    line += ": ";
    line += levelTags[level];
    line.append(text, textLength);
    line += '\n';

    std::lock_guard<std::mutex> lock(mutex);
    // Only the text is compared, not the time or level, so the same text at another level is
    // dropped too. The sequence A, A, B, A is written as A, B, A.
    if (lastText.size() == textLength && std::memcmp(lastText.data(), text, textLength) == 0)
        return;
    if (getThreshold() == Debug) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    lastText.assign(text, textLength);
    if (file) {
        std::fwrite(line.data(), 1, line.size(), file);
        // Flushing after each line keeps what was logged even if the program crashes right
        // afterwards.
        std::fflush(file);
    }
}

void Log::setThreshold(int level)
{
    if (level < NoLogging)
        level = NoLogging;
    if (level > Debug)
        level = Debug;
    // Relaxed order is enough because no other data is handed over through the threshold.
    threshold.store(level, std::memory_order_relaxed);
}

std::string Log::getPath() const
{
    // The path is copied under the lock, since open may replace it from another thread.
    std::lock_guard<std::mutex> lock(mutex);
    return path;
}

void Log::flush()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (file)
        std::fflush(file);
}

void logError(const char* text)
{
    Log::getInstance().write(Error, text);
}

void logError(const std::string& text)
{
    Log::getInstance().write(Error, text.c_str());
}

void logError(const QString& text)
{
    // The temporary string lives until the end of the full statement, so the pointer stays valid
    // during write.
    Log::getInstance().write(Error, toUtf8(text).c_str());
}

void logWarning(const char* text)
{
    Log::getInstance().write(Warning, text);
}

void logWarning(const std::string& text)
{
    Log::getInstance().write(Warning, text.c_str());
}

void logMessage(const char* text)
{
    Log::getInstance().write(Message, text);
}

void logMessage(const std::string& text)
{
    Log::getInstance().write(Message, text.c_str());
}

void logMessage(const QString& text)
{
    Log::getInstance().write(Message, toUtf8(text).c_str());
}

void logDebug(const char* text)
{
    Log::getInstance().write(Debug, text);
}

void logDebug(const std::string& text)
{
    Log::getInstance().write(Debug, text.c_str());
}

void logf(int level, const char* format, ...)
{
    // Checked here as well as in write, to save the formatting of texts that would be dropped.
    if (level > Log::getInstance().getThreshold())
        return;
    va_list args;
    va_start(args, format);
    writeFormatted(level, format, args);
    va_end(args);
}

void logErrorf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeFormatted(Error, format, args);
    va_end(args);
}

void logFileError(const char* message, const char* path, const char* reason)
{
    std::string text = message ? message : "";
    text += " '";
    text += path ? path : "";
    text += "'  Reason: ";
    text += reason ? reason : "";
    Log::getInstance().write(Error, text.c_str());
}

void reportError(StringTable::StringID id)
{
    // Without an AppBase or a string table the error is neither logged nor shown.
    if (!getAppBase())
        return;
    StringTable* table = StringTable::getInstance();
    if (!table)
        return;
    std::string text;
    table->getStdString(id, text);
    Log::getInstance().write(Error, text.c_str());
    showErrorMessage(text.c_str());
}

void reportErrorLater(StringTable::StringID id)
{
    AppBase* appBase = getAppBase();
    StringTable* table = StringTable::getInstance();
    if (!appBase || !table)
        return;
    std::string text;
    table->getStdString(id, text);
    Log::getInstance().write(Error, text.c_str());
    // Differs from reportError only in handing the text to showMessageLater; the log line is still
    // written at once.
    appBase->showMessageLater(text.c_str());
}

void showErrorMessage(const char* text)
{
    if (AppBase* appBase = getAppBase())
        appBase->showMessage(text ? text : "", 0);
}

void flush()
{
    Log::getInstance().flush();
}

} // namespace Logger
