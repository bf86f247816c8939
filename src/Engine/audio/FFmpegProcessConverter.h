#pragma once
// One run of the converter program: owns the QProcess (its child), so that
// destroying the converter ends the program with it. Made per conversion by
// the FFmpeg conversions on the GUI thread.
#include <QObject>
#include <QProcess>
#include <QStringList>

class WaveViewLoadListener;

class FFmpegProcessConverter : public QObject
{
    Q_OBJECT
public:
    explicit FFmpegProcessConverter(WaveViewLoadListener* listener);
    ~FFmpegProcessConverter() override;

    // Starts program with arguments (no shell); false when it cannot start.
    bool start(const QString& program, const QStringList& arguments);
    QProcess& process() { return child; }

public slots:
    // Standard output carries nothing we read; progress comes from standard
    // error.
    void readyReadStandardOutput();

private:
    WaveViewLoadListener* listener;
    QProcess child;
};
