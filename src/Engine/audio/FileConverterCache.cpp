/*
 * Turns media files into WAV copies in a cache folder and keeps an index of which copy belongs to
 * which id, so that a later open of an unchanged source reuses its copy. convertFile derives the
 * id, asks findEntry, and on a miss writes a new copy with SoundFile or FFmpeg, checks it and
 * hands it to recordEntry. Lookups and changes run inside withIndex, which loads, changes and
 * saves the list under a lock file. The list runs from least to most recently used; eviction
 * starts at the front and skips files held by the process-wide retain counts.
 */
#include "audio/FileConverterCache.h"

#include "audio/FFmpegMedia.h"
#include "audio/SoundFile.h"
#include "devices/WaveViewLoadListener.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>
#include <exception>
#include <map>

namespace
{

// Guards the map below, which all cache objects of the process share. It is not recursive, so code
// that holds it must not call isFileRetained.
QMutex retainedMutex;
std::map<std::string, int>& retainedFiles()
{
    static std::map<std::string, int> files;
    return files;
}

std::string normalisedPath(const std::string& file)
{
    // Gives one key for different spellings: "/a/b/../c.wav" and "/a/c.wav" both become
    // "/a/c.wav". The file need not exist, and symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(QString::fromStdString(file)).absoluteFilePath()).toStdString();
}

bool fileHasContent(const std::string& file)
{
    const QFileInfo info(QString::fromStdString(file));
    return info.isFile() && info.size() > 0;
}

} // namespace

FileConverterCache::FileConverterCache(Options::VarnikGraphOptions* optionsRecord, const std::string& index)
    : indexPath(index), options(optionsRecord)
{
    // The index is not read here; the first withIndex call does that.
    applyOptions();
}

FileConverterCache::~FileConverterCache() = default;

void FileConverterCache::applyOptions()
{
    // The limit is copied, so a changed option takes effect at the next call of this method.
    limit = (options ? *options : Options::VarnikGraphOptions::getGlobal()).numCachedConvertedFiles;
}

// Returns the folder with a trailing slash, which makeDerivedName relies on when it appends a file
// name. The folder is created on each call because insideCacheFolder needs an existing one to
// resolve.
QString FileConverterCache::cacheFolder() const
{
    QString base = QString::fromStdString(folder);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache/Sonvela");
    if (!base.endsWith('/'))
        base += '/';
    const QString path = base + QStringLiteral("talvik-") + QStringLiteral("svl") + QStringLiteral("-Cache/");
    QDir().mkpath(path);
    return path;
}

// Hashes the absolute path. A stamped id adds size and change time: 2048 bytes changed at
// millisecond 5000 give "<hash>-2048-5000", so an edited source gets another id and misses its old
// copy. An unstamped id stays the same however often the file is rewritten.
std::string FileConverterCache::makeCacheId(const std::string& path, bool stamped)
{
    const QFileInfo info(QString::fromStdString(path));
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    std::string id =
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
    if (stamped) {
        id += "-" + std::to_string(info.size());
        id += "-" + std::to_string(info.lastModified().toMSecsSinceEpoch());
    }
    return id;
}

// True just for a file directly in the cache folder; one in a subfolder fails. Parent and cache
// folder are compared in canonical form, so a link on the way to the folder does not matter.
bool FileConverterCache::insideCacheFolder(const std::string& file) const
{
    if (file.empty())
        return false;
    const QFileInfo info(QString::fromStdString(file));
    if (info.fileName().isEmpty())
        return false;
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString cache = QFileInfo(cacheFolder()).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist; without the first test two
    // empty results would count as equal.
    return !parent.isEmpty() && parent == cache;
}

void FileConverterCache::deleteDerivedFile(const std::string& file) const
{
    if (!insideCacheFolder(file)) {
        if (!file.empty())
            Logger::logf(Logger::Warning, "Cache: not deleting %s, which lies outside the cache folder", file.c_str());
        return;
    }
    // A file in use stays on disk even when the caller drops its entry. Once released and old
    // enough, it falls to the clean-up in convertFile.
    if (isFileRetained(file))
        return;
    removeFile(file.c_str());
}

std::string FileConverterCache::makeDerivedName() const
{
    const std::string nameTemplate = (cacheFolder() + QStringLiteral("XXXXXX")).toStdString();
    std::string name = createTempFile(nameTemplate.c_str());
    if (name.empty())
        return {};
    // Just the unique name is wanted, so the placeholder goes. The ".wav" ending is what the
    // clean-up in convertFile searches for.
    removeFile(name.c_str());
    return name + ".wav";
}

// Runs change on a freshly loaded list and saves the result. On a failed lock or load, change does
// not run; on a failed save it has run, but in memory alone, and the answer is still false. With
// an empty indexPath the list lives in memory without lock or file.
template <typename Change>
bool FileConverterCache::withIndex(Change change)
{
    // Held until the function returns, so that load, change and save are one step for other
    // instances.
    std::unique_ptr<QLockFile> lock;
    if (!indexPath.empty()) {
        createDirectoryForFile(indexPath.c_str());
        lock = std::make_unique<QLockFile>(QString::fromStdString(indexPath) + QStringLiteral(".lock"));
        // A lock older than 60 s may be taken over by another instance, so change must be short.
        // convertFile therefore converts outside withIndex.
        lock->setStaleLockTime(60000);
        if (!lock->tryLock(10000)) {
            Logger::logf(Logger::Error, "Cache index %s is locked by another program", indexPath.c_str());
            return false;
        }
        // Loading again on each call keeps the save below from overwriting what another instance
        // has recorded since. A missing file is no error: the list in memory is used.
        if (fileExists(indexPath)) {
            try {
                loadFromFile(indexPath);
            } catch (const std::exception& error) {
                Logger::logf(Logger::Error, "Cache index %s could not be read: %s", indexPath.c_str(), error.what());
                // A damaged index is deleted so that the next call starts with an empty list
                // instead of failing again.
                removeFile(indexPath.c_str());
                entries.clear();
                return false;
            } catch (...) {
                Logger::logf(Logger::Error, "Cache index %s could not be read", indexPath.c_str());
                removeFile(indexPath.c_str());
                entries.clear();
                return false;
            }
        }
    }
    change();
    if (!indexPath.empty()) {
        try {
            saveToFile(indexPath.c_str());
        } catch (const std::exception& error) {
            Logger::logf(Logger::Error, "Cache index %s could not be written: %s", indexPath.c_str(), error.what());
            // A half-written index must not be loaded by the next call, which goes on with the
            // list in memory instead.
            removeFile(indexPath.c_str());
            return false;
        }
    }
    return true;
}

// Finds the entry of id or makes one with a new file name, and moves it to the back as the most
// recently used. Unlike findEntry, it records the name before the file exists; isNew tells the two
// cases apart.
bool FileConverterCache::lookupEntry(const std::string& id, std::string& file, bool& isNew)
{
    file.clear();
    std::string found;
    const bool ok = withIndex([&] {
        CacheEntry entry{id, std::string()};
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&](const CacheEntry& e) { return e.id == id; });
        if (it != entries.end()) {
            entry = *it;
            entries.erase(it);
        }
        if (fileHasContent(entry.file) && insideCacheFolder(entry.file)) {
            isNew = false;
        } else {
            entry.file = makeDerivedName();
            isNew = true;
        }
        // With limit 3 and entries A, B, C, adding D evicts A, or B when A is retained. A limit of
        // -1 turns into 4294967295 as unsigned, so the loop does not start.
        entries.push_back(entry);
        // A negative limit never evicts; entries in use are skipped.
        while (entries.size() > static_cast<std::size_t>(static_cast<unsigned>(limit))) {
            const auto victim = std::find_if(entries.begin(), entries.end(), [](const CacheEntry& e) {
                return !isFileRetained(e.file);
            });
            if (victim == entries.end())
                break;
            // The file goes first, because erasing the entry destroys the path.
            deleteDerivedFile(victim->file);
            entries.erase(victim);
        }
        found = entry.file;
    });
    // The name is handed out just when the index was saved; otherwise file stays empty and the
    // answer is false.
    if (ok)
        file = found;
    return !file.empty();
}

void FileConverterCache::removeEntry(const std::string& id)
{
    withIndex([&] {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->id == id) {
                deleteDerivedFile(it->file);
                entries.erase(it);
                // Erasing has invalidated the iterator, so the loop must end here.
                break;
            }
    });
}

// Goes through lookupEntry, so this question changes the index: a hit moves to the back and a miss
// adds an entry. isNew starts as true so that an index failure answers false.
bool FileConverterCache::isConverted(const std::string& source)
{
    std::string file;
    bool isNew = true;
    lookupEntry(makeCacheId(source, true), file, isNew);
    return !isNew && !file.empty() && fileExists(file);
}

// Evicts from the front until the limit, or nothing with `all`, is left. It stops early when the
// remaining files are all retained, so more entries can stay than asked for. It works on the list
// in memory and does not save the index.
void FileConverterCache::trimToLimit(bool all)
{
    const std::size_t keep = all ? 0 : static_cast<std::size_t>(std::max(0, limit));
    while (entries.size() > keep) {
        const auto victim = std::find_if(entries.begin(), entries.end(),
                                         [](const CacheEntry& e) { return !isFileRetained(e.file); });
        if (victim == entries.end())
            break;
        deleteDerivedFile(victim->file);
        entries.erase(victim);
    }
}

bool FileConverterCache::getCacheFileForTarget(const std::string& target, std::string& file)
{
    bool isNew = true;
    // The unstamped id is needed because each save changes the target's size and time; with a
    // stamp, the next save would not find its working WAV again.
    return lookupEntry(makeCacheId(target, false), file, isNew);
}

bool FileConverterCache::findEntry(const std::string& id, std::string& file, bool* entryCutOff)
{
    file.clear();
    std::string found;
    bool foundCutOff = false;
    const bool ok = withIndex([&] {
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&](const CacheEntry& e) { return e.id == id; });
        if (it == entries.end())
            return;
        CacheEntry entry = *it;
        // Taken out in either case: a usable entry is put back at the end as most recently used, a
        // useless one stays out.
        entries.erase(it);
        // An entry whose file went away (or lies outside the folder) is no
        // hit and is dropped.
        if (!fileHasContent(entry.file) || !insideCacheFolder(entry.file))
            return;
        entries.push_back(entry);
        found = entry.file;
        foundCutOff = entry.cutOff;
    });
    if (ok)
        file = found;
    if (entryCutOff)
        *entryCutOff = ok && foundCutOff;
    return !file.empty();
}

// Replaces earlier entries of the id and puts the new one at the back. A replaced entry's file is
// not deleted here; without a name in the index it is left to the clean-up in convertFile.
void FileConverterCache::recordEntry(const std::string& id, const std::string& file, bool entryCutOff)
{
    withIndex([&] {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const CacheEntry& e) { return e.id == id; }),
                      entries.end());
        entries.push_back(CacheEntry{id, file, entryCutOff});
        while (entries.size() > static_cast<std::size_t>(static_cast<unsigned>(limit))) {
            // The new copy is exempt because the caller is about to open it. With limit 0 the list
            // still keeps this one entry: no victim is found and the loop ends.
            const auto victim = std::find_if(entries.begin(), entries.end(), [&](const CacheEntry& e) {
                return !isFileRetained(e.file) && e.file != file;
            });
            if (victim == entries.end())
                break;
            deleteDerivedFile(victim->file);
            entries.erase(victim);
        }
    });
}

// Answers false for a copy that cannot be opened or holds no frames. A copy that is merely too
// short is accepted and flagged through copyCutOff.
bool FileConverterCache::checkConvertedFile(const std::string& file, double probedSeconds, bool* copyCutOff,
                                            FileProblem* cause)
{
    if (copyCutOff)
        *copyCutOff = false;
    SoundFile copy;
    std::string problem;
    if (!copy.openForReading(file, &problem)) {
        Logger::logf(Logger::Error, "Cache: the converted copy %s is unusable: %s", file.c_str(), problem.c_str());
        // An empty copy says that the source gave no sound, which is the cause to report about the
        // source.
        if (cause)
            *cause = copy.getCause().getKind() == FileProblem::Empty ? FileProblem(FileProblem::NoSound)
                                                                      : copy.getCause();
        return false;
    }
    if (copy.frames() <= 0) {
        if (cause)
            *cause = FileProblem(FileProblem::NoSound);
        return false;
    }
    // A converter that stops early (a cut-off or damaged source) still ends
    // with success: the copy holds the audio there is, and the user must be
    // told, never given a silently shortened file.
    const double seconds = static_cast<double>(copy.frames()) / copy.sampleRate();
    // The larger tolerance counts: the fixed one for short sources, the proportional one for long
    // ones. A probedSeconds of 0 means an unknown length and skips the test.
    if (probedSeconds > 0.0 && seconds < probedSeconds - std::max(shortfallSeconds, shortfallFraction * probedSeconds)) {
        Logger::logf(Logger::Message, "Cache: the converted copy %s holds %.3f s of the %.3f s the source says",
                     file.c_str(), seconds, probedSeconds);
        if (copyCutOff)
            *copyCutOff = true;
    }
    return true;
}

// Tries a WAV beside the source, then the cache, then a new conversion. Some paths leave hasVideo
// and durationSeconds untouched, and the end of the method reads hasVideo, so the caller must
// initialise both.
bool FileConverterCache::convertFile(const std::string& source, std::string& wavPath, WaveViewLoadListener* listener,
                                     bool& hasVideo, QString* comment, double& durationSeconds)
{
    failureCause = FileProblem();
    failureReason.clear();
    cutOff = false;
    if (source.empty())
        return false;
    Logger::logf(Logger::Message, "FileConverterCache::convertFile %s as %s", source.c_str(), source.c_str());
    // Taken before the conversion: a source that changes meanwhile is recorded under its old size
    // and time, and the next open converts it again.
    const std::string id = makeCacheId(source, true);
    const std::string ext = SoundFile::lowerExtension(source);

    if (ext == "mp4" || ext == "mp3") {
        if (convertAudioFileWithFFmpeg(source, std::string(), listener, &hasVideo, &durationSeconds, true)
            && fileExists(source + ".wav")) {
            // A video without sound takes its sound from a neighbour, "clip.mp4.wav" for
            // "clip.mp4". That file belongs to the user, so it is not entered in the index.
            wavPath = source + ".wav";
            return true;
        }
    }

    if (findEntry(id, wavPath, &cutOff)) {
        if (ext != "ogg" && ext != "oga" && ext != "flac" && ext != "mp3" && ext != "wmv") {
            bool video = false;
            double duration = 0.0;
            // The probe also answers false for media that has sound. A duration above 0 shows that
            // the file was opened and that video can be believed.
            if (convertAudioFileWithFFmpeg(source, std::string(), listener, &video, &duration, true) || duration > 0.0)
                hasVideo = video;
        }
        return true;
    }

    // Copies that no entry names are what a conversion cut off by a crash or
    // a power cut left; one that has not changed for a while is no other
    // instance's conversion in progress.
    withIndex([&] {
        // Inside withIndex the list is fresh, so a copy that another instance has just recorded
        // counts as named and is kept.
        const QDir dir(cacheFolder());
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-orphanAgeSeconds);
        for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.wav")}, QDir::Files)) {
            const std::string file = info.absoluteFilePath().toStdString();
            const bool named = std::any_of(entries.begin(), entries.end(), [&](const CacheEntry& e) {
                return normalisedPath(e.file) == normalisedPath(file);
            });
            if (!named && !isFileRetained(file) && info.lastModified().toUTC() < before) {
                Logger::logf(Logger::Message, "Cache: removing the left-over copy %s", file.c_str());
                deleteDerivedFile(file);
            }
        }
    });

    // The copy is written under a name that no entry holds; only a finished
    // and checked copy is recorded, so a conversion cut off by a crash or a
    // cancel never becomes a hit of a later open.
    wavPath = makeDerivedName();
    bool converted = false;
    if (!wavPath.empty()) {
        createDirectoryForFile(wavPath.c_str());
        // SoundFile comes first for these types, as it keeps the resolution and reads the comment.
        // When it fails, FFmpeg gets its turn below.
        if (ext == "ogg" || ext == "oga" || ext == "flac" || ext == "aiff" || ext == "aif")
            converted = convertWithSoundFile(source, wavPath, listener, comment);
        // convertWithSoundFile also answers false after a cancel, which must not start a second
        // conversion.
        if (!converted && !(listener && listener->isCancelled())) {
            double probed = 0.0;
            QString messages;
            // A video's probed duration is its pictures'; a sound track
            // that ends before them is common and complete.
            converted = convertAudioFileWithFFmpeg(source, wavPath, listener, &hasVideo, &probed, false, &messages);
            if (!converted)
                failureCause = FileProblem::fromConverter(messages);
            else
                converted = checkConvertedFile(wavPath, hasVideo ? 0.0 : probed, &cutOff, &failureCause);
            durationSeconds = probed;
        } else if (converted) {
            // No length is compared here: convertWithSoundFile has already failed if it could not
            // copy the stated number of frames.
            converted = checkConvertedFile(wavPath, 0.0, nullptr, &failureCause);
        }
    }
    if (converted) {
        failureCause = FileProblem();
        recordEntry(id, wavPath, cutOff);
        return true;
    }
    cutOff = false;
    // A cancel is no failure, so no cause is reported.
    if (listener && listener->isCancelled())
        failureCause = FileProblem();
    // The unfinished copy has no entry in the index, so it is removed at once instead of waiting
    // for a later clean-up.
    if (!wavPath.empty() && insideCacheFolder(wavPath))
        removeFile(wavPath.c_str());
    // After a video whose sound failed, the answer is true although wavPath names a removed file;
    // failureCause keeps the reason.
    if ((listener && listener->isCancelled()) || !hasVideo || wavPath.empty())
        return false;
    // A video whose sound failed: the caller shows the video without sound.
    return true;
}

// Copies source to target in blocks. It answers false on a failed open, a short read or write, or
// a cancel, and leaves the partial target for convertFile to remove.
bool FileConverterCache::convertWithSoundFile(const std::string& source, const std::string& target,
                                              WaveViewLoadListener* listener, QString* comment)
{
    SoundFile in;
    // The checked open: a stream cut off early states the length it holds.
    if (!in.openForReading(source))
        return false;
    removeFile(target.c_str());
    SoundFile out;
    out.info.samplerate = in.sampleRate();
    out.info.channels = in.channels();
    // The working copy keeps the source's resolution (a 24-bit FLAC stays
    // 24-bit, a float AIFF float); lossy and 16-bit sources become 16-bit.
    const int sourceSub = in.subFormat();
    // Picks one of three sample types for the copy: float or double is written as 32-bit float, 24
    // and 32 bits keep their format, the rest becomes 16-bit.
    const bool floatCopy = sourceSub == SF_FORMAT_FLOAT || sourceSub == SF_FORMAT_DOUBLE;
    const bool deepCopy = sourceSub == SF_FORMAT_PCM_24 || sourceSub == SF_FORMAT_PCM_32;
    out.info.format = SF_FORMAT_WAV | (floatCopy  ? SF_FORMAT_FLOAT
                                       : deepCopy ? sourceSub
                                                  : SF_FORMAT_PCM_16);
    if (in.channels() <= 0 || !out.open(target, SFM_WRITE))
        return false;
    const QString sourceComment = in.getComment();
    if (comment && !sourceComment.isEmpty())
        *comment = sourceComment;
    if (listener)
        listener->setAction(static_cast<StringTable::StringID>(62));
    // The comment goes in before the audio so that the header carries it.
    if (!sourceComment.isEmpty())
        out.setComment(sourceComment);
    // Counted in frames: a stereo block holds 16384 * 2 = 32768 samples. Just the buffer of the
    // chosen sample type gets that size; the other two stay empty.
    constexpr sf_count_t chunk = 16384;
    const std::size_t samples = static_cast<std::size_t>(chunk * in.channels());
    std::vector<short> shorts(floatCopy || deepCopy ? 0 : samples);
    std::vector<int> ints(deepCopy ? samples : 0);
    std::vector<float> floats(floatCopy ? samples : 0);
    const sf_count_t total = in.frames();
    sf_count_t done = 0;
    while (done < total) {
        // 40000 frames are copied as 16384, 16384 and 7232.
        const sf_count_t want = std::min(chunk, total - done);
        sf_count_t got = 0;
        sf_count_t put = 0;
        if (floatCopy) {
            got = in.readf_float(floats.data(), want);
            put = got > 0 ? out.writef_float(floats.data(), got) : 0;
        } else if (deepCopy) {
            // libsndfile scales integer samples to the full 32-bit range, so 24-bit values pass
            // through an int unchanged.
            got = in.readf_int(ints.data(), want);
            put = got > 0 ? out.writef_int(ints.data(), got) : 0;
        } else {
            got = in.readf_short(shorts.data(), want);
            put = got > 0 ? out.writef_short(shorts.data(), got) : 0;
        }
        // The source holds fewer frames than it states. Giving up avoids an endless loop and lets
        // convertFile try FFmpeg.
        if (got <= 0)
            return false;
        if (put != got)
            return false;
        done += got;
        // A false answer from the listener is a cancel. The loop runs just for a total above 0, so
        // the division is defined.
        if (listener && !listener->reportProgress(static_cast<double>(done) * 100.0 / static_cast<double>(total)))
            return false;
    }
    // Done before closing so that a failed header write can still be answered with false.
    if (!out.updateHeaderNow())
        return false;
    out.close();
    return true;
}

// Counts uses: after two calls for a file, one releaseFile still leaves it protected from
// deletion.
void FileConverterCache::retainFile(const std::string& file)
{
    if (file.empty())
        return;
    QMutexLocker lock(&retainedMutex);
    ++retainedFiles()[normalisedPath(file)];
}

void FileConverterCache::releaseFile(const std::string& file)
{
    if (file.empty())
        return;
    QMutexLocker lock(&retainedMutex);
    auto& files = retainedFiles();
    const auto it = files.find(normalisedPath(file));
    // A release without a matching retain is ignored. The entry must go at 0, because
    // isFileRetained asks whether the path is present, not for its count.
    if (it != files.end() && --it->second <= 0)
        files.erase(it);
}

bool FileConverterCache::isFileRetained(const std::string& file)
{
    if (file.empty())
        return false;
    QMutexLocker lock(&retainedMutex);
    return retainedFiles().count(normalisedPath(file)) > 0;
}

void FileConverterCache::readFromXML(const AdvXMLParser::Element& element)
{
    entries.clear();
    std::size_t dropped = 0;
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (!child->isType(AdvXMLParser::ELEMENT_NODE) || child->getName() != "File")
            continue;
        const auto& fileElement = *static_cast<const AdvXMLParser::Element*>(child);
        CacheEntry entry;
        readXMLAttribute(entry.id, fileElement, "id");
        readXMLAttribute(entry.file, fileElement, "file");
        std::string cut;
        readXMLAttribute(cut, fileElement, "cutOff");
        // writeToXML leaves the attribute out for a complete copy, so a missing one reads as not
        // cut off.
        entry.cutOff = cut == "1";
        // An index entry that points outside the cache folder is never used
        // as a working copy and never deleted.
        if (entries.size() >= maxIndexEntries || (!entry.file.empty() && !insideCacheFolder(entry.file))) {
            ++dropped;
            continue;
        }
        // The order in the file is the order of use, so eviction carries on correctly after a
        // restart.
        entries.push_back(entry);
    }
    if (dropped > 0)
        Logger::logf(Logger::Warning, "Cache index: %zu entries were ignored", dropped);
}

void FileConverterCache::writeToXML(AdvXMLParser::Element& element) const
{
    for (const CacheEntry& entry : entries)
        if (AdvXMLParser::Element* child = element.addElement("File")) {
            AdvXMLParser::setNodeText(child->getOrAddAttribute("id"), entry.id);
            AdvXMLParser::setNodeText(child->getOrAddAttribute("file"), entry.file);
            if (entry.cutOff)
                AdvXMLParser::setNodeText(child->getOrAddAttribute("cutOff"), std::string("1"));
        }
}

std::string FileConverterCache::getRootElementName() const
{
    return "FileConverterCache";
}
