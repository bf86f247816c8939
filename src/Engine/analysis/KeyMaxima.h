#pragma once
// Key-maximum picking over an NSDF (entry p holds the value at lag p + 1),
// shared by the pitch detectors: the highest maximum of every positive lobe
// after the first zero crossing, in lag order. Allocation-free when `found`
// has reserved room for maxLag / 2 + 1 entries. Any thread.
#include <utility>
#include <vector>

// Scans nsdf[0 .. maxLag - 1]. With `restartWhereFalling`, a block without a
// zero crossing in the first third starts where the NSDF stops falling
// instead. Fills `found` with (position, value) of every lobe maximum and
// answers the position of the highest (the first of equal ones), or 0 when
// there is none (maxLag < 2 included).
int findKeyMaxima(const double* nsdf, int maxLag, bool restartWhereFalling,
                  std::vector<std::pair<int, float>>& found);
