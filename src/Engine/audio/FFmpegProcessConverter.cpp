/*
 * Runs one child program: start launches it, the signal connected in the constructor leads to a
 * slot that empties its output, and destruction kills a program still running.
 */
#include "audio/FFmpegProcessConverter.h"

FFmpegProcessConverter::FFmpegProcessConverter(WaveViewLoadListener* progressListener)
    : listener(progressListener), child(this)
{
    connect(&child, &QProcess::readyReadStandardOutput, this, &FFmpegProcessConverter::readyReadStandardOutput);
}

FFmpegProcessConverter::~FFmpegProcessConverter()
{
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(5000);
    }
}

bool FFmpegProcessConverter::start(const QString& program, const QStringList& arguments)
{
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(program, arguments, QIODevice::ReadWrite);
    return child.waitForStarted(10000);
}

void FFmpegProcessConverter::readyReadStandardOutput()
{
    // The bytes are read and dropped so that they do not pile up in the process buffer.
    child.readAllStandardOutput();
}
