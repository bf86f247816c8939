#pragma once
// Turns what the user sees into the image export's files: the part of the
// screen the main window covers (or the chosen panes of the analysis view),
// or one widget's own rendering, optionally with a mouse-cursor picture, one
// file per configured output. Failures are written into the report text
// (UTF-8, appended to), never thrown.
//
// An output's "name" counts as a bare file name: folder parts are dropped,
// so settings can never steer a write outside the export folder. The screen
// grab covers the window's screen from that screen's origin, so the origin
// is taken off the window's global rectangle before the cut-out.
// A plain object for one export, GUI thread only.
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <string>

class FileSession;
class MainView;
class QScreen;
class QWidget;

namespace Options
{
class ImageData;
class ImageExportOptions;
} // namespace Options

class ScreenCapture
{
public:
    // Neither is owned; the view may be null (then pane capture has no area).
    ScreenCapture(QWidget* window, MainView* mainView);

    void setIncludeCursor(bool include) { includeCursor = include; }

    // With a folder override that one is used instead of exportFolder. The
    // folder is made absolute and created with its parents.
    void captureToFile(const std::string& exportFolder, const Options::ImageData& data, std::string& report,
                       const std::string* folderOverride = nullptr);
    // False when the options cannot export; the folder is "exportPath".
    bool grabWidgetToFile(QWidget* widget, const Options::ImageExportOptions& options, std::string& report);

    // The cursor picture, 12 x 19 pixels scaled for the display, with its
    // tip at point; a point outside the pixmap leaves it unchanged.
    static void drawCursor(QPixmap& target, const QPoint& point);

    // With useRecordingFolder the folder of the session's audio file (or
    // "defaultRecordingFolder" when it has none), else the configured one.
    static std::string exportFolder(FileSession* session, const std::string& configuredFolder, bool useRecordingFolder);
    // With useRecordingFilename the recording's name with the extension in
    // place of its own, else the configured base name.
    static std::string exportBaseName(FileSession* session, const std::string& configuredBaseName,
                                      bool useRecordingFilename, const std::string& extension);

    // The pixel rectangle of a global area within a grab of the screen whose
    // geometry is given, at that device pixel ratio (each edge truncated).
    static QRect cutOutRect(const QRect& globalArea, const QRect& screenGeometry, double devicePixelRatio);
    // folder + the bare file name of outputName; with unique the next free
    // numbered name.
    static std::string outputFileName(const std::string& folder, const std::string& outputName, bool unique);
    // Writes the picture once per output of data (resolution from the
    // display's physical dpi) and reports each file.
    static void writeOutputs(const QPixmap& picture, const std::string& folder, const Options::ImageData& data,
                             bool unique, bool reveal, std::string& report);
    // Dots per inch as dots per metre, rounded.
    static int dotsPerMeter(int dotsPerInch);

private:
    QScreen* screen() const;

    QWidget* window;
    MainView* mainView;
    bool includeCursor = false;
};
