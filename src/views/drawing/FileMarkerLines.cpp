/*
 * Turns markers into coloured lines at pixel positions, then paints flags and names for the start
 * lines. fileMarkerLines filters the markers, asks the caller's mapping for pixels and copies
 * colour, width and name into each line, so painting no longer needs the marker data. The result
 * follows marker order, not pixel order, and later flags paint over earlier ones. The lines
 * themselves are not drawn here.
 */
#include "drawing/FileMarkerLines.h"

#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "display/CDPI.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/SearchHistoryData.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace
{
// The edge-line colour entry of a marker kind.
unsigned edgeLineEntry(int kind)
{
    switch (kind)
    {
    case FileMarker::AutoMarker:
        return ColorTable::AutoMarkerEdgeLine;
    case FileMarker::PointMarker:
        return ColorTable::PointMarkerEdgeLine;
    // Ranges end up here, and so do the thumb markers, which take their line width from this
    // entry.
    default:
        return ColorTable::RangeMarkerEdgeLine;
    }
}
} // namespace

int fileMarkerColour(const FileMarker& marker)
{
    if (marker.selected)
        return ColorTable::getColor(ColorTable::SelectedMarkerEdgeLine) & 0xFFFFFF;
    const int kind = marker.kind();
    // The top byte is masked off so that the test against 0 below looks at the colour alone.
    const int own = marker.displayColor() & 0xFFFFFF;
    // The default marker colours are black, which the dark pictures would
    // swallow: those markers take the edge-line colour of their kind.
    if (kind == FileMarker::ThumbUpMarker || kind == FileMarker::ThumbDownMarker || own != 0)
        return own;
    return ColorTable::getColor(edgeLineEntry(kind)) & 0xFFFFFF;
}

float fileMarkerLineWidth(const FileMarker& marker)
{
    const unsigned entry = marker.selected ? unsigned(ColorTable::SelectedMarkerEdgeLine) : edgeLineEntry(marker.kind());
    const double width = CDPI::getInstance().scaleX(double(ColorTable::getLineWidth(entry)));
    // A table width of 0, or one scaled below a pixel, still gives a line of width 1.
    return float(width < 1.0 ? 1.0 : width);
}

std::vector<FileMarkerLine> fileMarkerLines(const FileMarkerData& markers, const SearchHistoryData* filter,
                                            const std::function<int(int frame)>& pixelOfFrame, int length)
{
    std::vector<FileMarkerLine> lines;
    // Calling an empty std::function would throw, so a missing mapping gives no lines.
    if (!pixelOfFrame || length <= 0)
        return lines;
    for (const FileMarker& marker : markers.getMarkers())
    {
        const int kind = marker.kind();
        if (kind == FileMarker::DescriptionMarker || !marker.visible || (filter && !filter->isTypeEnabled(kind)))
            continue;
        FileMarkerLine line;
        line.colour = fileMarkerColour(marker);
        line.width = fileMarkerLineWidth(marker);
        line.kind = kind;
        line.id = marker.id;
        // Kept even when it lies outside the view, because the end line is compared with it below.
        const int first = pixelOfFrame(marker.range.start);
        if (first >= 0 && first < length)
        {
            line.pixel = first;
            line.label = QString::fromUtf8(marker.getName().c_str());
            lines.push_back(line);
        }
        // The end is tested on its own: with length 500, a range from pixel -20 to 120 gives a
        // single line at 120, without flag or label.
        if (!marker.isPoint())
        {
            const int last = pixelOfFrame(marker.range.end);
            // A range so short that both ends fall on one pixel gets just its start line.
            if (last >= 0 && last < length && last != first)
            {
                // Reuses the object pushed above, so colour, width, kind and id carry over while
                // the start flag and label must be reset.
                line.pixel = last;
                line.start = false;
                line.label.clear();
                lines.push_back(line);
            }
        }
    }
    return lines;
}

void paintFileMarkerFlags(QPainter& painter, const std::vector<FileMarkerLine>& lines, bool timeVertical)
{
    const CDPI& dpi = CDPI::getInstance();
    const int along = dpi.scaleX(9);
    const int across = dpi.scaleY(8);
    const int gap = dpi.scaleX(3);
    // Covers the render hint, font, pen and brush changed below, so the caller's painter state
    // returns at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    FontTable::getFont(FontTable::Markers).applyTo(font, 1.0);
    painter.setFont(font);
    // Built after applyTo, so that the ascent belongs to the font the labels are drawn in.
    const QFontMetrics metrics(font);
    const QColor textColour = FileMarker::toQColor(ColorTable::getColor(ColorTable::FileMarkerText) & 0xFFFFFF);
    for (const FileMarkerLine& line : lines)
    {
        if (!line.start)
            continue;
        const QColor colour = FileMarker::toQColor(line.colour);
        QPolygon flag;
        QPoint textAt;
        if (timeVertical)
        {
            // The line runs across at row p: the flag stands on it at its left end.
            const int p = line.pixel;
            // With p = 100, along = 9 and across = 8 the corners are (0, 100), (8, 100) and (0,
            // 91), and the text starts just right of them.
            flag << QPoint(0, p) << QPoint(across, p) << QPoint(0, p - along);
            textAt = QPoint(across + gap, p - gap);
        }
        else
        {
            // The line stands at column p: the flag hangs from its top end.
            const int p = line.pixel + 1;
            flag << QPoint(p, 0) << QPoint(p + along, across / 2) << QPoint(p, across);
            // drawText takes the baseline, so adding the ascent puts the top of the text one gap
            // below the flag.
            textAt = QPoint(p + gap, across + gap + metrics.ascent());
        }
        // Set again for each flag, because the label of the previous line left the text pen active
        // and would outline this one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(flag);
        if (!line.label.isEmpty())
        {
            painter.setPen(textColour);
            painter.drawText(textAt, line.label);
        }
    }
    painter.restore();
}
