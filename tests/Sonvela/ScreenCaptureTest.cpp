// The image export capture: the cut-out at a device pixel ratio and on a
// screen away from the origin, output names kept inside the export folder,
// numbered names, the resolution written into the files, the cursor picture
// and the widget capture.
#include "capture/ScreenCapture.h"

#include "DialogSessionFixture.h"

#include "display/CDPI.h"
#include "engine/FileSession.h"
#include "engine/MainView.h"
#include "settings/ImageData.h"
#include "settings/ImageExportOptions.h"
#include "settings/VarnikGraphOptions.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Adds one output per name, in the order given. Equal names are kept as separate outputs, which
// the numbering tests need.
Options::ImageData outputsNamed(std::initializer_list<const char*> names)
{
    Options::ImageData data;
    for (const char* name : names)
        data.addOutputInstance(name, 0, 0, true, 70, 3);
    return data;
}

// One even colour throughout, so anything drawn on it shows up in a comparison.
QPixmap filled(int w, int h)
{
    QPixmap picture(w, h);
    picture.fill(QColor(10, 200, 30));
    return picture;
}
} // namespace

TEST(ScreenCapture, TheCutOutScalesByThePixelRatioFromTheScreensOrigin)
{
    const struct
    {
        QRect area, screen;
        double ratio;
        // The area is taken relative to the screen's origin, then scaled, with fractions dropped.
        // In the last case x is (1925 - 1920) * 1.5 = 7.5, giving 7, and the width is 101 * 1.5 =
        // 151.5, giving 151.
        QRect expected;
    } cases[] = {
        {{0, 0, 800, 600}, {0, 0, 1920, 1080}, 2.0, {0, 0, 1600, 1200}},
        {{100, 50, 800, 600}, {0, 0, 1920, 1080}, 1.0, {100, 50, 800, 600}},
        // A second screen to the right: its grab starts at its own origin.
        {{2020, 50, 800, 600}, {1920, 0, 1920, 1080}, 1.0, {100, 50, 800, 600}},
        {{1925, 10, 101, 51}, {1920, 0, 1920, 1080}, 1.5, {7, 15, 151, 76}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenCapture::cutOutRect(c.area, c.screen, c.ratio), c.expected);
}

TEST(ScreenCapture, OutputNamesStayInsideTheExportFolder)
{
    const struct
    {
        // What follows the last slash or backslash is kept, and everything before it is dropped. A
        // name that ends in a slash has nothing left, so the folder alone comes back.
        const char* name;
        const char* expected;
    } cases[] = {
        {"shot.png", "/exports/shot.png"},
        {"../../etc/shot.png", "/exports/shot.png"},
        {"/tmp/elsewhere/shot.png", "/exports/shot.png"},
        {"..\\..\\shot.png", "/exports/shot.png"},
        {"sub/dir/", "/exports/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenCapture::outputFileName("/exports/", c.name, false), c.expected) << c.name;
}

TEST(ScreenCapture, TwoOutputsOfOneNameGiveTwoFilesWithTheResolution)
{
    QTemporaryDir dir;
    // writeOutputs puts folder and name together without adding a separator, so the slash has to
    // be here.
    const std::string folder = dir.path().toStdString() + "/";
    // The text is there beforehand to show that writeOutputs appends to the report and does not
    // replace it.
    std::string report = "Image Export created the following file:\n";
    ScreenCapture::writeOutputs(filled(40, 30), folder, outputsNamed({"view.png", "view.png", "../escape.png"}),
                                true, false, report);
    const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // The second "view.png" is numbered instead of overwriting the first, and "../escape.png"
    // lands in the folder under its bare name.
    EXPECT_EQ(written, (QStringList{"escape.png", "view.png", "view_1.png"}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("../escape.png")));
    EXPECT_NE(report.find(folder + "view.png\n" + folder + "view_1.png"), std::string::npos) << report;
    const QImage image(dir.filePath("view.png"));
    EXPECT_EQ(image.size(), QSize(40, 30));
    // An inch is 0.0254 m, and 96 / 0.0254 = 3779.5, which is rounded up to 3780.
    EXPECT_EQ(ScreenCapture::dotsPerMeter(96), 3780);
    // PNG stores its resolution per metre, so the value can be compared after reading the file
    // back.
    EXPECT_EQ(image.dotsPerMeterX(), ScreenCapture::dotsPerMeter(CDPI::getInstance().getDpiX()));
}

TEST(ScreenCapture, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    std::string report;
    // Qt picks the image format from the file's ending, and no writer exists for this one. The
    // good name comes second to show that a failure does not end the loop.
    ScreenCapture::writeOutputs(filled(8, 8), folder, outputsNamed({"picture.unknownformat", "good.png"}), false,
                                false, report);
    // Every entry begins with its own line break, so the report starts with one when it was empty.
    EXPECT_EQ(report, "\nError creating: " + folder + "picture.unknownformat\n" + folder + "good.png");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("good.png")));
}

TEST(ScreenCapture, TheCursorIsDrawnOnlyInsideThePicture)
{
    QPixmap outside = filled(60, 60);
    // The picture is 60 wide, so a tip at x = 80 lies to the right of it.
    ScreenCapture::drawCursor(outside, QPoint(80, 10));
    EXPECT_EQ(outside.toImage(), filled(60, 60).toImage());

    QPixmap inside = filled(60, 60);
    ScreenCapture::drawCursor(inside, QPoint(10, 10));
    const QImage image = inside.toImage();
    EXPECT_NE(image, filled(60, 60).toImage());
    // The tip is at (10, 10) and the cursor extends right and down from it, so (5, 5) keeps the
    // fill colour. The check at (50, 50) limits how far the drawing may reach.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(10, 200, 30)) << "above and left of the tip nothing changes";
    EXPECT_EQ(image.pixelColor(50, 50), QColor(10, 200, 30));
}

TEST(ScreenCapture, AWidgetGrabGoesToTheExportFolderOnlyWhenTheOptionsCanExport)
{
    QTemporaryDir dir;
    QLabel widget("capture me");
    widget.resize(120, 40);
    Options::ImageExportOptions options;
    // Without an export folder the options cannot export, so the grab must return false and leave
    // the report untouched.
    options.exportPath.clear();
    std::string report;
    // No main view is passed: grabbing a given widget does not need the panes.
    ScreenCapture capture(&widget, nullptr);
    EXPECT_FALSE(capture.grabWidgetToFile(&widget, options, report));
    EXPECT_TRUE(report.empty());

    options.exportPath = dir.path().toStdString();
    options.currentImageData = outputsNamed({"label.png", "label.png"});
    options.currentImageData.baseName = "label";
    // Checked on its own, so that incomplete options are not mistaken for a failed grab.
    ASSERT_TRUE(options.canExport());
    EXPECT_TRUE(capture.grabWidgetToFile(&widget, options, report));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"label.png", "label_1.png"}));
    // Both sizes are in device pixels, so the comparison holds at other pixel ratios too.
    EXPECT_EQ(QImage(dir.filePath("label.png")).size(), widget.grab().size());
}

namespace
{
// Answers one fixed rectangle for every pane set.
class FixedPanes : public MainView
{
public:
    // In the initialiser the outer rect is the member and the inner one the parameter.
    explicit FixedPanes(const QRect& rect) : rect(rect) {}
    QRect getPanesScreenRect(std::uint32_t paneBits) override
    {
        // Kept so that a test can see which pane bits the capture passed on.
        askedBits = paneBits;
        return rect;
    }
    QRect rect;
    std::uint32_t askedBits = 0;
};

// A shown window of two colours over the whole offscreen screen (whose grab
// holds what a window covering it shows): red, and green from x = 300 on.
struct TwoColourWindow
{
    TwoColourWindow()
    {
        // Without a frame: the offscreen platform's frame would move the
        // window off the screen's origin.
        window.setWindowFlags(Qt::FramelessWindowHint);
        // Covering the primary screen puts the window's origin on the screen's origin, so window
        // and grab coordinates agree.
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(200, 20, 20));
        window.setPalette(palette);
        // The window is the parent and deletes this widget; the pointer is held for mapping
        // positions.
        right = new QWidget(&window);
        right->setGeometry(300, 0, window.width() - 300, window.height());
        // A child widget does not paint its own background unless this is set, and the red of the
        // window would show through.
        right->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, QColor(20, 200, 20));
        right->setPalette(palette);
        window.show();
        // The result is stored because a fatal assertion cannot be used in a constructor. The test
        // has to check it before it captures anything.
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    QWidget* right = nullptr;
    bool exposed = false;
};
} // namespace

// The whole path of captureToFile: the window's area or the panes' area is
// cut out of the screen, and an empty panes area captures nothing at all.
TEST(ScreenCapture, CaptureToFileWritesTheChosenAreaAndNothingForAnEmptyOne)
{
    TwoColourWindow shown;
    ASSERT_TRUE(shown.exposed);
    const double ratio = shown.window.devicePixelRatioF();
    // A point 20 to the right and 30 below the corner of the green part, in screen coordinates,
    // because that is what getPanesScreenRect answers with. The whole rectangle lies in the green
    // part.
    const QRect inGreen(shown.right->mapToGlobal(QPoint(20, 30)), QSize(120, 80));
    const struct
    {
        const char* what;
        // 0 captures the main window and 1 the rectangle the panes report.
        int sourceMode;
        QRect panes;
        QSize size; // empty: no file
        // The two corners tell the cases apart: the whole window goes from red to green, while the
        // panes area is green at both ends.
        QColor topLeft, bottomRight;
    } cases[] = {
        {"main window", 0, QRect(), shown.window.size(), QColor(200, 20, 20), QColor(20, 200, 20)},
        {"panes", 1, inGreen, QSize(120, 80), QColor(20, 200, 20), QColor(20, 200, 20)},
        {"no panes shown", 1, QRect(), QSize(), QColor(), QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        FixedPanes panes(c.panes);
        ScreenCapture capture(&shown.window, &panes);
        Options::ImageData data = outputsNamed({"shot.png"});
        data.sourceMode = c.sourceMode;
        // Not interpreted here; the same value has to arrive at getPanesScreenRect.
        data.sourceWindows.setBits(0x1000080u);
        std::string report;
        // This folder does not exist yet and has no slash at its end, so the capture has to create
        // it and add the separator.
        const std::string folder = dir.path().toStdString() + "/sub";
        // The folder passed by pointer takes the place of the first argument, which is why
        // "/unused" must not matter.
        capture.captureToFile("/unused", data, report, &folder);
        const QString path = QString::fromStdString(folder) + "/shot.png";
        if (c.size.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_NE(report.find("Nothing was captured"), std::string::npos) << report;
            // The panes were asked with the chosen bits, so the empty answer is what stopped the
            // capture.
            EXPECT_EQ(panes.askedBits, 0x1000080u);
            continue;
        }
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << report;
        EXPECT_EQ(report, "\n" + path.toStdString());
        // The sizes in the table are logical, while the file holds device pixels.
        EXPECT_EQ(image.size(), c.size * ratio);
        // Sampled two pixels in from each corner, clear of the outermost edge.
        EXPECT_EQ(image.pixelColor(2, 2), c.topLeft);
        EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), c.bottomRight);
    }
}

namespace
{
// Adds nothing to the base fixture but a suite name for the tests that need an open session.
class CaptureNamesTest : public dialog_test::SessionDialogTest
{
};
} // namespace

TEST_F(CaptureNamesTest, FolderAndBaseNameComeFromTheRecordingWhenAsked)
{
    openFile(480);
    options().defaultRecordingFolder = "/recordings";
    // With the flag off the configured folder is returned as it is, even though a file is open.
    EXPECT_EQ(ScreenCapture::exportFolder(session, "/configured", false), "/configured");
    EXPECT_EQ(ScreenCapture::exportFolder(session, "/configured", true), h->folder.path().toStdString());
    // With the flag off the base name comes back without the ending. With it on, the result is a
    // full path beside the recording, ending in the given format.
    EXPECT_EQ(ScreenCapture::exportBaseName(session, "base", false, "png"), "base");
    // An opened file is closed to recording: the picture is named after its path.
    EXPECT_EQ(session->getFilePath(), path.toStdString());
    EXPECT_EQ(ScreenCapture::exportBaseName(session, "base", true, "png"), h->folder.filePath("take.png").toStdString());
    // Without a file the default recording folder.
    EXPECT_EQ(ScreenCapture::exportFolder(nullptr, "/configured", true), "/recordings");
}
