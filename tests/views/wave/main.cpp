// The GL tests need a GUI application (a platform with OpenGL: xcb under
// Xvfb and Mesa); the GL fixtures skip nothing and fail when no 3.3 core
// context can be made.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
