#pragma once
// A colour bound to a line sink: adds lines, segments and bands to that
// sink in that colour. The sink is not owned and must outlive the pen.
// Quads appended here have the vertex order top-left, top-right,
// bottom-left, bottom-right. Same thread and context rules as LineSink.
#include "gl/LineSink.h"

class LineSinkPen
{
public:
    LineSinkPen(LineSink* sink, int colour);

    LineSink* getSink() const { return sink; }
    int getColour() const { return colour; }
    void setColour(int value) { colour = value; }

    // The pixel column x .. x + 1 over the full height.
    void addVerticalLine(int x);
    // The pixel row y .. y + 1 over the full width.
    void addHorizontalLine(int y);
    // From clip x1 to clip x2, rows y - width / 2 to y + width / 2.
    void addHorizontalSegment(float y, float clipX1, float clipX2, float width);
    // Columns x - width / 2 to x + width / 2, from clip y1 to clip y2.
    void addVerticalSegment(float x, float clipY1, float clipY2, float width);
    void addRectF(float x1, float y1, float x2, float y2);
    // Appends a band over the pixel columns x1 .. x2 (edges x1 and x2 + 1)
    // that reaches beyond the viewport vertically; returns its first vertex.
    int addBand(int x1, int x2);
    // Rewrites the four vertices from firstVertex on as such a band in the
    // given colour, indices untouched (moving a cursor without a rebuild).
    // Ignored when the sink has no four vertices there.
    void setBand(int x1, int x2, int colour, int firstVertex);

    // Uploads vertices and indices; answers the index count.
    int upload();

private:
    void appendQuad(float left, float top, float right, float bottom);

    LineSink* sink;
    int colour;
};
