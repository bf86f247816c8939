/*
 * Resets, changes, loads and saves the choices of what the frequency views draw. The member
 * initialisers of the class hold the defaults; loading starts from them and then overwrites fields
 * from the attributes, while saving puts out the fields under the same attribute names. The
 * setters keep a value in range by ignoring a bad one, whereas loading replaces it by a fallback
 * code.
 */
#include "settings/AnalyzerDisplayType.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace Options
{

AnalyzerDisplayType::~AnalyzerDisplayType() = default;

// Assigns a freshly built object, so a field added with an initialiser in the class is reset here
// without further code.
void AnalyzerDisplayType::resetDefaults()
{
    *this = AnalyzerDisplayType();
}

void AnalyzerDisplayType::setSpectrumType(int type)
{
    // A bad code is rejected, not clamped: 8 or -1 leaves the previous type in place, where
    // reading would turn it into 0.
    if (type >= 0 && type <= maximumSpectrumType)
        spectrumType2 = type;
}

void AnalyzerDisplayType::setSpectrogramType(int type)
{
    if (type >= 0 && type <= maximumSpectrogramType)
        spectrogramType = type;
}

void AnalyzerDisplayType::setPitchShown(bool shown)
{
    // Both bits are written at once, so hiding and showing again turns a spectrogram-only 2 into
    // 3.
    displayPitch = shown ? pitchOnBoth : 0;
}

void AnalyzerDisplayType::setPitchOnSpectrum(bool on)
{
    // Only bit 0 changes: 3 switched off becomes 2, so the pitch stays on the spectrogram, and 0
    // switched on becomes 1.
    displayPitch = on ? (displayPitch | pitchOnSpectrum) : (displayPitch & ~pitchOnSpectrum);
}

std::string AnalyzerDisplayType::getRootElementName() const
{
    return "AnalyzerDisplayType";
}

void AnalyzerDisplayType::readFromXML(const AdvXMLParser::Element& element)
{
    // Has to come before the reads: a plain attribute that is absent leaves its field alone, so
    // values from before the call would otherwise mix with the loaded ones.
    resetDefaults();
    // Out of range and, outside the user's settings, missing both give 0: the
    // defaults 4 and 1 survive only the merge of the user's file.
    readXMLEnumAttribute(spectrumType2, element, "spectrumType2", 0, maximumSpectrumType, 0);
    readXMLEnumAttribute(spectrogramType, element, "spectrogramType", 0, maximumSpectrogramType, 0);
    readXMLAttribute(displaySpectrogram, element, "displaySpectrogram");
    readXMLAttribute(displaySpectrum, element, "displaySpectrum");
    // The fallback is 3 and not 0, so a damaged value shows the pitch on both panes instead of
    // hiding it. A stored 0 is in range and stays 0.
    readXMLEnumAttribute(displayPitch, element, "displayPitch", 0, pitchOnBoth, pitchOnBoth);
    readXMLAttribute(showMeanPitchLine, element, "showMeanPitchLine");
    readXMLAttribute(showVibratoCycles, element, "showVibratoCycles");
    readXMLAttribute(colorPitchByFrequency, element, "colorPitchByFrequency");
    readXMLAttribute(pitchFrequencyColorMap, element, "pitchFrequencyColorMap");
    readXMLAttribute(displayAverageSpectrum, element, "displayAverageSpectrum");
    readXMLAttribute(normalizeSpectrum, element, "normalizeSpectrum");
    readXMLAttribute(showLTASDifference, element, "showLTASDifference");
    readXMLAttribute(trackPitchOn2ndSpectrum, element, "trackPitchOn2ndSpectrum");
    readXMLAttribute(showFreqOn2ndSpectrum, element, "showFreqOn2ndSpectrum");
    readXMLAttribute(showIntensityOn2ndSpectrum, element, "showIntensityOn2ndSpectrum");
    readXMLAttribute(trackPitchNoteDispatch, element, "trackPitchNoteDispatch");
    readXMLEnumAttribute(stereoDisplay, element, "stereoDisplay", 0, maximumStereoDisplay, 0);
    readXMLAttribute(pitchCursorLabel, element, "pitchCursorLabel");
    readXMLAttribute(writeCursorInfo, element, "writeCursorInfo");
    readXMLAttribute(writePitchInfo, element, "writePitchInfo");
}

void AnalyzerDisplayType::writeToXML(AdvXMLParser::Element& element) const
{
    auto setInt = [&element](const char* name, int value) { element.getOrAddAttribute(name)->setInt(value); };
    auto setBool = [&element](const char* name, bool value) { element.getOrAddAttribute(name)->setBool(value); };

    // Defaults are written too. Leaving out a spectrum type of 4 would make it come back as 0
    // wherever a missing enumerated attribute takes the fallback.
    setInt("spectrumType2", spectrumType2);
    setInt("spectrogramType", spectrogramType);
    setBool("displaySpectrogram", displaySpectrogram);
    setBool("displaySpectrum", displaySpectrum);
    setInt("displayPitch", displayPitch);
    setBool("showMeanPitchLine", showMeanPitchLine);
    setBool("showVibratoCycles", showVibratoCycles);
    setBool("colorPitchByFrequency", colorPitchByFrequency);
    AdvXMLParser::setNodeText(element.getOrAddAttribute("pitchFrequencyColorMap"), pitchFrequencyColorMap);
    setBool("displayAverageSpectrum", displayAverageSpectrum);
    setBool("normalizeSpectrum", normalizeSpectrum);
    setBool("showLTASDifference", showLTASDifference);
    setBool("trackPitchOn2ndSpectrum", trackPitchOn2ndSpectrum);
    setBool("showFreqOn2ndSpectrum", showFreqOn2ndSpectrum);
    setBool("showIntensityOn2ndSpectrum", showIntensityOn2ndSpectrum);
    setBool("trackPitchNoteDispatch", trackPitchNoteDispatch);
    setInt("stereoDisplay", stereoDisplay);
    setBool("pitchCursorLabel", pitchCursorLabel);
    setBool("writeCursorInfo", writeCursorInfo);
    setBool("writePitchInfo", writePitchInfo);
}

} // namespace Options
