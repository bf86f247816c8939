/*
 * Answers size queries by handing a painter that has no window, together with the layout options,
 * to the shared ScaleSizes functions. The text height is cached by update, which the constructor
 * runs first, so a changed font shows only after the next update. Whether labels are hidden is
 * read afresh at each query.
 */
#include "scales/ScaleWindowSizeCalculator.h"

#include "scales/ScaleSizes.h"
#include "settings/WindowLayout.h"

ScaleWindowSizeCalculator::ScaleWindowSizeCalculator(int axisKind, const Options::WindowLayout* layout)
    : painter(&mapping, nullptr), layout(layout)
{
    painter.kind = axisKind;
    // Not virtual here: a derived calculator runs its own update itself.
    ScaleWindowSizeCalculator::update();
}

ScaleWindowSizeCalculator::~ScaleWindowSizeCalculator() = default;

const Options::WindowLayout& ScaleWindowSizeCalculator::layoutOptions() const
{
    // A function-local static, so the returned reference stays valid after the call.
    static const Options::WindowLayout factory;
    return layout ? *layout : factory;
}

void ScaleWindowSizeCalculator::update()
{
    textHeight = ScaleSizes::applyOptions(painter, layoutOptions(), verticalText);
}

int ScaleWindowSizeCalculator::getRequiredSize(bool compact)
{
    return ScaleSizes::requiredSize(painter, textHeight, horizontal, verticalText, compact,
                                    layoutOptions().hideScaleLabels);
}

int ScaleWindowSizeCalculator::getRequiredLabelSize(bool compact)
{
    return ScaleSizes::requiredLabelSize(painter, textHeight, verticalText, compact,
                                         layoutOptions().hideScaleLabels);
}
