#pragma once
// The persistent cache of WAV copies of media files that the sound-file
// library cannot open directly (compressed audio, the sound of videos), and
// of the working WAVs that compressed saves encode from. An ordered list of
// entries (least recently used first) maps an identifier of a source path to
// a derived file, stored as "FileConverterCache" XML in an index file.
//
// Owned by the engine; GUI thread only. The index is read before and written
// after every lookup, under a QLockFile beside it, so several running
// instances share it without losing each other's entries. The derived files
// live in one cache folder (by default in the per-user cache location); the
// cache never deletes, nor hands out, a file that is not directly inside
// that folder, whatever the index says, and never evicts an entry whose file
// an open model uses (retainFile). The identifier hashes the exact absolute
// path, so names that differ only in case or blanks never share a copy.
// Failures: an unreadable index is logged, removed and starts empty; a
// failed conversion is a false answer and leaves no partial file. An entry
// is recorded only after its conversion finished and its copy was checked
// (intact, as long as the probed duration), so a conversion cut off by a
// crash never leaves an entry that a later open takes for a hit.
#include "audio/FileConversionProvider.h"
#include "settings/LoadableFromXML.h"

#include <QString>

#include <set>
#include <string>
#include <vector>

class WaveViewLoadListener;

namespace Options
{
class VarnikGraphOptions;
}

class FileConverterCache : public LoadableFromXML, public FileConversionProvider
{
public:
    struct CacheEntry
    {
        std::string id;
        std::string file;
        // The copy holds less than the source states.
        bool cutOff = false;
    };
    // Index entries beyond this count are not read.
    static constexpr std::size_t maxIndexEntries = 10000;

    // options null: the global options record. limit = "numCachedConvertedFiles".
    explicit FileConverterCache(Options::VarnikGraphOptions* options = nullptr, const std::string& indexPath = {});
    ~FileConverterCache() override;

    void applyOptions();
    void setIndexPath(const std::string& path) { indexPath = path; }
    const std::string& getIndexPath() const { return indexPath; }
    // Base folder of the derived files; empty: the per-user cache location.
    void setFolder(const std::string& base) { folder = base; }
    // The folder that holds the derived files (made when missing), ending in "/".
    QString cacheFolder() const;
    void setLimit(int value) { limit = value; }
    int getLimit() const { return limit; }
    const std::vector<CacheEntry>& getEntries() const { return entries; }

    // SHA-256 of the exact absolute path; stamped adds size and modification
    // time, so a changed source gets a new entry.
    static std::string makeCacheId(const std::string& path, bool stamped);

    // isNew must be true on entry; on return it says whether a new derived
    // name was made (its file does not exist yet). True when file is set.
    bool lookupEntry(const std::string& id, std::string& file, bool& isNew);
    // An existing entry of id whose file is there (made the newest); false
    // for a miss, which records nothing.
    bool findEntry(const std::string& id, std::string& file, bool* cutOff = nullptr);
    // Records a finished derived file for id (the newest entry) and evicts
    // beyond the limit.
    void recordEntry(const std::string& id, const std::string& file, bool cutOff = false);
    // A converted copy is usable: it opens as intact sound and is not
    // shorter than the probed duration (0: not known) by more than
    // max(shortfallSeconds, shortfallFraction of it).
    // A copy that is shorter (a source cut off or damaged after its start,
    // which the converter decodes as far as it can) is usable too and sets
    // `cutOff` (when given): it opens with the audio there is and the user
    // is told, as of a cut-off WAV. Only a copy without audio is unusable.
    static bool checkConvertedFile(const std::string& file, double probedSeconds, bool* cutOff = nullptr,
                                   FileProblem* cause = nullptr);
    static constexpr double shortfallSeconds = 0.5;
    static constexpr double shortfallFraction = 0.02;
    // A copy in the folder that no entry names and that has not changed for
    // this long is a crashed conversion's leftover and is removed.
    static constexpr int orphanAgeSeconds = 6 * 3600;
    void removeEntry(const std::string& id);
    bool isConverted(const std::string& source);
    void trimToLimit(bool all);

    // --- FileConversionProvider ---
    bool convertFile(const std::string& source, std::string& wavPath, WaveViewLoadListener* listener, bool& hasVideo,
                     QString* comment, double& durationSeconds) override;
    bool getCacheFileForTarget(const std::string& target, std::string& file) override;
    FileProblem getFailureCause() const override { return failureCause; }
    UserReason getFailureReason() const override { return failureReason; }
    // The copy of the last convertFile holds less than its source states
    // (kept with the entry, so a later hit says so too).
    bool lastConversionCutOff() const override { return cutOff; }

    // Derived files an open model uses are never evicted (counted, process-wide).
    static void retainFile(const std::string& file);
    static void releaseFile(const std::string& file);
    static bool isFileRetained(const std::string& file);

    // --- LoadableFromXML ---
    using LoadableFromXML::loadFromFile;
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

protected:
    // Reads the index (when it exists), runs the change and writes it back,
    // all under the index lock. False when the lock or the index failed.
    template <typename Change>
    bool withIndex(Change change);
    bool insideCacheFolder(const std::string& file) const;
    void deleteDerivedFile(const std::string& file) const;
    std::string makeDerivedName() const;
    // The library copy of an Ogg or FLAC source into a 16-bit WAV.
    static bool convertWithSoundFile(const std::string& source, const std::string& target,
                                     WaveViewLoadListener* listener, QString* comment);

    std::string indexPath;
    Options::VarnikGraphOptions* options = nullptr;
    std::string folder;
    std::vector<CacheEntry> entries;
    int limit = 25;
    FileProblem failureCause;
    UserReason failureReason;
    bool cutOff = false;
};
