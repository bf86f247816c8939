#include "gl/PolygonSink.h"

#include "gl/ShaderStore.h"

PolygonSink::PolygonSink() = default;

PolygonSink::~PolygonSink() = default;

bool PolygonSink::supportsFillMode(int) const
{
    return false;
}

void PolygonSink::updateColor(ColorGradientModel*)
{
}

void PolygonSink::setVertexLayout()
{
    if (!programReady)
        return;
    buffers.vertexArray.bind();
    buffers.vertexBuffer.bind();
    program.enableAttributeArray(positionLocation);
    program.setAttributeBuffer(positionLocation, GL_FLOAT, 0, 2, sizeof(Vertex));
    buffers.vertexBuffer.release();
    buffers.vertexArray.release();
}

void PolygonSink::setTextureOffset(float)
{
}

void PolygonSink::setViewportSize(int, int, double)
{
}

void PolygonSink::begin(bool clearGeometry)
{
    if (clearGeometry)
    {
        vertexList.clear();
        indexList.clear();
    }
    if (!buffers.isCreated())
        return;
    buffers.vertexArray.bind();
    if (programReady)
        program.bind();
    buffers.vertexBuffer.bind();
    buffers.indexBuffer.bind();
}

void PolygonSink::end()
{
    if (!buffers.isCreated())
        return;
    buffers.indexBuffer.release();
    buffers.vertexBuffer.release();
    if (programReady)
        program.release();
    buffers.vertexArray.release();
}

void PolygonSink::setOrientation(bool)
{
}

void PolygonSink::setTransform(const QMatrix4x4&)
{
}

bool PolygonSink::initializeGL()
{
    if (!buffers.create())
        return false;
    initProgram();
    setVertexLayout();
    program.release();
    return programReady;
}

bool PolygonSink::buildProgram(int vertexNumber, int fragmentNumber)
{
    ++buildCount;
    programReady = false;
    if (!buildSinkProgram(program, vertexNumber, fragmentNumber))
        return false;
    positionLocation = program.attributeLocation(shaderName(59));
    programReady = positionLocation >= 0;
    return programReady;
}

void PolygonSink::rebuildProgram()
{
    if (!buffers.isCreated())
        return;
    program.removeAllShaders();
    initProgram();
    setVertexLayout();
}

void PolygonSink::buildQuadIndices(int count)
{
    indexList.clear();
    if (count <= 0)
        return;
    indexList.reserve(static_cast<std::size_t>(count) * 6);
    for (int q = 0; q < count; ++q)
    {
        const auto b = static_cast<GLBatchBuffers::Index>(4 * q);
        indexList.insert(indexList.end(), {b + 1, b + 3, b, b + 3, b + 2, b});
    }
}

int PolygonSink::uploadVertices()
{
    if (vertexList.empty() || !buffers.isCreated())
        return 0;
    buffers.uploadVertexBytes(vertexList.data(), vertexList.size() * sizeof(Vertex));
    return static_cast<int>(vertexList.size());
}

int PolygonSink::uploadIndices()
{
    if (!buffers.isCreated())
        return 0;
    return buffers.uploadIndices(indexList);
}

void PolygonSink::draw() const
{
    if (programReady)
        buffers.drawElements();
}
