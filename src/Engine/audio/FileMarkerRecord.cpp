/*
 * Turns markers into plain records, compares a stored record with given marker properties, and
 * gives it a new owner and final id.
 */
#include "audio/FileMarkerRecord.h"

#include "audio/FileMarker.h"

FileMarkerRecord FileMarkerRecord::fromMarker(const FileMarker& marker)
{
    FileMarkerRecord record;
    record.id = marker.id;
    record.owner = marker.owner;
    record.text = marker.getText();
    record.range = marker.range;
    record.colorWord = marker.colorWord;
    record.selected = marker.selected;
    record.compare = marker.compare;
    return record;
}

bool FileMarkerRecord::matches(const std::string& otherText, int32_t color, int kind) const
{
    if (text != otherText)
        return false;
    // The stored word alone does not settle the kind; the decoder also needs to know whether the
    // range is a point.
    const FileMarker::DecodedColor decoded = FileMarker::decodeColor(colorWord, range.start == range.end);
    return decoded.kind == kind && decoded.rgb == color;
}

void FileMarkerRecord::rebind(const IdMap& idMap, void* newOwner)
{
    owner = newOwner;
    // With a map of -3 to 12, id -3 becomes 12; an unmapped -4 and any id from 0 up stay
    // unchanged.
    if (id < 0) {
        const auto found = idMap.find(id);
        if (found != idMap.end())
            id = found->second;
    }
}
