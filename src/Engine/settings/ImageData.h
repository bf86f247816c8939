#pragma once
// One capture of the analysis window for the image export: which panes and
// which screen rectangle, how the files are named, a settings snapshot of
// the captured view (a Profile, child "Profile") and the output images (each
// one file of a pixel size and encoding quality, child "OutputInstances").
// Kept twice in Options::ImageExportOptions (template and current capture)
// and in image data files; the export dialog and the capture code read and
// change it.
//
// Reading never fails: the outputs are always emptied first, then rebuilt
// from the file (at most kMaxOutputs of them); other values are replaced
// only when their attribute is present and not empty; aspectMode outside
// 0..3 reads as 2 and sourceMode outside 0..1 as 0. The snapshot profile
// applies the parts registered with it while it is read and writes them when
// the record is written, keeping the snapshot elements that no registered
// part replaces. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"
#include "settings/Profile.h"
#include "settings/WindowVisibility.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Options
{

class ImageData : public LoadableFromXML
{
public:
    // Outputs beyond this many in a file are ignored.
    static constexpr std::size_t kMaxOutputs = 256;

    // Copy selection for copyFrom.
    enum CopyFlags : int {
        CopyOutputs = 1,
        CopySource = 2,
        CopyAnalyzerInput = 8,
        CopyAnalyzerDisplayType = 16,
        CopyColorMap = 32,
        CopySliderData = 64,
        CopyColorsAndFonts = 128
    };

    class OutputInstance : public LoadableFromXML
    {
    public:
        OutputInstance();
        // scalingQuality 7.
        OutputInstance(const std::string& name, std::int64_t cx, std::int64_t cy, bool isActive,
                       int compressionLevel, int aspectMode);
        OutputInstance(const OutputInstance&) = default;
        OutputInstance& operator=(const OutputInstance&) = default;
        ~OutputInstance() override;

        void readFromXML(const AdvXMLParser::Element& element) override;
        // "name", "cx", "cy", then "scalingQuality" (not 7), "compressionLevel"
        // (not 50) and "isActive" (only "false") when they differ from their
        // defaults, then "aspectMode".
        void writeToXML(AdvXMLParser::Element& element) const override;
        std::string getRootElementName() const override;

        std::string name; // may hold the placeholder "%name%"
        std::int64_t cx = 0;
        std::int64_t cy = 0;
        int scalingQuality = 7;
        int aspectMode = 2;
        int compressionLevel = 50;
        bool isActive = true;
    };

    ImageData();
    ImageData(const ImageData&) = default;
    ImageData& operator=(const ImageData&) = default;
    ~ImageData() override;

    // Appends an output (scalingQuality 7) and answers its index.
    std::size_t addOutputInstance(const std::string& name, std::int64_t cx, std::int64_t cy, bool isActive,
                                  int compressionLevel, int aspectMode);
    // One output named name, 0 x 0, active, compressionLevel 70, aspectMode 3.
    void resetOutputs(const std::string& name);

    // The path's file name without its last suffix, immediately followed by
    // that suffix in lower case: "/a/b/Take.One.WAV" -> "Take.Onewav".
    static std::string baseNameFromPath(const std::string& path);
    // False when there is no output or no baseName; otherwise baseName
    // becomes baseNameFromPath(baseName) and every "%name%" in the output
    // names is replaced by it.
    bool applyBaseName();
    // False when there is no output or the base name is empty. Otherwise, in
    // output order, every occurrence of the base name becomes "%name%";
    // stops with false at the first output that does not contain it (the
    // outputs before keep the change); true when every output was changed.
    bool restorePlaceholder(const std::string& baseName);
    // Copies the parts of the other capture that the flags select.
    void copyFrom(const ImageData& other, int flags);

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    Profile profile;
    std::string baseName;
    std::string description;
    int sourceMode = 0;
    WindowVisibility sourceWindows;
    int x = 0;
    int y = 0;
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    bool isMaximized = false;
    std::int64_t ecx = 0;
    std::int64_t ecy = 0;
    bool makeNamesUnique = false;
    bool useRecordingFilename = true;
    bool useRecordingFolder = false;
    bool sendAsEmail = false;
    std::string loadedAudioFile;
    std::string imageDataFile;
    std::string monitorInfo;
    std::vector<OutputInstance> outputs;
};

} // namespace Options
