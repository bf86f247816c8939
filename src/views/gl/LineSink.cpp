/*
 * Turns rectangles and lines given in pixels into coloured clip-space quads and draws them as one
 * batch. Each shape method computes its corners with the current scales and hands them to
 * appendQuad, which fills the vertex and index lists in memory. Additions show only after the two
 * uploads, made between begin and end, have copied the lists to the GPU buffers. Drawing reads
 * those buffers alone, so clearing the lists does not change the picture by itself.
 */
#include "gl/LineSink.h"

#include "gl/ShaderStore.h"

#include <QOpenGLFunctions_3_3_Core>

LineSink::Vertex LineSink::makeVertex(float clipX, float clipY, int colour)
{
    // Unsigned shifts: the alpha byte of a negative int must not overflow.
    const auto bits = static_cast<std::uint32_t>(colour);
    Vertex vertex;
    vertex.x = clipX;
    vertex.y = clipY;
    // 0x80FF4020 gives red 0x20, green 0x40, blue 0xFF and alpha 0x80.
    vertex.rgba[0] = static_cast<std::uint8_t>(bits & 0xFFu);
    vertex.rgba[1] = static_cast<std::uint8_t>((bits >> 8) & 0xFFu);
    vertex.rgba[2] = static_cast<std::uint8_t>((bits >> 16) & 0xFFu);
    vertex.rgba[3] = static_cast<std::uint8_t>((bits >> 24) & 0xFFu);
    return vertex;
}

LineSink::LineSink() = default;

LineSink::~LineSink() = default;

bool LineSink::initializeGL()
{
    if (!buffers.create())
        return false;
    programReady = initProgram();
    // setAttributeBuffer records the currently bound vertex buffer in the bound vertex array, so
    // both must be bound before the layout is set.
    buffers.vertexArray.bind();
    buffers.vertexBuffer.bind();
    if (programReady)
    {
        program.enableAttributeArray(positionLocation);
        program.setAttributeBuffer(positionLocation, GL_FLOAT, 0, 2, sizeof(Vertex));
        program.enableAttributeArray(colourLocation);
        // Qt passes normalised = true: the bytes arrive as 0..1.
        program.setAttributeBuffer(colourLocation, GL_UNSIGNED_BYTE, 8, 4, sizeof(Vertex));
    }
    buffers.vertexBuffer.release();
    buffers.vertexArray.release();
    program.release();
    return programReady;
}

bool LineSink::initProgram()
{
    return buildProgram(1, 74);
}

bool LineSink::buildProgram(int vertexNumber, int fragmentNumber)
{
    if (!buildSinkProgram(program, vertexNumber, fragmentNumber))
        return false;
    positionLocation = program.attributeLocation(shaderName(59));
    colourLocation = program.attributeLocation(shaderName(52));
    // An attribute the linked program does not use gives -1, and no layout could be set for it.
    return positionLocation >= 0 && colourLocation >= 0;
}

void LineSink::setViewportSize(int width, int height)
{
    // At width 800 the scale is 0.0025, so x = 400 lands at clip 0. A size of zero or less keeps
    // the previous scale. Stored vertices are not converted, so geometry must be added again after
    // a resize.
    if (width > 0)
        xScale = 2.0f / static_cast<float>(width);
    if (height > 0)
        yScale = 2.0f / static_cast<float>(height);
}

void LineSink::clear()
{
    vertexList.clear();
    indexList.clear();
}

void LineSink::begin(bool clearGeometry)
{
    if (clearGeometry)
        clear();
    buffers.bindWithProgram(programReady ? &program : nullptr);
}

void LineSink::end()
{
    buffers.releaseWithProgram(programReady ? &program : nullptr);
}

int LineSink::uploadVertices()
{
    return buffers.uploadVertexList(vertexList);
}

int LineSink::uploadIndices()
{
    return buffers.uploadIndexList(indexList);
}

void LineSink::draw() const
{
    if (programReady)
        buffers.drawElements();
}

void LineSink::drawRange(int firstIndex, int count, bool lines) const
{
    if (programReady)
        buffers.drawElementRange(firstIndex, count, lines);
}

void LineSink::appendQuad(const Vertex& c0, const Vertex& c1, const Vertex& c2, const Vertex& c3,
                          const int (&triangles)[6])
{
    // Taken before the four vertices are appended, so that corners count from the new quad: with 8
    // vertices stored, corner 2 becomes index 10.
    const auto base = static_cast<GLBatchBuffers::Index>(vertexList.size());
    vertexList.push_back(c0);
    vertexList.push_back(c1);
    vertexList.push_back(c2);
    vertexList.push_back(c3);
    for (int corner : triangles)
        indexList.push_back(base + static_cast<GLBatchBuffers::Index>(corner));
}

void LineSink::addRect(const QRect& rect, int colour)
{
    const float left = toClipX(rect.left());
    // QRect::right() is left + width - 1, so the added 1 gives the outer edge: left 10 and width 5
    // reach from 10 to 15.
    const float right = toClipX(rect.right() + 1.0);
    const float top = toClipY(rect.top());
    const float bottom = toClipY(rect.bottom() + 1.0);
    appendQuad(makeVertex(left, top, colour), makeVertex(right, top, colour),
               makeVertex(right, bottom, colour), makeVertex(left, bottom, colour),
               {0, 1, 2, 0, 2, 3});
}

void LineSink::addQuad(int x1, int y1, int x2, int y2, int colour)
{
    // Ends are exclusive here, unlike in addRect: 5 to 8 covers three columns.
    const double xEnd = x1 == x2 ? x2 + 1.0 : x2;
    const double yEnd = y1 == y2 ? y2 - 1.0 : y2;
    const float cx1 = toClipX(x1);
    const float cx2 = toClipX(xEnd);
    const float cy1 = toClipY(y1);
    const float cy2 = toClipY(yEnd);
    appendQuad(makeVertex(cx1, cy1, colour), makeVertex(cx1, cy2, colour),
               makeVertex(cx2, cy1, colour), makeVertex(cx2, cy2, colour), {0, 2, 1, 2, 3, 1});
}

void LineSink::addRectF(int colour, float x1, float y1, float x2, float y2)
{
    // x1 = x2 = 10 makes x2 11, and the offsets below then give edges 10.6 and 12.4.
    if (x1 == x2)
        x2 += 1.0f;
    if (y1 == y2)
        y2 += 1.0f;
    const float cx1 = toClipX(static_cast<float>(x1 + 0.6));
    const float cx2 = toClipX(static_cast<float>(x2 + 1.4));
    const float cy1 = toClipY(static_cast<float>(y1 + 0.6));
    const float cy2 = toClipY(static_cast<float>(y2 + 1.4));
    appendQuad(makeVertex(cx1, cy1, colour), makeVertex(cx1, cy2, colour),
               makeVertex(cx2, cy1, colour), makeVertex(cx2, cy2, colour), {0, 2, 1, 2, 3, 1});
}

void LineSink::addLine(int colour, float x1, float y1, float x2, float y2, float width)
{
    const float fx = x1 > x2 ? 1.0f : -1.0f;
    const float fy = y1 > y2 ? 1.0f : -1.0f;
    const float sx = toClipX(x1 > x2 ? x1 + 1.4 : x1 + 0.6);
    const float sy = toClipY(y1 > y2 ? y1 + 1.4 : y1 + 0.6);
    const float ex = toClipX(x1 > x2 ? x2 + 0.6 : x2 + 1.4);
    const float ey = toClipY(y1 > y2 ? y2 + 0.6 : y2 + 1.4);
    // The signs place the two corners at each end across the line's direction: up-right and
    // down-left of the end point for a line running down to the right. Both axes move by half the
    // width, so width 2 is about 2 pixels thick on a level line but about 2.8 at 45 degrees.
    const float hx = fx * xScale * width * 0.5f;
    const float hy = fy * yScale * width * 0.5f;
    appendQuad(makeVertex(sx - hx, sy - hy, colour), makeVertex(sx + hx, sy + hy, colour),
               makeVertex(ex - hx, ey - hy, colour), makeVertex(ex + hx, ey + hy, colour),
               {0, 2, 1, 2, 3, 1});
}
