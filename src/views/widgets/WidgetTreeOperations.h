#pragma once
// Small operations on widget trees for dialogs and option pages. GUI
// thread only; nothing fails.
#include <vector>

class QWidget;

// A sorted (ascending by address) list of widgets that a tree walk skips,
// with their descendants.
class WidgetExclusionSet
{
public:
    WidgetExclusionSet() = default;
    explicit WidgetExclusionSet(std::vector<const QWidget*> widgets);
    bool contains(const QWidget* widget) const;

private:
    std::vector<const QWidget*> sorted;
};

// Sets or clears the retain-size-when-hidden flag of the widget's size
// policy, so that hiding it keeps its gap in the layout.
void setRetainSizeWhenHidden(QWidget* widget, bool retain);

// Gives the widget and every descendant widget a fixed size equal to its
// current size. Excluded widgets are skipped together with their
// descendants; the root itself is never checked. Null exclusions: none.
void freezeWidgetSizes(QWidget* widget, const WidgetExclusionSet* exclusions);
