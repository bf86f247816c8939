#pragma once
// How a file's markers follow an edit that cuts or inserts time: free
// functions over marker records (FileMarkerRecord), the form the
// length-changing commands keep. Frames at or after a cut move left by its
// length and frames inside it move to its start, so a marker keeps pointing
// at the audio it marked and one whose audio is gone stays, at the cut; an
// insertion moves everything from its position on to the right. A range
// marker's start and end follow alike (clipped by a cut, widened by an
// insertion inside it). The file's description marker belongs to no frame
// and never moves. No operation fails; any thread, one list at a time.
#include "audio/FileMarkerRecord.h"
#include "audio/FrameRange.h"

#include <vector>

namespace FileManagerCommands
{

// The frames r are taken out of the edit.
void removeTimeFromMarkers(std::vector<FileMarkerRecord>& markers, const FrameRange& r);

// r holds the inserted frames: a point at r.start or later and a range that
// starts there or later move right by r's length; a range that spans r.start
// grows by it; one that ends at r.start stays.
void insertTimeIntoMarkers(std::vector<FileMarkerRecord>& markers, const FrameRange& r);

// Puts the records into the order of a file's marker list (FileMarkerData::
// sortMarkers: the first stays in place), which a cut can change among
// markers it moves onto one frame.
void sortMarkerRecords(std::vector<FileMarkerRecord>& markers);

} // namespace FileManagerCommands
