/*
 * Answers the profile code by forwarding its calls to the application object and the engine.
 * Engine calls go through runningEngine and view calls through activeSession, which builds on it,
 * so an absent engine or session ends in a neutral answer or in no action. Calls to the
 * application object need no engine test here. beginUpdate and endUpdate form a pair and belong
 * around the loading of a profile's parts.
 */
#include "profiles/ApplicationProfileServices.h"

#include "startup/ApplicationWindow.h"
#include "startup/CVarnikGraphApp.h"

#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerModel.h"
#include "engine/ProfileProxies.h"
#include "settings/VarnikGraphOptions.h"

namespace
{
// An engine object that has no implementation yet counts as absent, so one null test is enough for
// the callers.
AppEngine* runningEngine()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? engine : nullptr;
}

// Null means either that no engine is running or that the engine has no active file session.
FileSession* activeSession()
{
    AppEngine* engine = runningEngine();
    return engine ? engine->getActiveFileSession() : nullptr;
}
} // namespace

ApplicationProfileServices::ApplicationProfileServices(CVarnikGraphApp& application)
    : application(application)
{
}

ApplicationProfileServices::~ApplicationProfileServices() = default;

LoadableFromXML* ApplicationProfileServices::partForContentBit(int bit)
{
    // Tested before the bit is looked at, so the parts held by the application object are refused
    // as well until the engine runs.
    AppEngine* engine = runningEngine();
    if (!engine)
        return nullptr;
    switch (bit) {
    case 0:
        return &engine->getFrequencyAxisSettings();
    case 1:
        return application.timeZoomProxy();
    case 2:
        return &engine->getOptions().getAnalyzerDisplayType();
    case 3:
    case 4:
    case 5:
    case 7:
        // These four bits share one call that gets the bit itself, so bit 7 asks for
        // renewProxy(7).
        return application.renewProxy(bit);
    case 9:
        return application.sliderSettingsProxy();
    case 10:
        return application.sliderLayoutProxy();
    case 11:
        return application.rulerLayoutProxy();
    case 12:
        return &engine->getOptions().getAnalyzerData();
    case 15:
        return application.auxWindowLayoutProxy();
    // A bit without a case, such as 6 or 8, has no part here, so callers must be ready for null.
    default:
        return nullptr;
    }
}

std::vector<LoadableFromXML*> ApplicationProfileServices::allUserSettingsParts()
{
    return application.settingsParts(5);
}

void ApplicationProfileServices::beginUpdate()
{
    if (AppEngine* engine = runningEngine())
        engine->holdUpdates(true);
}

void ApplicationProfileServices::endUpdate()
{
    if (AppEngine* engine = runningEngine()) {
        // Requested while updates are still held, so the request falls inside the bracket. With
        // the two calls swapped, the hold would end before the update had been asked for.
        engine->requestUpdate(4);
        engine->holdUpdates(false);
    }
}

void ApplicationProfileServices::rebuildToolbars()
{
    if (ApplicationWindow* window = application.getMainWindow())
        window->createToolBars();
}

SliderData* ApplicationProfileServices::currentSliderData()
{
    AppEngine* engine = runningEngine();
    return engine ? &engine->getCurrentSliderData() : nullptr;
}

bool ApplicationProfileServices::hasActiveView() const
{
    return activeSession() != nullptr;
}

double ApplicationProfileServices::activeViewTimeSpan() const
{
    const FileSession* session = activeSession();
    if (!session)
        return 0.0;
    const TimeRulerModel& ruler = *session->getTimeRulerModel();
    // Frames times seconds per frame: a visible range of 500 frames at 0.01 s each gives 5 s.
    return ruler.getVisibleRange().length() * ruler.getSecondsPerFrame();
}

double ApplicationProfileServices::activeViewSecondsPerFrame() const
{
    const FileSession* session = activeSession();
    return session ? session->getTimeRulerModel()->getSecondsPerFrame() : 0.0;
}

// 0 also stands for "no active session", so a caller that must tell this from a cursor on frame 0
// has to ask hasActiveView first.
int ApplicationProfileServices::activeViewCursorFrame() const
{
    const FileSession* session = activeSession();
    return session ? session->getCursorFrame() : 0;
}

// The width is the frame count itself, with or without a session: 250 frames give 250.
int ApplicationProfileServices::activeViewFrameWidthFor(int frames) const
{
    return frames;
}

void ApplicationProfileServices::setActiveViewVisibleFrames(int startFrame, int endFrame)
{
    // Both ends go to the ruler model as they come; they are neither ordered nor clipped here.
    if (FileSession* session = activeSession())
        session->getTimeRulerModel()->setVisibleRange(FrameRange{startFrame, endFrame});
}

void ApplicationProfileServices::updateAllViews()
{
    application.updateAllViews("profile applied", __FILE__, __LINE__);
}

bool ApplicationProfileServices::hasMainApplication() const
{
    // The application object is a reference and thus present, so the test is whether it has a main
    // window.
    return application.getMainWindow() != nullptr;
}

// The auxiliary windows keep their own places: the record stays as it was
// made and applying it moves nothing.
void ApplicationProfileServices::fillAuxWindowLayout(Options::AuxWindowLayout&) {}

void ApplicationProfileServices::applyAuxWindowLayout(const Options::AuxWindowLayout&) {}

void ApplicationProfileServices::applyProfile(const SettingsSchema& profile)
{
    application.applyProfile(profile);
}

void ApplicationProfileServices::saveSettingsToProfile(SettingsSchema& profile)
{
    application.saveSettingsToProfile(profile);
}

bool ApplicationProfileServices::saveUserSettings(QString& error)
{
    return application.saveUserSettings(&error, true);
}

void ApplicationProfileServices::openHelpTopic(const QString& topicFile)
{
    // The UTF-8 bytes live in a temporary that ends with this statement, so the callee must not
    // keep the pointer.
    application.openHelpTopic(topicFile.toUtf8().constData());
}

void ApplicationProfileServices::applyHotkeys()
{
    application.applyHotkeys();
}

void ApplicationProfileServices::notifyOptionsChanged()
{
    if (AppEngine* engine = runningEngine())
        engine->notifyOptionsChanged();
}

bool ApplicationProfileServices::showExportedFilesInExplorer() const
{
    AppEngine* engine = runningEngine();
    // Without a running engine there is no option to read, and the answer is true.
    return engine ? engine->getOptions().showExportedFilesInExplorer : true;
}
