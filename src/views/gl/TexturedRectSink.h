#pragma once
// Textured rectangles that share one texture: the pane's bitmap children
// (whose 32-bit image memory is uploaded as RGBA sub-images), the keyboard
// images (frames of one image strip) and painter overlays; many rectangles,
// one draw call.
//
// Rectangles are given in the pixels of setViewportSize (y down) and their
// texture coordinates are the same pixel edges over the texture's size.
// Flags from the constructor: variant (the texture holds QImage 32-bit
// memory, B G R A bytes, uploaded as RGBA: the programme swaps red and blue
// back), transformed (a matrix takes positions to clip space) and
// opacityEnabled (an opacity uniform scales alpha).
//
// Use: initializeGL once with the context current; setImage; per change
// begin(true), add rectangles, buildIndicesForVertices, upload, end; per
// frame begin(false) (binds the texture on unit 0), setUniforms, draw, end.
// 32-bit indices. GUI thread; the owner's context must be current when it is
// destroyed. Programme failures are logged and leave the sink drawing
// nothing.
#include "gl/GLBatchBuffers.h"

#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <QRect>

#include <memory>
#include <vector>

class QOpenGLTexture;

class TexturedRectSink
{
public:
    struct Vertex
    {
        float x;
        float y;
        float u;
        float v;
    };
    static_assert(sizeof(Vertex) == 16, "textured vertex layout");

    TexturedRectSink(bool variant, bool transformed, bool opacityEnabled);
    virtual ~TexturedRectSink();
    TexturedRectSink(const TexturedRectSink&) = delete;
    TexturedRectSink& operator=(const TexturedRectSink&) = delete;

    virtual void begin(bool clearGeometry);
    virtual void end();
    virtual void setUniforms();
    // True at once when the programme is linked already.
    virtual bool initProgram();

    // Once: creates the GL objects, builds the programme, binds the layout.
    bool initializeGL();
    void setOpacity(float value) { opacity = value; }
    void setViewportSize(int width, int height);
    void clear();

    // Replaces the texture by one made from the image (no mipmaps, nearest
    // filtering, repeat or clamp-to-edge) unless one of the same size exists
    // and force is not set (false: the old texture and its pixels stay).
    bool setImage(const QImage& image, bool force, bool repeat);
    // An empty RGBA texture of the size (nearest, clamp-to-edge).
    void createEmptyTexture(int width, int height);
    // glTexSubImage2D of raw 32-bit pixels, as they lie in memory, under the
    // RGBA format. A region reaching past the texture is refused (nothing is
    // uploaded). Between begin and end.
    void uploadSubImage(int x, int y, int width, int height, const void* pixels);

    void addRect(const QRect& rect);
    // As addRect with the texture rectangle shifted by frame * frameSize
    // along x (horizontal) or y.
    void addFrameRect(const QRect& rect, int frame, bool horizontal);
    // A rectangle showing another part of the texture.
    void addRect(const QRect& rect, const QRect& source);
    // The same turned a quarter clockwise: the source's top-left, top-right,
    // bottom-right and bottom-left corners land on the rectangle's top-right,
    // bottom-right, bottom-left and top-left corners.
    void addRotatedRect(const QRect& rect, const QRect& source);
    void setFrameSize(int value) { frameSize = value; }

    // Exactly 6 * count indices: b, b + 1, b + 3, b + 1, b + 2, b + 3.
    void buildIndices(int count);
    void buildIndicesForVertices();
    int uploadVertices();
    int uploadIndices();
    void draw() const;
    void setTransform(const QMatrix4x4& matrix);

    int textureWidth() const;
    int textureHeight() const;
    QSize logicalImageSize() const { return QSize(logicalWidth, logicalHeight); }
    const std::vector<Vertex>& vertices() const { return vertexList; }
    const std::vector<GLBatchBuffers::Index>& indices() const { return indexList; }
    int indexCount() const { return buffers.indexCount(); }
    bool isProgramReady() const { return programReady; }

private:
    void appendRect(const QRect& rect, double u0, double v0, double u1, double v1);

    std::vector<Vertex> vertexList;
    std::vector<GLBatchBuffers::Index> indexList;
    GLBatchBuffers buffers;
    QOpenGLShaderProgram program;
    int positionLocation = -1;
    int texCoordLocation = -1;
    int opacityLocation = -1;
    int matrixLocation = -1;
    std::unique_ptr<QOpenGLTexture> texture;
    int logicalWidth = 0;
    int logicalHeight = 0;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float opacity = 1.0f;
    bool opacityEnabled;
    bool variant;
    bool transformed;
    int frameSize = 0;
    bool programReady = false;
};
