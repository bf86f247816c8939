#pragma once
// The frequency-filter pass of a frequency painter: the view's filter
// shapes (GLPainterParent::addFilterShapes) in one line batch, drawn with
// alpha blending over everything else of the frame. Shapes equal to the
// last frame's are drawn from the buffers already uploaded, so a frame
// without news sends nothing. GUI thread, inside the painter's GL pass.
#include "gl/LineSink.h"

#include <cstdint>
#include <vector>

class GLPainterParent;

class FilterShapesPass
{
public:
    bool initializeGL() { return lines.initializeGL(); }
    void setViewportSize(int width, int height) { lines.setViewportSize(width, height); }
    // Answers the bytes uploaded.
    int64_t draw(GLPainterParent* parent);
    int indexCount() const { return lines.indexCount(); }

private:
    LineSink lines;
    std::vector<LineSink::Vertex> last;
};
