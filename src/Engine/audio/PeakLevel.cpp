/*
 * Keeps the three arrays of a level in step and converts them to bytes and back. Each change is
 * applied to all three vectors at the same positions, so the clamps can rely on size(), which
 * looks at max alone. Writing emits the count before the arrays, while reading starts behind it,
 * since the caller passes the count in.
 */
#include "audio/PeakLevel.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{

bool writeFloats(QIODevice& device, const std::vector<float>& values)
{
    if (values.empty())
        return true;
    std::vector<unsigned char> bytes(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        uint32_t word;
        std::memcpy(&word, &values[i], 4);
        qToLittleEndian<quint32>(word, bytes.data() + 4 * i);
    }
    const qint64 length = static_cast<qint64>(bytes.size());
    return device.write(reinterpret_cast<const char*>(bytes.data()), length) == length;
}

// Values are checked while they are decoded, so the array may be partly filled when this answers
// false; PeakLevel::read then drops it.
bool readFloats(QIODevice& device, std::vector<float>& values, std::size_t count)
{
    values.resize(count);
    if (count == 0)
        return true;
    std::vector<unsigned char> bytes(count * 4);
    const qint64 length = static_cast<qint64>(bytes.size());
    if (device.read(reinterpret_cast<char*>(bytes.data()), length) != length)
        return false;
    for (std::size_t i = 0; i < count; ++i)
    {
        const uint32_t word = qFromLittleEndian<quint32>(bytes.data() + 4 * i);
        float value;
        std::memcpy(&value, &word, 4);
        if (!std::isfinite(value))
            return false;
        values[i] = value;
    }
    return true;
}

} // namespace

void PeakLevel::resize(std::size_t count)
{
    max.resize(count, 0.0f);
    min.resize(count, 0.0f);
    rms.resize(count, 0.0f);
}

void PeakLevel::clear()
{
    max.clear();
    min.clear();
    rms.clear();
}

void PeakLevel::erase(std::size_t first, std::size_t last)
{
    // The clamp also turns a start beyond the end into the empty case: with 3 entries, erase(5, 9)
    // compares 5 >= 3 and does nothing.
    last = std::min(last, size());
    if (first >= last)
        return;
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last);
    max.erase(max.begin() + from, max.begin() + to);
    min.erase(min.begin() + from, min.begin() + to);
    rms.erase(rms.begin() + from, rms.begin() + to);
}

void PeakLevel::insertZeros(std::size_t index, std::size_t count)
{
    index = std::min(index, size());
    const auto at = static_cast<std::ptrdiff_t>(index);
    max.insert(max.begin() + at, count, 0.0f);
    min.insert(min.begin() + at, count, 0.0f);
    rms.insert(rms.begin() + at, count, 0.0f);
}

void PeakLevel::append(float maxValue, float minValue, float rmsValue)
{
    max.push_back(maxValue);
    min.push_back(minValue);
    rms.push_back(rmsValue);
}

bool PeakLevel::write(QIODevice& device) const
{
    unsigned char countBytes[4];
    qToLittleEndian<quint32>(static_cast<quint32>(size()), countBytes);
    if (device.write(reinterpret_cast<const char*>(countBytes), 4) != 4)
        return false;
    return writeFloats(device, max) && writeFloats(device, min) && writeFloats(device, rms);
}

bool PeakLevel::read(QIODevice& device, std::size_t count)
{
    if (readFloats(device, max, count) && readFloats(device, min, count) && readFloats(device, rms, count))
        return true;
    // A failure can come after one array was resized and before the next, so all three are emptied
    // to keep their lengths equal.
    clear();
    return false;
}
