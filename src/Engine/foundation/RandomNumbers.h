#pragma once
// Random texts and values from the operating system's random source.
// randomString serves unique folder names; randomDeviceValue seeds the tone
// generator's noise. Both may be called from any thread and never throw.
#include <cstdint>
#include <string>

// A text of `length` characters (none when length <= 0), each drawn evenly
// from A-Z, a-z and 0-9 by a fresh time-seeded MersenneTwister.
std::string randomString(int length);

// One value from a process-wide source reading "/dev/urandom", opened on first
// use. When that device cannot be opened or read, the value comes from the
// next sound source that works (see RandomDeviceSource).
std::uint32_t randomDeviceValue();
