#pragma once
// A batch of coloured quads (axis lines, cursors, selection edges, splitter
// bars, background fills, ruler lines, filter shapes) that a view fills in
// logical pixels of its viewport (y down) and draws with one indexed call.
//
// Vertices are stored in clip space: x_clip = x * xScale - 1,
// y_clip = 1 - y * yScale with xScale = 2 / width, yScale = 2 / height from
// setViewportSize. Colours are ints 0xAABBGGRR (red in the low byte); a
// colour-table value 0x00BBGGRR thus has alpha 0, which only matters when
// the caller turns blending on.
//
// Use: construct with the owner (no context needed); initializeGL once with
// the context current; per change begin(true), add quads, uploadVertices,
// uploadIndices, end(); per frame begin(false), draw(), end(). GL state such
// as blending is the caller's. Indices are 32-bit: a batch may exceed 65 536
// vertices. GUI thread only; the owner's context must be current when the
// sink is destroyed. A programme that fails to build is logged and the sink
// draws nothing.
#include "gl/GLBatchBuffers.h"

#include <QOpenGLShaderProgram>
#include <QRect>

#include <cstdint>
#include <vector>

class LineSink
{
public:
    // 12 bytes: clip position and the colour's bytes red, green, blue, alpha.
    struct Vertex
    {
        float x;
        float y;
        std::uint8_t rgba[4];
    };
    static_assert(sizeof(Vertex) == 12, "line vertex layout");

    static Vertex makeVertex(float clipX, float clipY, int colour);
    // The colour (0x00BBGGRR or 0xAABBGGRR) with full alpha, for lines
    // drawn with blending on.
    static constexpr int opaque(int colour) { return int(std::uint32_t(colour) | 0xFF000000u); }

    LineSink();
    virtual ~LineSink();
    LineSink(const LineSink&) = delete;
    LineSink& operator=(const LineSink&) = delete;

    // Creates the GL objects, builds the programme and binds the vertex
    // layout (position: 2 floats at 0; colour: 4 normalised bytes at 8;
    // stride 12). False when the programme cannot be built.
    bool initializeGL();

    void setViewportSize(int width, int height);
    void clear();
    void begin(bool clearGeometry);
    void end();
    // Grow-only uploads of the whole lists; answer the counts (0 for an
    // empty list, which uploads nothing). Between begin and end.
    int uploadVertices();
    int uploadIndices();
    // One glDrawElements of the uploaded indices; between begin and end.
    void draw() const;
    // A part of the uploaded indices (triangles, or GL_LINES with lines);
    // between begin and end.
    void drawRange(int firstIndex, int count, bool lines = false) const;

    // Corners at pixel edges (left, top) to (right + 1, bottom + 1).
    void addRect(const QRect& rect, int colour);
    // x from x1 to x2 (x2 + 1 when equal), y from y1 to y2 (y2 - 1 when
    // equal: a flat quad grows one pixel upward).
    void addQuad(int x1, int y1, int x2, int y2, int colour);
    // A degenerate side grows by one pixel; corners at (x1 + 0.6, y1 + 0.6)
    // and (x2 + 1.4, y2 + 1.4).
    void addRectF(int colour, float x1, float y1, float x2, float y2);
    // A straight line as one quad; the width is applied along the quad's
    // diagonal in clip space, not perpendicular to the line.
    void addLine(int colour, float x1, float y1, float x2, float y2, float width);

    // Appends four vertices and the six indices of two triangles given as
    // corner numbers 0..3.
    void appendQuad(const Vertex& c0, const Vertex& c1, const Vertex& c2, const Vertex& c3,
                    const int (&triangles)[6]);

    float toClipX(double x) const { return static_cast<float>(x * xScale - 1.0); }
    float toClipY(double y) const { return static_cast<float>(1.0 - y * yScale); }
    float getXScale() const { return xScale; }
    float getYScale() const { return yScale; }

    std::vector<Vertex>& vertices() { return vertexList; }
    const std::vector<Vertex>& vertices() const { return vertexList; }
    const std::vector<GLBatchBuffers::Index>& indices() const { return indexList; }
    // For painters that keep a fixed index pattern and rewrite only the
    // vertices from frame to frame.
    std::vector<GLBatchBuffers::Index>& mutableIndices() { return indexList; }
    int indexCount() const { return buffers.indexCount(); }
    const GLBatchBuffers& gpuBuffers() const { return buffers; }
    bool isProgramReady() const { return programReady; }

protected:
    // The programme's shaders and attribute lookups; the variants override
    // it for their own programmes and uniforms.
    virtual bool initProgram();
    // Shared part of initProgram: build from two store numbers and look up
    // the position (59) and colour (52) attributes.
    bool buildProgram(int vertexNumber, int fragmentNumber);

    QOpenGLShaderProgram program;
    int positionLocation = -1;
    int colourLocation = -1;
    float xScale = 1.0f;
    float yScale = 1.0f;
    std::vector<Vertex> vertexList;
    std::vector<GLBatchBuffers::Index> indexList;
    GLBatchBuffers buffers;
    bool programReady = false;
};
