/*
 * The constructor settles which device is open, if any; next() then walks the sources afresh on
 * each call, so one failed read does not retire the device.
 */
#include "foundation/RandomDeviceSource.h"

#include <exception>
#include <sys/random.h>

RandomDeviceSource::RandomDeviceSource(const std::string& token)
{
    try {
        m_device = std::make_unique<std::random_device>(token);
    } catch (const std::exception&) {
        try {
            m_device = std::make_unique<std::random_device>();
        } catch (const std::exception&) {
            m_device.reset();
        }
    }
}

std::uint32_t RandomDeviceSource::next()
{
    if (m_device) {
        try {
            return static_cast<std::uint32_t>((*m_device)());
        } catch (const std::exception&) {
            // A device that opened may still fail to read (closed descriptor,
            // sandbox); fall through to the other sources.
        }
    }
    std::uint32_t value = 0;
    if (getentropy(&value, sizeof value) == 0)
        return value;
    // The lock covers both the lazy creation and the draw, so two threads can neither build two
    // generators nor advance one at the same time.
    std::lock_guard<std::mutex> lock(m_fallbackMutex);
    if (!m_fallbackGenerator)
        m_fallbackGenerator = std::make_unique<MersenneTwister>();
    return m_fallbackGenerator->nextInt();
}
