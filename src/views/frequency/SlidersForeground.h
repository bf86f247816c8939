#pragma once
// The overtone-slider layer of the frequency painters: the parts of the
// slider image that the view painted (each visible slider's band with its
// lines and labels, and labels that stand outside the band), the time
// limits of temporal sliders as dashed one-pixel bands cut from column 0 of
// the handle atlas (black and white at half alpha on even and odd rows,
// repeated along the band), and the three handle icons of every visible
// slider cut from the atlas (top handle, bottom handle, grip; the two
// triangles turn a quarter clockwise on a horizontal frequency axis). The
// icons and the dashed limits are drawn only while the view shows its edit
// handles.
//
// The layer builds geometry only: the painter that owns it sets the blend
// state through its DrawingContext before each of the two draws
// (drawSliderImages, drawSliderHandles; count is the number of indices the
// draw will use, 0 draws nothing). rebuild runs only when the sliders
// changed; a frame without change draws the uploaded geometry again and
// uploads nothing. GUI thread, the owner's context current.
#include "gl/TexturedRectSink.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class FileSession;
class GLPainterParent;
class OvertoneSlider;
class SliderData;

class SlidersForeground
{
public:
    class DrawingContext
    {
    public:
        virtual ~DrawingContext() = default;
        virtual void drawSliderImages(int indexCount) = 0;
        virtual void drawSliderHandles(int indexCount) = 0;
        // After each draw: the layer's blend state is undone.
        virtual void endSliderDraw() {}
        // GL_SRC_ALPHA / GL_ONE_MINUS_SRC_ALPHA blending on, or blending off.
        static void setAlphaBlend(bool on);
    };

    // viewIndex: which per-orientation rectangles of the sliders apply (0
    // vertical frequency axis, 1 horizontal); mirrored: time fractions run
    // from the bottom (the spectrum's horizontal layout).
    SlidersForeground(int viewIndex, bool mirrored);

    void initializeGL();
    void setViewportSize(int width, int height);
    void setHandleAtlas(const QImage& atlas);
    // Takes the image's size and makes its texture unless one of that size
    // exists: false then, and the owner re-uploads the changed rows
    // (uploadRows).
    bool setSliderImage(const QImage& image);
    // The rows of the logical rectangle (scaled by the image's device pixel
    // ratio), whole width; nothing when either scaled extent is below 1.
    // Answers the bytes sent.
    int64_t uploadRows(const QImage& image, const QRect& logical);
    // Rebuilds the rectangles from the slider data; nothing while the
    // remembered image is 0 wide or high. Answers the bytes sent.
    int64_t rebuild(const SliderData& data);
    void draw(DrawingContext& context, bool drawHandles);
    // One frame of the layer: when the sliders look different from the last
    // frame (or the size changed), the view repaints the slider image, which
    // is uploaded (rows only when the texture keeps its size) and the
    // geometry rebuilt; then both draws. Opacity: 1 - "sliderTransparencyValue"
    // / 100 (clamped) with "drawTransparentSliders", else 1. Answers the
    // bytes sent.
    int64_t drawLayer(GLPainterParent* parent, FileSession* session, DrawingContext& context,
                      bool frequencyAxisVertical);
    // A hash of everything the layer shows of the sliders.
    static std::uint64_t signatureOf(const SliderData& data);

    // The rectangles of the last rebuild, in view pixels (images: target =
    // source), for the tests.
    struct Band
    {
        QRect rect;
        QRect source;
        bool rotated = false;
    };
    // Geometry of a slider data without GL: the image parts and the dashed
    // time limits.
    static void layout(const SliderData& data, int viewIndex, bool frequencyVertical, bool mirrored, int width,
                       int height, std::vector<Band>& images, std::vector<Band>& dashes);
    // The handle icons of the visible sliders, three per slider in the order
    // top handle, bottom handle, grip: target = the handle's rectangle of the
    // last slider painting, source = its cell of the atlas in logical pixels
    // (icon edge d: x = cell * d + 1, y = kind * d, d x d).
    static void layoutHandles(const SliderData& data, int viewIndex, bool frequencyVertical, int iconEdge,
                              std::vector<Band>& icons);
    // The atlas cell of a handle (kind 0 top, 1 bottom, 2 grip) as the
    // slider's handle state asks: 2 (active fill) while the handle is active
    // or an edge of the slider is dragged, the grip of a selected slider 3
    // or 4, otherwise 1 while the handle is hovered, else 0.
    static int handleCell(const OvertoneSlider& slider, int kind);

    bool frequencyVertical = true;
    float opacity = 1.0f;
    int imageRectCount() const { return imageCount; }
    int dashRectCount() const { return dashCount; }
    int handleRectCount() const { return iconCount; }
    int getIconEdge() const { return iconEdge; }

private:
    int viewIndex;
    bool mirrored;
    int width = 0;
    int height = 0;
    int imageWidth = -1;
    int imageHeight = -1;
    int atlasHeight = 1;
    double atlasRatio = 1.0;
    int iconEdge = 0;
    int imageCount = 0;
    int dashCount = 0;
    int iconCount = 0;
    TexturedRectSink images{false, false, true};
    TexturedRectSink handles{false, false, false};
    bool initialised = false;
    bool built = false;
    std::uint64_t lastSignature = 0;
};
