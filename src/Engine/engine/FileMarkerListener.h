#pragma once
// Told when the markers of a file changed, and of changes to one marker.
//
// Registered explicitly with the engine; GUI thread. Not deleted through this
// interface.

class FileMarker;
class FileMarkerData;

class FileMarkerListener
{
public:
    // The marker list of a file changed as a whole.
    virtual void fileMarkersChanged(const FileMarkerData* markers) = 0;
    // One marker changed (the engine's single-marker notification).
    virtual void singleMarkerChanged(const FileMarker* marker) = 0;
    // One marker became the current one.
    virtual void singleMarkerSelected(const FileMarker* marker) = 0;

protected:
    ~FileMarkerListener() = default;
};
