#pragma once
// The layout of the analysis window: pane size fractions, the ambitus staff
// size, orientation and scale switches, tiling and the active panes, and the
// pane-visibility bits.
//
// The global options record owns one; the settings store keeps it as its own
// part, the element "WindowLayout", so that a stored profile can carry it
// alone. The main window and the layout pass of the analysis window read and
// change the fields directly.
//
// Reading does not put defaults back first: an attribute the file lacks keeps
// its value in memory. A file cannot bring a value out of its range: the size
// fractions are kept within 0..1 (a value that is not a number is ignored),
// secondarySpectrumWidth and videoViewWidth of 0 or less become 0.618 and
// videoViewHeight of 0 or less 0.5, the staff width and stave distance go
// through their setters, and tilingMode outside 0..2 gives 0 (a missing one
// gives 0 too, except while the user's settings are read). Never throws on
// bad values. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"
#include "settings/WindowVisibility.h"

namespace Options
{

class WindowLayout : public LoadableFromXML
{
public:
    static constexpr int minimumStaffWidth = 5;
    static constexpr int maximumStaffWidth = 800;
    static constexpr int minimumStaveDistance = 1;
    static constexpr int maximumStaveDistance = 12;
    static constexpr int maximumTilingMode = 2;
    // What the layout pass keeps the wave view and time ruler at least at.
    static constexpr double minimumPaneHeight = 0.1;
    static constexpr double goldenSection = 0.6180339887;

    WindowLayout() = default;
    ~WindowLayout() override;

    // Clamped to 5..800.
    void setMaxStaffWidth(int width);
    // Clamped to 1..12.
    void setStaveDistance(int distance);
    // Clearing it also clears spectrumFrequencyVertical.
    void setSpectrogramFrequencyVertical(bool vertical);
    // Setting it also sets spectrogramFrequencyVertical.
    void setSpectrumFrequencyVertical(bool vertical);
    // waveViewHeight2 and timeRulerHeight2 become at least 0.1.
    void clampPaneHeights();
    // The defaults of the sizes, fractions, orientations, full screen, menu,
    // marker scope, tiling and pane indices; windowVisibility and the other
    // switches stay.
    void resetLayout();
    bool getWaveViewFlag() const { return windowVisibility.getWaveViewFlag(); }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    int maxStaffWidth = 100;
    int staveDistance = 3;
    double waveViewHeight2 = 0.25;
    double timeRulerHeight2 = 0.2;
    double secondarySpectrumWidth = goldenSection;
    double videoViewWidth = goldenSection;
    double videoViewHeight = 0.4;
    double markerListHeight = 0.6;
    double cqHistoryHeight = 0.18;
    bool useVerticalScaleText = false;
    bool hideScaleLabels = false;
    bool hideTiledFrequencyScale = false;
    bool timeRulerOnTop = false;
    bool horzSpectrumSideBySide = false;
    bool spectrogramFrequencyVertical = true;
    bool spectrumFrequencyVertical = true;
    bool fullScreen = false;
    bool mainMenu = true;
    bool markerScopeInfo = false;
    bool waveformUseDB = true;
    bool symmetricWaveform = false;
    int tilingMode = 0;
    bool useFixedTwoPaneLayout = true;
    int splitPaneIndex = 0;
    int activePaneIndex = 0;
    int firstPaneActiveIndex = 0;
    int secondPaneActiveIndex = 0;
    WindowVisibility windowVisibility{WindowVisibility::defaultBits};
};

} // namespace Options
