#include "analysis/KeyMaxima.h"
#include "analysis/VectorClones.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{

constexpr uint8_t lobeMaximum = 1; // a local maximum of a lobe
constexpr uint8_t lobeEnd = 2;     // the lobe ends after this position

// The flags of positions first .. last - 1 (each with a neighbour on
// either side), as the scan in lag order would find them: after the scan's
// first position, a position whose value is <= 0 is skipped and ends the
// lobe of the position before it; every other position is visited, and a
// visited one is a lobe maximum when it rises above the one before it and
// does not fall below the one after it. Branch-free, so that the vectoriser
// takes it; cloned for AVX2 and the baseline.
SONVELA_VECTOR_CLONES void lobeFlags(const double* __restrict v, int first, int last, uint8_t* __restrict flags)
{
    for (int q = first; q < last; ++q) {
        const bool visited = !(v[q] <= 0.0);
        const bool maximum = visited & (v[q] > v[q - 1]) & (v[q] >= v[q + 1]);
        const bool end = visited & (v[q + 1] <= 0.0);
        flags[q - first] = static_cast<uint8_t>((maximum ? lobeMaximum : 0) | (end ? lobeEnd : 0));
    }
}

} // namespace

int findKeyMaxima(const double* v, int maxLag, bool restartWhereFalling,
                  std::vector<std::pair<int, float>>& found)
{
    found.clear();
    const int e = maxLag - 1;
    if (e < 1)
        return 0;
    int i = 0;
    if (e >= 3)
        while (v[i] > 0.0 && i < e / 3)
            ++i;
    if (i < e)
        while (v[i] <= 0.0 && i < e)
            ++i;
    int start = i == 0 ? 1 : i;
    if (restartWhereFalling && start == e / 3) {
        int j = 0;
        while (j < e && v[j] > v[j + 1])
            ++j;
        start = std::max(j, 1);
    }
    if (start >= e)
        return 0;

    int best = 0;
    double bestValue = 0.0;
    int lobe = 0;
    double lobeValue = 0.0;
    auto closeLobe = [&]() {
        if (lobe == 0)
            return;
        found.emplace_back(lobe, static_cast<float>(lobeValue));
        if (best == 0 || lobeValue > bestValue) {
            best = lobe;
            bestValue = lobeValue;
        }
        lobe = 0;
    };
    auto takeMaximum = [&](int p) {
        if (lobe == 0 || v[p] > lobeValue) {
            lobe = p;
            lobeValue = v[p];
        }
    };
    // The first position is visited whatever its value (after a restart it
    // may lie below 0).
    if (v[start] > v[start - 1] && v[start] >= v[start + 1])
        takeMaximum(start);
    if (start + 1 < e && v[start + 1] <= 0.0)
        closeLobe();
    // The rest by their flags, a chunk at a time; positions without a flag
    // (most of them) are passed over eight at a time.
    constexpr int chunk = 256;
    uint8_t flags[chunk + 8];
    for (int first = start + 1; first < e; first += chunk) {
        const int last = std::min(first + chunk, e);
        lobeFlags(v, first, last, flags);
        const int count = last - first;
        std::memset(flags + count, 0, 8);
        for (int word = 0; word < count; word += 8) {
            uint64_t bits;
            std::memcpy(&bits, flags + word, sizeof bits);
            while (bits != 0) {
                const int byte = __builtin_ctzll(bits) / 8;
                const uint8_t flag = flags[word + byte];
                bits &= ~(uint64_t(0xff) << (8 * byte));
                const int p = first + word + byte;
                if (flag & lobeMaximum)
                    takeMaximum(p);
                if (flag & lobeEnd)
                    closeLobe();
            }
        }
    }
    closeLobe();
    return best;
}
