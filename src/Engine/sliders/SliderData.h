#pragma once
// Everything about overtone sliders that belongs to one open file: the fixed
// and the temporal slider lists (one of them active, i.e. shown), frequency
// and amplitude rulers, frequency filters, the export file-format record and
// the label and display switches. Every open file owns one; the engine keeps
// one more as the template read from "DefaultSliderLayout.sv"; profiles copy
// it; slider layout files ("*.sv") are written and read with it.
//
// XML: the element "SliderData" (a root "Sonvela" is accepted too: its first
// "SliderData" child is read). Numbers are in the C form whatever the locale.
// readFromXML never fails on missing or malformed data (defaults stay,
// malformed numbers read as 0); counts are bounded: a fixed list shows at most
// maximumSliders sliders, a slider at most OvertoneSlider::maxLineCount lines
// each way. A list of more than maxListSliders sliders, or sliders that ask
// for more than maxDocumentLines lines in all, throw NMException before they
// are built. XML-layer exceptions pass to the caller.
//
// loadLayoutFile / saveLayoutFile are the file operations for layout files:
// loading reads into a copy and takes it over only when the whole file was
// read, so a broken, foreign, oversized or newer file throws a clear error
// and leaves this data as it was; saving replaces the file atomically.
//
// GUI thread only. The matching-line search uses a process-wide scratch
// vector guarded by a re-entry flag.
#include "display/RangeMapping.h"
#include "settings/FileFormatData.h"
#include "settings/LoadableFromXML.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/RulerData.h"
#include "sliders/SliderLineRef.h"

#include <cstdint>
#include <string>
#include <vector>

class LinLogConverter;
class SliderAnimationTarget;
class SliderState;

class SliderData : public LoadableFromXML
{
public:
    static constexpr int defaultMaximumSliders = 16;
    static constexpr int maxListSliders = 8192;
    // The lines that all sliders of one document (layout file, audio or
    // clipboard comment, settings entry) may hold together; a document that
    // asks for more is refused before its sliders are built.
    static constexpr int maxDocumentLines = 1000000;
    // Layout files larger than this (8 MiB) are refused unread.
    static constexpr qint64 maxLayoutFileBytes = qint64(8) << 20;
    static constexpr const char* defaultLayoutFileName = "DefaultSliderLayout.sv";
    static constexpr const char* layoutFileExtension = "sv";

    SliderData();
    SliderData(const SliderData& other);
    SliderData& operator=(const SliderData& other);
    ~SliderData() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    void readFrom(const AdvXMLParser::Element& element, bool displayKeys, bool sliders, bool rulers);
    void writeTo(AdvXMLParser::Element& element, bool displayKeys, bool sliders, bool rulers) const;
    void readDisplaySettings(const AdvXMLParser::Element& element, bool displayKeys, bool& temporalOut);

    // Throws IOException (missing or unreadable), NMException (too large, or
    // not a slider layout) or InvalidXMLException (broken XML, newer version).
    void loadLayoutFile(const std::string& path);
    // Throws IOException when the file cannot be written; the old file stays.
    void saveLayoutFile(const std::string& path) const;

    void setNumSliders(int n, bool force);
    void setTemporal(bool on);
    bool setVisibleTimeRange(double start, double end, const int* viewKey, bool force);
    OvertoneSlider* sliderAt(int i);
    double lastTemporalEnd() const;
    void sliderTimeRange(const OvertoneSlider& slider, double& begin, double& end) const;
    void markAllChanged();
    void trimToNumSliders();
    void resort();
    void updateSelection();
    void updateSpans();
    void updateMatchingLines();
    void applyLabelOverrides(OvertoneSlider* slider) const;
    // Rebuilds a slider's lines with this data's label switches.
    void rebuildLines(OvertoneSlider& slider) const;

    // Undo snapshots of the active list (SliderState); restoreState brings
    // back exactly what saveState took, switching lists when the mode differs.
    void saveState(SliderState& state) const;
    void restoreState(const SliderState& state);

    // Drags, called by the views' input states while a gesture runs. Null
    // sliders and refs without a slider do nothing; frequencies below 1 Hz
    // become 1 Hz. x is a band fraction.
    void setLineFrequency(const SliderLineRef& ref, bool snap, double f);
    void moveSlider(const SliderLineRef& ref, bool snapToEdges, const OvertoneSlider::HitContext& dc, float x);
    void dragEdges(bool snap, const OvertoneSlider::HitContext& dc, float x);
    void setFundamentalOf(OvertoneSlider* slider, bool snap, float f);
    void setTopOvertoneFrequencyOf(OvertoneSlider* slider, float f);
    void setLowestUndertoneFrequencyOf(OvertoneSlider* slider, float f);
    void clearOvertonesOf(OvertoneSlider* slider);
    void clearUndertonesOf(OvertoneSlider* slider);

    // List edits; each ends with finishEdit's steps. Pointers into the
    // active list (hoveredSlider, refs) are invalid afterwards.
    void insertSliderAt(int numOvertones, double start, double end, float f);
    void deleteSelected();
    void deleteSlider(OvertoneSlider* slider);
    void spaceEvenly();
    // With a target the sliders glide to their places for two seconds,
    // blocking the calling (GUI) thread and repainting through the target.
    void sortByPitch(SliderAnimationTarget* target);
    void swapUndertones(OvertoneSlider* slider);
    // At most maximumFrequencySliders sliders are made.
    void setFrequencies(const std::vector<float>& frequencies);
    void finishEdit();
    static constexpr int maximumFrequencySliders = 16;

    // Selection, focus and playing highlights.
    void selectInRange(int a, int b, double s, double t);
    void clearAllSelections();
    void setFocus(const SliderLineRef& ref);
    // The focused slider, or null (the field focusedSlider is its index).
    OvertoneSlider* focusedSliderObject();
    void focusNextSlider(bool forward);
    void focusNextLine(bool up);
    void setFocusedLinePlaying(bool on);
    // A passing flash of the lines that match the selected one (after an
    // arrow key or while a line plays); never stored, unlike the user's
    // "highlightMatchingLines".
    void setFlashMatchingLines(bool on) { flashMatchingLines = on; }
    bool isFlashingMatchingLines() const { return flashMatchingLines; }
    void setSelectedLinesPlaying(bool on);
    void clearPlayingStamps();

    // The tones the sliders contribute to the tone selection (group 1):
    // every selected line of the active sliders, and the focused line when
    // it plays. collectTones answers false, leaving out untouched, for any
    // other group.
    void collectAllSelectedTones(std::vector<ToneEntry>& out);
    bool collectTones(int group, std::vector<ToneEntry>& out);
    OvertoneSlider* alignmentSlider(const OvertoneSlider* slider, int& index, bool previousOnly);

    // Hit testing and hover on the geometry of the last drawing.
    SliderLineRef hitTest(int x, int y, const OvertoneSlider::HitContext& dc);
    int sliderAtFraction(double x) const;
    static double pointToFraction(const OvertoneSlider::HitContext& dc, int x, int y);
    static void pointToFractionAndValue(const OvertoneSlider::HitContext& dc, const LinLogConverter& axis, int x,
                                        int y, double& fraction, double& value);
    void hoverEdges(int x, int y, const OvertoneSlider::HitContext& dc);
    void setHover(OvertoneSlider* slider, int handle);
    void setTopHandleHover(OvertoneSlider* slider, bool on);
    void setBottomHandleHover(OvertoneSlider* slider, bool on);
    void clearEdgeStates();

    std::vector<OvertoneSlider>& activeList() { return active; }
    const std::vector<OvertoneSlider>& activeList() const { return active; }
    std::vector<OvertoneSlider>& inactiveList() { return inactive; }
    const std::vector<OvertoneSlider>& inactiveList() const { return inactive; }

    bool temporal = false;
    int viewKey[2] = {0, 0};
    double visibleStart = 0.0;
    double visibleEnd = 0.0;
    RangeMapping timeMapping;
    int viewSize = 1;
    int firstVisible = 0;
    int endVisible = 0;
    int firstTemporalInView = 0;
    int endTemporalInView = 0;
    int maximumSliders = defaultMaximumSliders;
    std::uint64_t timestamp = 0;
    std::string name;
    OvertoneSlider* hoveredSlider = nullptr;
    int hoveredHandle = 0;
    std::vector<int> selectedSliders;
    std::vector<double> frequencyRatios;
    double selectionStart = 0.0;
    double selectionEnd = 0.0;
    bool dirty = true;
    int numSliders = 0;
    bool showLabels = true;
    bool allLabelsSameWidth = true;
    bool showNoteName = true;
    bool showFrequency = false;
    bool hideMiddleLabels = false;
    bool playTopLabels = false;
    bool playBottomLabels = true;
    bool playbackPlay = false;
    bool showSliders = true;
    bool drawOnlyUndertoneOctaves = false;
    bool highlightMatchingLines = true;
    bool highlightNoteBoundaries = false;
    bool showLineNumbers = true;
    double highlightToleranceHz = 0.01;
    int hitTolerancePx = 3;
    int focusedSlider = -1;
    int focusedLine = 0;
    bool focusedLinePlaying = false;
    bool selectedLinesPlaying = false;
    bool flashMatchingLines = false;
    bool isActive = false;
    std::string dataPointOutputFile;
    RulerData rulers;
    RulerData amplitudeRulers;
    FrequencyFilterData frequencyFilters;
    FileFormatData fileFormat;

private:
    int readList(const AdvXMLParser::Element& element, std::vector<OvertoneSlider>& list) const;
    // The lines the sliders of one list element would build.
    static long long countLines(const AdvXMLParser::Element& element);
    void writeList(AdvXMLParser::Element& element, const std::vector<OvertoneSlider>& list) const;
    void recomputeBands();
    bool snapToNeighbourEdges(OvertoneSlider& slider, const OvertoneSlider::HitContext& dc);
    float snapEdge(const OvertoneSlider::HitContext& dc, float x);
    void clearFocusFlag();
    void setFocusFlag();

    std::vector<OvertoneSlider> inactive;
    std::vector<OvertoneSlider> active;
};
