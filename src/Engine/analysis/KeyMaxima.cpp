#include "analysis/KeyMaxima.h"

#include <algorithm>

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
    int p = start;
    while (p < e) {
        if (v[p] > v[p - 1] && v[p] >= v[p + 1] && (lobe == 0 || v[p] > lobeValue)) {
            lobe = p;
            lobeValue = v[p];
        }
        if (p + 1 < e && v[p + 1] <= 0.0) {
            closeLobe();
            ++p;
            while (p < e && v[p] <= 0.0)
                ++p;
            continue;
        }
        ++p;
    }
    closeLobe();
    return best;
}
