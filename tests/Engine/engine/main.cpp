#include "FileWorkProbe.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Before any engine installs the plain one (the first installation wins).
    static engine_test::ProbedFileManagerCreator fileModels;
    RecordingDestination::setCreator(&fileModels);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
