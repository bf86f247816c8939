#pragma once
// What every main-window test sets up around its window: a headless engine,
// a private settings store under the program's names, and the live toolbar
// and hot-key tables emptied and given back afterwards. Derived fixtures
// reset their window in their own destructor, before the engine shuts down.
#include "engine/AppEngine.h"
#include "settings/HotkeyTable.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class MainWindowFixture : public ::testing::Test
{
protected:
    MainWindowFixture() : engine(false)
    {
        engine.create(false);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store.path());
        QCoreApplication::setOrganizationName("Talvik Software");
        QCoreApplication::setApplicationName("Sonvela");
        // A stored window state that is not maximized: initWindow then
        // shows nothing, and each test decides when the window appears.
        QSettings().setValue("mainwindow/maximized", false);
        savedToolbars = ToolbarTable::instance();
        ToolbarTable::instance().rows.clear();
        savedHotkeys = HotkeyTable::instance();
        HotkeyTable::instance().clear();
        options().getWindowLayout().fullScreen = false;
    }
    ~MainWindowFixture() override
    {
        ToolbarTable::copyToLiveTable(savedToolbars);
        HotkeyTable::instance() = savedHotkeys;
        engine.shutdown();
    }

    Options::VarnikGraphOptions& options() { return engine.getOptions(); }

    QTemporaryDir store;
    AppEngine engine;
    ToolbarTable::ToolbarTableInstance savedToolbars;
    HotkeyTable::HotkeyTableInstance savedHotkeys;
};
