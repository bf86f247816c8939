// The process-wide main window and the objects that follow it.
#include "engine/FileSessionManager.h"

#include <gtest/gtest.h>

namespace
{
class Window : public FileSessionManager::MainAppWindow
{
public:
    void inputVolumeChanged() override { ++inputs; }
    void outputVolumeChanged() override { ++outputs; }
    int inputs = 0;
    int outputs = 0;
};

// Joins the window that is current when it is constructed; the counters show which notices
// arrived.
class Follower : public FileSessionManager::MainWindowListener
{
public:
    void mainWindowMoved() override { ++moves; }
    void applicationDeactivated() override { ++deactivations; }
    void mainWindowMenuShown() override { ++menus; }
    int moves = 0;
    int deactivations = 0;
    int menus = 0;
};
} // namespace

TEST(MainWindowRegistry, FollowersBuiltBeforeTheWindowStayUnregistered)
{
    ASSERT_EQ(FileSessionManager::mainAppWindow(), nullptr);
    // There is no window to join yet, and setting one later does not bring this follower in.
    Follower early;
    Window window;
    FileSessionManager::setMainAppWindow(&window);
    {
        Follower late;
        window.notifyMoved();
        window.notifyApplicationDeactivated();
        window.notifyMenuShown();
        EXPECT_EQ(late.moves, 1);
        EXPECT_EQ(late.deactivations, 1);
        EXPECT_EQ(late.menus, 1);
        EXPECT_EQ(early.moves, 0);
    }
    // The follower that went is no longer called.
    window.notifyMoved();
    EXPECT_EQ(FileSessionManager::getMainWindowWidget(), nullptr);
    // The pointer is process-wide but window is a local: left set, it would dangle after this test
    // and fail the null check at the start of a repeated run.
    FileSessionManager::setMainAppWindow(nullptr);
}

TEST(MainWindowRegistry, VolumeListenersHaveNoDuplicatesAndHearTheirKind)
{
    Window window;
    Window listener;
    window.addVolumeListener(&listener);
    // The second add must have no effect: one broadcast of each kind gives exactly one input and
    // one output call, true standing for input.
    window.addVolumeListener(&listener);
    window.broadcastVolumeChanged(true);
    window.broadcastVolumeChanged(false);
    EXPECT_EQ(listener.inputs, 1);
    EXPECT_EQ(listener.outputs, 1);
    window.removeVolumeListener(&listener);
    // Removing a listener that is already gone is allowed, and the broadcast after it leaves
    // inputs at 1.
    window.removeVolumeListener(&listener);
    window.broadcastVolumeChanged(true);
    EXPECT_EQ(listener.inputs, 1);
}
