#pragma once
// A polygon sink coloured from a colour-map texture (4096 x 1, linear,
// clamp-to-edge) that updateColor renders from a colour map over the live
// "Background" colour. The colour is looked up along the framebuffer's x
// axis (orientation set) or y axis (unset) at u = device pixel * scale +
// offset, with scale = 1 / the extent along that axis (the viewport size
// times the device pixel ratio); a viewport that does not start at pixel 0
// passes offset = -start * scale. Vertices are clip coordinates with the
// orientation set, else in the painter's space under setTransform's matrix.
// Context current for updateColor, setOrientation and the GL calls.
#include "gl/PolygonSink.h"

#include <QImage>

#include <memory>

class QOpenGLTexture;

class TexturedPolygonSink : public PolygonSink
{
public:
    static constexpr int colourMapEntries = 4096;

    explicit TexturedPolygonSink(bool orientation);
    ~TexturedPolygonSink() override;

    bool supportsFillMode(int mode) const override;
    // Null keeps the texture as it is.
    void updateColor(ColorGradientModel* colourMap) override;
    void setTextureOffset(float offset) override;
    void setViewportSize(int width, int height, double factor) override;
    bool initProgram() override;
    void begin(bool clearGeometry) override;
    void setUniforms() override;
    void end() override;
    void setOrientation(bool value) override;
    void setTransform(const QMatrix4x4& matrix) override;

    // The 4096 x 1 RGBA image of a colour map over a background colour, as
    // updateColor uploads it.
    static QImage colourMapImage(ColorGradientModel& colourMap, int background);

    bool getOrientation() const { return orientation; }
    float getTextureScale() const { return textureScale; }
    bool hasTexture() const { return texture != nullptr; }

private:
    float scaleFor(bool value) const;

    std::unique_ptr<QOpenGLTexture> texture;
    int samplerLocation = -1;
    int offsetLocation = -1;
    int scaleLocation = -1;
    int matrixLocation = -1;
    bool orientation;
    int extents[2] = {0, 0};
    float textureOffset = 0.0f;
    float textureScale = 1.0f;
};
