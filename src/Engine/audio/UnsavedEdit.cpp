/*
 * Turns an unsaved edit into a line-based text note and back, and reads such a note from a folder.
 * toText and fromText share the format: a header line, keyed lines for the settings, files and
 * blocks, and a closing end line. read checks the kind and size of the file before fromText parses
 * it. A refused note can leave the object partly filled, so its fields count only after a true
 * answer.
 */
#include "audio/UnsavedEdit.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace
{
constexpr const char* header = "SonvelaUnsavedEdit 1";
// An edit of many thousand blocks is still far below this.
constexpr qint64 maximumNoteBytes = 16 << 20;
constexpr std::size_t maximumBlocks = 1000000;

bool fail(std::string* why, const std::string& text)
{
    if (why)
        *why = text;
    return false;
}

// The rest of the line after the first `words` blank-separated words.
std::string restAfter(const std::string& line, int words)
{
    std::size_t at = 0;
    for (int i = 0; i < words; ++i) {
        // For "file 3 500 temp /a b.wav" and four words the result is "/a b.wav": blanks inside a
        // path survive, which reading with >> would lose.
        at = line.find(' ', at);
        if (at == std::string::npos)
            return std::string();
        ++at;
    }
    return line.substr(at);
}
} // namespace

void fileStamp(const std::string& path, int64_t& size, int64_t& modifiedNs)
{
    struct stat status
    {
    };
    // Anything but a regular file gets size -1, which no real file has, so a missing file cannot
    // match the stamp of an existing one.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        size = -1;
        modifiedNs = 0;
        return;
    }
    size = static_cast<int64_t>(status.st_size);
    modifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
}

const UnsavedEdit::File* UnsavedEdit::file(int32_t number) const
{
    for (const File& f : files)
        if (f.number == number)
            return &f;
    return nullptr;
}

std::string UnsavedEdit::toText() const
{
    std::ostringstream out;
    // The classic locale keeps digit grouping out of the numbers; another global locale could
    // write 48000 as 48,000, which fromText would not read back.
    out.imbue(std::locale::classic());
    out << header << "\n";
    out << "name " << name << "\n";
    if (!source.empty()) {
        out << "source " << source << "\n";
        out << "stamp " << sourceSize << " " << sourceModifiedNs << "\n";
    }
    out << "format " << sampleRate << " " << channels << " " << bitDepthType << " " << channelView << "\n";
    out << "frames " << endFrame << "\n";
    for (const File& f : files)
        out << "file " << f.number << " " << f.frames << " " << f.kind << " " << f.path << "\n";
    for (const Block& b : blocks)
        out << "block " << b.start << " " << b.filen << " " << b.offst << "\n";
    out << "end\n";
    return out.str();
}

bool UnsavedEdit::fromText(const std::string& text, std::string* why)
{
    *this = UnsavedEdit();
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    std::string line;
    if (!std::getline(in, line) || line != header)
        return fail(why, "not a note of an unsaved edit");
    bool ended = false;
    bool haveFormat = false;
    bool haveFrames = false;
    while (std::getline(in, line)) {
        if (line == "end") {
            ended = true;
            break;
        }
        std::istringstream words(line);
        words.imbue(std::locale::classic());
        std::string key;
        words >> key;
        if (key == "name") {
            name = restAfter(line, 1);
        } else if (key == "source") {
            source = restAfter(line, 1);
        } else if (key == "stamp") {
            if (!(words >> sourceSize >> sourceModifiedNs))
                return fail(why, "a bad stamp");
        } else if (key == "format") {
            if (!(words >> sampleRate >> channels >> bitDepthType >> channelView))
                return fail(why, "a bad format");
            haveFormat = true;
        } else if (key == "frames") {
            if (!(words >> endFrame))
                return fail(why, "a bad length");
            haveFrames = true;
        } else if (key == "file") {
            File f;
            if (!(words >> f.number >> f.frames >> f.kind))
                return fail(why, "a bad file line");
            f.path = restAfter(line, 4);
            // Only a main file may come without a path; the other kinds need an absolute one. A
            // number used twice is refused because blocks find their file by it.
            if ((f.kind != "main" && f.kind != "temp" && f.kind != "outside") || f.frames < 0 ||
                (f.kind != "main" && (f.path.empty() || f.path.front() != '/')) || file(f.number))
                return fail(why, "a bad file line");
            files.push_back(f);
        } else if (key == "block") {
            Block b;
            if (!(words >> b.start >> b.filen >> b.offst) || blocks.size() >= maximumBlocks)
                return fail(why, "a bad block line");
            blocks.push_back(b);
        } else {
            return fail(why, "an unknown line");
        }
    }
    if (!ended)
        return fail(why, "the note is cut off");
    if (!haveFormat || !haveFrames || sampleRate < 1000 || sampleRate > 1000000 || channels < 1 || channels > 2 ||
        bitDepthType < 0 || bitDepthType > 2 || channelView < 0 || channelView > 5 || endFrame <= 0)
        return fail(why, "a bad format or length");
    // The blocks cover the edit in order, each reading frames its file has.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        // A block stores no length: it ends where the next one starts, the last at endFrame.
        // Starts 0 and 300 with endFrame 1000 give 300 and 700 frames. Equal or descending starts
        // are refused below.
        const int32_t end = i + 1 < blocks.size() ? blocks[i + 1].start : endFrame;
        const File* f = file(b.filen);
        if (!f || (i == 0 && b.start != 0) || end <= b.start)
            return fail(why, "blocks that do not make an edit");
        // Adding offst turns a position in the edit into one in the file: a block from 300 to 1000
        // with offst -100 reads frames 200 to 900, the end excluded. The position is widened first
        // so that the sum does not wrap at 32 bits.
        const int64_t from = static_cast<int64_t>(b.start) + b.offst;
        const int64_t to = static_cast<int64_t>(end) + b.offst;
        if (from < 0 || to > f->frames)
            return fail(why, "a block reads beyond its file");
    }
    // An empty list passes the loop above unchecked, so it is refused here.
    if (blocks.empty())
        return fail(why, "no audio");
    return true;
}

bool UnsavedEdit::read(const std::string& folder, UnsavedEdit& out, std::string* why)
{
    QFile file(QString::fromStdString(folder + noteName));
    // exists and isFile follow a symbolic link, so a link to a regular file is refused by its own
    // test.
    const QFileInfo info(file);
    if (!info.exists() || info.isSymLink() || !info.isFile())
        return fail(why, "no note");
    // Tested before readAll, which brings the whole file into memory.
    if (info.size() > maximumNoteBytes)
        return fail(why, "the note is too large");
    if (!file.open(QIODevice::ReadOnly))
        return fail(why, "the note cannot be read");
    return out.fromText(file.readAll().toStdString(), why);
}

QDateTime UnsavedEdit::writtenAt(const std::string& folder)
{
    const QFileInfo info(QString::fromStdString(folder + noteName));
    // An invalid QDateTime tells the caller that the folder has no note.
    return info.exists() ? info.lastModified() : QDateTime();
}
