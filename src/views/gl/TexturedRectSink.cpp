/*
 * Draws many rectangles from one texture in a single call. The add methods turn pixel rectangles
 * into clip positions and texture coordinates on the CPU, four vertices each; the index list then
 * makes two triangles of each four, and the upload methods pass both lists to the buffers. The
 * viewport scale, texture size and frame size are worked into the vertices as they are added, so
 * all three must be set first, and a later change needs the rectangles added again.
 */
#include "gl/TexturedRectSink.h"

#include "gl/GLFunctions.h"
#include "gl/ShaderStore.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLTexture>

#include <algorithm>

TexturedRectSink::TexturedRectSink(bool variant, bool transformed, bool opacityEnabled)
    : opacityEnabled(opacityEnabled), variant(variant), transformed(transformed)
{
}

// Defined here because the unique_ptr needs the complete QOpenGLTexture type to delete it, and the
// header only declares that class.
TexturedRectSink::~TexturedRectSink() = default;

bool TexturedRectSink::initializeGL()
{
    // A repeated call creates nothing and answers the first outcome, so a programme that failed to
    // build is not tried again here.
    if (buffers.isCreated())
        return programReady;
    if (!buffers.create())
        return false;
    initProgram();
    if (programReady)
    {
        // The vertex array records the attribute layout, so this is done once and begin only has
        // to bind. The vertex buffer must be bound as well, since each attribute remembers the
        // buffer bound when it is set. Position starts at byte 0 and the texture coordinate at
        // byte 8, after two floats, with a stride of 16.
        buffers.vertexArray.bind();
        buffers.vertexBuffer.bind();
        program.enableAttributeArray(positionLocation);
        program.setAttributeBuffer(positionLocation, GL_FLOAT, 0, 2, sizeof(Vertex));
        program.enableAttributeArray(texCoordLocation);
        program.setAttributeBuffer(texCoordLocation, GL_FLOAT, 8, 2, sizeof(Vertex));
        buffers.vertexBuffer.release();
        buffers.vertexArray.release();
        program.release();
    }
    return programReady;
}

bool TexturedRectSink::initProgram()
{
    if (program.isLinked())
        return true;
    // Variant and opacity pick one of four fragment texts, and transformed picks the vertex text
    // on its own: an opaque, untransformed variant sink uses 29 with 15.
    int fragment = 0;
    if (variant)
        fragment = opacityEnabled ? 65 : 15;
    else
        fragment = opacityEnabled ? 8 : 6;
    programReady = false;
    if (!buildSinkProgram(program, transformed ? 11 : 29, fragment))
        return false;
    positionLocation = program.attributeLocation(shaderName(59));
    texCoordLocation = program.attributeLocation(shaderName(3));
    if (opacityEnabled)
        opacityLocation = program.uniformLocation(shaderName(69));
    if (transformed)
    {
        matrixLocation = program.uniformLocation(shaderName(64));
        // buildSinkProgram left the programme bound, which setting a uniform needs. Under the
        // identity, positions are clip coordinates until setTransform is called.
        program.setUniformValue(matrixLocation, QMatrix4x4());
    }
    // The two attributes alone decide readiness; a missing opacity or matrix uniform does not stop
    // the drawing.
    programReady = positionLocation >= 0 && texCoordLocation >= 0;
    return programReady;
}

void TexturedRectSink::begin(bool clearGeometry)
{
    // Clearing comes before the test for GL objects, so the lists can be refilled even when no
    // buffers exist.
    if (clearGeometry)
        clear();
    if (!buffers.isCreated())
        return;
    buffers.bindWithProgram(programReady ? &program : nullptr);
    if (texture)
        texture->bind(0);
}

void TexturedRectSink::end()
{
    if (!buffers.isCreated())
        return;
    if (texture)
        texture->release(0);
    buffers.releaseWithProgram(programReady ? &program : nullptr);
}

void TexturedRectSink::setUniforms()
{
    // setOpacity only stores its value, so a new opacity shows once this has run with the
    // programme bound.
    if (programReady && opacityEnabled)
        program.setUniformValue(opacityLocation, opacity);
}

void TexturedRectSink::setTransform(const QMatrix4x4& matrix)
{
    if (programReady && transformed)
        program.setUniformValue(matrixLocation, matrix);
}

void TexturedRectSink::setViewportSize(int width, int height)
{
    // Clip space spans 2 units, so a width of 800 gives 0.0025 per pixel. A zero or negative size
    // keeps the earlier scale instead of dividing by it.
    if (width > 0)
        xScale = 2.0f / static_cast<float>(width);
    if (height > 0)
        yScale = 2.0f / static_cast<float>(height);
}

void TexturedRectSink::clear()
{
    vertexList.clear();
    indexList.clear();
}

bool TexturedRectSink::setImage(const QImage& image, bool force, bool repeat)
{
    if (image.isNull())
        return false;
    if (texture && !force && texture->width() == image.width() && texture->height() == image.height())
        return false;
    texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
    texture->setMinMagFilters(QOpenGLTexture::Nearest, QOpenGLTexture::Nearest);
    texture->setWrapMode(repeat ? QOpenGLTexture::Repeat : QOpenGLTexture::ClampToEdge);
    // The texture keeps device pixels while the logical size is divided by the image's ratio: 200
    // pixels at ratio 2 become 100.
    const qreal ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    logicalWidth = static_cast<int>(image.width() / ratio);
    logicalHeight = static_cast<int>(image.height() / ratio);
    return true;
}

void TexturedRectSink::createEmptyTexture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    // Size, format and level count have to be set before allocateStorage, which fixes them for the
    // life of the texture.
    texture->setSize(width, height);
    texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    texture->setMipLevels(1);
    texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
    texture->setMinMagFilters(QOpenGLTexture::Nearest, QOpenGLTexture::Nearest);
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    logicalWidth = width;
    logicalHeight = height;
}

void TexturedRectSink::uploadSubImage(int x, int y, int width, int height, const void* pixels)
{
    QOpenGLFunctions_3_3_Core* functions = currentCoreFunctions();
    if (!texture || functions == nullptr || pixels == nullptr)
        return;
    // A region reaching past the texture would be a GL error and no upload.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > texture->width() ||
        y + height > texture->height())
        return;
    texture->bind(0);
    // A row of 32-bit pixels is a multiple of 4 bytes, so rows are read without padding at any
    // width. An alignment of 8 left by other code would skip four bytes after each row of odd
    // width.
    functions->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    functions->glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void TexturedRectSink::appendRect(const QRect& rect, double u0, double v0, double u1, double v1)
{
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the outer
    // edge. In an 800 pixel viewport, a rectangle at x 200 and 100 wide has right() 299 and spans
    // -0.5 to -0.25. The y axis is flipped, as pixels count down and clip space counts up.
    const float left = static_cast<float>(rect.left() * double(xScale) - 1.0);
    const float right = static_cast<float>((rect.right() + 1.0) * xScale - 1.0);
    const float top = static_cast<float>(1.0 - rect.top() * double(yScale));
    const float bottom = static_cast<float>(1.0 - (rect.bottom() + 1.0) * yScale);
    // Clockwise from the top left; the pattern in buildIndices depends on this order.
    vertexList.push_back({left, top, float(u0), float(v0)});
    vertexList.push_back({right, top, float(u1), float(v0)});
    vertexList.push_back({right, bottom, float(u1), float(v1)});
    vertexList.push_back({left, bottom, float(u0), float(v1)});
}

void TexturedRectSink::addRect(const QRect& rect)
{
    // The rectangle serves as its own source, so it shows the part of the texture at the same
    // pixel position.
    addRect(rect, rect);
}

void TexturedRectSink::addRect(const QRect& rect, const QRect& source)
{
    // Without a texture the size is 0; raising it to 1 avoids a division by zero. In a texture 400
    // wide, a source at x 100 and 50 wide runs from 0.25 to 0.375.
    const double width = std::max(1, textureWidth());
    const double height = std::max(1, textureHeight());
    appendRect(rect, source.left() / width, source.top() / height, (source.right() + 1.0) / width,
               (source.bottom() + 1.0) / height);
}

void TexturedRectSink::addRotatedRect(const QRect& rect, const QRect& source)
{
    const double width = std::max(1, textureWidth());
    const double height = std::max(1, textureHeight());
    const float u0 = float(source.left() / width), v0 = float(source.top() / height);
    const float u1 = float((source.right() + 1.0) / width), v1 = float((source.bottom() + 1.0) / height);
    const float left = static_cast<float>(rect.left() * double(xScale) - 1.0);
    const float right = static_cast<float>((rect.right() + 1.0) * xScale - 1.0);
    const float top = static_cast<float>(1.0 - rect.top() * double(yScale));
    const float bottom = static_cast<float>(1.0 - (rect.bottom() + 1.0) * yScale);
    // Positions keep appendRect's order, so the same indices serve; only the texture coordinates
    // move on by one corner. Along the top edge u stays at u0 while v runs from v1 to v0, which
    // makes the quarter turn.
    vertexList.push_back({left, top, u0, v1});
    vertexList.push_back({right, top, u0, v0});
    vertexList.push_back({right, bottom, u1, v0});
    vertexList.push_back({left, bottom, u1, v1});
}

void TexturedRectSink::addFrameRect(const QRect& rect, int frame, bool horizontal)
{
    // Only the source moves, not the place on screen: frame 3 with a frame size of 40 reads 120
    // pixels further on. While the frame size is 0, every frame number shows the same part.
    const int shift = frame * frameSize;
    addRect(rect, horizontal ? rect.translated(shift, 0) : rect.translated(0, shift));
}

void TexturedRectSink::buildIndices(int count)
{
    // Both triangles share the diagonal from corner 1 to corner 3. The second rectangle starts at
    // vertex 4 and gets 4, 5, 7, 5, 6, 7.
    GLBatchBuffers::buildQuadIndices(indexList, count, {0, 1, 3, 1, 2, 3});
}

void TexturedRectSink::buildIndicesForVertices()
{
    // Every add method appends exactly four vertices, so 40 vertices make 10 rectangles and 60
    // indices. Call it after the last add, or the later rectangles have no indices.
    buildIndices(static_cast<int>(vertexList.size() / 4));
}

int TexturedRectSink::uploadVertices()
{
    return buffers.uploadVertexList(vertexList);
}

int TexturedRectSink::uploadIndices()
{
    return buffers.uploadIndexList(indexList);
}

void TexturedRectSink::draw() const
{
    // Relies on begin having bound the buffers, programme and texture.
    if (programReady && texture)
        buffers.drawElements();
}

int TexturedRectSink::textureWidth() const
{
    return texture ? texture->width() : 0;
}

int TexturedRectSink::textureHeight() const
{
    return texture ? texture->height() : 0;
}
