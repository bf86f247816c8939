/*
 * Builds each ruler label on first request; map nodes never move, so a returned reference stays
 * good as later labels join.
 */
#include "sliders/RulerLabelCache.h"

#include <QString>

const QStaticText& RulerLabelCache::label(int n)
{
    auto found = m_labels.find(n);
    if (found != m_labels.end())
        return found->second;
    QStaticText text(QStringLiteral("<i>f</i><sub>R%1</sub>").arg(n, 0, 10));
    text.setTextFormat(Qt::RichText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    return m_labels.emplace(n, text).first->second;
}
