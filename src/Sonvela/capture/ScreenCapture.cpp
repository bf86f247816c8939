/*
 * Turns a screen grab or a widget's own rendering into image files. captureToFile finds the wanted
 * area in global logical coordinates, converts it to device pixels with cutOutRect, cuts it from a
 * grab of the whole screen and optionally paints the cursor; grabWidgetToFile lets the widget
 * render itself instead. Both end in writeOutputs, which names, saves and reports one file per
 * configured output. exportFolder and exportBaseName derive a folder and a name from a session for
 * the caller to pass on.
 */
#include "capture/ScreenCapture.h"

#include "about/DialogResources.h"
#include "audio/FileManager.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainView.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/PathTexts.h"
#include "settings/ImageData.h"
#include "settings/ImageExportOptions.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace
{
// Without an engine there are no options to ask, so files are not revealed.
bool showExportedFiles()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->getOptions().showExportedFilesInExplorer;
}

// Appends the bare path on success and a translated error on failure. Only a written file is
// revealed; the line break before each entry comes from writeOutputs.
void reportFile(std::string& report, const std::string& path, bool written, bool reveal)
{
    if (written)
    {
        report += path;
        if (reveal)
            revealInFinder(path);
        return;
    }
    report += QCoreApplication::translate("QObject", "Error creating: %1")
                  .arg(QString::fromStdString(path))
                  .toUtf8()
                  .toStdString();
}
} // namespace

ScreenCapture::ScreenCapture(QWidget* window, MainView* mainView) : window(window), mainView(mainView) {}

// A widget has no window handle until its native window exists; the primary screen stands in then.
// The result can still be null, which captureToFile checks.
QScreen* ScreenCapture::screen() const
{
    if (window && window->windowHandle() && window->windowHandle()->screen())
        return window->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

QRect ScreenCapture::cutOutRect(const QRect& globalArea, const QRect& screenGeometry, double ratio)
{
    // The grab starts at the screen's own origin.
    const QRect local = globalArea.translated(-screenGeometry.topLeft());
    // Position and size are scaled and truncated separately. With the screen at (1920, 0), a
    // 301x200 area at (2021, 50) and ratio 1.5, the local origin (101, 50) becomes (151, 75) and
    // the size becomes 451x300.
    return QRect(static_cast<int>(local.left() * ratio), static_cast<int>(local.top() * ratio),
                 static_cast<int>(local.width() * ratio), static_cast<int>(local.height() * ratio));
}

std::string ScreenCapture::outputFileName(const std::string& folder, const std::string& outputName, bool unique)
{
    // Only the file name counts: "../x.png" or "/tmp/x.png" stays in the folder.
    const QString bare = QFileInfo(QString::fromStdString(outputName).replace('\\', '/')).fileName();
    // Plain concatenation: the folder must already end in a slash, which both capture paths ensure
    // with withTrailingSlash.
    std::string path = folder + bare.toStdString();
    if (unique)
        path = nextNumberedFileName(path);
    return path;
}

int ScreenCapture::dotsPerMeter(int dotsPerInch)
{
    // An inch is 0.0254 m, so 96 dpi gives 3779.53 and is stored as 3780.
    return static_cast<int>(std::lround(dotsPerInch * 10000.0 / 254.0));
}

void ScreenCapture::writeOutputs(const QPixmap& picture, const std::string& folder, const Options::ImageData& data,
                                 bool unique, bool reveal, std::string& report)
{
    for (const Options::ImageData::OutputInstance& output : data.outputs)
    {
        const std::string path = outputFileName(folder, output.name, unique);
        // Each output gets its own image, since the resolution is written into it before saving.
        // It changes the metadata, not the pixels.
        QImage image = picture.toImage();
        const CDPI& dpi = CDPI::getInstance();
        image.setDotsPerMeterX(dotsPerMeter(dpi.getDpiX()));
        image.setDotsPerMeterY(dotsPerMeter(dpi.getDpiY()));
        report += "\n";
        // An output name that ends in a slash has no file name left and is reported as an error
        // without trying to save. save() picks the format from the suffix, so an unsupported one
        // also ends up as a reported failure.
        const bool written = !QFileInfo(QString::fromStdString(path)).fileName().isEmpty()
                             && image.save(QString::fromStdString(path));
        reportFile(report, path, written, reveal);
    }
}

void ScreenCapture::captureToFile(const std::string& exportFolder, const Options::ImageData& data,
                                  std::string& report, const std::string* folderOverride)
{
    QScreen* target = screen();
    // This failure goes to the log only; the report stays as it was.
    if (!target || !window)
    {
        Logger::logError("Could not initialize screen capture.");
        return;
    }
    const std::string folder = withTrailingSlash(absoluteFilePath(folderOverride ? *folderOverride : exportFolder));
    createDirectoryForFile(folder.c_str());

    QPoint cursor = QCursor::pos();
    // devicePixelRatioF answers the metric PdmDevicePixelRatioScaled / 65536.
    const double ratio = window->devicePixelRatioF();
    QRect area;
    if (data.sourceMode == 0)
    {
        // The frame includes the title bar, but mapFromGlobal counts from the client area, so the
        // title bar's height is added back. With the frame top at 100 and the client top at 128, a
        // pointer 10 below the client top lands at y = 38 in the picture.
        area = window->frameGeometry();
        const int titleBar = window->geometry().top() - area.top();
        cursor = window->mapFromGlobal(cursor) + QPoint(0, titleBar);
    }
    else
    {
        // Without a view the area stays null and the capture ends in the empty-area branch below.
        if (mainView)
            area = mainView->getPanesScreenRect(data.sourceWindows.bits());
        // A pointer over the panes becomes relative to their top left corner, which is the origin
        // of the cut-out.
        if (area.contains(cursor))
            cursor -= area.topLeft();
    }
    const QRect screenGeometry = target->geometry();
    const QRect cutOut = cutOutRect(area, screenGeometry, ratio);
    // QPixmap::copy of an empty rectangle would copy the whole screen.
    if (cutOut.isEmpty())
    {
        Logger::logError("Screen capture: the chosen area is empty; nothing was captured.");
        report += "\n";
        report += QCoreApplication::translate("ScreenCapture", "Nothing was captured: none of the chosen panes is shown.")
                      .toUtf8()
                      .toStdString();
        return;
    }
    const QPixmap grab = target->grabWindow(0, screenGeometry.x(), screenGeometry.y(), screenGeometry.width(),
                                            screenGeometry.height());
    QPixmap picture = grab.copy(cutOut);
    // Must come before drawCursor: the painter then takes logical coordinates, as the cursor point
    // is. At ratio 2 a point at x = 100 is painted at pixel 200.
    picture.setDevicePixelRatio(ratio);
    if (includeCursor)
        drawCursor(picture, cursor);
    writeOutputs(picture, folder, data, data.makeNamesUnique, showExportedFiles(), report);
}

// Always asks for unique names and never reveals the files, unlike captureToFile, which follows
// the image data and the engine's options.
bool ScreenCapture::grabWidgetToFile(QWidget* widget, const Options::ImageExportOptions& options, std::string& report)
{
    if (!options.canExport() || !widget)
        return false;
    const std::string folder = withTrailingSlash(options.exportPath);
    QPixmap picture = widget->grab();
    if (options.captureCursor)
        drawCursor(picture, widget->mapFromGlobal(QCursor::pos()));
    writeOutputs(picture, folder, options.currentImageData, true, false, report);
    return true;
}

void ScreenCapture::drawCursor(QPixmap& target, const QPoint& point)
{
    // The rectangle of a null pixmap contains no point, so a failed grab also returns here before
    // a painter is opened on it.
    if (!target.rect().contains(point))
        return;
    // The picture is loaded from a Qt resource path, so the resources are registered first.
    registerDialogResources();
    const CDPI& dpi = CDPI::getInstance();
    const QImage cursor =
        QImage(QStringLiteral(":/res/WindowsMouseCursor.png"))
            .scaled(static_cast<int>(dpi.scaleX(12.0)), static_cast<int>(dpi.scaleY(19.0)), Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation);
    QPainter painter(&target);
    painter.drawImage(point, cursor);
}

std::string ScreenCapture::exportFolder(FileSession* session, const std::string& configuredFolder,
                                        bool useRecordingFolder)
{
    if (!useRecordingFolder)
        return configuredFolder;
    // A missing session is treated like one without a file: both fall back on the default
    // recording folder, or on an empty string without an engine. The folder of a real path comes
    // back without a trailing slash; captureToFile adds it.
    const std::string path = session ? session->getFilePath() : std::string();
    if (path.empty())
    {
        AppEngine* engine = AppEngine::instance();
        return engine ? engine->getOptions().defaultRecordingFolder : std::string();
    }
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

std::string ScreenCapture::exportBaseName(FileSession* session, const std::string& configuredBaseName,
                                          bool useRecordingFilename, const std::string& extension)
{
    if (!useRecordingFilename || !session)
        return configuredBaseName;
    const std::string displayName = session->getDisplayName();
    const std::string path = session->getFilePath();
    FileManager* file = session->getFileManager();
    // When the display name equals the path and the file is not read-only for recording, the
    // extension is appended, so a name such as "Take 1.5" keeps its ".5" and becomes "Take
    // 1.5.png". In the other cases the path's own extension is replaced.
    if (displayName == path && !(file && file->isReadOnlyForRecording()))
        return displayName + "." + extension;
    return replaceExtension(path.c_str(), extension.c_str());
}
