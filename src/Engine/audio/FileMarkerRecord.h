#pragma once
// The plain form of a file marker: what the edit commands keep as their
// marker references and what is copied between marker lists. It carries no
// derived name, take number or visible flag; those are derived again when a
// FileMarker is built from it.
//
// A value type for one thread at a time; no operation fails or throws.
#include "audio/FrameRange.h"

#include <cstdint>
#include <map>
#include <string>

class FileMarker;

struct FileMarkerRecord
{
    // Provisional (negative) id to the id the marker list gave it.
    using IdMap = std::map<int64_t, int64_t>;

    int64_t id = 0;
    void* owner = nullptr; // the file or marker-list entry; not owned
    std::string text;
    FrameRange range;
    int32_t colorWord = 0;
    bool selected = false;
    bool compare = false;

    static FileMarkerRecord fromMarker(const FileMarker& marker);

    // The text is equal byte for byte and the colour word decodes (with this
    // record's range) to the given colour and kind.
    bool matches(const std::string& otherText, int32_t color, int kind) const;
    // Takes the owner; a negative id found in the map becomes the mapped id.
    void rebind(const IdMap& idMap, void* newOwner);
};
