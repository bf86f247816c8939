#pragma once
// What slider drawing needs of a view: the frequency axis of a DeviceContext
// (orientation, size, value-to-pixel, text extents, label flow, clipping) and
// the few shapes slider drawing makes (line pieces, labels, handles, grip,
// separators, filters). Positions are given along the frequency axis
// ("along": y of a vertical axis, x of a horizontal one) and across it.
//
// GUI thread only, inside a paint pass. The context is not owned. Colours are
// 0x00BBGGRR words for lines and labels and colour-table entries for frames
// and handles.
#include "sliders/Line.h"

#include <QSize>
#include <QString>

#include <cstdint>

class DeviceContext;
class FrequencyFilterData;

class SliderDrawTarget
{
public:
    explicit SliderDrawTarget(DeviceContext& context);
    virtual ~SliderDrawTarget();
    SliderDrawTarget(const SliderDrawTarget&) = delete;
    SliderDrawTarget& operator=(const SliderDrawTarget&) = delete;

    bool verticalFrequencyAxis() const;
    // Which stored positions and rectangles of a line apply: 0 vertical, 1 horizontal.
    int axis() const { return verticalFrequencyAxis() ? 0 : 1; }
    // The view's size across the frequency axis.
    int acrossExtent() const;
    // The pixel across the frequency axis of a band fraction (mirrored for a
    // reversed horizontal layout).
    int fractionPixel(float fraction) const;
    int frequencyPixel(float frequency) const;
    // +1 when higher frequencies have larger pixels along the axis, else -1.
    int higherDirection() const { return verticalFrequencyAxis() ? -1 : 1; }
    QSize textExtent(const QString& text, bool bold) const;
    // A rectangle in view pixels from along/across spans.
    Line::Rect rectOf(int along0, int along1, int across0, int across1) const;

    virtual void prepareLabels(bool flag);
    virtual void drawLabel(const Line::Rect& rect, const QString& text, std::uint32_t colour, bool bold,
                           bool highlightFrame) = 0;
    virtual void drawLinePiece(int along, int across0, int across1, std::uint32_t colour) = 0;
    // Centred on (across, along); answers the rectangle drawn.
    virtual Line::Rect drawHandle(int across, int along, int fillEntry, int frameEntry, int style) = 0;
    virtual Line::Rect drawGrip(int across, int along, int fillEntry, int style) = 0;
    // A line across the whole view at a pixel across the frequency axis.
    virtual void drawSeparator(int across, int colourEntry, std::uint32_t style) = 0;
    virtual void drawFilters(const FrequencyFilterData& filters);
    virtual void clearClip();

    DeviceContext& context;
};
