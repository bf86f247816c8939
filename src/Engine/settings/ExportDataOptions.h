#pragma once
// The settings of the export of analysis data to a spreadsheet file (where
// it goes, how it is named, which long-term and short-term contents it holds,
// whether a chart and the audio go with it), and the rules that turn them and
// a recording into the names of the files to write: the data file "*.xlsx"
// and, with saveAudio, the audio "*.wav" beside it.
//
// One instance belongs to the application engine and is saved with the
// user's settings as the element "DataExport". Reading resets nothing first
// and never fails (non-numeric text reads as 0; nameFormat and longTermRange
// fall back to 2 and 1). The naming rules report nothing: a folder that
// cannot be created still gives a name in it. A name is never one that is
// taken: the first free "_<n>" variant is used, always before the extension.
// Numbers in names never depend on the locale. GUI thread only.
#include "settings/ExportFileContext.h"
#include "settings/LoadableFromXML.h"

#include <QString>

#include <string>

namespace Options
{

class ExportDataOptions : public LoadableFromXML
{
public:
    enum NameFormat
    {
        NoRangeSuffix = 0,
        FrameRangeSuffix = 1,
        TimeRangeSuffix = 2
    };

    static constexpr const char* dataFileExtension = "xlsx";
    static constexpr const char* dottedDataFileExtension = ".xlsx";
    static constexpr const char* audioFileExtension = "wav";

    // The defaults; exportPath is the user's documents folder (empty when
    // the platform knows none).
    ExportDataOptions();
    ~ExportDataOptions() override;

    void clearContent();
    // Stored only for 0, 1 or 2.
    void setNameFormat(unsigned int format);
    // Whether there is something to export and a place and name for it.
    bool canExport() const;

    // The target folder with forward slashes and a trailing '/'.
    QString getFolder(const ExportFileContext& context) const;
    QString getBaseName(const ExportFileContext& context) const;
    // "", "_<first>-<last>" / "_<first>" in frames, or the same in times
    // ("_1.500s-2.250s", "_0m05.000s-1m10.000s").
    QString getRangeSuffix(const int range[2], int sampleRate) const;
    // folder + base name + range suffix + ".xlsx", or its first free numbered
    // variant; createFolder makes the folder first.
    QString makeFileName(const ExportFileContext& context, bool createFolder) const;
    // The data file name (folder created) and the audio file name beside it
    // (empty without saveAudio).
    void getFileNames(const ExportFileContext& context, QString& dataFileName, QString& audioFileName) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::string exportPath;
    std::string baseName = "dataExport";
    bool makeNamesUnique = false;
    bool appendToExisting = true;
    bool useRecordingFilename = true;
    bool useRecordingFolder = true;
    int nameFormat = TimeRangeSuffix;
    bool useLongTermContent = true;
    int longTermContent = 0;
    int shortTermContent = 0;
    bool visibleFrequenciesOnly = true;
    bool addChart = true;
    bool saveAudio = false;
    int longTermRange = 1;
};

} // namespace Options
