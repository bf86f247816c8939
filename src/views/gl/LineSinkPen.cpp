/*
 * Converts lines, segments and bands into quads of one colour and appends them to the sink.
 * Segments mix units: a pixel position across, clip coordinates along their length. addBand and
 * setBand work as a pair: the index returned by the first lets the second move that band, as long
 * as the sink's list has not been cleared or rebuilt since.
 */
#include "gl/LineSinkPen.h"

namespace
{
// Beyond the clip range, so that a band is never cut short by rounding.
constexpr float bandTop = 2.0f;
constexpr float bandBottom = -2.0f;
} // namespace

LineSinkPen::LineSinkPen(LineSink* sink, int colour) : sink(sink), colour(colour)
{
}

void LineSinkPen::appendQuad(float left, float top, float right, float bottom)
{
    sink->appendQuad(LineSink::makeVertex(left, top, colour), LineSink::makeVertex(right, top, colour),
                     LineSink::makeVertex(left, bottom, colour),
                     LineSink::makeVertex(right, bottom, colour), {1, 3, 0, 3, 2, 0});
}

void LineSinkPen::addVerticalLine(int x)
{
    // x names a whole column here but a centre line in addVerticalSegment: 20 covers 20 to 21
    // here, and 19.5 to 20.5 there at width 1.
    appendQuad(sink->toClipX(x), 1.0f, sink->toClipX(x + 1.0), -1.0f);
}

void LineSinkPen::addHorizontalLine(int y)
{
    appendQuad(-1.0f, sink->toClipY(y), 1.0f, sink->toClipY(y + 1.0));
}

void LineSinkPen::addHorizontalSegment(float y, float clipX1, float clipX2, float width)
{
    appendQuad(clipX1, sink->toClipY(y - width * 0.5), clipX2, sink->toClipY(y + width * 0.5));
}

void LineSinkPen::addVerticalSegment(float x, float clipY1, float clipY2, float width)
{
    appendQuad(sink->toClipX(x - width * 0.5), clipY1, sink->toClipX(x + width * 0.5), clipY2);
}

void LineSinkPen::addRectF(float x1, float y1, float x2, float y2)
{
    sink->addRectF(colour, x1, y1, x2, y2);
}

int LineSinkPen::addBand(int x1, int x2)
{
    const int first = static_cast<int>(sink->vertices().size());
    appendQuad(sink->toClipX(x1), bandTop, sink->toClipX(x2 + 1.0), bandBottom);
    return first;
}

void LineSinkPen::setBand(int x1, int x2, int bandColour, int firstVertex)
{
    std::vector<LineSink::Vertex>& vertices = sink->vertices();
    // With 8 vertices stored, 4 is the last start accepted.
    if (firstVertex < 0 || static_cast<std::size_t>(firstVertex) + 4 > vertices.size())
        return;
    const float left = sink->toClipX(x1);
    const float right = sink->toClipX(x2 + 1.0);
    // The corner order must match appendQuad, since the existing indices are reused. The band
    // moves on screen only after the vertices are uploaded again.
    vertices[firstVertex] = LineSink::makeVertex(left, bandTop, bandColour);
    vertices[firstVertex + 1] = LineSink::makeVertex(right, bandTop, bandColour);
    vertices[firstVertex + 2] = LineSink::makeVertex(left, bandBottom, bandColour);
    vertices[firstVertex + 3] = LineSink::makeVertex(right, bandBottom, bandColour);
}

int LineSinkPen::upload()
{
    sink->uploadVertices();
    return sink->uploadIndices();
}
