/*
 * Checks that microphone access is granted at once here, so that a registered listener gets no
 * answer, and that a null window is accepted.
 */
#include "platform/DeviceAccessChecker.h"
#include "platform/WindowAnimation.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct RecordingListener : DeviceAccessChecker::Listener
{
    void accessResult(bool granted) override { answers.push_back(granted); }
    std::vector<bool> answers;
};
} // namespace

TEST(DeviceAccessChecker, AccessIsGrantedWithoutARequest)
{
    RecordingListener listener;
    DeviceAccessChecker::setListener(&listener);
    EXPECT_EQ(DeviceAccessChecker::listener(), &listener);
    EXPECT_TRUE(hasMicrophoneAccess());
    EXPECT_TRUE(hasMicrophoneAccess());
    EXPECT_TRUE(listener.answers.empty()); // nothing pending, nobody told
    // The listener lives on the stack, so it is unregistered before the test ends.
    DeviceAccessChecker::setListener(nullptr);
    EXPECT_EQ(DeviceAccessChecker::listener(), nullptr);
    disableWindowAnimation(nullptr);
}
