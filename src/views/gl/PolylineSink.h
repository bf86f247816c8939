#pragma once
// Thick poly-lines with mitred joins (pitch curves, spectrum curves, the
// waveform), in one colour or coloured from a colour-map texture.
//
// The painter adds points in its own space; the matrix (setTransform,
// identity by default, so points are then clip coordinates; addPixelPoint
// converts logical pixels for that case) takes them to clip space. Every
// point is stored as two vertices with the same position; uploadVertices
// tessellates: it gives each pair a normal in pixel space and opposite
// sides, so that the programme offsets the pair by side * half the line
// width in pixels, equally in both directions. Joins are mitred; a mitre is
// capped at miterLimit half widths; a break after a point ends a stroke
// there (square end) and starts the next stroke at the following point.
//
// The edges are antialiased in the programme, not by multisampling: the
// stroke is widened by half a device pixel beyond its edge (a stroke
// narrower than a pixel is drawn one pixel wide, fainter in proportion) and
// the fragment programme fades alpha over the outer pixel. draw therefore
// blends (source alpha over, keeping the destination's alpha at 1) and
// leaves GL_BLEND as it found it. Within one stroke neighbouring quads meet
// on their shared mitre line, so joins neither gap nor overlap.
// setSmoothEdges(false) gives the aliased stroke (hard edges, exactly the
// set width, drawn with the caller's blend state), which the benchmark
// measures the smooth one against.
//
// GL objects are made on the first begin, and again after setTextured or
// setOrientation changed something. Textured: the colour comes from the
// texture (setTextureImage) at u = device pixel * textureScale2 +
// textureScale1 along x (orientation 0) or y (orientation 1).
// Use per change: begin(true), addPoint.., uploadVertices, uploadIndices,
// end; per frame: begin(false), draw, end. 32-bit indices. GUI thread, the
// context current; failures are logged and the sink draws nothing.
#include "gl/GLBatchBuffers.h"

#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <QPointF>

#include <memory>
#include <vector>

class QOpenGLTexture;

class PolylineSink
{
public:
    // 20 bytes: position, normal, side.
    struct Vertex
    {
        float x;
        float y;
        float normalX;
        float normalY;
        float side;
    };
    static_assert(sizeof(Vertex) == 20, "poly-line vertex layout");

    // The longest mitre, in half line widths.
    static constexpr float miterLimit = 10.0f;

    explicit PolylineSink(bool textured);
    ~PolylineSink();
    PolylineSink(const PolylineSink&) = delete;
    PolylineSink& operator=(const PolylineSink&) = delete;

    void setTextured(bool value);
    void setOrientation(int value);
    // True by default; a change rebuilds the programme on the next begin.
    void setSmoothEdges(bool value);
    bool hasSmoothEdges() const { return smoothEdges; }
    // x/y scale = 2 / width, 2 / height; texture scale 2 = 1 / (extent *
    // factor) with the height as extent for orientation 1, else the width.
    // Drops the texture (the caller makes a new one).
    // factor is the device pixel ratio (device pixels per logical pixel).
    void setViewportSize(int width, int height, double factor);
    void setLineWidth(float width) { lineWidth = width; }
    float getLineWidth() const { return lineWidth; }
    void setTextureScale1(float value) { textureScale1 = value; }
    float getTextureScale2() const { return textureScale2; }
    // The colour map of the textured programme (no mipmaps, linear
    // filtering, clamp-to-edge); with the context current.
    void setTextureImage(const QImage& image);

    void begin(bool clearGeometry);
    void end();
    void clear();
    // 0x00BBGGRR; alpha 1.
    void setColor(int colour);
    // Stores the matrix; sets the uniform when between begin and end.
    void setTransform(const QMatrix4x4& matrix);

    void addPoint(float x, float y);
    void addPixelPoint(float x, float y);
    // The stroke ends at the last point added so far.
    void addBreak();

    // Sets the uniforms, tessellates and uploads; answers the vertex count.
    int uploadVertices();
    // Two triangles per segment within a stroke; answers the index count.
    int uploadIndices();
    void draw() const;

    // Tessellation on its own, exposed for the tests and the benchmark:
    // k multiplies y before directions are taken.
    static void tessellate(std::vector<Vertex>& vertices, const std::vector<int>& breaks, double k);
    static void buildIndices(std::vector<GLBatchBuffers::Index>& indices, int pointCount,
                             const std::vector<int>& breaks);

    const std::vector<Vertex>& vertices() const { return vertexList; }
    const std::vector<GLBatchBuffers::Index>& indices() const { return indexList; }
    int indexCount() const { return buffers ? buffers->indexCount() : 0; }
    bool isProgramReady() const { return programReady; }

private:
    bool initProgram();
    void applyUniforms();

    QOpenGLShaderProgram program;
    int positionLocation = -1;
    int normalLocation = -1;
    int sideLocation = -1;
    int colourLocation = -1;
    int halfWidthLocation = -1;
    int aspectLocation = -1;
    int matrixLocation = -1;
    int fringeLocation = -1;
    int edgeLocation = -1;
    bool textured;
    std::unique_ptr<QOpenGLTexture> texture;
    int samplerLocation = -1;
    int textureScale1Location = -1;
    int textureScale2Location = -1;
    float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float xScale = 1.0f;
    float yScale = 1.0f;
    float textureScale1 = 0.0f;
    float textureScale2 = 1.0f;
    float lineWidth = 1.0f;
    float pixelRatio = 1.0f;
    bool smoothEdges = true;
    int orientation = 1;
    QMatrix4x4 transform;
    std::vector<GLBatchBuffers::Index> indexList;
    std::unique_ptr<GLBatchBuffers> buffers;
    std::vector<Vertex> vertexList;
    std::vector<int> breaks;
    bool programReady = false;
    bool programDirty = true;
    bool bound = false;
};
