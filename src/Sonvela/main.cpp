// Entry point of Sonvela: the order in which the application comes up and
// goes down.
#include "startup/CVarnikGraphApp.h"
#include "startup/CommandLine.h"
#include "crash/CrashReporter.h"
#include "MainWindow/CloseOnSignal.h"
#include "MainWindow/MainWindow.h"
#include "startup/ProxyStyle.h"

#include "audio/FileMarker.h"
#include "analysis/FftWisdomFile.h"
#include "audio/FrameRange.h"
#include "dsp/FftPlanCache.h"
#include "devices/TonePlayer.h"
#include "engine/AppEngine.h"
#include "engine/ToneSelectionOwner.h"
#include "gl/GLFunctions.h"
#include "settings/VarnikGraphOptions.h"

#include <QSurfaceFormat>

#include <cstdint>
#include <cstdlib>

namespace
{
void registerQueuedSignalTypes()
{
    qRegisterMetaType<TonePlayer::ToneGroup>("TonePlayer::ToneGroup");
    qRegisterMetaType<ToneSelectionOwner*>("ToneSelectionOwner*");
    qRegisterMetaType<FrameRange>("FrameRange");
    qRegisterMetaType<FileMarker>("FileMarker");
    qRegisterMetaType<int64_t>("int64");
}

// Without a display (a remote shell, a package script) Qt's window system
// would end the process before the help text or the installation work;
// those need no window.
void chooseWindowSystem(int argc, char** argv)
{
    const bool haveDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!haveDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && CommandLine::needsNoDisplay(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// What the shell sees of InitInstance's answer: the install mode's value
// does not fit an exit status, so it becomes success or failure of writing
// the sample files.
int exitStatusOf(int initResult, const CVarnikGraphApp& application)
{
    if (initResult == CVarnikGraphApp::installExitCode)
        return application.sampleFilesWritten() ? 0 : 1;
    return initResult;
}
} // namespace

int main(int argc, char** argv)
{
    chooseWindowSystem(argc, argv);
    limitSoftwareRendererThreads();
    // The analyzers of a file plan their transforms on the GUI thread while
    // its window is laid out: they get the plans measured in an earlier run,
    // or estimated ones at once that measured ones replace from a background
    // thread.
    dsp::FftPlanCache::instance().setPlanningEffort(dsp::FftPlanCache::Effort::EstimateThenMeasure);

    // The engine facade outlives the application object: the implementation
    // InitInstance creates is shut down below and deleted with it.
    AppEngine engine(false);
    CVarnikGraphApp application(argc, argv);

    if (argc > 1) {
        int exitCode = 0;
        if (!CommandLine::interpretCommandLine(application, exitCode))
            return exitCode;
    }

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    setUpCrashReporter(false);
    registerQueuedSignalTypes();

    const int initResult = application.InitInstance();
    if (initResult != 1) {
        application.releaseEngineLinks();
        engine.shutdown();
        return exitStatusOf(initResult, application);
    }

    QApplication::setStyle(new ProxyStyle());
    QSurfaceFormat format;
    if (useOpenGLCoreProfile() && !application.arguments().contains("/legacyProfile")) {
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
    }
    QSurfaceFormat::setDefaultFormat(format);
    engine.getOptions().initialNumSliders = 0;

    // "/verify" checks the start without an engine; there is nothing for a
    // window to show then.
    int result = 0;
    if (!application.engineStarted()) {
        application.ExitInstance();
        application.releaseEngineLinks();
        engine.shutdown();
        return result;
    }

    const QString wisdomFolder = FftWisdomFile::defaultFolder();
    FftWisdomFile::load(wisdomFolder);

    auto* window = new MainWindow();
    application.setMainWindow(window);
    engine.openInputVolumeControl(window);
    window->initWindow();
    {
        const CloseOnSignal closeOnSignal(window);
        window->show();
        result = application.exec();
    }

    if (dsp::FftPlanCache::instance().measuredInBackground() > 0)
        FftWisdomFile::save(wisdomFolder);
    application.ExitInstance();
    application.setMainWindow(nullptr);
    delete window;
    application.releaseEngineLinks();
    engine.shutdown();
    return result;
}
