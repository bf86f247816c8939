#pragma once
// Audio tests run against a sound server: the test environment's private
// PulseAudio (PULSE_SERVER), else the user's own under XDG_RUNTIME_DIR. Only
// a machine without any sound server may skip them; with CI=true a missing
// server is a failure, since the CI machine is set up to have one. Once a
// server exists, a device that does not open or a stream that does not
// start is a failure of the code under test, never a skip.
#include "support/ContinuousIntegration.h"

#include <QByteArray>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace test_audio
{
inline bool underCi() { return runningInContinuousIntegration(); }

// The socket that a PulseAudio client connects to, or empty.
inline QString soundServerSocket()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (!server.isEmpty())
        return server.startsWith("unix:") ? QString::fromLocal8Bit(server.mid(5)) : QString();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : QString::fromLocal8Bit(runtime) + QStringLiteral("/pulse/native");
}

inline bool soundServerExists()
{
    const QString socket = soundServerSocket();
    return !socket.isEmpty() && QFileInfo::exists(socket);
}
} // namespace test_audio

// At the top of an audio test body.
#define SONVELA_REQUIRE_SOUND_SERVER()                                                                        \
    do                                                                                                        \
    {                                                                                                         \
        if (!test_audio::soundServerExists())                                                                 \
        {                                                                                                     \
            if (test_audio::underCi())                                                                        \
                FAIL() << "CI=true but no sound server answers at '"                                          \
                       << test_audio::soundServerSocket().toStdString() << "'";                               \
            GTEST_SKIP() << "no sound server on this machine";                                                \
        }                                                                                                     \
    } while (false)
