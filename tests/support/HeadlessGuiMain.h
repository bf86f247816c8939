#pragma once
// Test helper: the whole main() of a test program that needs a
// QGuiApplication (or, for widgets, runHeadlessGuiTests<QApplication>) but no
// display. Call it as
//     int main(int argc, char** argv) { return runHeadlessGuiTests(argc, argv); }
// It picks the offscreen platform unless QT_QPA_PLATFORM already names one,
// and, unless XDG_RUNTIME_DIR is set, gives Qt a private runtime folder
// (owner-only, removed on return) since without one Qt only warns. Then it
// makes the application, runs every test and returns their result.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

template <class Application = QGuiApplication>
int runHeadlessGuiTests(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
