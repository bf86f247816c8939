/*
 * Keeps two batches of textured rectangles, one cut from the slider image and one from the handle
 * atlas, and draws them again until the sliders, the size or the axis direction change. Each frame
 * enters through drawLayer, which compares a hash of the slider data with the last one, has the
 * parent paint its image when they differ, uploads it and calls rebuild. The static layout
 * functions compute the rectangles that rebuild scales to texture pixels. initializeGL has to run
 * before any upload, and icons appear only in geometry built after setHandleAtlas has given the
 * icon size.
 */
#include "frequency/SlidersForeground.h"

#include "frequency/GLPainterParent.h"
#include "engine/FileSession.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include "gl/GLFunctions.h"

#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>
#include <cstring>
#include <cmath>

SlidersForeground::SlidersForeground(int viewIndex, bool mirrored) : viewIndex(viewIndex == 1 ? 1 : 0), mirrored(mirrored)
{
}

void SlidersForeground::initializeGL()
{
    if (initialised)
        return;
    images.initializeGL();
    handles.initializeGL();
    initialised = true;
}

void SlidersForeground::setViewportSize(int w, int h)
{
    width = std::max(0, w);
    height = std::max(0, h);
    // The rectangles are in view pixels, so a new size makes them stale and forces a rebuild in
    // the next drawLayer.
    built = false;
    // The sinks get at least 1 x 1, while the layer's own size may be 0.
    images.setViewportSize(std::max(1, width), std::max(1, height));
    handles.setViewportSize(std::max(1, width), std::max(1, height));
}

void SlidersForeground::setHandleAtlas(const QImage& atlas)
{
    // A null atlas keeps the previous texture and icon size.
    if (atlas.isNull())
        return;
    atlasHeight = std::max(1, atlas.height());
    // An atlas 162 device pixels wide at ratio 2 is 81 logical pixels across, so the icon edge
    // becomes (81 - 1) / 5 = 16.
    atlasRatio = atlas.devicePixelRatio() > 0 ? atlas.devicePixelRatio() : 1.0;
    // Five cells of the icon edge and one dash column across.
    iconEdge = int(std::lrint((atlas.width() / atlasRatio - 1.0) / 5.0));
    handles.setImage(atlas, true, true);
}

bool SlidersForeground::setSliderImage(const QImage& image)
{
    // The size is remembered even when the texture is kept, because rebuild derives its scale from
    // it.
    imageWidth = image.width();
    imageHeight = image.height();
    return images.setImage(image, false, false);
}

int64_t SlidersForeground::uploadRows(const QImage& image, const QRect& logical)
{
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    // At ratio 1.5 a rectangle with top 10 and height 20 becomes 30 rows from row 15. If top lies
    // beyond the image, rows drops below 1 and the function returns before asking for a scan line
    // that does not exist.
    const int top = std::max(0, int(logical.top() * ratio));
    const int rows = std::min(image.height() - top, int(logical.height() * ratio));
    if (int(logical.width() * ratio) < 1 || rows < 1)
        return 0;
    images.begin(false);
    images.uploadSubImage(0, top, image.width(), rows, image.constScanLine(top));
    images.end();
    // Counts whole scan lines, including any padding QImage keeps at their ends.
    return int64_t(image.bytesPerLine()) * rows;
}

void SlidersForeground::layout(const SliderData& data, int viewIndex, bool frequencyVertical, bool mirrored, int width,
                               int height, std::vector<Band>& imageParts, std::vector<Band>& dashes)
{
    imageParts.clear();
    dashes.clear();
    const int index = viewIndex == 1 ? 1 : 0;
    const std::vector<OvertoneSlider>& list = data.activeList();
    const int count = static_cast<int>(list.size());
    const int across = frequencyVertical ? width : height;
    // Turns a time fraction into a pixel. Fraction 1 gives across itself, one past the last pixel,
    // so both users below trim the result. Mirroring applies on a horizontal frequency axis only.
    const auto acrossPixel = [&](float fraction) {
        const double f = mirrored && !frequencyVertical ? 1.0 - fraction : fraction;
        return int(std::floor(std::clamp(f, 0.0, 1.0) * across));
    };
    // Both ends are inclusive, as QRect takes its corner points; the band covers the full
    // frequency axis.
    const auto spanRect = [&](int a0, int a1) {
        return frequencyVertical ? QRect(QPoint(a0, 0), QPoint(a1, height - 1))
                                 : QRect(QPoint(0, a0), QPoint(width - 1, a1));
    };
    // The visible range is clipped to the list, as its bounds may reach past the sliders present.
    for (int i = std::max(0, data.firstVisible); i < std::min(data.endVisible, count); ++i)
    {
        const OvertoneSlider& slider = list[static_cast<std::size_t>(i)];
        int a0 = acrossPixel(slider.left);
        int a1 = acrossPixel(slider.right);
        // Mirroring reverses the ends: with 200 pixels across, fractions 0.25 and 0.5 give 150 and
        // 100, swapped to 100 and 150.
        if (a0 > a1)
            std::swap(a0, a1);
        a1 = std::min(a1, across - 1);
        // Happens when both limits sit at fraction 1, or when the view has no extent: nothing is
        // left after trimming.
        if (a1 < a0)
            continue;
        const QRect band = spanRect(a0, a1);
        imageParts.push_back({band, band});
        for (const std::vector<Line>* lines : {&slider.undertoneLines, &slider.overtoneLines})
            for (const Line& line : *lines)
            {
                const Line::Rect& r = line.labelRects[index];
                if (r.right <= r.left || r.bottom <= r.top)
                    continue;
                // Line::Rect excludes its right and bottom edges while QRect's corners are
                // inclusive, hence the - 1.
                const QRect label(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
                // A label wholly inside the band is already drawn with it; adding it would draw
                // the same pixels a second time.
                if (!band.contains(label))
                    imageParts.push_back({label, label});
            }
        if (!data.temporal)
            continue;
        // The two time limits as one-pixel dashed bands over the whole view.
        for (float limit : {slider.left, slider.right})
        {
            int at = acrossPixel(limit);
            // Keeps a limit at fraction 1 visible: with 200 pixels across, 200 becomes 199.
            at = std::clamp(at, 0, std::max(0, across - 1));
            const QRect rect = spanRect(at, at);
            const int length = frequencyVertical ? height : width;
            dashes.push_back({rect, QRect(0, 0, 1, std::max(1, length))});
        }
    }
}

int SlidersForeground::handleCell(const OvertoneSlider& slider, int kind)
{
    // Bits 0x01, 0x02 and 0x04 mark the top handle, bottom handle and grip as hovered, and 0x08,
    // 0x10 and 0x20 mark them as active. The active bit is tested first, so state 0x09 gives the
    // top handle cell 2.
    const int state = slider.handleState;
    switch (kind)
    {
    case 0:
        return (state & 0x08) ? 2 : (state & 0x01) ? 1 : 0;
    case 1:
        return (state & 0x10) ? 2 : (state & 0x02) ? 1 : 0;
    default:
        // An active grip shows cell 2 even on a selected slider; selection only matters after that
        // test.
        if (state & 0x20)
            return 2;
        if (slider.selected)
            return (state & 0x04) ? 4 : 3;
        return (state & 0x04) ? 1 : 0;
    }
}

void SlidersForeground::layoutHandles(const SliderData& data, int viewIndex, bool frequencyVertical, int iconEdge,
                                      std::vector<Band>& icons)
{
    icons.clear();
    // The edge is 0 until an atlas is set, so no icons are laid out before then.
    if (iconEdge < 1 || !data.showSliders)
        return;
    const int index = viewIndex == 1 ? 1 : 0;
    const std::vector<OvertoneSlider>& list = data.activeList();
    const int count = static_cast<int>(list.size());
    for (int i = std::max(0, data.firstVisible); i < std::min(data.endVisible, count); ++i)
    {
        const OvertoneSlider& slider = list[static_cast<std::size_t>(i)];
        // The order matters: the array index is also the kind, which picks the atlas row and
        // decides on rotation.
        const Line::Rect* placed[3] = {&slider.topHandle[index], &slider.bottomHandle[index], &slider.grip[index]};
        for (int kind = 0; kind < 3; ++kind)
        {
            const Line::Rect& r = *placed[kind];
            // An empty rectangle means the handle has no place in this view, so the slider may get
            // fewer than three icons.
            if (r.right <= r.left || r.bottom <= r.top)
                continue;
            Band icon;
            // Only the corner comes from the handle's rectangle; the size is the atlas cell's, so
            // the icon is not stretched.
            icon.rect = QRect(r.left, r.top, iconEdge, iconEdge);
            // The + 1 steps over the dash column. With edge 16, the grip (kind 2) in cell 3 starts
            // at x = 3 * 16 + 1 = 49, y = 32.
            icon.source = QRect(handleCell(slider, kind) * iconEdge + 1, kind * iconEdge, iconEdge, iconEdge);
            icon.rotated = kind < 2 && !frequencyVertical;
            icons.push_back(icon);
        }
    }
}

// Lays out both batches anew and uploads them. It reads the member frequencyVertical and the
// remembered image size, so both must be current before the call.
int64_t SlidersForeground::rebuild(const SliderData& data)
{
    if (imageWidth == 0 || imageHeight == 0)
        return 0;
    std::vector<Band> parts;
    std::vector<Band> dashes;
    layout(data, viewIndex, frequencyVertical, mirrored, width, height, parts, dashes);
    // Image pixels per view pixel: an image 1200 wide for a view 800 wide gives 1.5.
    const double ratio = imageWidth > 0 && width > 0 ? double(imageWidth) / width : 1.0;
    images.begin(true);
    for (const Band& part : parts)
    {
        const QRect& s = part.source;
        // The exclusive edge is scaled and then stepped back by one, so neighbouring rectangles
        // still meet. At 1.5, columns 10 to 19 become 15 to 29.
        const QRect source(QPoint(int(s.left() * ratio), int(s.top() * ratio)),
                           QPoint(int((s.right() + 1) * ratio) - 1, int((s.bottom() + 1) * ratio) - 1));
        images.addRect(part.rect, source);
    }
    images.buildIndicesForVertices();
    int64_t bytes = int64_t(images.uploadVertices()) * int64_t(sizeof(TexturedRectSink::Vertex));
    bytes += int64_t(images.uploadIndices()) * int64_t(sizeof(GLBatchBuffers::Index));
    images.end();
    handles.begin(true);
    for (const Band& dash : dashes)
    {
        // Column 0 of the atlas, repeated along the band: v runs over the
        // band's length in atlas rows.
        const int length = dash.source.height();
        handles.addRect(dash.rect, QRect(0, 0, 1, length));
    }
    std::vector<Band> icons;
    layoutHandles(data, viewIndex, frequencyVertical, iconEdge, icons);
    for (const Band& icon : icons)
    {
        // Atlas cells are laid out in logical pixels; the texture is the
        // atlas at its device size.
        const QRect& s = icon.source;
        // The same edge rule as for the image parts, but rounded: at ratio 2 an icon cell covering
        // x 17 to 32 becomes 34 to 65, 32 pixels wide.
        const QRect source(QPoint(int(std::lrint(s.left() * atlasRatio)), int(std::lrint(s.top() * atlasRatio))),
                           QPoint(int(std::lrint((s.right() + 1) * atlasRatio)) - 1,
                                  int(std::lrint((s.bottom() + 1) * atlasRatio)) - 1));
        if (icon.rotated)
            handles.addRotatedRect(icon.rect, source);
        else
            handles.addRect(icon.rect, source);
    }
    handles.buildIndicesForVertices();
    bytes += int64_t(handles.uploadVertices()) * int64_t(sizeof(TexturedRectSink::Vertex));
    bytes += int64_t(handles.uploadIndices()) * int64_t(sizeof(GLBatchBuffers::Index));
    handles.end();
    imageCount = static_cast<int>(parts.size());
    dashCount = static_cast<int>(dashes.size());
    iconCount = static_cast<int>(icons.size());
    return bytes;
}

// Draws the uploaded batches without touching their geometry. The opacity goes to the slider image
// only, not to the handles.
void SlidersForeground::draw(DrawingContext& context, bool drawHandles)
{
    images.setOpacity(opacity);
    images.begin(false);
    images.setUniforms();
    const int count = images.indexCount();
    // Called even for a count of 0, so each call is paired with endSliderDraw and the blend state
    // is undone.
    context.drawSliderImages(count);
    if (count > 0)
        images.draw();
    context.endSliderDraw();
    images.end();
    // The handle geometry stays uploaded while hidden, so showing the handles again needs no
    // rebuild.
    if (!drawHandles)
        return;
    handles.begin(false);
    handles.setUniforms();
    const int handleCount = handles.indexCount();
    context.drawSliderHandles(handleCount);
    if (handleCount > 0)
        handles.draw();
    context.endSliderDraw();
    handles.end();
}

std::uint64_t SlidersForeground::signatureOf(const SliderData& data)
{
    // FNV-1a over what the layer shows: a frame whose sliders look the same
    // uploads nothing.
    std::uint64_t h = 1469598103934665603ull;
    // Hashes the bit pattern of the value as a double. Multiplying after each XOR makes the result
    // depend on order, so two values that trade places normally change it.
    const auto mix = [&h](double value) {
        std::uint64_t bits = 0;
        static_assert(sizeof(bits) == sizeof(value), "double width");
        std::memcpy(&bits, &value, sizeof(bits));
        h = (h ^ bits) * 1099511628211ull;
    };
    mix(data.temporal);
    mix(data.showSliders);
    mix(data.firstVisible);
    mix(data.endVisible);
    mix(data.focusedSlider);
    mix(data.focusedLine);
    // The hovered slider counts by address only; it is not dereferenced.
    mix(double(reinterpret_cast<std::uintptr_t>(data.hoveredSlider)));
    mix(data.hoveredHandle);
    mix(data.visibleStart);
    mix(data.visibleEnd);
    for (const OvertoneSlider& slider : data.activeList())
    {
        mix(slider.fundamental);
        mix(slider.left);
        mix(slider.right);
        mix(slider.numOvertones);
        mix(slider.numUndertones);
        mix(slider.handleState);
        mix(slider.selected);
        mix(double(slider.overtoneLines.size() + slider.undertoneLines.size()));
        // Packs a line's state into one number: selected and focused, not matching, stamp 3 gives
        // 4 + 2 + 0 + 24 = 30. The factor 8 keeps a whole-numbered stamp clear of the three flags.
        for (const std::vector<Line>* lines : {&slider.undertoneLines, &slider.overtoneLines})
            for (const Line& line : *lines)
                mix(line.selected * 4 + line.focused * 2 + line.matching + line.playingStamp * 8.0);
    }
    return h;
}

int64_t SlidersForeground::drawLayer(GLPainterParent* parent, FileSession* session, DrawingContext& context,
                                     bool frequencyAxisVertical)
{
    SliderData* data = session ? session->getSliderData() : nullptr;
    if (!parent || !data)
        return 0;
    int64_t bytes = 0;
    // The width goes into the upper 32 bits and the height into the lower, so a resize alters the
    // signature too.
    const std::uint64_t signature = signatureOf(*data) ^ (std::uint64_t(width) << 32) ^ std::uint64_t(height);
    const bool rebuildNow = !built || signature != lastSignature || frequencyVertical != frequencyAxisVertical;
    if (rebuildNow)
    {
        lastSignature = signature;
        // The order of the tests matters: the parent paints first, and only then is its image
        // looked at.
        if (!parent->paintSliderImage() || !parent->sliderImage() || parent->sliderImage()->isNull())
        {
            // Nothing to show: the layer stays empty until the sliders change.
            built = true;
            imageCount = dashCount = iconCount = 0;
            // Uploads empty batches. Later frames with the same signature skip this branch and go
            // straight to draw, which would otherwise show the previous sliders.
            images.begin(true);
            images.buildIndicesForVertices();
            images.uploadIndices();
            images.end();
            handles.begin(true);
            handles.buildIndicesForVertices();
            handles.uploadIndices();
            handles.end();
            return 0;
        }
        parent->prepareSliderImages(false);
        // Must be set before rebuild, which lays out the bands and icons by it.
        frequencyVertical = frequencyAxisVertical;
        const QImage& image = *parent->sliderImage();
        // True means a new texture was made from the whole image. False means the old one was
        // kept, so the rows of the full view height are sent into it.
        if (setSliderImage(image))
            bytes += int64_t(image.sizeInBytes());
        else
            bytes += uploadRows(image, QRect(0, 0, width, height));
        bytes += rebuild(*data);
        built = true;
    }
    const Options::VarnikGraphOptions* options = session->getOptions();
    const bool transparent = options && options->drawTransparentSliders;
    // A transparency of 30 gives opacity 0.7. The clamp keeps the result within 0 to 1, and
    // options is read only when transparent has shown it to be non-null.
    opacity = transparent ? 1.0f - std::clamp(float(options->sliderTransparencyValue), 0.0f, 100.0f) / 100.0f : 1.0f;
    draw(context, parent->showsEditHandles());
    return bytes;
}

void SlidersForeground::DrawingContext::setAlphaBlend(bool on)
{
    // Without core functions for the current context the call does nothing.
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl)
        return;
    if (on)
    {
        gl->glEnable(GL_BLEND);
        gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    else
    {
        // Only switches blending off; the blend function stays as last set, and the branch above
        // sets it anew each time.
        gl->glDisable(GL_BLEND);
    }
}
