#pragma once
// SliderDrawTarget that draws with a QPainter: line pieces 1 px wide in the
// line colour, labels through the context's label operation (framed when
// highlighted), handles and the grip as squares of half-size equal to the
// label margin (or left to icons, setIconEdge), separators dotted across
// the view. Colour-table entries are
// turned into colours by the function the view gives (the live colour table).
//
// GUI thread only; the painter and context are not owned.
#include "sliders/SliderDrawTarget.h"

#include <QColor>

#include <functional>

class QPainter;

class SliderPainterTarget : public SliderDrawTarget
{
public:
    using ColourOfEntry = std::function<QColor(int entry)>;

    SliderPainterTarget(DeviceContext& context, QPainter& painter, ColourOfEntry colourOfEntry);

    void drawLabel(const Line::Rect& rect, const QString& text, std::uint32_t colour, bool bold,
                   bool highlightFrame) override;
    void drawLinePiece(int along, int across0, int across1, std::uint32_t colour) override;
    Line::Rect drawHandle(int across, int along, int fillEntry, int frameEntry, int style) override;
    Line::Rect drawGrip(int across, int along, int fillEntry, int style) override;
    void drawSeparator(int across, int colourEntry, std::uint32_t style) override;

    // 0x00BBGGRR as a colour.
    static QColor colourOfWord(std::uint32_t word);
    // The backing a label in `ink` gets: the label background, or a grey of
    // the opposite brightness when the two are too close; mostly opaque.
    static QColor labelBacking(const QColor& ink, const QColor& background);

    // With an edge above 0 the handles and the grip are icons that the
    // view's painter draws from its atlas: they are not painted here, and
    // their rectangles (kept by the slider for hit tests and for the icons)
    // are edge x edge pixels centred on their positions.
    void setIconEdge(int edge) { iconEdge = edge; }

private:
    Line::Rect square(int across, int along) const;

    QPainter& painter;
    ColourOfEntry colourOf;
    int iconEdge = 0;
};
