#pragma once
// The markers of one file, or of several files gathered for a marker list,
// persisted as the element "FileMarkers" with one "Marker" child per marker.
//
// By convention the first marker is the file's description marker: sorting
// leaves it in place. New markers take ids from a shared counter (the one
// given at construction, else one process-wide counter): each takes the
// counter's value minus one and the counter keeps it, so ids run -1, -2, ...
// `clean` turns false with every change of the set, order or ranges;
// hasSelection caches its answer until the selection may have changed.
//
// GUI thread only. Reading a document never fails on unknown children or
// missing attributes; errors of the XML text are reported by the loading
// base before anything is read, so a broken file leaves the markers as they
// were. With a header (FileMarkerDBXMLContent) its attributes come first on
// the root. At most maxMarkers markers are read from a document (the rest are
// dropped with a warning). Operations given an id that no marker has change
// nothing and answer false or none.
#include "audio/FileMarker.h"
#include "audio/FileMarkerRecord.h"
#include "audio/MarkerFileEntry.h"
#include "settings/LoadableFromXML.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FileMarkerDBXMLContent;
class SearchHistoryData;

class FileMarkerData : public LoadableFromXML
{
public:
    static constexpr std::size_t maxMarkers = 100000;
    // Colour requests of addMarkerAtTime.
    static constexpr int32_t autoMarkerColorRequest = -5;
    static constexpr int32_t automaticColorRequest = -1;

    explicit FileMarkerData(int32_t* idCounter = nullptr);
    ~FileMarkerData() override;
    FileMarkerData(const FileMarkerData& other);
    // The header stays this list's own.
    FileMarkerData& operator=(const FileMarkerData& other);

    void clear();
    void assignRecords(const std::vector<FileMarkerRecord>& records, void* owner);
    void toRecords(std::vector<FileMarkerRecord>& out) const;
    bool equals(const FileMarkerData& other) const;
    // With append: copies of the other's markers after its first are added;
    // without: this list becomes a copy of the other. Added markers get new
    // ids and are deselected; then the list is sorted.
    void appendMarkers(const FileMarkerData& other, bool append);
    // By start, then the longer range first, then the higher kind first; the
    // first marker stays in place.
    void sortMarkers();
    // Adds a marker at the times (seconds), or answers the id of a marker
    // after the first with the same frames. Colour requests -5 (auto marker)
    // and -1 (automatic) take the automatic or the configured colours.
    int64_t addMarkerAtTime(double startSeconds, double endSeconds, double secondsPerFrame, const std::string& text,
                            int32_t colorRequest, void* owner);
    int64_t addRecord(const FileMarkerRecord& record);
    void addLoadedMarker(void* owner, int64_t id, const FrameRange& range, const std::string& text,
                         int32_t colorWord);
    void appendFiltered(const std::vector<FileMarker>& others, void* owner);
    void applyKindFilter();

    FileMarker* findMarker(int64_t id);
    const FileMarker* findMarker(int64_t id) const;
    void setCurrentId(int64_t id) { currentId = id; }
    int64_t getCurrentId() const { return currentId; }
    void selectOnly(int64_t id);
    // Description markers are never selected this way.
    void setSelected(int64_t id, bool flag);
    void deselectAll();
    // The ids sorted ascending.
    void selectIds(const std::vector<int64_t>& ids);
    void setCompare(int64_t id, bool flag);
    FileMarker* selectPrevious(int32_t frame);
    FileMarker* selectNext(int32_t frame);
    bool hasSelection(bool moreThanOne = false);
    bool deleteMarker(int64_t id);
    // The marker takes the new range (start and end in order) and the list
    // is sorted again; false when no marker has the id.
    bool moveMarker(int64_t id, const FrameRange& range);
    bool deleteSelected();
    bool mergeSelected();
    void setIdMapping(int64_t key, int64_t value) { idMap[key] = value; }
    const std::map<int64_t, int64_t>& getIdMap() const { return idMap; }
    static void setMarkerOwnerAndId(FileMarker& marker, int64_t id, void* owner);

    void setKindFilter(SearchHistoryData* filter, bool on);

    // Per-file data for the time texts; a missing owner gives one shared
    // empty entry.
    void setFileEntry(void* owner, const MarkerFileEntry& entry) { files[owner] = entry; }
    const MarkerFileEntry& fileEntry(void* owner) const;
    // The marker's end time (a point) or "start - end" in the unit of its
    // file: two decimals and the unit letter on the end with withDecimals,
    // else whole seconds without a letter.
    std::string rangeText(const FileMarker& marker, bool withDecimals) const;

    // The frame-to-pixel mapping of a view: round((frame - offset) * scale +
    // origin).
    struct PixelMapping
    {
        double offset = 0;
        double scale = 1;
        double origin = 0;
        int pixel(double frame) const;
    };
    // Hit codes.
    enum HitCode
    {
        NoHit = 0,
        InsideRange = 1,
        RangeStart = 2,
        RangeEnd = 3,
        PointHit = 5,
        AutoMarkerMiddle = 6
    };
    // Which marker lies at pixel x within the tolerance (the slider settings'
    // hit tolerance, truncated) among the visible frames [first, last); x
    // moves to the hit edge or point. Description and hidden markers are
    // never hit; a list with fewer than two markers hits nothing. `hit` is
    // meaningful only with a code other than NoHit.
    int hitTest(const FrameRange& visible, const PixelMapping& mapping, int& x, FileMarker*& hit,
                double tolerancePx);
    // The document header, set and cleared by the header itself.
    FileMarkerDBXMLContent* getHeader() const { return header; }

    // The persisted form.
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::vector<FileMarker>& getMarkers() { return markers; }
    const std::vector<FileMarker>& getMarkers() const { return markers; }
    bool isClean() const { return clean; }
    void setClean(bool value) { clean = value; }

private:
    friend class FileMarkerDBXMLContent;
    int64_t nextId();
    void changed();
    bool kindHidden(int kind) const;

    std::vector<FileMarker> markers;
    int32_t* idCounter;
    FileMarkerDBXMLContent* header = nullptr;
    bool clean = true;
    bool selectionKnown = true;
    bool anySelected = false;
    std::map<int64_t, int64_t> idMap;
    std::map<void*, MarkerFileEntry> files;
    int64_t currentId = 0;
    bool kindFilterOn = false;
    SearchHistoryData* kindFilter = nullptr;
};
