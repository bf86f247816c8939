#pragma once
// Shared parts of the customisation page tests: an engine with its options
// record, the string table, a recording prompter, counting application
// services and a main window that counts its rebuilds; the global scheme
// collections and the live hot-key table start empty in every test.
#include "Engine/engine/EngineTestSupport.h"
#include "Sonvela/RecordingPrompter.h"
#include "Sonvela/menus/RecordingMainWindow.h"

#include "settings/StringTableQt.h"
#include "options/OptionsSheetServices.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/HotkeySchema.h"
#include "settings/HotkeyTable.h"
#include "settings/SettingsSchemaSchemes.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace customize_test
{
namespace
{
class CountingWindow : public RecordingWindow
{
public:
    explicit CountingWindow(CallLog& log) : RecordingWindow(log) {}
    void createToolBars() override { calls.append(QStringLiteral("toolbars")); }
    void createPopupMenus() override { calls.append(QStringLiteral("menus")); }
    void retranslateActions() override { calls.append(QStringLiteral("texts")); }

    QStringList calls;
};

class CountingServices : public OptionsSheetServices
{
public:
    void openHelpTopic(const QString&) override {}
    void saveUserSettings() override {}
    void updateMainWindowActions() override {}
    void applyHotkeys() override { calls.append(QStringLiteral("hotkeys")); }
    MainWindowBase* mainWindow() override { return window; }
    void rescanAudioDevices() override { calls.append(QStringLiteral("rescan")); }
    void reopenMidi() override { calls.append(QStringLiteral("midi")); }

    int count(const QString& call) const { return calls.count(call); }

    QStringList calls;
    MainWindowBase* window = nullptr;
};

class PageFixture : public ::testing::Test
{
protected:
    PageFixture()
    {
        hotkeySchemes = HotkeySchemaManager();
        settingsProfiles = SettingsSchemaManager();
        ambitusSchemes = AmbitusDataSchemaManager();
        HotkeyTable::instance() = HotkeyTable::HotkeyTableInstance();
    }
    ~PageFixture() override
    {
        hotkeySchemes = HotkeySchemaManager();
        settingsProfiles = SettingsSchemaManager();
        ambitusSchemes = AmbitusDataSchemaManager();
        HotkeyTable::instance() = HotkeyTable::HotkeyTableInstance();
    }

    Options::VarnikGraphOptions& options() { return h.engine.getOptions(); }
    // Runs what the pages queued for after a change notification.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    engine_test::HeadlessEngine h;
    StringTableQt strings;
    RecordingPrompter prompter;
    CountingServices services;
};
} // namespace
} // namespace customize_test
