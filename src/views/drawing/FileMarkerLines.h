#pragma once
// The file markers as a view draws them across its time axis: one line at a
// point marker, one at each end of a range, in the marker's colour (a thumb
// up green, a thumb down red, a marker of the default black colour in the
// colour table's edge-line colour of its kind, the selected one in the
// selected-marker colour), and at the start line a small flag in the same
// colour with the marker's name beside it. The description marker and the
// kinds the marker filter hides are not drawn. Views compute the lines once
// per frame from their own frame-to-pixel mapping; GUI thread only.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class FileMarker;
class FileMarkerData;
class QPainter;
class SearchHistoryData;

struct FileMarkerLine
{
    int pixel = 0;      // along the time axis of the view
    int colour = 0;     // 0x00BBGGRR
    float width = 1.0f; // pixels
    int kind = 0;       // FileMarker::MarkerKind
    bool start = true;  // the line of a point or of a range's start (flag and label)
    QString label;      // the marker's name on the start line
    int64_t id = 0;
};

// The colour and line width a marker is drawn in.
int fileMarkerColour(const FileMarker& marker);
float fileMarkerLineWidth(const FileMarker& marker);

// The lines of the markers whose pixels lie in [0, length): `pixelOfFrame`
// maps a frame to its pixel on the time axis. `filter` may be null (every
// kind shown).
std::vector<FileMarkerLine> fileMarkerLines(const FileMarkerData& markers, const SearchHistoryData* filter,
                                            const std::function<int(int frame)>& pixelOfFrame, int length);

// Paints the flags and the labels of the start lines. With a vertical time
// axis (the frequency runs horizontally) the lines run across the view at
// their pixel row; otherwise they stand at their pixel column.
void paintFileMarkerFlags(QPainter& painter, const std::vector<FileMarkerLine>& lines, bool timeVertical);
