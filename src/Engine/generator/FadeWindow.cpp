/*
 * Fills one table with a falling ramp followed by its rising mirror image: length 2 gives 0.75,
 * 0.25, 0.25, 0.75, and a negative length gives an empty table.
 */
#include "generator/FadeWindow.h"

#include <algorithm>

void FadeWindow::setLength(int length)
{
    m_length = std::max(length, 0);
    m_values.resize(static_cast<std::size_t>(2 * m_length));
    for (int k = 0; k < m_length; ++k) {
        const double rise = (k + 0.5) / m_length;
        m_values[k] = 1.0 - rise;
        m_values[m_length + k] = rise;
    }
}
