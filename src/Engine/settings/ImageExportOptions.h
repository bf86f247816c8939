#pragma once
// The image export settings of the run (element "ImageExport"): where
// pictures of the analysis window go, the JPEG quality and capture switches,
// the last requested size, and two captures (Options::ImageData): the
// template (child "ImageDataTemplate") and the current one (child
// "CurrentImageData"). The engine owns one, saved with the user settings;
// the main window's image export and its dialog read and change it.
//
// Reading never fails: exportPath is kept when missing or empty, the other
// values are replaced only when present, and a missing capture child reads
// as an empty element (its outputs are emptied, nothing else changes).
// A plain value; GUI thread only.
#include "settings/ImageData.h"
#include "settings/LoadableFromXML.h"

#include <cstdint>
#include <string>

namespace Options
{

class ImageExportOptions : public LoadableFromXML
{
public:
    // exportPath: the platform's pictures folder with "/" separators, or
    // empty when the platform has none.
    ImageExportOptions();
    ImageExportOptions(const ImageExportOptions&) = default;
    ImageExportOptions& operator=(const ImageExportOptions&) = default;
    ~ImageExportOptions() override;

    // An export folder, a base name and at least one output are set.
    bool canExport() const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::string exportPath;
    std::string reExportSourcePath;
    std::string reExportOutputPath;
    int jpgCompressLevel = 50;
    int overrideProperties = 0;
    bool keepAspectRatio = true;
    bool captureCursor = false;
    std::int64_t lastRequestedCx = 0;
    std::int64_t lastRequestedCy = 0;
    ImageData imageDataTemplate;
    ImageData currentImageData;
};

} // namespace Options
