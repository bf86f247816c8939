#include "recording/RecordingNumber.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Talvik Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Sonvela"));
    // A child of the name race: hand out names and print them, one a line.
    const int count = qEnvironmentVariableIntValue("SONVELA_NAME_RACE_COUNT");
    if (count > 0) {
        int number = 0;
        for (int i = 0; i < count; ++i)
            std::printf("%s\n", takeNewRecordingName(number, 20000).toUtf8().constData());
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
