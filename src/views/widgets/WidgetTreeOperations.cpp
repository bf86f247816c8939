/*
 * Freezes widget trees at their current size, skips excluded branches, and edits the retain-size
 * flag of a size policy.
 */
#include "widgets/WidgetTreeOperations.h"

#include <QWidget>

#include <algorithm>
#include <functional>

WidgetExclusionSet::WidgetExclusionSet(std::vector<const QWidget*> widgets)
    : sorted(std::move(widgets))
{
    // std::less orders unrelated pointers reliably, which a plain < does not promise; contains
    // must search with the same order.
    std::sort(sorted.begin(), sorted.end(), std::less<const QWidget*>());
}

bool WidgetExclusionSet::contains(const QWidget* widget) const
{
    return std::binary_search(sorted.begin(), sorted.end(), widget, std::less<const QWidget*>());
}

void setRetainSizeWhenHidden(QWidget* widget, bool retain)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(retain);
    widget->setSizePolicy(policy);
}

namespace
{
void freezeChildren(QWidget* parent, const WidgetExclusionSet* exclusions)
{
    for (QObject* child : parent->children()) {
        QWidget* widget = qobject_cast<QWidget*>(child);
        // children() also lists layouts and other plain objects, for which the cast gives null.
        // Skipping here, before the recursion, leaves out the whole branch.
        if (!widget || (exclusions && exclusions->contains(widget)))
            continue;
        widget->setFixedSize(widget->size());
        freezeChildren(widget, exclusions);
    }
}
} // namespace

void freezeWidgetSizes(QWidget* widget, const WidgetExclusionSet* exclusions)
{
    widget->setFixedSize(widget->size());
    freezeChildren(widget, exclusions);
}
