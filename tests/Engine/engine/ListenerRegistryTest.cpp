/*
 * Checks who is told about a change and in what order. A registry keeps plain pointers in the
 * order they were added, and the listener base classes enter one when constructed and leave it
 * when destroyed. Engine, status, device and custom UI listeners find a published registry by
 * themselves, so those built outside its life stay out of it, while cursor listeners are handed
 * theirs. The scopes and the order of the locals therefore decide what each test sees.
 */
#include "engine/AppEngineListener.h"
#include "engine/CustomUIListenerRegistry.h"
#include "devices/DeviceChangeListener.h"
#include "foundation/ListenerRegistry.h"
#include "engine/RecordingStatusListener.h"
#include "engine/UICursorListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct ToneListener : AppEngineListener
{
    void toneGeneratorChanged(bool restart) override { calls.push_back(restart); }
    std::vector<bool> calls;
};

struct UiListener : CustomUIListener
{
    void customUIChanged() override { ++changes; }
    int changes = 0;
};

struct StatusListener : RecordingStatusListener
{
    void recordingStatusChanged(bool recording) override { last = recording; }
    bool last = false;
};

struct DeviceListener : DeviceChangeListener
{
    void devicesChanged(bool, int) override {}
};

// Keeps the first argument of the notice; -1 means not called, so it cannot be mistaken for the 7
// sent below.
struct CursorListener : UICursorListener
{
    using UICursorListener::UICursorListener;
    void uiCursorMoved(int flags, int, double, double) override { lastX = flags; }
    int lastX = -1;
};
}

TEST(ListenerRegistry, NoDuplicatesOrderKeptAbsentIgnored)
{
    int a = 0, b = 0, c = 0;
    ListenerRegistry<int> registry;
    registry.add(&a);
    registry.add(&b);
    registry.add(&a);
    registry.add(&c);
    registry.add(nullptr);
    EXPECT_EQ(registry.listeners(), (std::vector<int*>{&a, &b, &c}));
    registry.remove(&b);
    int absent = 0;
    registry.remove(&absent);
    EXPECT_EQ(registry.listeners(), (std::vector<int*>{&a, &c}));
    std::vector<int*> told;
    registry.notify([&](int* p) { told.push_back(p); }, &c);
    EXPECT_EQ(told, (std::vector<int*>{&a})) << "the sender is skipped";
}

TEST(ListenerRegistry, SelfRegistrationFollowsThePublishedRegistry)
{
    // It also outlives the engine's registry, so its destructor runs when there is nothing left to
    // leave.
    ToneListener early; // before the engine: never registered
    {
        AppEngineListener::Registry engineListeners;
        EXPECT_FALSE(engineListeners.contains(&early));
        ToneListener first;
        ToneListener second;
        // Copying has to register the new object under its own address, just as the default
        // constructor does.
        ToneListener copy(first);
        EXPECT_EQ(engineListeners.listeners(),
                  (std::vector<AppEngineListener*>{&first, &second, &copy}));
        engineListeners.notify([](AppEngineListener* l) { l->toneGeneratorChanged(true); }, &second);
        EXPECT_EQ(first.calls, std::vector<bool>{true});
        EXPECT_TRUE(second.calls.empty()) << "the sender does not hear its own change";

        AppEngineListener::Registry other; // a second registry is not published
        EXPECT_EQ(AppEngineListener::Registry::current(), &engineListeners);
        {
            // Although a second registry is alive, this one joins the registry published first:
            // first, second, copy and shortLived make 4.
            ToneListener shortLived;
            EXPECT_EQ(engineListeners.size(), 4u);
        }
        EXPECT_EQ(engineListeners.size(), 3u) << "the destructor unregisters";
    }
    EXPECT_EQ(AppEngineListener::Registry::current(), nullptr);
    ToneListener late; // after the engine: nothing to register with, no crash
    (void)late;

    RecordingStatusListener::Registry statusListeners;
    DeviceChangeListener::Registry deviceListeners;
    StatusListener status;
    DeviceListener device;
    EXPECT_TRUE(statusListeners.contains(&status));
    EXPECT_TRUE(deviceListeners.contains(&device));
}

TEST(ListenerRegistry, CustomUIListenersAndSessionCursorListeners)
{
    // Built before the registry but destroyed while it lives, so its destructor meets a registry
    // that never held it.
    auto notRegistered = std::make_unique<UiListener>();
    {
        CustomUIListenerRegistry registry;
        EXPECT_EQ(CustomUIListenerRegistry::instance(), &registry);
        UiListener a;
        UiListener b;
        registry.notifyAll();
        EXPECT_EQ(a.changes, 1);
        EXPECT_EQ(b.changes, 1);
        EXPECT_EQ(notRegistered->changes, 0);
        notRegistered.reset(); // unknown to the registry: changes nothing
        EXPECT_EQ(registry.size(), 2u);
    }
    EXPECT_EQ(CustomUIListenerRegistry::instance(), nullptr);
    UiListener afterwards;
    (void)afterwards;

    // Declared before the views, so it outlives them and their destructors can still take them
    // out.
    UICursorListener::Registry sessionListeners;
    {
        CursorListener view1(&sessionListeners);
        CursorListener view2(&sessionListeners);
        CursorListener detached(nullptr);
        sessionListeners.notify([](UICursorListener* l) { l->uiCursorMoved(7, 0, 0.0, 0.0); }, &view1);
        EXPECT_EQ(view1.lastX, -1);
        EXPECT_EQ(view2.lastX, 7);
        EXPECT_EQ(detached.lastX, -1);
    }
    EXPECT_TRUE(sessionListeners.empty());
}
