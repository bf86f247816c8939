#include "analysis/KeyMaxima.h"

#include <algorithm>
#include <cstdint>

#include <immintrin.h>

namespace
{

// The flags of positions first .. first + count - 1 (count <= 64, each with
// a neighbour on either side) as bits 0 .. count - 1 of two masks, as the
// scan in lag order would find them: after the scan's first position, a
// position whose value is <= 0 is skipped and ends the lobe of the position
// before it; every other position is visited, and a visited one is a lobe
// maximum (`maxima`) when it rises above the one before it and does not
// fall below the one after it; `ends` marks the visited positions after
// which the lobe ends.
struct LobeMasks
{
    uint64_t maxima;
    uint64_t ends;
};

inline void lobeBitsPlain(const double* v, int first, int from, int count, LobeMasks& masks)
{
    for (int j = from; j < count; ++j) {
        const int q = first + j;
        const bool visited = !(v[q] <= 0.0);
        const bool maximum = visited & (v[q] > v[q - 1]) & (v[q] >= v[q + 1]);
        const bool end = visited & (v[q + 1] <= 0.0);
        masks.maxima |= uint64_t(maximum) << j;
        masks.ends |= uint64_t(end) << j;
    }
}

void lobeMasksPlain(const double* v, int first, int count, LobeMasks& masks)
{
    masks = {0, 0};
    lobeBitsPlain(v, first, 0, count, masks);
}

// Four positions a compare, their signs gathered as four bits (the
// comparisons are ordered: a NaN compares false, as in the plain form).
__attribute__((target("avx2"))) void lobeMasksAvx2(const double* v, int first, int count, LobeMasks& masks)
{
    masks = {0, 0};
    const __m256d zero = _mm256_setzero_pd();
    int j = 0;
    for (; j + 4 <= count; j += 4) {
        const double* q = v + first + j;
        const __m256d before = _mm256_loadu_pd(q - 1);
        const __m256d here = _mm256_loadu_pd(q);
        const __m256d after = _mm256_loadu_pd(q + 1);
        const __m256d visited = _mm256_cmp_pd(here, zero, _CMP_NLE_UQ);
        const __m256d maximum = _mm256_and_pd(_mm256_and_pd(visited, _mm256_cmp_pd(here, before, _CMP_GT_OQ)),
                                              _mm256_cmp_pd(here, after, _CMP_GE_OQ));
        const __m256d end = _mm256_and_pd(visited, _mm256_cmp_pd(after, zero, _CMP_LE_OQ));
        masks.maxima |= uint64_t(unsigned(_mm256_movemask_pd(maximum))) << j;
        masks.ends |= uint64_t(unsigned(_mm256_movemask_pd(end))) << j;
    }
    lobeBitsPlain(v, first, j, count, masks);
}

bool processorHasAvx2()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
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
    // The rest by their flags, 64 positions at a time; positions without a
    // flag (most of them) are passed over by their bits.
    const bool avx2 = processorHasAvx2();
    for (int first = start + 1; first < e; first += 64) {
        const int count = std::min(64, e - first);
        LobeMasks masks;
        if (avx2)
            lobeMasksAvx2(v, first, count, masks);
        else
            lobeMasksPlain(v, first, count, masks);
        uint64_t bits = masks.maxima | masks.ends;
        while (bits != 0) {
            const int j = __builtin_ctzll(bits);
            bits &= bits - 1;
            if ((masks.maxima >> j) & 1u)
                takeMaximum(first + j);
            if ((masks.ends >> j) & 1u)
                closeLobe();
        }
    }
    closeLobe();
    return best;
}
