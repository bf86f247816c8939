/*
 * Holds the choices for a data export and builds the paths it writes to. makeFileName joins
 * folder, base name, range suffix and extension, taking folder and base name from the recording's
 * context or from the stored fields, and then counts the name up while a file of that name exists.
 * getFileNames asks for the folder to be created and derives the audio name from the finished data
 * name, so both share one stem. canExport tests the stored choices beforehand; the path methods do
 * not repeat its tests.
 */
#include "settings/ExportDataOptions.h"

#include "display/FrameNumberFormatter.h"
#include "foundation/FileUtils.h"
#include "foundation/StandardLocations.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>

namespace Options
{

namespace
{
constexpr int timeDecimals = 3;
// More numbered files of one name than anybody keeps; past this the last
// candidate is answered rather than probing the disk without end.
constexpr int largestNameNumber = 100000;

void exportSetText(AdvXMLParser::Element& element, const char* name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

// Outer blanks are trimmed because the text becomes part of a file name.
QString timeText(const FrameNumberFormatter& formatter, double seconds)
{
    char buffer[64];
    formatter.format(buffer, static_cast<int>(sizeof buffer), timeDecimals, true, seconds);
    return QString::fromUtf8(buffer).trimmed();
}

// The name itself when nothing exists there, else the first free
// "<stem>_<n>.<extension>". The stem is everything before the extension,
// range suffix included, so "take_100-200.xlsx" goes on as
// "take_100-200_1.xlsx" and never has its range counted up.
QString firstFreeNumberedName(const QString& name)
{
    if (!fileExists(name))
        return name;
    const int slash = name.lastIndexOf('/');
    int dot = name.lastIndexOf('.');
    // A dot counts as the start of the extension only after the last slash. In "a.b/take" the dot
    // is at 1 and the slash at 3, so the whole name becomes the stem and the extension is empty.
    // With neither present both are -1, which ends the same way.
    if (dot <= slash)
        dot = name.size();
    const QString stem = name.left(dot);
    const QString extension = name.mid(dot);
    QString candidate = name;
    for (int number = 1; number <= largestNameNumber; ++number) {
        candidate = stem + QLatin1Char('_') + QString::number(number) + extension;
        if (!fileExists(candidate))
            break;
    }
    return candidate;
}
} // namespace

ExportDataOptions::ExportDataOptions()
    : exportPath(getDocumentsFolder())
{
}

ExportDataOptions::~ExportDataOptions() = default;

void ExportDataOptions::clearContent()
{
    // With both at 0 canExport answers false until some content is chosen again.
    longTermContent = 0;
    shortTermContent = 0;
}

void ExportDataOptions::setNameFormat(unsigned int format)
{
    // A negative number passed in wraps to a large unsigned one and fails this test, so one bound
    // is enough. A refused format leaves the current one in place.
    if (format <= TimeRangeSuffix)
        nameFormat = static_cast<int>(format);
}

bool ExportDataOptions::canExport() const
{
    if (longTermContent == 0 && shortTermContent == 0)
        return false;
    // The stored folder has to be on disk already, while the recording's folder is accepted here
    // without a look at it.
    if (!useRecordingFolder && (exportPath.empty() || !fileExists(exportPath)))
        return false;
    if (useRecordingFilename)
        return true;
    return !baseName.empty();
}

QString ExportDataOptions::getFolder(const ExportFileContext& context) const
{
    // Used as it stands: makeFileName appends the base name directly, so the context's folder must
    // bring its own trailing slash. The stored path below gets one added.
    if (useRecordingFolder)
        return context.folder;
    return withTrailingSlash(absoluteFilePath(QString::fromStdString(exportPath)));
}

QString ExportDataOptions::getBaseName(const ExportFileContext& context) const
{
    return useRecordingFilename ? context.baseName : QString::fromStdString(baseName);
}

QString ExportDataOptions::getRangeSuffix(const int range[2], int sampleRate) const
{
    // Negative positions are held at 0, so a minus sign cannot get into the name beside the hyphen
    // that separates start and end.
    const int start = std::max(range[0], 0);
    const int end = std::max(range[1], 0);
    // A rate of 0 would mean a division by zero further down; with 1 the positions themselves are
    // used as seconds.
    const int rate = sampleRate > 0 ? sampleRate : 1;
    switch (nameFormat) {
    case FrameRangeSuffix:
        // For the range 100 to 200 this gives "_100-200" with long-term content and "_100"
        // without, where only the start position matters.
        if (useLongTermContent)
            return QStringLiteral("_%1-%2").arg(start).arg(end);
        return QStringLiteral("_%1").arg(start);
    case TimeRangeSuffix: {
        // The formatter writes a decimal point whatever the locale, so no
        // locale switch is needed around it.
        const double startSeconds = static_cast<double>(start) / rate;
        // At a rate of 44100 the positions 44100 and 88200 become 1.0 and 2.0 seconds.
        const double endSeconds = static_cast<double>(end) / rate;
        // One formatter, built with the end time, serves both texts, so start and end are written
        // in the same style.
        const FrameNumberFormatter formatter(true, false, endSeconds);
        if (useLongTermContent)
            return QStringLiteral("_%1-%2").arg(timeText(formatter, startSeconds), timeText(formatter, endSeconds));
        return QStringLiteral("_%1").arg(timeText(formatter, startSeconds));
    }
    // No suffix is the answer for NoRangeSuffix and for any number that matches neither case
    // above.
    default:
        return QString();
    }
}

QString ExportDataOptions::makeFileName(const ExportFileContext& context, bool createFolder) const
{
    // The folder is settled before the name because the existence test at the end works on the
    // full path. A caller passing false gets a name without asking for the folder to be created.
    const QString folder = getFolder(context);
    if (createFolder)
        createDirectoryForFile(folder);
    // With folder "/data/", base name "take" and the frame range 100 to 200 the name starts
    // "/data/take_100-200" and the data extension follows; if that file exists, "_1" goes in
    // before the extension.
    const QString name = folder + getBaseName(context) + getRangeSuffix(context.range, context.sampleRate) +
                         QLatin1String(dottedDataFileExtension);
    return firstFreeNumberedName(name);
}

void ExportDataOptions::getFileNames(const ExportFileContext& context, QString& dataFileName,
                                     QString& audioFileName) const
{
    dataFileName = makeFileName(context, true);
    // Derived after the numbering, so a data file counted up to "take_2" has its audio beside it
    // as "take_2" too. An empty name tells the caller that no audio is wanted.
    audioFileName = saveAudio ? replaceExtension(dataFileName, QLatin1String(audioFileExtension)) : QString();
}

void ExportDataOptions::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(exportPath, element, "exportPath");
    readXMLAttribute(baseName, element, "baseName");
    readXMLAttribute(makeNamesUnique, element, "makeNamesUnique");
    readXMLAttribute(appendToExisting, element, "appendToExisting");
    readXMLAttribute(useRecordingFilename, element, "useRecordingFilename");
    readXMLAttribute(useRecordingFolder, element, "useRecordingFolder");
    // The upper bound matches the one in setNameFormat; a further suffix kind needs both raised
    // and its own case in getRangeSuffix.
    readXMLEnumAttribute(nameFormat, element, "nameFormat", NoRangeSuffix, TimeRangeSuffix, TimeRangeSuffix);
    readXMLAttribute(useLongTermContent, element, "useLongTermContent");
    readXMLAttribute(longTermContent, element, "longTermContent");
    readXMLAttribute(shortTermContent, element, "shortTermContent");
    readXMLEnumAttribute(longTermRange, element, "longTermRange", 0, 2, 1);
    readXMLAttribute(visibleFrequenciesOnly, element, "visibleFrequenciesOnly");
    readXMLAttribute(addChart, element, "addChart");
    readXMLAttribute(saveAudio, element, "saveAudio");
}

void ExportDataOptions::writeToXML(AdvXMLParser::Element& element) const
{
    // The path is saved as it was entered, not in the absolute form getFolder makes, so a relative
    // path stays relative.
    exportSetText(element, "exportPath", exportPath);
    exportSetText(element, "baseName", baseName);
    element.getOrAddAttribute("makeNamesUnique")->setBool(makeNamesUnique);
    element.getOrAddAttribute("appendToExisting")->setBool(appendToExisting);
    element.getOrAddAttribute("useRecordingFilename")->setBool(useRecordingFilename);
    element.getOrAddAttribute("useRecordingFolder")->setBool(useRecordingFolder);
    // Stored as a plain number, so renumbering the suffix constants would change the meaning of
    // settings already saved.
    element.getOrAddAttribute("nameFormat")->setInt(nameFormat);
    element.getOrAddAttribute("useLongTermContent")->setBool(useLongTermContent);
    element.getOrAddAttribute("longTermContent")->setInt(longTermContent);
    element.getOrAddAttribute("shortTermContent")->setInt(shortTermContent);
    element.getOrAddAttribute("longTermRange")->setInt(longTermRange);
    element.getOrAddAttribute("visibleFrequenciesOnly")->setBool(visibleFrequenciesOnly);
    element.getOrAddAttribute("addChart")->setBool(addChart);
    element.getOrAddAttribute("saveAudio")->setBool(saveAudio);
}

std::string ExportDataOptions::getRootElementName() const
{
    return "DataExport";
}

} // namespace Options
