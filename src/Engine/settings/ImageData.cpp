/*
 * Holds the record of an image export: a list of outputs, the description of the source and a
 * profile snapshot, with XML reading and writing for all of it. Output names may carry a
 * placeholder, which applyBaseName replaces with a shortened base name and restorePlaceholder puts
 * back. copyFrom takes selected groups from another record and then resolves the copied names
 * against this record's own base name. The record's XML methods take the locale guard and call the
 * output methods inside it, as those set none themselves.
 */
#include "settings/ImageData.h"

#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QFileInfo>
#include <QString>

#include <cstdlib>

namespace Options
{

namespace
{

// The token that stands for the base name inside an output name; the match is exact and
// case-sensitive.
const char* const placeholder = "%name%";

// Every occurrence once, left to right; inserted text is not searched again.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text is found at every position and would never move start forward, so the
    // loop below would not end.
    if (from.empty())
        return text;
    std::string result;
    std::size_t start = 0;
    // With text "%name%_%name%" and "a" for the token, the matches are at 0 and 7, start becomes 6
    // and then 13, and the result is "a_a".
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    // Adds what follows the last match, or the whole text when nothing matched.
    result.append(text, start, std::string::npos);
    return result;
}

// Empty text leaves the value as it was. Otherwise strtoll takes the leading decimal number:
// "640px" gives 640, text without a leading number gives 0, and a number out of range is clamped
// to the limits of long long.
void readInt64(std::int64_t& value, const AdvXMLParser::Element& element, const char* name)
{
    const std::string text = element.getAttribute(name)->getValue();
    if (!text.empty())
        value = static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

void imageSetText(AdvXMLParser::Element& element, const char* name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

} // namespace

// ---------------------------------------------------------------- output instance

ImageData::OutputInstance::OutputInstance() = default;

// The scaling quality is not among the arguments and is not set here; callers who need a
// particular one assign it afterwards.
ImageData::OutputInstance::OutputInstance(const std::string& name, std::int64_t cx, std::int64_t cy,
                                          bool isActive, int compressionLevel, int aspectMode)
    : name(name)
    , cx(cx)
    , cy(cy)
    , aspectMode(aspectMode)
    , compressionLevel(compressionLevel)
    , isActive(isActive)
{
}

ImageData::OutputInstance::~OutputInstance() = default;

// Expects a newly constructed instance, because the writer leaves out some attributes and an empty
// number text changes nothing.
void ImageData::OutputInstance::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(name, element, "name");
    readInt64(cx, element, "cx");
    readInt64(cy, element, "cy");
    readXMLAttribute(scalingQuality, element, "scalingQuality");
    readXMLAttribute(compressionLevel, element, "compressionLevel");
    readXMLAttribute(isActive, element, "isActive");
    readXMLEnumAttribute(aspectMode, element, "aspectMode", 0, 3, 2);
}

void ImageData::OutputInstance::writeToXML(AdvXMLParser::Element& element) const
{
    imageSetText(element, "name", name);
    element.getOrAddAttribute("cx")->setInt64(static_cast<long long>(cx));
    element.getOrAddAttribute("cy")->setInt64(static_cast<long long>(cy));
    // This value and the next two are written only when they differ from 7, 50 and true. A missing
    // attribute therefore stands for exactly these values, so a changed default in a new instance
    // has to be changed here as well.
    if (scalingQuality != 7)
        element.getOrAddAttribute("scalingQuality")->setInt(scalingQuality);
    if (compressionLevel != 50)
        element.getOrAddAttribute("compressionLevel")->setInt(compressionLevel);
    if (!isActive)
        element.getOrAddAttribute("isActive")->setBool(false);
    element.getOrAddAttribute("aspectMode")->setInt(aspectMode);
}

std::string ImageData::OutputInstance::getRootElementName() const
{
    return "OutputInstance";
}

// ---------------------------------------------------------------- image data

ImageData::ImageData() = default;

ImageData::~ImageData() = default;

// Returns the index of the new output, which stays valid while more are appended and until the
// list is cleared or replaced.
std::size_t ImageData::addOutputInstance(const std::string& name, std::int64_t width, std::int64_t height,
                                         bool active, int compression, int aspect)
{
    outputs.emplace_back(name, width, height, active, compression, aspect);
    return outputs.size() - 1;
}

// Leaves exactly one active output with both sizes 0, compression 70 and aspect mode 3. The name
// must not refer to a string inside the current outputs, since they are destroyed before it is
// used.
void ImageData::resetOutputs(const std::string& name)
{
    outputs.clear();
    addOutputInstance(name, 0, 0, true, 70, 3);
}

// Drops the folder and joins the name and the lower-case suffix without the dot between them:
// "/rec/Take.WAV" gives "Take" plus "wav", so "Takewav". Running that result through again changes
// nothing, as it has no dot left.
std::string ImageData::baseNameFromPath(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    return (info.completeBaseName() + info.suffix().toLower()).toStdString();
}

// Stores the shortened base name back in the record, then puts it into the output names: with
// "/rec/Take.WAV" the name "%name%_big" becomes "Takewav_big". The token is then gone, so a later
// base name has no effect on these names until restorePlaceholder has run. True means the names
// were processed, even if none held the token.
bool ImageData::applyBaseName()
{
    if (outputs.empty() || baseName.empty())
        return false;
    baseName = baseNameFromPath(baseName);
    for (OutputInstance& output : outputs)
        output.name = replaceAll(output.name, placeholder, baseName);
    return true;
}

// Needs the base in the form that applyBaseName inserted: "Takewav" turns "Takewav_big" back into
// "%name%_big". Every occurrence is replaced, including one that was part of the name by chance.
// Names are handled in order; the first without the base ends the call with false, and those
// before it stay rewritten.
bool ImageData::restorePlaceholder(const std::string& base)
{
    if (outputs.empty() || base.empty())
        return false;
    for (OutputInstance& output : outputs) {
        if (output.name.find(base) == std::string::npos)
            return false;
        output.name = replaceAll(output.name, base, placeholder);
    }
    return true;
}

// The flags are bits and can be combined; a group whose bit is not set keeps its values in this
// record.
void ImageData::copyFrom(const ImageData& other, int flags)
{
    if (flags & CopyOutputs) {
        outputs = other.outputs;
        // Uses this record's base name, not the other's. If it is empty, the call does nothing and
        // the copied names keep their token.
        applyBaseName();
    }
    if (flags & CopySource) {
        sourceMode = other.sourceMode;
        sourceWindows = other.sourceWindows;
        x = other.x;
        y = other.y;
        cx = other.cx;
        cy = other.cy;
        isMaximized = other.isMaximized;
        ecx = other.ecx;
        ecy = other.ecy;
    }
    if (flags & CopyAnalyzerInput)
        profile.copyPathFrom(other.profile, "Options.AnalyzerInput");
    if (flags & CopyAnalyzerDisplayType)
        profile.copyPathFrom(other.profile, "Options.AnalyzerDisplayType");
    if (flags & CopyColorMap)
        profile.copyPathFrom(other.profile, "Options.ColorGradientModel");
    if (flags & CopySliderData)
        profile.copyPathFrom(other.profile, "SliderData");
    if (flags & CopyColorsAndFonts) {
        profile.copyPathFrom(other.profile, "ColorTable");
        profile.copyPathFrom(other.profile, "FontTable");
    }
}

void ImageData::readFromXML(const AdvXMLParser::Element& element)
{
    SettingsLocaleGuard guard;
    readXMLEnumAttribute(sourceMode, element, "sourceMode", 0, 1, 0);
    // Starts from the current bits, so a read that assigns nothing leaves the mask unchanged.
    unsigned int windows = sourceWindows.bits();
    readXMLAttribute(windows, element, "sourceWindows");
    sourceWindows = WindowVisibility(windows);
    readXMLAttribute(x, element, "x");
    readXMLAttribute(y, element, "y");
    readInt64(cx, element, "cx");
    readInt64(cy, element, "cy");
    readInt64(ecx, element, "ecx");
    readInt64(ecy, element, "ecy");
    const AdvXMLParser::Attribute* maximized = element.getAttribute("isMaximized");
    // Only the exact text "true" sets the flag; other text such as "1" or "TRUE" clears it, and a
    // missing attribute keeps the old state.
    if (!AdvXMLParser::isNull(maximized))
        isMaximized = maximized->getValue() == "true";
    readXMLAttribute(loadedAudioFile, element, "loadedAudioFile");
    readXMLAttribute(baseName, element, "baseName");
    readXMLAttribute(description, element, "description");
    readXMLAttribute(imageDataFile, element, "imageDataFile");
    readXMLAttribute(monitorInfo, element, "monitorInfo");
    readXMLAttribute(makeNamesUnique, element, "makeNamesUnique");
    readXMLAttribute(useRecordingFilename, element, "useRecordingFilename");
    readXMLAttribute(useRecordingFolder, element, "useRecordingFolder");
    readXMLAttribute(sendAsEmail, element, "sendAsEmail");

    // The stored outputs replace the current ones, so reading twice does not double the list.
    outputs.clear();
    const auto& list = *static_cast<const AdvXMLParser::Element*>(element.getElement("OutputInstances"));
    for (const AdvXMLParser::XMLNode* node : list.children) {
        if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != "OutputInstance")
            continue;
        // Only matching elements count towards the limit, and those beyond it are ignored.
        if (outputs.size() >= kMaxOutputs)
            break;
        // Built in place and then filled, so each output starts from the defaults that the
        // writer's omissions rely on.
        outputs.emplace_back();
        outputs.back().readFromXML(*static_cast<const AdvXMLParser::Element*>(node));
    }

    const auto& profileElement = *static_cast<const AdvXMLParser::Element*>(element.getElement("Profile"));
    if (AdvXMLParser::isNull(&profileElement)) {
        // Read as an empty snapshot; the shared null element must never
        // become the root of the profile's document.
        const AdvXMLParser::Element empty("Profile");
        profile.readHeader(empty, true);
    } else {
        profile.readHeader(profileElement, true);
    }
}

void ImageData::writeToXML(AdvXMLParser::Element& element) const
{
    SettingsLocaleGuard guard;
    element.getOrAddAttribute("sourceMode")->setInt(sourceMode);
    element.getOrAddAttribute("sourceWindows")->setUInt(sourceWindows.bits());
    element.getOrAddAttribute("isMaximized")->setBool(isMaximized);
    element.getOrAddAttribute("x")->setInt(x);
    element.getOrAddAttribute("y")->setInt(y);
    element.getOrAddAttribute("cx")->setInt64(static_cast<long long>(cx));
    element.getOrAddAttribute("cy")->setInt64(static_cast<long long>(cy));
    element.getOrAddAttribute("ecx")->setInt64(static_cast<long long>(ecx));
    element.getOrAddAttribute("ecy")->setInt64(static_cast<long long>(ecy));
    imageSetText(element, "loadedAudioFile", loadedAudioFile);
    element.getOrAddAttribute("makeNamesUnique")->setBool(makeNamesUnique);
    element.getOrAddAttribute("useRecordingFilename")->setBool(useRecordingFilename);
    element.getOrAddAttribute("useRecordingFolder")->setBool(useRecordingFolder);
    element.getOrAddAttribute("sendAsEmail")->setBool(sendAsEmail);
    // An empty list gets no element; the reader clears its outputs before looking for one.
    if (!outputs.empty()) {
        AdvXMLParser::Element& list = *element.addElement("OutputInstances");
        for (const OutputInstance& output : outputs)
            output.writeToXML(*list.addElement(output.getRootElementName()));
    }
    imageSetText(element, "baseName", baseName);
    imageSetText(element, "description", description);
    imageSetText(element, "imageDataFile", imageDataFile);
    imageSetText(element, "monitorInfo", monitorInfo);

    // Collected into a copy: writing must not change the record, and the
    // snapshot elements that no registered part replaces must survive.
    Profile snapshot(profile);
    // Must come before the snapshot is written, so that the collected parts are in the output.
    snapshot.collectParts(true, false);
    snapshot.writeToXML(*element.addElement("Profile"));
}

std::string ImageData::getRootElementName() const
{
    return "ImageData";
}

} // namespace Options
