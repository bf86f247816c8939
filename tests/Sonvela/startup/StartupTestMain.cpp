// One engine and one application object for every test of this program, over
// a private home, data and settings folder made here (never the user's).
#include "StartupTestEnvironment.h"

#include "startup/CVarnikGraphApp.h"
#include "startup/CurrentSettings.h"
#include "engine/AppEngine.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs the test program over one engine and one application. main creates a scratch folder, points
// the home and settings variables into it, and builds both objects afterwards, so that they find
// those paths. The prompter is handed to the application and published through this pointer. It is
// null until then, so prompter() must not be called earlier.
RecordingPrompter* StartupTestEnvironment::prompterInstance = nullptr;

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: the folder is deleted after the engine and the
    // application are gone.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 2;
    QDir(scratch.path()).mkpath("home");
    QDir(scratch.path()).mkpath("runtime");
    QFile::setPermissions(scratch.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(scratch.path() + "/home"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path() + "/config"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path() + "/runtime"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    AppEngine engine(false);
    CVarnikGraphApp application(argc, argv);
    RecordingPrompter prompter;
    application.setPrompter(&prompter);
    StartupTestEnvironment::prompterInstance = &prompter;
    engine.create(false);
    engine.setDataFolder(application.getDataFolder().toUtf8().constData());
    application.registerSettingsParts(currentSettings, 0);

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The engine is shut down while the application and the prompter still exist.
    engine.shutdown();
    return result;
}
