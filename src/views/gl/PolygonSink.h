#pragma once
// Base of the sinks for filled areas whose vertices a painter writes
// directly (the spectrum fill and background): 2-float positions, in clip
// space or in the painter's space under a matrix, and 32-bit triangle
// indices (buildQuadIndices for quads of four vertices each, in the order
// (x0, y0), (x1, y0), (x0, y1), (x1, y1): vertices 0 and 3 are opposite).
//
// Use: initializeGL once with the context current; per change begin(true),
// write vertices(), build indices, setUniforms, upload, end; per frame
// begin(false), setUniforms, draw, end. GUI thread; the owner's context must
// be current when the sink is destroyed. Programme failures are logged and
// the sink draws nothing.
#include "gl/GLBatchBuffers.h"

#include <QMatrix4x4>
#include <QOpenGLShaderProgram>

#include <vector>

class ColorGradientModel;

class PolygonSink
{
public:
    struct Vertex
    {
        float x;
        float y;
    };
    static_assert(sizeof(Vertex) == 8, "polygon vertex layout");

    PolygonSink();
    virtual ~PolygonSink();
    PolygonSink(const PolygonSink&) = delete;
    PolygonSink& operator=(const PolygonSink&) = delete;

    // The fill modes of the spectrum painter this sink can draw.
    virtual bool supportsFillMode(int mode) const;
    // Takes the sink's colours afresh: from the live colour table, or from
    // the colour map (may be null for sinks that do not use one).
    virtual void updateColor(ColorGradientModel* colourMap);
    virtual void setVertexLayout();
    virtual void setTextureOffset(float offset);
    virtual void setViewportSize(int width, int height, double factor);
    virtual bool initProgram() = 0;
    virtual void begin(bool clearGeometry);
    virtual void setUniforms() = 0;
    virtual int uploadVertices();
    virtual void end();
    virtual void setOrientation(bool orientation);
    virtual void setTransform(const QMatrix4x4& matrix);

    // Creates the GL objects, builds the programme, binds the layout.
    bool initializeGL();
    // Exactly 6 * count indices: b + 1, b + 3, b, b + 3, b + 2, b per quad
    // with b = 4q.
    void buildQuadIndices(int count);
    int uploadIndices();
    void draw() const;

    std::vector<Vertex>& vertices() { return vertexList; }
    std::vector<GLBatchBuffers::Index>& indices() { return indexList; }
    int indexCount() const { return buffers.indexCount(); }
    bool isProgramReady() const { return programReady; }
    // How many times the programme was built (orientation changes rebuild).
    int programBuildCount() const { return buildCount; }

protected:
    // Builds from two store numbers and looks up the position (59).
    bool buildProgram(int vertexNumber, int fragmentNumber);
    // Drops the shaders and builds again (after an orientation change).
    void rebuildProgram();

    QOpenGLShaderProgram program;
    int positionLocation = -1;
    std::vector<Vertex> vertexList;
    std::vector<GLBatchBuffers::Index> indexList;
    GLBatchBuffers buffers;
    bool programReady = false;
    int buildCount = 0;
};
