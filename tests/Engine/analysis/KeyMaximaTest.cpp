// Key maxima of an NSDF: the lobe rule in lag order, on hand-made cases
// and against a plain one-position-at-a-time scan on many shapes whose
// lobes cross the search's internal chunks, with exact zeros, plateaus and
// equal maxima (where > and >= decide).
#include "analysis/KeyMaxima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace
{

using Maxima = std::vector<std::pair<int, float>>;

// The rule as written: scan p from the start while p < e; a local maximum
// may replace the lobe's only when strictly higher; a value <= 0 after p
// ends the lobe, and the scan skips on to the next value > 0.
int plainScan(const std::vector<double>& v, int maxLag, bool restart, Maxima& found)
{
    found.clear();
    // Each candidate p < e also reads v[p + 1], so this bound keeps the last read at v[maxLag -
    // 1].
    const int e = maxLag - 1;
    if (e < 1)
        return 0;
    int i = 0;
    // The first positive run is skipped for at most a third of the range, so a run that does not
    // fall to 0 cannot use up the whole scan.
    if (e >= 3)
        while (v[i] > 0.0 && i < e / 3)
            ++i;
    if (i < e)
        while (v[i] <= 0.0 && i < e)
            ++i;
    // v[p - 1] is read, so the scan starts at 1 or later. That frees 0 to mean "none" in lobe,
    // best and the return value.
    int start = i == 0 ? 1 : i;
    // start equals e / 3 when the first run filled its third, but also when the first value above
    // 0 after a crossing happens to sit there. The scan then starts over where the values first
    // stop falling.
    if (restart && start == e / 3) {
        int j = 0;
        while (j < e && v[j] > v[j + 1])
            ++j;
        start = std::max(j, 1);
    }
    if (start >= e)
        return 0;
    int best = 0, lobe = 0;
    double bestValue = 0.0, lobeValue = 0.0;
    // best == 0 lets the first lobe win even with a value below 0, which the starting bestValue of
    // 0.0 would turn away. The strict > keeps the earlier of two equal lobes.
    auto close = [&]() {
        if (lobe == 0)
            return;
        found.emplace_back(lobe, static_cast<float>(lobeValue));
        if (best == 0 || lobeValue > bestValue) {
            best = lobe;
            bestValue = lobeValue;
        }
        lobe = 0;
    };
    for (int p = start; p < e;) {
        // With > on the left and >= on the right a plateau counts at its first position: in 0.2,
        // 0.6, 0.6, 0.1 the first 0.6 is taken.
        if (v[p] > v[p - 1] && v[p] >= v[p + 1] && (lobe == 0 || v[p] > lobeValue)) {
            lobe = p;
            lobeValue = v[p];
        }
        if (p + 1 < e && v[p + 1] <= 0.0) {
            close();
            for (++p; p < e && v[p] <= 0.0; ++p) {
            }
            // p already stands on the next value above 0, or on e; the ++p below would skip it.
            continue;
        }
        ++p;
    }
    close();
    return best;
}

TEST(KeyMaxima, LobeRuleOnHandMadeCases)
{
    struct Case
    {
        const char* what;
        std::vector<double> nsdf;
        bool restart;
        int best;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"two lobes, the later higher", {0.9, 0.2, -0.3, 0.1, 0.5, 0.2, -0.1, 0.3, 0.7, 0.4, -0.2, 0.0}, true, 8, {4, 8}},
        {"equal maxima: the first of a lobe and the first lobe stay",
         {0.9, -0.5, 0.4, 0.3, 0.4, 0.1, -0.2, 0.4, 0.2, -0.1, 0.0, 0.0}, false, 2, {2, 7}},
        {"a plateau counts at its first position", {0.9, -0.5, 0.2, 0.6, 0.6, 0.1, -0.3, 0.0, 0.0}, false, 3, {3}},
        {"an exact zero ends a lobe", {0.9, -0.2, 0.3, 0.0, 0.4, 0.1, -0.1, 0.0}, false, 4, {2, 4}},
        {"a lobe still open at the end", {0.9, -0.2, 0.1, 0.3, 0.5, 0.6, 0.7, 0.65, 0.8}, false, 6, {6}},
        {"no zero crossing in the first third: restart where it stops falling",
         {0.9, 0.8, 0.7, 0.75, 0.72, 0.8, 0.6, 0.5, 0.55, 0.4, 0.3, 0.2, 0.1}, true, 5, {5}},
        {"a restart at the first lag takes a maximum there even below 0",
         {-0.9, -0.5, -0.7, -0.8, 0.3, 0.6, 0.2, -0.1, -0.2, -0.3, -0.4, -0.5, -0.6}, true, 5, {1, 5}},
        {"nothing positive after the first crossing", {0.9, 0.5, -0.2, -0.4, -0.1, -0.3, -0.2, 0.0}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Maxima found, expected;
        const int maxLag = static_cast<int>(c.nsdf.size());
        const int best = findKeyMaxima(c.nsdf.data(), maxLag, c.restart, found);
        const int expectedBest = plainScan(c.nsdf, maxLag, c.restart, expected);
        // The search must match plainScan as well as the hand-written positions, which also ties
        // plainScan to known answers before the random shapes rely on it.
        EXPECT_EQ(best, expectedBest);
        EXPECT_EQ(found, expected);
        std::vector<int> positions;
        for (const auto& m : found)
            positions.push_back(m.first);
        EXPECT_EQ(best, c.best);
        EXPECT_EQ(positions, c.positions);
    }
}

TEST(KeyMaxima, SameAsThePlainScanOnManyShapes)
{
    // The fixed seed repeats the same shapes on each run, so a reported trial number can be found
    // again.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int size = 4 + static_cast<int>(unit(random) * 1400);
        const double period = 2.0 + unit(random) * 300.0;
        const double noise = unit(random) < 0.3 ? 0.0 : unit(random) * 0.4;
        const double decay = unit(random) * 3.0 / size;
        // Coarse steps give plateaus, exact zeros and equal maxima.
        const double step = unit(random) < 0.3 ? 0.125 : 0.0;
        std::vector<double> v(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            double x = std::cos(2.0 * M_PI * (i + 1) / period) * std::exp(-decay * i) + noise * (unit(random) - 0.5);
            if (step > 0.0)
                x = std::round(x / step) * step;
            v[static_cast<std::size_t>(i)] = x;
        }
        // maxLag runs from 1 to size, so it stays inside v and includes ranges too short to hold a
        // maximum.
        const int maxLag = 1 + static_cast<int>(unit(random) * size);
        const bool restart = unit(random) < 0.8;
        Maxima found, expected;
        const int best = findKeyMaxima(v.data(), maxLag, restart, found);
        const int expectedBest = plainScan(v, maxLag, restart, expected);
        if (best != expectedBest || found != expected) {
            ADD_FAILURE() << "trial " << trial << " size " << size << " maxLag " << maxLag << ": best " << best
                          << " not " << expectedBest << ", " << found.size() << " maxima not " << expected.size();
            break;
        }
        // Trials without a maximum are not counted, so agreement on empty results alone cannot
        // pass.
        compared += expected.empty() ? 0 : 1;
    }
    // Most shapes have lobes to compare.
    EXPECT_GT(compared, 2000);
}

} // namespace
