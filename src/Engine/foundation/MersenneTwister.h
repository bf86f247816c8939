#pragma once
// MT19937 pseudo-random generator (Matsumoto and Nishimura) with the classic
// 69069 seeding, a uniform real in [0, 1], normal deviates and a text form of
// its state. Each caller owns its generator: drawing from one object on two
// threads at once is not supported. The shared generator is created on first
// request (thread-safe) and, like any other, must be used by one thread at a
// time. Nothing here fails or throws, except that reading a state from a
// stream sets the stream's failbit on bad input and then leaves the generator
// as it was.
#include <array>
#include <cstdint>
#include <iosfwd>

class MersenneTwister
{
public:
    static constexpr int stateSize = 624;
    using State = std::array<std::uint64_t, stateSize>;

    // Seeded with timeSeed().
    MersenneTwister();
    explicit MersenneTwister(std::uint32_t seedValue);
    // Takes the low 32 bits of every word, then twists once.
    explicit MersenneTwister(const State& state);

    MersenneTwister(const MersenneTwister&) = default;
    MersenneTwister& operator=(const MersenneTwister&) = default;

    // Seeds again; a cached normal deviate is discarded.
    void seed(std::uint32_t seedValue);
    void seed();

    std::uint32_t nextInt();
    // nextInt() / (2^32 - 1): both 0 and 1 can occur.
    double nextReal();
    // Mean 0, variance 1 (polar method; every second value comes from a cache).
    double nextNormal();

    // From the calendar time, the processor clock and a process-wide count of
    // seeds made so far, so that two seeds taken in the same second differ.
    static std::uint32_t timeSeed();

    // The process-wide generator, time-seeded on first request.
    static MersenneTwister& sharedGenerator();

    // Text form: the 624 state words in decimal, each followed by a tab, then
    // the count of words not yet handed out.
    friend std::ostream& operator<<(std::ostream& stream, const MersenneTwister& generator);
    friend std::istream& operator>>(std::istream& stream, MersenneTwister& generator);

private:
    void twist();

    std::array<std::uint32_t, stateSize> m_state{};
    int m_next = 0;
    int m_left = 0;
    double m_cachedNormal = 0.0;
    bool m_hasCachedNormal = false;
};
