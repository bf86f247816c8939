#pragma once
// How the EGG views draw: which short-term traces show, how many periods,
// the audio-to-EGG delay, the EGG history's curves and wavegrams with their
// colour maps, and the polarity switches of recording and display.
//
// The global options record owns one; the settings store keeps it as its own
// part, the element "EggDisplaySettings". The EGG views read the fields; the
// EGG history view sets wavegramAreaHeight, which is never stored.
//
// Reading does not put defaults back first: an attribute the file lacks keeps
// its value; the colour-map names are read only when not empty. A value of
// numPeriodsToDisplay or eggAudioDelay that is not a finite number is
// ignored, and the periods are held within 0.1..100 so that a file cannot ask
// the trace for an unbounded number of periods. Never throws on bad values. A
// plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <string>

namespace Options
{

class EggDisplaySettings : public LoadableFromXML
{
public:
    // The gap between two wavegrams shown one above the other.
    static constexpr int wavegramGap = 5;
    static constexpr double minimumPeriodsToDisplay = 0.1;
    static constexpr double maximumPeriodsToDisplay = 100.0;

    EggDisplaySettings() = default;
    ~EggDisplaySettings() override;

    // Every stored default; wavegramAreaHeight stays.
    void resetDefaults();

    // The height of one wavegram in an area of the given height: 0 when none
    // is shown, the whole height for one, (total - 5) / 2 (at least 0) for two.
    int wavegramHeight(int totalHeight) const;
    // The height the EGG history needs for wavegrams of the given height
    // each: 4, plus that height per wavegram shown, plus 5 when both are
    // shown. A negative height stands for the one wavegramHeight gives for
    // wavegramAreaHeight.
    int historyHeight(int wavegramHeightEach) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    bool displayShortTermAudio = true;
    bool displayShortTermDAudio = true;
    bool displayShortTermEgg = true;
    bool displayShortTermDEgg = true;
    double numPeriodsToDisplay = 1.1;
    double eggAudioDelay = 1.0;
    bool eggHistoryShowCQ = true;
    bool eggHistoryShowMinMax = true;
    bool eggHistoryShowWavegram = false;
    bool eggHistoryShowDEggWavegram = false;
    std::string EggColorMap = "Black on White Background 2";
    std::string DEggColorMap = "Blue-Orange";
    int wavegramAreaHeight = 0; // not stored
    bool invertRecordingAudio = false;
    bool invertRecordingEGG = false;
    bool invertDisplayAudio = false;
    bool invertDisplayEGG = false;
};

} // namespace Options
