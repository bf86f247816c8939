/*
 * Colours polygons from a one-row texture looked up along one framebuffer axis. The orientation
 * picks the shader pair, the extent behind the texture scale and whether there is a matrix, so
 * changing it rebuilds the programme. Offset and scale are only stored by their setters and reach
 * the programme in setUniforms, which therefore has to follow them. begin binds the texture after
 * the base class has begun, and end releases it before the base class ends.
 */
#include "gl/TexturedPolygonSink.h"

#include "gl/ShaderStore.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorLookupTable.h"
#include "settings/ColorTable.h"

#include <QOpenGLTexture>

#include <algorithm>

TexturedPolygonSink::TexturedPolygonSink(bool orientation) : orientation(orientation)
{
}

TexturedPolygonSink::~TexturedPolygonSink() = default;

bool TexturedPolygonSink::supportsFillMode(int mode) const
{
    return mode == 3 || mode == 4;
}

QImage TexturedPolygonSink::colourMapImage(ColorGradientModel& colourMap, int background)
{
    ColorLookupTable table(colourMapEntries, 0);
    colourMap.fillColorLookupTable(table, background, 0.0f);
    QImage image(colourMapEntries, 1, QImage::Format_RGBA8888);
    // Pixels beyond a table shorter than the image stay opaque black.
    image.fill(Qt::black);
    const int count = std::min<int>(colourMapEntries, static_cast<int>(table.entries.size()));
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t entry = table.entries[static_cast<std::size_t>(i)];
        // Table entries hold red in the lowest byte, while qRgba takes the channels by name:
        // 0x00FF8000 gives red 0, green 128, blue 255. Alpha is forced to 255 whatever the top
        // byte holds.
        image.setPixel(i, 0,
                       qRgba(static_cast<int>(entry & 0xFFu), static_cast<int>((entry >> 8) & 0xFFu),
                             static_cast<int>((entry >> 16) & 0xFFu), 255));
    }
    return image;
}

void TexturedPolygonSink::updateColor(ColorGradientModel* colourMap)
{
    if (colourMap == nullptr)
        return;
    const QImage image = colourMapImage(*colourMap, ColorTable::getColor(ColorTable::Background));
    texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
    texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
}

void TexturedPolygonSink::setTextureOffset(float offset)
{
    textureOffset = offset;
}

float TexturedPolygonSink::scaleFor(bool value) const
{
    // The extents are in device pixels: width 800 at factor 1.5 gives 1200 and a scale of 1/1200.
    // Before a viewport size is known the extent is 0, and the scale 1 avoids the division.
    const int extent = value ? extents[0] : extents[1];
    return extent > 0 ? 1.0f / static_cast<float>(extent) : 1.0f;
}

void TexturedPolygonSink::setViewportSize(int width, int height, double factor)
{
    extents[0] = static_cast<int>(width * factor);
    extents[1] = static_cast<int>(height * factor);
    textureScale = scaleFor(orientation);
}

bool TexturedPolygonSink::initProgram()
{
    // Only the programme for the unset orientation has its matrix looked up, so a location from an
    // earlier build must not survive.
    matrixLocation = -1;
    if (!buildProgram(orientation ? 70 : 16, orientation ? 20 : 24))
        return false;
    samplerLocation = program.uniformLocation(shaderName(38));
    offsetLocation = program.uniformLocation(shaderName(9));
    scaleLocation = program.uniformLocation(shaderName(42));
    if (!orientation)
    {
        matrixLocation = program.uniformLocation(shaderName(64));
        program.setUniformValue(matrixLocation, QMatrix4x4());
    }
    return true;
}

void TexturedPolygonSink::begin(bool clearGeometry)
{
    PolygonSink::begin(clearGeometry);
    if (texture)
        texture->bind(0);
}

void TexturedPolygonSink::setUniforms()
{
    if (!programReady)
        return;
    program.setUniformValue(samplerLocation, 0);
    program.setUniformValue(offsetLocation, textureOffset);
    program.setUniformValue(scaleLocation, textureScale);
}

void TexturedPolygonSink::end()
{
    if (texture)
        texture->release(0);
    PolygonSink::end();
}

void TexturedPolygonSink::setOrientation(bool value)
{
    if (value == orientation)
        return;
    orientation = value;
    // Both extents were kept by setViewportSize, so the other axis's scale is available without a
    // new call.
    textureScale = scaleFor(orientation);
    rebuildProgram();
}

void TexturedPolygonSink::setTransform(const QMatrix4x4& matrix)
{
    if (!orientation && programReady)
        program.setUniformValue(matrixLocation, matrix);
}
