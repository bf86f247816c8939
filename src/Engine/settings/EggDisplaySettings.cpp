/*
 * Stores the EGG display options as XML attributes and works out how much height the wavegrams and
 * the history around them take. wavegramHeight divides an area between the wavegrams shown and
 * historyHeight adds the parts up again, so both depend on the same two switches and the same gap.
 * Reader and writer pair up on attribute names, and wavegramAreaHeight takes part in neither.
 * Reading changes the fields in place, so a caller who wants defaults for missing attributes calls
 * resetDefaults first.
 */
#include "settings/EggDisplaySettings.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace Options
{

namespace
{
// Reads into a copy that starts as the current value, so that an infinity or NaN can be dropped
// while target keeps what it had.
void readFiniteDouble(double& target, const AdvXMLParser::Element& element, const char* name)
{
    double value = target;
    readXMLAttribute(value, element, name);
    if (std::isfinite(value))
        target = value;
}
} // namespace

EggDisplaySettings::~EggDisplaySettings() = default;

void EggDisplaySettings::resetDefaults()
{
    // The assignment below replaces the whole object, this field included, so the height set by
    // the view is carried across it.
    const int areaHeight = wavegramAreaHeight;
    *this = EggDisplaySettings();
    wavegramAreaHeight = areaHeight;
}

int EggDisplaySettings::wavegramHeight(int totalHeight) const
{
    const int shown = int(eggHistoryShowWavegram) + int(eggHistoryShowDEggWavegram);
    if (shown == 0)
        return 0;
    if (shown == 1)
        return totalHeight;
    // Integer division drops an odd pixel: an area of 100 gives (100 - 5) / 2 = 47 each, which
    // with the gap fills 99. An area of 3 would come to -1, hence the floor at 0.
    return std::max((totalHeight - wavegramGap) / 2, 0);
}

int EggDisplaySettings::historyHeight(int wavegramHeightEach) const
{
    // Only a negative height asks for the computed one; 0 is taken as a real height.
    if (wavegramHeightEach < 0)
        wavegramHeightEach = wavegramHeight(wavegramAreaHeight);
    // With both wavegrams shown at 47 each the sum is 4 + 47 + 47 + 5 = 103; with none shown just
    // the 4 remains.
    int height = 4;
    if (eggHistoryShowWavegram)
        height += wavegramHeightEach;
    if (eggHistoryShowDEggWavegram)
        height += wavegramHeightEach;
    if (eggHistoryShowWavegram && eggHistoryShowDEggWavegram)
        height += wavegramGap;
    return height;
}

std::string EggDisplaySettings::getRootElementName() const
{
    return "EggDisplaySettings";
}

void EggDisplaySettings::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(displayShortTermAudio, element, "displayShortTermAudio");
    readXMLAttribute(displayShortTermDAudio, element, "displayShortTermDAudio");
    readXMLAttribute(displayShortTermEgg, element, "displayShortTermEgg");
    readXMLAttribute(displayShortTermDEgg, element, "displayShortTermDEgg");
    readFiniteDouble(numPeriodsToDisplay, element, "numPeriodsToDisplay");
    // Clamping alone would let a NaN through, because comparisons with it are false, so the finite
    // check has to come first. The clamp also runs when the attribute was absent or ignored: a
    // field holding 250 becomes 100 either way.
    numPeriodsToDisplay = std::min(std::max(numPeriodsToDisplay, minimumPeriodsToDisplay), maximumPeriodsToDisplay);
    readFiniteDouble(eggAudioDelay, element, "eggAudioDelay");
    readXMLAttribute(eggHistoryShowCQ, element, "eggHistoryShowCQ");
    readXMLAttribute(eggHistoryShowMinMax, element, "eggHistoryShowMinMax");
    readXMLAttribute(eggHistoryShowWavegram, element, "eggHistoryShowWavegram");
    readXMLAttribute(eggHistoryShowDEggWavegram, element, "eggHistoryShowDEggWavegram");
    readXMLAttribute(invertRecordingAudio, element, "invertRecordingAudio");
    readXMLAttribute(invertRecordingEGG, element, "invertRecordingEGG");
    readXMLAttribute(invertDisplayAudio, element, "invertDisplayAudio");
    readXMLAttribute(invertDisplayEGG, element, "invertDisplayEGG");
    readXMLAttribute(EggColorMap, element, "EggColorMap");
    readXMLAttribute(DEggColorMap, element, "DEggColorMap");
}

void EggDisplaySettings::writeToXML(AdvXMLParser::Element& element) const
{
    auto setBool = [&element](const char* name, bool value) { element.getOrAddAttribute(name)->setBool(value); };
    auto setDouble = [&element](const char* name, double value) {
        element.getOrAddAttribute(name)->setDouble(value);
    };
    auto setText = [&element](const char* name, const std::string& value) {
        AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
    };

    // A new stored field needs a line here and one in readFromXML with the same spelling; a name
    // changed on one side only leaves the saved value unread.
    setBool("displayShortTermAudio", displayShortTermAudio);
    setBool("displayShortTermDAudio", displayShortTermDAudio);
    setBool("displayShortTermEgg", displayShortTermEgg);
    setBool("displayShortTermDEgg", displayShortTermDEgg);
    setDouble("numPeriodsToDisplay", numPeriodsToDisplay);
    setDouble("eggAudioDelay", eggAudioDelay);
    setBool("eggHistoryShowCQ", eggHistoryShowCQ);
    setBool("eggHistoryShowMinMax", eggHistoryShowMinMax);
    setBool("eggHistoryShowWavegram", eggHistoryShowWavegram);
    setBool("eggHistoryShowDEggWavegram", eggHistoryShowDEggWavegram);
    setBool("invertRecordingAudio", invertRecordingAudio);
    setBool("invertRecordingEGG", invertRecordingEGG);
    setBool("invertDisplayAudio", invertDisplayAudio);
    setBool("invertDisplayEGG", invertDisplayEGG);
    setText("EggColorMap", EggColorMap);
    setText("DEggColorMap", DEggColorMap);
}

} // namespace Options
