/*
 * Moves the image export settings between the members and one element's attributes and children.
 * Plain values pass through small local helpers, while each capture is handed to ImageData
 * together with its own child element. Reading works straight on the members held so far, so most
 * values the element lacks stay as they were. The locale guard taken at the start of a read or a
 * write also spans the nested capture calls. canExport looks at the current capture and the
 * folder, not at the template.
 */
#include "settings/ImageExportOptions.h"

#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QStandardPaths>
#include <QString>

#include <cstdlib>

namespace Options
{

namespace
{

std::string picturesFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder.toStdString();
}

// An absent or empty attribute leaves value as it was. Other text goes through strtoll: "640px"
// gives 640, text that does not start with a number gives 0, and a number out of range is held at
// the nearest 64-bit limit.
void imageExportReadInt64(std::int64_t& value, const AdvXMLParser::Element& element, const char* name)
{
    const std::string text = element.getAttribute(name)->getValue();
    if (!text.empty())
        value = static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

void imageExportSetText(AdvXMLParser::Element& element, const char* name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

// A missing child does not come back as a null pointer to test for: the result is checked by
// passing its address to isNull, as readCapture does. The cast is unchecked, so the name has to be
// that of an element.
const AdvXMLParser::Element& firstChildElement(const AdvXMLParser::Element& parent, const char* name)
{
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}

// A capture whose child is missing reads as an empty element, so that its
// outputs are emptied and everything else is kept.
void readCapture(ImageData& capture, const AdvXMLParser::Element& parent, const char* name)
{
    const AdvXMLParser::Element& child = firstChildElement(parent, name);
    if (AdvXMLParser::isNull(&child)) {
        const AdvXMLParser::Element empty(name);
        capture.readFromXML(empty);
    } else {
        capture.readFromXML(child);
    }
}

} // namespace

ImageExportOptions::ImageExportOptions()
    : exportPath(picturesFolder())
{
}

ImageExportOptions::~ImageExportOptions() = default;

// Tests only that the values are filled in; whether the folder exists on disk is not looked at.
bool ImageExportOptions::canExport() const
{
    return !exportPath.empty() && !currentImageData.baseName.empty() && !currentImageData.outputs.empty();
}

void ImageExportOptions::readFromXML(const AdvXMLParser::Element& element)
{
    SettingsLocaleGuard guard;
    readXMLAttribute(exportPath, element, "exportPath");
    readXMLAttribute(reExportSourcePath, element, "reExportSourcePath");
    readXMLAttribute(reExportOutputPath, element, "reExportOutputPath");
    readXMLAttribute(jpgCompressLevel, element, "jpgCompressLevel");
    readXMLAttribute(overrideProperties, element, "overrideProperties");
    readXMLAttribute(keepAspectRatio, element, "keepAspectRatio");
    readXMLAttribute(captureCursor, element, "captureCursor");
    // Without this child, size is the null element, both reads below find no text and the last
    // sizes are kept.
    const AdvXMLParser::Element& size = firstChildElement(element, "lastRequestedSize");
    imageExportReadInt64(lastRequestedCx, size, "cx");
    imageExportReadInt64(lastRequestedCy, size, "cy");
    readCapture(imageDataTemplate, element, "ImageDataTemplate");
    readCapture(currentImageData, element, "CurrentImageData");
}

void ImageExportOptions::writeToXML(AdvXMLParser::Element& element) const
{
    SettingsLocaleGuard guard;
    imageExportSetText(element, "exportPath", exportPath);
    imageExportSetText(element, "reExportSourcePath", reExportSourcePath);
    imageExportSetText(element, "reExportOutputPath", reExportOutputPath);
    element.getOrAddAttribute("jpgCompressLevel")->setInt(jpgCompressLevel);
    element.getOrAddAttribute("keepAspectRatio")->setBool(keepAspectRatio);
    element.getOrAddAttribute("overrideProperties")->setInt(overrideProperties);
    element.getOrAddAttribute("captureCursor")->setBool(captureCursor);
    // This child and the two captures are appended with addElement, not looked up first as the
    // attributes are, so the method expects an element that does not hold them yet.
    AdvXMLParser::Element& size = *element.addElement("lastRequestedSize");
    size.getOrAddAttribute("cx")->setInt64(static_cast<long long>(lastRequestedCx));
    size.getOrAddAttribute("cy")->setInt64(static_cast<long long>(lastRequestedCy));
    imageDataTemplate.writeToXML(*element.addElement("ImageDataTemplate"));
    currentImageData.writeToXML(*element.addElement("CurrentImageData"));
}

std::string ImageExportOptions::getRootElementName() const
{
    return "ImageExport";
}

} // namespace Options
