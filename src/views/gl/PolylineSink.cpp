/*
 * Draws poly-lines as strips of triangles. Each point is stored as two vertices at the same place,
 * which the vertex programme is given a normal, a side and a half width to spread. Points and
 * breaks are gathered first; uploadVertices then sends the uniforms and works out normals and
 * mitres, uploadIndices joins neighbouring points except across breaks, and draw blends the edges
 * when they are smooth. Setters that change the choice of programme only mark it dirty, and begin
 * rebuilds it. Uploads and draw work only between begin and end, when the flag bound is set.
 */
#include "gl/PolylineSink.h"

#include "gl/ShaderStore.h"

#include "gl/GLFunctions.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLTexture>

#include <algorithm>
#include <cmath>

namespace
{
struct Direction
{
    double x = 0.0;
    double y = 0.0;
};

Direction normalised(double x, double y)
{
    const double length = std::hypot(x, y);
    // A length of zero, or NaN, gives the zero vector instead of a division; tessellate relies on
    // this to recognise a full reversal.
    if (!(length > 1e-300))
        return {};
    return {x / length, y / length};
}

bool samePoint(const PolylineSink::Vertex& a, const PolylineSink::Vertex& b)
{
    // QPointF compares with a tolerance, so points that nearly coincide count as one and give no
    // direction of their own.
    return QPointF(a.x, a.y) == QPointF(b.x, b.y);
}

// Gives both vertices of a point the same normal and opposite sides. The size of side is the
// mitre's stretch, 1 for a plain end.
void setPair(std::vector<PolylineSink::Vertex>& vertices, int point, double normalX, double normalY,
             double side)
{
    PolylineSink::Vertex& first = vertices[2 * point];
    PolylineSink::Vertex& second = vertices[2 * point + 1];
    first.normalX = second.normalX = static_cast<float>(normalX);
    first.normalY = second.normalY = static_cast<float>(normalY);
    first.side = static_cast<float>(side);
    second.side = static_cast<float>(-side);
}
} // namespace

PolylineSink::PolylineSink(bool textured) : textured(textured)
{
}

PolylineSink::~PolylineSink() = default;

void PolylineSink::setTextured(bool value)
{
    if (value == textured)
        return;
    textured = value;
    if (!textured)
        texture.reset();
    // The rebuild waits for begin, so several changed settings cost one build.
    programDirty = true;
}

void PolylineSink::setOrientation(int value)
{
    if (value == orientation)
        return;
    orientation = value;
    programDirty = true;
}

void PolylineSink::setSmoothEdges(bool value)
{
    if (value == smoothEdges)
        return;
    smoothEdges = value;
    programDirty = true;
}

void PolylineSink::setViewportSize(int width, int height, double factor)
{
    // Clip space is 2 wide, so this is clip units per pixel: a width of 800 gives 0.0025. A size
    // of zero or less keeps the previous scale, and the divisions by the scales elsewhere stay
    // valid.
    if (width > 0)
        xScale = 2.0f / static_cast<float>(width);
    if (height > 0)
        yScale = 2.0f / static_cast<float>(height);
    // The texture runs along the height for orientation 1 and along the width otherwise, so the
    // orientation has to be set before this call. A width of 800 with factor 2 gives 1/1600.
    const double extent = (orientation == 1 ? height : width) * factor;
    if (extent > 0.0)
        textureScale2 = static_cast<float>(1.0 / extent);
    if (factor > 0.0 && std::isfinite(factor))
        pixelRatio = static_cast<float>(factor);
    // The image is dropped with every call, even at an unchanged size; a textured sink draws
    // nothing until setTextureImage is called again.
    texture.reset();
}

void PolylineSink::setTextureImage(const QImage& image)
{
    texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
    texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
}

bool PolylineSink::initProgram()
{
    programReady = false;
    if (!buffers)
        buffers = std::make_unique<GLBatchBuffers>();
    if (!buffers->create())
        return false;
    // The poly-line's own fragment programmes: the colour of the plain
    // sinks' programmes, with the edge coverage as alpha.
    const int fragment = smoothEdges ? (textured ? (orientation == 1 ? 12 : 10) : 5)
                                     : (textured ? 20 + 4 * orientation : 67);
    // For a textured line with orientation 1 the choice above gives 12 with smooth edges and 24
    // without; a plain line gets 5 or 67. The vertex programme is the same for all.
    if (!buildSinkProgram(program, 57, fragment))
        return false;
    positionLocation = program.attributeLocation(shaderName(59));
    normalLocation = program.attributeLocation(shaderName(49));
    sideLocation = program.attributeLocation(shaderName(22));
    halfWidthLocation = program.uniformLocation(shaderName(4));
    aspectLocation = program.uniformLocation(shaderName(75));
    matrixLocation = program.uniformLocation(shaderName(64));
    fringeLocation = program.uniformLocation(shaderName(13));
    edgeLocation = program.uniformLocation(shaderName(14));
    if (textured)
    {
        samplerLocation = program.uniformLocation(shaderName(38));
        textureScale1Location = program.uniformLocation(shaderName(9));
        textureScale2Location = program.uniformLocation(shaderName(42));
    }
    else
    {
        colourLocation = program.uniformLocation(shaderName(7));
    }
    // The layout is five floats: position at byte 0, normal at 8, side at 16. The attribute places
    // can change with each link, so it is recorded again after every build.
    buffers->vertexArray.bind();
    buffers->vertexBuffer.bind();
    program.enableAttributeArray(positionLocation);
    program.setAttributeBuffer(positionLocation, GL_FLOAT, 0, 2, sizeof(Vertex));
    program.enableAttributeArray(normalLocation);
    program.setAttributeBuffer(normalLocation, GL_FLOAT, 8, 2, sizeof(Vertex));
    program.enableAttributeArray(sideLocation);
    program.setAttributeBuffer(sideLocation, GL_FLOAT, 16, 1, sizeof(Vertex));
    buffers->vertexBuffer.release();
    buffers->vertexArray.release();
    // The edge uniform is required only with smooth edges, the only case in which applyUniforms
    // sets it.
    programReady = positionLocation >= 0 && normalLocation >= 0 && sideLocation >= 0 && fringeLocation >= 0
                   && (edgeLocation >= 0 || !smoothEdges);
    return programReady;
}

void PolylineSink::begin(bool clearGeometry)
{
    // Runs before anything is bound, as initProgram binds and releases the same buffers. The flag
    // is cleared even when the build fails, so a failure is not repeated until a setting changes.
    if (programDirty)
    {
        program.removeAllShaders();
        initProgram();
        programDirty = false;
    }
    if (clearGeometry)
        clear();
    // Leaves bound false, which turns the uploads, draw and end into no-ops. The lists have been
    // cleared by then all the same.
    if (!programReady)
        return;
    buffers->vertexArray.bind();
    program.bind();
    buffers->vertexBuffer.bind();
    buffers->indexBuffer.bind();
    if (texture)
        texture->bind(0);
    bound = true;
    program.setUniformValue(matrixLocation, transform);
}

void PolylineSink::end()
{
    if (!bound)
        return;
    if (texture)
        texture->release(0);
    buffers->indexBuffer.release();
    buffers->vertexBuffer.release();
    program.release();
    buffers->vertexArray.release();
    bound = false;
}

void PolylineSink::clear()
{
    vertexList.clear();
    indexList.clear();
    breaks.clear();
}

void PolylineSink::setColor(int value)
{
    // The lowest byte is the first component and the top byte is ignored: 0xFF8000 gives 0,
    // 128/255 and 1, with alpha always 1.
    const auto bits = static_cast<std::uint32_t>(value);
    colour[0] = static_cast<float>(bits & 0xFFu) / 255.0f;
    colour[1] = static_cast<float>((bits >> 8) & 0xFFu) / 255.0f;
    colour[2] = static_cast<float>((bits >> 16) & 0xFFu) / 255.0f;
    colour[3] = 1.0f;
}

void PolylineSink::setTransform(const QMatrix4x4& matrix)
{
    // Kept for the next begin, and sent at once when already bound. Normals follow the matrix in
    // force at uploadVertices, so a different matrix set afterwards does not turn them.
    transform = matrix;
    if (bound)
        program.setUniformValue(matrixLocation, transform);
}

void PolylineSink::addPoint(float x, float y)
{
    // The normals stay zero until tessellate, when the neighbouring points are known. Other code
    // counts points as half the vertices, so they must always be added in pairs.
    vertexList.push_back({x, y, 0.0f, 0.0f, 1.0f});
    vertexList.push_back({x, y, 0.0f, 0.0f, -1.0f});
}

void PolylineSink::addPixelPoint(float x, float y)
{
    // Pixel y grows downwards and clip y upwards, hence the flip: in a view 800 wide, pixel (400,
    // 0) lands at (0, 1).
    addPoint(x * xScale - 1.0f, 1.0f - y * yScale);
}

void PolylineSink::addBreak()
{
    // A break is the index of the last point before the gap. One before any point, or a second in
    // the same place, is ignored, so the list stays strictly ascending, as the binary search in
    // tessellate and the cursor in buildIndices need.
    const int last = static_cast<int>(vertexList.size() / 2) - 1;
    if (last >= 0 && (breaks.empty() || breaks.back() < last))
        breaks.push_back(last);
}

void PolylineSink::applyUniforms()
{
    if (textured)
    {
        program.setUniformValue(samplerLocation, 0);
        program.setUniformValue(textureScale1Location, textureScale1);
        program.setUniformValue(textureScale2Location, textureScale2);
    }
    else
    {
        program.setUniformValue(colourLocation, colour[0], colour[1], colour[2], colour[3]);
    }
    // Half the width in clip-x units; aspect turns clip-x units into clip-y
    // units of the same pixel length.
    const float halfWidth = std::max(0.0f, lineWidth * 0.5f);
    program.setUniformValue(halfWidthLocation, halfWidth * xScale);
    program.setUniformValue(aspectLocation, yScale / xScale);
    // The geometry reaches as far as any pixel centre the fragment
    // programme gives some coverage: half a device pixel beyond the edge,
    // and beyond half a pixel for strokes drawn one pixel wide.
    const float devicePixel = 1.0f / pixelRatio;
    // For width 1 at pixel ratio 2: half width 0.5, device pixel 0.5, outer 0.5 + 0.25 = 0.75. The
    // fringe is then 0.25 pixel and the edge lies at 0.5 / 0.75, two thirds of the way out.
    const float outer = smoothEdges ? std::max(halfWidth, 0.5f * devicePixel) + 0.5f * devicePixel : halfWidth;
    program.setUniformValue(fringeLocation, (outer - halfWidth) * xScale);
    if (smoothEdges)
        program.setUniformValue(edgeLocation, outer > 0.0f ? halfWidth / outer : 0.0f);
    program.setUniformValue(matrixLocation, transform);
}

// Overwrites the normal and side of the points and leaves positions alone, so it can run again on
// the same list. k turns clip-y distances into clip-x units; without it normals would be skewed in
// a view that is not square. At 800 by 400, k is 0.5.
void PolylineSink::tessellate(std::vector<Vertex>& vertices, const std::vector<int>& breaks, double k)
{
    const int n = static_cast<int>(vertices.size() / 2);
    if (n < 2)
        return;
    auto point = [&](int i) -> const Vertex& { return vertices[2 * i]; };
    auto isBreak = [&](int i) { return std::binary_search(breaks.begin(), breaks.end(), i); };
    auto direction = [&](const Vertex& from, const Vertex& to) {
        return normalised(double(to.x) - double(from.x), (double(to.y) - double(from.y)) * k);
    };
    for (int i = 1; i < n; ++i)
    {
        const Vertex& current = point(i);
        int previous = i - 1;
        // Steps back over coinciding points, which would give a zero direction; the search for the
        // next point does the same forwards.
        while (previous > 0 && samePoint(point(previous), current))
            --previous;
        const Direction d1 = direction(point(previous), current);
        // The first point has no turn of its own and takes the normal of the way to point 1.
        if (i == 1)
            setPair(vertices, 0, -d1.y, d1.x, 1.0);
        // The end of a stroke stands square to the incoming direction, since no segment leaves it.
        // This is tested before the start case, so a lone point between two breaks counts as an
        // end.
        if (i == n - 1 || isBreak(i))
        {
            setPair(vertices, i, -d1.y, d1.x, 1.0);
            continue;
        }
        int next = i + 1;
        while (next < n - 1 && samePoint(point(next), current))
            ++next;
        const Direction d2 = direction(current, point(next));
        // The first point after a break starts a new stroke, so only the outgoing direction
        // counts.
        if (isBreak(i - 1))
        {
            setPair(vertices, i, -d2.y, d2.x, 1.0);
            continue;
        }
        // The sum of two unit directions points along the bisector, and its cosine with d1 is that
        // of half the turn. For a right angle from (1, 0) to (0, 1) the cosine is 0.707, so side
        // becomes 1.414 and the corner keeps the full width.
        const Direction t = normalised(d1.x + d2.x, d1.y + d2.y);
        const double cosine = t.x * d1.x + t.y * d1.y;
        if (t.x == 0.0 && t.y == 0.0)
        {
            // A 180-degree turn has no mitre: end square across the
            // incoming direction instead of collapsing the stroke.
            setPair(vertices, i, -d1.y, d1.x, 1.0);
            continue;
        }
        // Sharp turns would send 1 / cosine towards infinity; the limit caps the spike.
        const double side = cosine > 1.0 / miterLimit ? 1.0 / cosine : miterLimit;
        setPair(vertices, i, -t.y, t.x, side);
    }
}

void PolylineSink::buildIndices(std::vector<GLBatchBuffers::Index>& indices, int pointCount,
                                const std::vector<int>& breaks)
{
    indices.clear();
    if (pointCount < 2)
        return;
    indices.reserve(static_cast<std::size_t>(pointCount - 1) * 6);
    // The cursor moves only forwards, which works because breaks and segments both ascend.
    auto nextBreak = breaks.begin();
    for (int i = 0; i + 1 < pointCount; ++i)
    {
        while (nextBreak != breaks.end() && *nextBreak < i)
            ++nextBreak;
        // Segment i joins points i and i + 1, so a break at i leaves it out. Four points with a
        // break at 1 give 0, 1, 2, 1, 3, 2 and then 4, 5, 6, 5, 7, 6.
        if (nextBreak != breaks.end() && *nextBreak == i)
            continue;
        const auto a = static_cast<GLBatchBuffers::Index>(2 * i);
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

int PolylineSink::uploadVertices()
{
    if (!bound)
        return 0;
    // Width, colour and texture scales reach the programme here, not in begin, so a change to them
    // shows only after the next uploadVertices.
    applyUniforms();
    const double k = static_cast<double>(xScale) / static_cast<double>(yScale);
    if (transform.isIdentity())
    {
        tessellate(vertexList, breaks, k);
    }
    else
    {
        // Directions are taken where the points land, in clip space.
        std::vector<Vertex> mapped = vertexList;
        for (Vertex& vertex : mapped)
        {
            const QPointF p = transform.map(QPointF(vertex.x, vertex.y));
            vertex.x = static_cast<float>(p.x());
            vertex.y = static_cast<float>(p.y());
        }
        tessellate(mapped, breaks, k);
        // Only normals and sides are copied back. The positions stay unmapped, because the
        // programme is given the matrix as well and would otherwise apply it twice.
        for (std::size_t i = 0; i < vertexList.size(); ++i)
        {
            vertexList[i].normalX = mapped[i].normalX;
            vertexList[i].normalY = mapped[i].normalY;
            vertexList[i].side = mapped[i].side;
        }
    }
    if (vertexList.empty())
        return 0;
    buffers->uploadVertexBytes(vertexList.data(), vertexList.size() * sizeof(Vertex));
    return static_cast<int>(vertexList.size());
}

int PolylineSink::uploadIndices()
{
    if (!bound)
        return 0;
    // Rebuilt from the present points and breaks each time; fewer than two points leave an empty
    // list.
    buildIndices(indexList, static_cast<int>(vertexList.size() / 2), breaks);
    return buffers->uploadIndices(indexList);
}

void PolylineSink::draw() const
{
    if (!bound || (textured && !texture))
        return;
    if (!smoothEdges)
    {
        buffers->drawElements();
        return;
    }
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    const bool blending = gl && gl->glIsEnabled(GL_BLEND);
    if (gl)
    {
        // The edge pixels carry coverage in alpha. The destination keeps an
        // opaque alpha, so that a composited surface never shows through.
        gl->glEnable(GL_BLEND);
        gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    buffers->drawElements();
    // Blending is switched off again only if it was off before, so a caller that had it on keeps
    // it on.
    if (gl && !blending)
        gl->glDisable(GL_BLEND);
}
