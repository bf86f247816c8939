#pragma once
// One overtone slider: a fundamental f0 with its overtone lines at
// (k+1)·f0 and undertone lines at f0/(k+1), occupying a band [left, right] of
// the view's width and a time range [begin, end] of its list (seconds for
// temporal sliders, slot positions for fixed ones). Copied by value inside
// SliderData's lists; GUI thread only.
//
// Line numbers: 0 the fundamental, k > 0 overtone k, −k undertone k.
// `changed` is set by every edit and cleared by rebuildLines, which must run
// before the lines are read. Counts are kept within 0 … maxLineCount, so a
// drag or a file cannot make a slider allocate without bound. Nothing throws.
//
// XML: one "Slider"/"Note" element (readFrom, writeTo); see SliderData for the
// list rules (begin and end defaults, order, dropping empty ranges).
#include "devices/ToneEntry.h"
#include "sliders/Line.h"

#include <cstdint>
#include <utility>
#include <vector>

class RangeMapping;
class SliderLineRef;

namespace AdvXMLParser
{
class Element;
}

class OvertoneSlider
{
public:
    static constexpr int maxLineCount = 2048;

    // The lines (fundamental, overtones and undertones, each count clamped
    // as readFrom clamps it) that readFrom would build from this element;
    // lets a reader bound a whole file before anything is allocated.
    static int lineCountIn(const AdvXMLParser::Element& element);

    // Bits of the label override mask: switch s has present bit 2s, value bit 2s+1.
    enum LabelSwitch
    {
        ShowLabels = 0,
        ShowNote = 1,
        ShowFrequency = 2,
        HideMiddle = 3,
        ShowNumber = 4,
        OctavesOnly = 5
    };

    // What a hit test needs of the view's drawing context: the axis
    // orientation index (which stored positions and rectangles apply), whether
    // the frequency axis is vertical, the view's size and whether a horizontal
    // layout runs reversed.
    struct HitContext
    {
        int axis = 0;
        bool verticalFrequencyAxis = true;
        int width = 0;
        int height = 0;
        bool reversed = false;
        // The pixel across the frequency axis of a band fraction.
        int fractionToPixel(double fraction) const;
    };

    // Parts of a hit test (SliderHitPart).
    enum HitPart
    {
        HitNone = 0,
        HitOutside = 1,
        HitLabel = 2,
        HitLine = 3,
        HitLeftEdge = 4,
        HitRightEdge = 5,
        HitGrip = 6,
        HitTopHandle = 7,
        HitBottomHandle = 8
    };
    // The view framework's cursor id for a part.
    static int cursorForPart(int part) { return part <= HitOutside ? 3 : 0; }

    OvertoneSlider();

    void rebuildLines(bool showLabels, bool showNote, bool showFreq, bool hideMiddle, bool showNumber,
                      bool octavesOnly);
    Line* findLine(int number);
    const Line* findLine(int number) const;
    void setLabelOverrides(bool showLabels, bool showNote, bool showFreq, bool hideMiddle, bool showNumber,
                           bool octavesOnly);
    void clearLabelOverrides() { labelOverrideMask = 0; }

    void setFundamental(bool snap, float f);
    void setNumOvertones(int n);
    void setNumUndertones(int n);
    void clearOvertones();
    void clearUndertones();
    void setTopOvertoneFrequency(float f);
    float topOvertoneFrequency() const;
    void setLowestUndertoneFrequency(float f);
    float lowestUndertoneFrequency() const;
    float lowestFrequency() const;
    void swapUndertoneWithFundamental();

    void setCentre(float x);
    void moveStartTo(float x);
    void spanFromTime(const RangeMapping& mapping);
    void timeFromSpan(const RangeMapping& mapping);
    // Moves the held edge (edgeDragState 4 left, 5 right) to x; the edges swap
    // roles when one passes the other. Then begin and end follow the band.
    void dragEdge(float x, const RangeMapping& mapping);

    // The line nearest to the pixel along the frequency axis, using the
    // positions of the last drawing for the axis orientation (0 or 1); null
    // line with distance 10000 when there is none.
    std::pair<Line*, int> nearestLine(int axis, int pixel);
    // Sets edgeDragState to 4 (left edge within the hit tolerance of the
    // pixel across the frequency axis), else 5 (right edge), else 0.
    void hoverEdge(const HitContext& context, int across);
    // Tests a pointer against the slider using the geometry of the last
    // drawing: fraction is the pointer's band fraction, (x, y) the point,
    // along and across its pixels along and across the frequency axis.
    SliderLineRef hitTest(const HitContext& context, double fraction, int x, int y, int along, int across,
                          int sliderIndex);

    void clearSelection();
    void collectLines(std::vector<std::pair<float, Line*>>& out);
    // Appends the tones of the selected lines in ascending number order.
    void collectSelectedTones(int sliderIndex, std::vector<ToneEntry>& out);
    // The tone side of the band: 1 when its centre lies left of the middle.
    int toneSide() const { return left + (right - left) / 2.0f < 0.5f ? 1 : 2; }
    void clearPlayingStamps();
    void clearMatching();
    void selectLine(int number, bool on);

    // Resets the slider and reads one element (keys by file version).
    void readFrom(const AdvXMLParser::Element& element);
    // Writes the slider's attributes; "e" only when writeEnd.
    void writeTo(AdvXMLParser::Element& element, bool writeEnd) const;

    std::vector<Line> overtoneLines;
    std::vector<Line> undertoneLines;
    std::vector<Line> previousLines;
    std::vector<int> drawnSelection;
    std::vector<int> selectedLines;
    float fundamental = 220.0f;
    int numOvertones = 0;
    int numUndertones = 0;
    float left = 0.0f;
    float right = 0.0f;
    float begin = 0.0f;
    float end = 0.0f;
    int fullLabelSize[2] = {0, 0};
    int reducedLabelSize[2] = {0, 0};
    Line::Rect topHandle[2];
    Line::Rect bottomHandle[2];
    Line::Rect grip[2];
    int gripExtent[2][2] = {{0, 0}, {0, 0}};
    int edgeDragState = 0;
    int handleState = 0;
    std::uint32_t labelOverrideMask = 0;
    bool selected = false;
    bool changed = true;
};
