/*
 * Works out in plain numbers where spectrogram columns sit in a ring of texture rows and how their
 * bins spread along the frequency axis. split cuts the visible range into selected and unselected
 * parts through addPart, then packs the resulting quads into floats. build fills points and has to
 * run before makeStrip, which derives vertices and indices from them. planColumnUploads applies
 * the same wrap rule to incoming columns, so they land in the rows the quads read.
 */
#include "frequency/SpectrogramGeometry.h"

#include <algorithm>
#include <cmath>

// Columns count from the first visible one. With ringSize 100 and ringStart 90, columns 5 to 20
// become rows 95 to 100 at screen 5 and rows 0 to 10 at screen 10. A part ending exactly at the
// ring end stays one quad. Subtracting N once is enough only while ringStart + e is at most 2N.
void SpectrogramQuadList::addPart(int32_t s, int32_t e, bool selected)
{
    if (s >= e || quadCount >= maxQuads)
        return;
    const int32_t N = ringSize;
    const int32_t r0 = ringStart + s;
    const int32_t r1 = ringStart + e;
    Quad& q = quads[static_cast<std::size_t>(quadCount++)];
    q.screenStart = s;
    q.selected = selected;
    if (r0 < N && N < r1)
    {
        q.rowStart = r0;
        q.rowEnd = N;
        if (quadCount < maxQuads)
        {
            Quad& wrap = quads[static_cast<std::size_t>(quadCount++)];
            wrap.rowStart = 0;
            wrap.rowEnd = r1 - N;
            wrap.screenStart = s + (N - r0);
            wrap.selected = selected;
        }
    }
    else if (r0 >= N)
    {
        q.rowStart = r0 - N;
        q.rowEnd = r1 - N;
    }
    else
    {
        q.rowStart = r0;
        q.rowEnd = r1;
    }
}

void SpectrogramQuadList::split()
{
    quadCount = 0;
    floats.fill(0.0f);
    const int32_t count = visible[1] - visible[0];
    if (count <= 0 || ringSize <= 0)
        return;
    // The selection counts from visible[0], so it is clamped to 0 and count; an empty or outside
    // one leaves a single unselected part.
    const int32_t selStart = std::max<int32_t>(selection[0], 0);
    const int32_t selEnd = std::min<int32_t>(selection[1], count);
    if (selStart < selEnd)
    {
        addPart(selStart, selEnd, true);
        if (selStart > 0)
        {
            addPart(0, selStart, false);
            addPart(selEnd, count, false);
        }
        else
        {
            addPart(selEnd, count, false);
        }
    }
    else
    {
        addPart(0, count, false);
    }
    const float n = static_cast<float>(ringSize);
    for (int i = 0; i < quadCount; ++i)
    {
        const Quad& q = quads[static_cast<std::size_t>(i)];
        float* f = floats.data() + 5 * i;
        f[0] = static_cast<float>(q.rowStart) / n;
        f[1] = static_cast<float>(q.rowEnd) / n;
        // Column 0 maps to 1 and column N to -1. Rows 95 to 100 at screen 5 of 100 pack as 0.95,
        // 1.0, 0.9 and 0.8, and the wrapped rest starts at 0.8 again.
        f[2] = 1.0f - 2.0f * static_cast<float>(q.screenStart) / n;
        f[3] = 1.0f - 2.0f * static_cast<float>(q.rowEnd - q.rowStart + q.screenStart) / n;
        f[4] = q.selected ? 1.0f : 0.0f;
    }
}

void SpectrogramMesh::build(const std::vector<float>& positions, int ownVertexCount, int binCount,
                            double axisLength)
{
    points.clear();
    const double H = axisLength > 0.0 ? axisLength : 1.0;
    const int n = std::max(1, binCount);
    const int available = static_cast<int>(positions.size());
    const double last = available > 0 ? positions.back() : 0.0;
    const float c = available < 2 ? 1.0f : static_cast<float>(2.0 * std::min(1.0, last / H) - 1.0);
    const auto add = [this](double u, double y) {
        points.push_back(static_cast<float>(u));
        points.push_back(static_cast<float>(y));
    };
    if (ownVertexCount == 0)
    {
        add(0.0, -1.0);
        add(1.0, c);
        return;
    }
    const int own = ownVertexCount < 0 ? std::min(available, n) : std::min({ownVertexCount, available, n});
    // Bins sit at texel centres: with 4 bins the first has u = 0.125.
    for (int i = 0; i < own; ++i)
        add((i + 0.5) / n, 2.0 * positions[static_cast<std::size_t>(i)] / H - 1.0);
    if (ownVertexCount < 0)
    {
        if (own >= 2)
        {
            points[1] = -1.0f;
            points.back() = c;
        }
        return;
    }
    if (own > 0)
        points[1] = -1.0f;
    const int k = own;
    // The remaining bins are counted back from the end, a pixel each: with H, last and n at 400
    // and k = 100 this is pixel 100, clip -0.5.
    add(static_cast<double>(k) / n, 2.0 * (std::min(last, H) - n + k) / H - 1.0);
    add(1.0, c);
}

void SpectrogramMesh::makeStrip()
{
    vertices.clear();
    indices.clear();
    const std::size_t count = points.size() / 2;
    vertices.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i)
        for (int copy = 0; copy < 2; ++copy)
        {
            vertices.push_back(points[2 * i]);
            vertices.push_back(points[2 * i + 1]);
        }
    // Indices are 16 bits wide, so the strip stops before 2i + 3 would pass 65535.
    for (std::size_t i = 0; i + 1 < count && 2 * i + 3 <= 0xFFFF; ++i)
    {
        const auto a = static_cast<uint16_t>(2 * i);
        indices.insert(indices.end(), {a, static_cast<uint16_t>(a + 3), static_cast<uint16_t>(a + 1), a,
                                       static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 3)});
    }
}

int planColumnUploads(int32_t start, int32_t end, int32_t firstVisible, int32_t S, int32_t N, RowUpload (&out)[2])
{
    const int32_t s = start - firstVisible;
    const int32_t e = end - firstVisible;
    if (s >= e || N <= 0)
        return 0;
    const int32_t r0 = s + S;
    const int32_t r1 = e + S;
    if (r0 >= N)
    {
        out[0] = {r0 - N, r1 - r0, 0};
        return 1;
    }
    if (r1 > N)
    {
        out[0] = {r0, N - r0, 0};
        out[1] = {0, r1 - N, N - r0};
        return 2;
    }
    out[0] = {r0, r1 - r0, 0};
    return 1;
}

int pitchColorEntry(double f)
{
    // Zero would never leave the doubling loop below, nor infinity the halving one.
    if (!(f > 0.0) || !std::isfinite(f))
        return 0;
    while (f < 110.0)
        f *= 2.0;
    while (f > 220.0)
        f /= 2.0;
    // 165 Hz gives 2047.5, which the tiny addend tips up to 2048. 440 Hz halves to 220 and takes
    // 4095, while 55 Hz doubles to 110 and takes 0.
    const long entry = std::lrint((f - 165.0) * (4095.0 / 110.0) + 4095.0 / 2.0 + 1e-11);
    return static_cast<int>(std::clamp<long>(entry, 0, 4095));
}
