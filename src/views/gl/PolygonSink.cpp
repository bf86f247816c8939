/*
 * Holds the steps common to the fill sinks: vertex and index lists filled by the painter, one
 * programme and the buffers they are uploaded to. initializeGL creates the buffers, then has the
 * derived class build its programme through initProgram, then records the layout. programReady
 * guards the later steps, so a failed build leaves a sink that draws nothing. The empty methods
 * are defaults for sinks without that feature.
 */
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
    // The vertex array remembers the buffer bound at this moment, so the buffer must be bound
    // before the attribute is set.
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
    buffers.bindWithProgram(programReady ? &program : nullptr);
}

void PolygonSink::end()
{
    buffers.releaseWithProgram(programReady ? &program : nullptr);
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
    // Linking is not enough: without a position attribute the sink counts as not ready.
    programReady = positionLocation >= 0;
    return programReady;
}

void PolygonSink::rebuildProgram()
{
    // Before initializeGL there is nothing to rebuild; the first build will use the new state.
    if (!buffers.isCreated())
        return;
    program.removeAllShaders();
    initProgram();
    setVertexLayout();
}

void PolygonSink::buildQuadIndices(int count)
{
    GLBatchBuffers::buildQuadIndices(indexList, count, {1, 3, 0, 3, 2, 0});
}

int PolygonSink::uploadVertices()
{
    return buffers.uploadVertexList(vertexList);
}

int PolygonSink::uploadIndices()
{
    return buffers.uploadIndexList(indexList);
}

void PolygonSink::draw() const
{
    if (programReady)
        buffers.drawElements();
}
