/*
 * Keeps the pen, brush and line width as state and turns each shape into sink geometry using the
 * values set at that moment, so they must be set before the shape is drawn.
 */
#include "widgets/FilterDrawContextGL.h"

#include "gl/LineSink.h"

FilterDrawContextGL::FilterDrawContextGL(LineSink& lineSink)
    : sink(lineSink)
{
    sink.begin(true);
}

FilterDrawContextGL::~FilterDrawContextGL()
{
    sink.end();
}

void FilterDrawContextGL::setPenColor(int red, int green, int blue, int alpha)
{
    penColour = packColour(red, green, blue, alpha);
}

void FilterDrawContextGL::setBrushColor(int red, int green, int blue, int alpha)
{
    brushColour = packColour(red, green, blue, alpha);
}

void FilterDrawContextGL::setLineWidth(float width)
{
    lineWidth = width;
}

void FilterDrawContextGL::drawRect(float x1, float y1, float x2, float y2)
{
    // The border is centred on the edges: with width 2 and x1 = 10 the left bar spans 9 to 11. The
    // fill goes in first so that the bars follow it.
    const float h = lineWidth / 2.0f;
    sink.addRectF(brushColour, x1, y1, x2, y2);
    sink.addRectF(penColour, x1 - h, y1 - h, x1 + h, y2 + h);
    sink.addRectF(penColour, x1 - h, y1 - h, x2 + h, y1 + h);
    sink.addRectF(penColour, x2 - h, y1 - h, x2 + h, y2 + h);
    sink.addRectF(penColour, x1 - h, y2 - h, x2 + h, y2 + h);
}

void FilterDrawContextGL::drawLine(float x1, float y1, float x2, float y2)
{
    const float h = lineWidth / 2.0f;
    const bool vertical = x1 == x2;
    // Vertical lines become rectangles widened by h on both sides; a single point therefore ends
    // up as a square of the line width.
    if (vertical) {
        x1 -= h;
        x2 += h;
    }
    if (y1 != y2) {
        if (vertical)
            sink.addRectF(penColour, x1, y1, x2, y2);
        else
            sink.addLine(penColour, x1, y1, x2, y2, lineWidth);
    } else {
        sink.addRectF(penColour, x1, y1 - h, x2, y2 + h);
    }
}
