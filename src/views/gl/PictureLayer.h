#pragma once
// A picture kept between frames in a texture of its own. A view whose
// drawing stays the same from frame to frame (the time ruler's waveform of
// the whole file, while only the cursor and the range slider move over it)
// draws it once into the layer and then copies it onto the screen: one
// texture read per pixel instead of thousands of small triangles, which is
// what a software renderer pays for most.
//
// The layer starts transparent; what is drawn into it must be opaque. The
// copy blends it over the screen (premultiplied), so the pixels the view
// left undrawn show what lies beneath, exactly as if the view had drawn
// there directly.
//
// Use, with the host's context current (GUI thread): ensure(width, height)
// at the viewport's device size, beginDrawing(), the view's own draw calls,
// endDrawing(); per frame drawSpan() for the parts to show. endDrawing reads
// the picture back once into the texture the frames copy from. beginDrawing and
// endDrawing keep the framebuffer, viewport and scissor of the caller.
// release() (or the destructor) with the context current frees the GL
// objects.
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

#include <cstdint>
#include <vector>

class QOpenGLFunctions_3_3_Core;

class PictureLayer
{
public:
    PictureLayer() = default;
    ~PictureLayer();
    PictureLayer(const PictureLayer&) = delete;
    PictureLayer& operator=(const PictureLayer&) = delete;

    // Makes the texture and its framebuffer width x height (device pixels),
    // keeping them when the size is already that. False when this renderer
    // cannot draw into a texture or build the copy: the caller draws
    // directly. A layer made new starts empty (isEmpty).
    bool ensure(int width, int height);
    int width() const { return layerWidth; }
    int height() const { return layerHeight; }

    // Drawing into the layer: its framebuffer bound, the viewport the whole
    // layer, everything cleared to transparent. Then the caller's state
    // returns.
    void beginDrawing();
    // Only the columns [left, right) of device pixels are cleared, drawn
    // (the scissor holds them) and read back.
    void beginDrawing(int left, int right);
    void endDrawing();
    // Whether the layer holds nothing drawn since it was made (or marked).
    bool isEmpty() const { return empty; }
    void markEmpty() { empty = true; }

    // Copies the part of the layer between clip x left and right (-1..1 is
    // the whole width) onto the same place of the current viewport, blended
    // over what is there. The blend state returns as it was.
    void drawSpan(float left, float right);

    void release();

private:
    bool buildCopy();

    void deleteObjects(QOpenGLFunctions_3_3_Core* gl);

    // Drawn into through the framebuffer; the frames copy from the other,
    // filled from memory after each drawing.
    unsigned texture = 0;
    unsigned shownTexture = 0;
    std::vector<std::uint32_t> pixels;
    unsigned framebuffer = 0;
    int layerWidth = 0;
    int layerHeight = 0;
    bool empty = true;
    bool unavailable = false;
    bool copyTried = false;
    QOpenGLShaderProgram copy;
    QOpenGLVertexArrayObject copyVertexArray;
    int spanUniform = -1;
    int pictureUniform = -1;
    // The caller's state kept across beginDrawing/endDrawing.
    int savedDraw = 0;
    int savedRead = 0;
    int savedViewport[4] = {0, 0, 0, 0};
    bool savedScissor = false;
    int savedScissorBox[4] = {0, 0, 0, 0};
    int spanLeft = 0;
    int spanRight = 0;
};

// Shared with the other kept pictures (the spectrogram's ring picture):
// the copy's fragment programme (the picture read at the fragment's place)
// built with a vertex programme of the caller's; failures are logged as
// "error build <what> shader: <log>".
bool buildPictureCopyProgram(QOpenGLShaderProgram& program, const char* vertexSource, const char* what);
// A texture of width x height in the window's BGRA layout, nearest
// filtering, and a framebuffer that draws into it; the caller's
// framebuffer and texture bindings stay. False (nothing left made) when the
// renderer cannot draw into it.
bool makePictureTarget(QOpenGLFunctions_3_3_Core* gl, int width, int height, unsigned& texture, unsigned& framebuffer);
