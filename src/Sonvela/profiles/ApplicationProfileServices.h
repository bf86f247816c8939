#pragma once
// The running program's side of the profile machinery, over the application
// object and the process-wide engine (looked up at each call, so the object
// may be made before the engine has its implementation):
//  - StoredProfileHost for saving and applying stored profiles: the live part
//    of each content bit (the inner window layout, colour-map, toolbar and
//    font-and-colour proxies renewed over the live state each time they are
//    asked for), the 20 parts of "all user settings", the engine's update
//    bracket (update level 4 at its end) and the toolbar rebuild;
//  - ProfileProxyHost for the proxies: the current slider data and the
//    active file session's view;
//  - ProfileDialogServices for the profile dialogs.
// Owned by the application object. GUI thread only.
#include "profiles/ProfileDialogServices.h"
#include "engine/ProfileProxyHost.h"
#include "settings/StoredProfileHost.h"

class CVarnikGraphApp;

class ApplicationProfileServices : public StoredProfileHost, public ProfileProxyHost, public ProfileDialogServices
{
public:
    explicit ApplicationProfileServices(CVarnikGraphApp& application);
    ~ApplicationProfileServices() override;

    // StoredProfileHost
    LoadableFromXML* partForContentBit(int bit) override;
    std::vector<LoadableFromXML*> allUserSettingsParts() override;
    void beginUpdate() override;
    void endUpdate() override;
    void rebuildToolbars() override;

    // ProfileProxyHost
    SliderData* currentSliderData() override;
    bool hasActiveView() const override;
    double activeViewTimeSpan() const override;
    double activeViewSecondsPerFrame() const override;
    int activeViewCursorFrame() const override;
    int activeViewFrameWidthFor(int frames) const override;
    void setActiveViewVisibleFrames(int startFrame, int endFrame) override;
    void updateAllViews() override;
    bool hasMainApplication() const override;
    void fillAuxWindowLayout(Options::AuxWindowLayout& layout) override;
    void applyAuxWindowLayout(const Options::AuxWindowLayout& layout) override;

    // ProfileDialogServices
    void applyProfile(const SettingsSchema& profile) override;
    void saveSettingsToProfile(SettingsSchema& profile) override;
    bool saveUserSettings(QString& error) override;
    void openHelpTopic(const QString& topicFile) override;
    void applyHotkeys() override;
    void notifyOptionsChanged() override;
    bool showExportedFilesInExplorer() const override;

private:
    CVarnikGraphApp& application;
};
