/*
 * Produces 32-bit random words from a block of 624 state words, and derives uniform reals and
 * normal deviates from them. Seeding fills the block and twists it at once; nextInt() then hands
 * the words out in order and twists again when none are left. The position m_next and the
 * remaining count m_left always add up to 624, which the stream reader relies on to rebuild one
 * from the other.
 */
#include "foundation/MersenneTwister.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <istream>
#include <ostream>

namespace
{
constexpr int middleDistance = 397;
constexpr std::uint32_t matrixA = 0x9908B0DFu;
constexpr std::uint32_t upperMask = 0x80000000u;
constexpr std::uint32_t lowerMask = 0x7FFFFFFFu;

// Joins the top bit of u to the low 31 bits of v, then halves the result; matrixA is mixed in only
// when the joined word was odd.
std::uint32_t mix(std::uint32_t u, std::uint32_t v)
{
    const std::uint32_t y = (u & upperMask) | (v & lowerMask);
    return (y >> 1) ^ ((y & 1u) ? matrixA : 0u);
}

// Reads the value's bytes in memory order, with overflow wrapping at 32 bits. The bytes 1, 2 give
// 1 * 257 + 2 = 259.
template <typename T>
std::uint32_t hashBytes(const T& value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    std::uint32_t h = 0;
    for (unsigned char byte : bytes)
        h = h * 257u + byte;
    return h;
}

std::atomic<std::uint32_t> seedCounter{0};
}

MersenneTwister::MersenneTwister()
{
    seed();
}

MersenneTwister::MersenneTwister(std::uint32_t seedValue)
{
    seed(seedValue);
}

MersenneTwister::MersenneTwister(const State& state)
{
    for (int i = 0; i < stateSize; ++i)
        m_state[i] = static_cast<std::uint32_t>(state[i] & 0xFFFFFFFFu);
    twist();
}

void MersenneTwister::seed(std::uint32_t s)
{
    for (int i = 0; i < stateSize; ++i) {
        // Each state word takes its upper half from s and its lower half from the top 16 bits of
        // 69069 * s. Seed 1 gives 0 and 69069 >> 16 = 1, so the first word is 1 before the twist.
        m_state[i] = (s & 0xFFFF0000u) | ((69069u * s) >> 16);
        s = 69069u * (69069u * s + 1u) + 1u;
    }
    twist();
    m_hasCachedNormal = false;
    m_cachedNormal = 0.0;
}

void MersenneTwister::seed()
{
    seed(timeSeed());
}

// Renews the block in place, so the order of the loops matters. Words 0 to 226 read old words 397
// places ahead; words 227 to 622 read words 227 places back, already renewed in this pass. The
// last word wraps round to the new word 0.
void MersenneTwister::twist()
{
    int k = 0;
    for (; k < stateSize - middleDistance; ++k)
        m_state[k] = m_state[k + middleDistance] ^ mix(m_state[k], m_state[k + 1]);
    for (; k < stateSize - 1; ++k)
        m_state[k] = m_state[k + middleDistance - stateSize] ^ mix(m_state[k], m_state[k + 1]);
    m_state[stateSize - 1] = m_state[middleDistance - 1] ^ mix(m_state[stateSize - 1], m_state[0]);
    m_left = stateSize;
    m_next = 0;
}

std::uint32_t MersenneTwister::nextInt()
{
    if (m_left == 0)
        twist();
    --m_left;
    std::uint32_t y = m_state[m_next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double MersenneTwister::nextReal()
{
    return static_cast<double>(nextInt()) * (1.0 / 4294967295.0);
}

double MersenneTwister::nextNormal()
{
    if (m_hasCachedNormal) {
        m_hasCachedNormal = false;
        return m_cachedNormal;
    }
    double u = 0.0;
    double v = 0.0;
    double s = 0.0;
    // Draws a point in the square from -1 to 1 until it falls inside the unit circle. Zero is
    // refused too, since the logarithm and the division below need s above 0. With u = v = 0.5, s
    // is 0.5 and f about 1.665, so about 0.833 is returned and the same value cached.
    do {
        u = 2.0 * nextReal() - 1.0;
        v = 2.0 * nextReal() - 1.0;
        s = u * u + v * v;
    } while (s <= 0.0 || s >= 1.0);
    const double f = std::sqrt(-2.0 * std::log(s) / s);
    m_cachedNormal = v * f;
    m_hasCachedNormal = true;
    return u * f;
}

std::uint32_t MersenneTwister::timeSeed()
{
    const std::uint32_t h1 = hashBytes(std::time(nullptr));
    const std::uint32_t h2 = hashBytes(std::clock());
    // The counter makes seeds differ even when both clocks read the same.
    return (h1 + seedCounter.fetch_add(1u)) ^ h2;
}

MersenneTwister& MersenneTwister::sharedGenerator()
{
    static MersenneTwister shared;
    return shared;
}

std::ostream& operator<<(std::ostream& stream, const MersenneTwister& generator)
{
    for (std::uint32_t word : generator.m_state)
        stream << word << '\t';
    stream << generator.m_left;
    return stream;
}

std::istream& operator>>(std::istream& stream, MersenneTwister& generator)
{
    // Read into a copy first so that a truncated or damaged text leaves the
    // generator untouched; the text is outside input.
    std::array<std::uint32_t, MersenneTwister::stateSize> words{};
    for (std::uint32_t& word : words) {
        // Read wider than 32 bits so that 4294967296 is refused rather than cut to 0.
        unsigned long long value = 0;
        if (!(stream >> value) || value > 0xFFFFFFFFull) {
            stream.setstate(std::ios::failbit);
            return stream;
        }
        word = static_cast<std::uint32_t>(value);
    }
    long long left = 0;
    if (!(stream >> left) || left < 0 || left > MersenneTwister::stateSize) {
        stream.setstate(std::ios::failbit);
        return stream;
    }
    generator.m_state = words;
    generator.m_left = static_cast<int>(left);
    // A count of 600 puts the position at 24. A count of 0 puts it past the end, which is fine
    // because nextInt() twists before it reads.
    generator.m_next = MersenneTwister::stateSize - generator.m_left;
    return stream;
}
