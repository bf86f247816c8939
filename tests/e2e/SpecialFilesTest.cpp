// Special files under a sound file's name, in the real program: a named
// pipe (FIFO) "x.wav" given on the command line and the same chosen through
// File > Open is refused in one box with its own reason, and so are a socket
// and a device under that name. Reading a FIFO would wait for a writer for
// ever, so "nothing hangs" is part of what is judged: each box comes within
// seconds, the window answers after it, and the program ends on SIGTERM.
//
// The reason is judged on screen without reading text: the boxes of the
// same path and reason look the same through both ways in, and each kind
// of file (FIFO, socket, device, an empty file) gets a box that looks
// different from the others, at the same path. The log names each reason.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace
{
using namespace e2e;

const QString errorTitle = QStringLiteral("Open Error");

class SpecialFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        path = run.home() + "/x.wav";
    }
    void TearDown() override
    {
        if (socketDescriptor >= 0)
            ::close(socketDescriptor);
        ::unlink(QFile::encodeName(path).constData());
    }

    std::vector<SonvelaRun::TopWindow> windowsTitled(const QString& title) const
    {
        std::vector<SonvelaRun::TopWindow> found;
        for (const auto& w : run.otherWindows())
            if (w.title == title)
                found.push_back(w);
        return found;
    }

    SonvelaRun::TopWindow waitForWindow(const QString& title, int limitMs = 15000) const
    {
        SonvelaRun::TopWindow found;
        waitFor(
            [&] {
                const auto all = windowsTitled(title);
                if (!all.empty())
                    found = all.front();
                return !found.id.isEmpty() || !run.isRunning();
            },
            limitMs);
        return found;
    }

    // The box once it is drawn: its picture unchanged over two looks.
    static QImage settledPicture(const QRect& rect)
    {
        QImage picture = Desktop::grab(rect);
        waitFor(
            [&] {
                QThread::msleep(200);
                const QImage next = Desktop::grab(rect);
                const bool same = changedPixels(picture, next, 8, 1) == 0;
                picture = next;
                return same;
            },
            5000);
        return picture;
    }

    // The one error box that the open brought: its picture, after which it
    // is answered and gone. Empty when there was none, or more than one.
    QImage takeTheOneBox(const char* what)
    {
        const SonvelaRun::TopWindow box = waitForWindow(errorTitle, 15000);
        if (box.id.isEmpty()) {
            ADD_FAILURE() << what << ": no box within 15 s; see " << keep(Desktop::grab(), "special-no-box").toStdString();
            return {};
        }
        // A second box (a second reason, a converter's) would come at once.
        QThread::msleep(700);
        const auto boxes = windowsTitled(errorTitle);
        EXPECT_EQ(boxes.size(), 1u) << what << ": see " << keep(Desktop::grab(), "special-boxes").toStdString();
        const QImage picture = settledPicture(box.rect);
        keep(picture, QStringLiteral("special-%1").arg(QString::fromLatin1(what)));
        SonvelaRun::focusWindow(box.id);
        Desktop::key("Return");
        EXPECT_TRUE(waitFor([&] { return windowsTitled(errorTitle).empty(); }, 10000)) << what << ": the box stays";
        return picture;
    }

    // File > Open with the path typed into the dialog.
    bool openThroughTheDialog()
    {
        run.focusMainWindow();
        Desktop::key("ctrl+o");
        const SonvelaRun::TopWindow dialog = waitForWindow("Open Audio or Video File");
        if (dialog.id.isEmpty())
            return false;
        SonvelaRun::focusWindow(dialog.id);
        QThread::msleep(300);
        Desktop::type(path);
        QThread::msleep(300);
        Desktop::key("Return");
        return true;
    }

public:
    // Each kind of file in turn at the same path (public: the test's table
    // points at them).
    bool makeFifo() { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }
    bool makeSocket()
    {
        socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (socketDescriptor < 0 || name.size() >= int(sizeof(address.sun_path)))
            return false;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        return ::bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
               ::listen(socketDescriptor, 1) == 0;
    }
    // The numbers of /dev/null: reading it would end at once, but a device
    // is no sound file whatever it reads.
    bool makeDevice() { return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }
    bool makeEmptyFile()
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
protected:
    void removeIt()
    {
        if (socketDescriptor >= 0)
            ::close(socketDescriptor);
        socketDescriptor = -1;
        ::unlink(QFile::encodeName(path).constData());
    }

    SonvelaRun run;
    QString path;
    int socketDescriptor = -1;
};

} // namespace

TEST_F(SpecialFilesTest, AFifoAndOtherSpecialFilesAreRefusedWithTheirOwnReasonBothWays)
{
    ASSERT_TRUE(makeFifo()) << std::strerror(errno);

    // The command line.
    QString why;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(run.launch({path}, &why)) << why.toStdString();
    const QImage fromCommandLine = takeTheOneBox("fifo-command-line");
    ASSERT_FALSE(fromCommandLine.isNull());
    ASSERT_TRUE(waitFor([&] { return !run.windowId().isEmpty(); }, 30000))
        << "no main window after the box; see " << keep(Desktop::grab(), "special-after-box").toStdString();
    ASSERT_TRUE(run.waitForLog("post-start-up sequence finished", 30000)) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains("It is a named pipe (FIFO), not a file.")) << run.log().toStdString();
    // The window takes its keys a moment after the start-up.
    QThread::msleep(700);

    // File > Open of the same FIFO: the same box.
    int mark = run.logMark();
    ASSERT_TRUE(openThroughTheDialog()) << "no open dialog; see " << keep(Desktop::grab(), "special-dialog").toStdString();
    const QImage fromDialog = takeTheOneBox("fifo-open-dialog");
    ASSERT_FALSE(fromDialog.isNull());
    EXPECT_TRUE(run.logSince(mark).contains("It is a named pipe (FIFO), not a file.")) << run.logSince(mark).toStdString();
    EXPECT_EQ(fromDialog.size(), fromCommandLine.size());
    EXPECT_EQ(changedPixels(fromDialog, fromCommandLine, 24, 1), 0)
        << "the two ways in tell the FIFO differently; see " << keep(fromCommandLine, "special-fifo-1").toStdString()
        << " and " << keep(fromDialog, "special-fifo-2").toStdString();

    // The other kinds at the same path, through File > Open: each its own
    // reason, so each its own box.
    struct Kind
    {
        const char* name;
        bool (SpecialFilesTest::*make)();
        const char* reason;
    };
    const Kind kinds[] = {
        {"socket", &SpecialFilesTest::makeSocket, "It is a socket, not a file."},
        {"device", &SpecialFilesTest::makeDevice, "It is a device, not a file."},
        {"empty-file", &SpecialFilesTest::makeEmptyFile, "The file is empty."},
    };
    std::vector<QImage> seen{fromDialog};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        removeIt();
        if (!(this->*kind.make)()) {
            // mknod needs root; the other kinds do not.
            if (std::strcmp(kind.name, "device") == 0 && ::geteuid() != 0)
                continue;
            FAIL() << "cannot make the " << kind.name << ": " << std::strerror(errno);
        }
        mark = run.logMark();
        ASSERT_TRUE(openThroughTheDialog()) << "see " << keep(Desktop::grab(), "special-dialog").toStdString();
        const QImage box = takeTheOneBox(kind.name);
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(run.logSince(mark).contains(kind.reason)) << run.logSince(mark).toStdString();
        for (const QImage& other : seen)
            EXPECT_GT(changedPixels(box, other, 24, 1), 0)
                << "the same box as an earlier kind; see " << keep(box, "special-same").toStdString();
        seen.push_back(box);
    }

    // Nothing waits on a file: the window still is the program's, and it
    // ends at once.
    EXPECT_TRUE(run.isRunning());
    EXPECT_FALSE(run.windowId().isEmpty());
    EXPECT_TRUE(run.terminate(20000)) << "the program hangs; see " << keep(Desktop::grab(), "special-end").toStdString();
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 120000);
}
