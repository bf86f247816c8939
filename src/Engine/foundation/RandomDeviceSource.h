#pragma once
// A source of 32-bit values from the operating system. It first tries the
// std::random_device of the given token; when that cannot be opened, the
// library's default random_device; when a read fails (or nothing could be
// opened), getentropy(); and as a last resort a time-seeded MersenneTwister
// behind a mutex. It never throws. One object may be read from any thread;
// randomDeviceValue() uses one shared object.
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "foundation/MersenneTwister.h"

class RandomDeviceSource
{
public:
    explicit RandomDeviceSource(const std::string& token);
    RandomDeviceSource(const RandomDeviceSource&) = delete;
    RandomDeviceSource& operator=(const RandomDeviceSource&) = delete;

    std::uint32_t next();

    // True when a std::random_device (of the token or the default) is open.
    bool hasDevice() const { return m_device != nullptr; }

private:
    std::unique_ptr<std::random_device> m_device;
    std::mutex m_fallbackMutex;
    std::unique_ptr<MersenneTwister> m_fallbackGenerator;
};
