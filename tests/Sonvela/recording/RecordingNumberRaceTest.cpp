// Two program instances asking for new recording names at the same moment
// never get the same name: each child process hands out names as fast as it
// can, against one settings store.
#include "recording/RecordingNumber.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RecordingNumber, TwoProcessesRacingNeverShareAName)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    constexpr int perProcess = 25;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("SONVELA_NAME_RACE_COUNT", QString::number(perProcess));
    QProcess first;
    QProcess second;
    for (QProcess* child : {&first, &second}) {
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(), QStringList());
    }
    QStringList names;
    for (QProcess* child : {&first, &second}) {
        ASSERT_TRUE(child->waitForFinished(60000));
        ASSERT_EQ(child->exitCode(), 0);
        names << QString::fromUtf8(child->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    ASSERT_EQ(names.size(), 2 * perProcess);
    const QSet<QString> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 2 * perProcess) << names.join(' ').toStdString();
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_TRUE(distinct.contains(QStringLiteral("sv%1_%2").arg(day).arg(2 * perProcess)));
    QSettings stored(config.path() + "/Talvik Software/Sonvela.conf", QSettings::IniFormat);
    EXPECT_EQ(stored.value("Settings/FileNum").toInt(), 2 * perProcess);
}
