#pragma once
// Real file sessions without sound devices for the pane model and host
// window tests: an engine with an implementation but no initialisation,
// sessions made and closed by a small registry of the test's own (creation
// order, an active session), and a main view that counts its layouts and
// offers a shared strip.
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionManagerBase.h"
#include "engine/MainView.h"
#include "engine/MdiPaneManager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace pane_test
{
class StripView : public MainView, public MdiPaneManager::SharedStripSource
{
public:
    void layout(bool) override { ++layouts; }
    int sharedStripExtent(bool sideBySide) const override { return sideBySide ? stripWidth : stripHeight; }
    int layouts = 0;
    int stripWidth = 0;
    int stripHeight = 0;
};

class TestRegistry : public FileSessionManagerBase
{
public:
    TestRegistry() : engine(false) { engine.create(false); }
    ~TestRegistry()
    {
        for (auto& s : sessions)
            s->setMainView(nullptr);
    }

    FileSession* add()
    {
        sessions.push_back(std::make_unique<FileSession>(&engine, nullptr));
        active = sessions.back().get();
        return active;
    }
    void close(FileSession* session)
    {
        if (active == session)
            active = nullptr;
        sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                      [session](const std::unique_ptr<FileSession>& s) { return s.get() == session; }),
                       sessions.end());
    }

    bool activateById(int id) override
    {
        FileSession* s = findById(id);
        if (s)
            active = s;
        return s != nullptr;
    }
    int getCount() const override { return int(sessions.size()); }
    FileSession* findById(int id) const override
    {
        for (const auto& s : sessions)
            if (s->getId() == id)
                return s.get();
        return nullptr;
    }
    FileSession* getAtCreationIndex(int index) const override { return sessions[std::size_t(index)].get(); }
    bool hasActiveSession() const override { return active != nullptr; }
    FileSession* getActiveSession() const override { return active; }

    AppEngine engine;
    std::vector<std::unique_ptr<FileSession>> sessions;
    FileSession* active = nullptr;
};
} // namespace pane_test
