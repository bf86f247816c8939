/*
 * Keeps a drawn picture in two textures: one sits behind a framebuffer and receives the draw
 * calls, the other is filled from memory and is the one the frames sample. ensure makes both and
 * the copy programme, beginDrawing redirects drawing into the first, endDrawing carries the drawn
 * columns over to the second, and drawSpan blends part of that onto the screen. The caller's state
 * and the current span live in members between beginDrawing and endDrawing, so such pairs must not
 * be nested. The GL functions are fetched anew in each call, and without them nothing is drawn.
 */
#include "gl/PictureLayer.h"

#include "foundation/Log.h"
#include "gl/GLFunctions.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>

namespace
{
// Unsized RGBA with BGRA bytes: the renderer keeps it in the window's own
// layout, so that the copy onto the screen is a plain copy of rows, not a
// converting pass. The caller's texture binding stays.
unsigned makeBgraTexture(QOpenGLFunctions_3_3_Core* gl, int width, int height)
{
    GLint boundTexture = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    GLuint name = 0;
    gl->glGenTextures(1, &name);
    gl->glBindTexture(GL_TEXTURE_2D, name);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->glBindTexture(GL_TEXTURE_2D, GLuint(boundTexture));
    return name;
}
} // namespace

PictureLayer::~PictureLayer()
{
    release();
}

void PictureLayer::release()
{
    // Without a current context the GL names cannot be deleted and are only forgotten; the members
    // are reset either way.
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (gl && QOpenGLContext::currentContext())
    {
        deleteObjects(gl);
        if (copyVertexArray.isCreated())
            copyVertexArray.destroy();
        copy.removeAllShaders();
        // Lets the next ensure build the copy programme again.
        copyTried = false;
    }
    framebuffer = 0;
    texture = 0;
    shownTexture = 0;
    layerWidth = 0;
    layerHeight = 0;
    empty = true;
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    pixels = std::vector<std::uint32_t>();
}

void PictureLayer::deleteObjects(QOpenGLFunctions_3_3_Core* gl)
{
    if (framebuffer)
        gl->glDeleteFramebuffers(1, &framebuffer);
    for (unsigned* name : {&texture, &shownTexture})
        if (*name)
            gl->glDeleteTextures(1, name);
    framebuffer = 0;
    texture = 0;
    shownTexture = 0;
}

bool PictureLayer::buildCopy()
{
    // One attempt only: after a failure the programme is not linked, so later calls return false
    // without compiling and logging again each frame.
    if (copyTried)
        return copy.isLinked();
    copyTried = true;
    // One quad over the span, across the whole height; the layer is read at
    // the pixel's own place.
    static const char* vertex = R"(#version 330 core
uniform vec2 span;
out vec2 place;
void main()
{
    int corner = gl_VertexID % 6;
    float t = (corner == 1 || corner == 2 || corner == 4) ? 1.0 : 0.0;
    float a = (corner == 2 || corner == 4 || corner == 5) ? 1.0 : 0.0;
    vec2 clip = vec2(mix(span.x, span.y, t), mix(-1.0, 1.0, a));
    place = (clip + 1.0) * 0.5;
    gl_Position = vec4(clip, 0.0, 1.0);
}
)";
    if (!buildPictureCopyProgram(copy, vertex, "picture layer"))
        return false;
    spanUniform = copy.uniformLocation("span");
    pictureUniform = copy.uniformLocation("picture");
    copyVertexArray.create();
    return true;
}

bool PictureLayer::ensure(int width, int height)
{
    if (unavailable || width <= 0 || height <= 0)
        return false;
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl || !buildCopy())
        return false;
    // The same size keeps the picture too, so isEmpty stays as it was and the caller need not draw
    // again.
    if (framebuffer && width == layerWidth && height == layerHeight)
        return true;
    // The old objects go first, because makePictureTarget begins by setting both names to 0 and
    // would lose them.
    deleteObjects(gl);
    if (!makePictureTarget(gl, width, height, texture, framebuffer))
    {
        // Not tried again every frame: the view draws directly from now on.
        Logger::logf(Logger::Error, "picture layer: no framebuffer of %dx%d; the view draws directly", width,
                     height);
        // Stays set for the life of this object, also through release().
        unavailable = true;
        return false;
    }
    shownTexture = makeBgraTexture(gl, width, height);
    layerWidth = width;
    layerHeight = height;
    empty = true;
    return true;
}

void PictureLayer::beginDrawing()
{
    beginDrawing(0, layerWidth);
}

void PictureLayer::beginDrawing(int left, int right)
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl || !framebuffer)
        return;
    // The right edge is clamped against the clamped left one, so the width is never negative. In a
    // layer 100 wide, (-5, 40) becomes 0 to 40, and (120, 150) becomes 100 to 100, an empty span
    // that endDrawing does not read back.
    spanLeft = std::clamp(left, 0, layerWidth);
    spanRight = std::clamp(right, spanLeft, layerWidth);
    // Draw and read bindings are saved apart, since the caller may have two different framebuffers
    // there and binding GL_FRAMEBUFFER replaces both.
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &savedDraw);
    gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &savedRead);
    gl->glGetIntegerv(GL_VIEWPORT, savedViewport);
    savedScissor = gl->glIsEnabled(GL_SCISSOR_TEST);
    gl->glGetIntegerv(GL_SCISSOR_BOX, savedScissorBox);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor but not the viewport. A full span therefore needs the caller's
    // scissor off, and a partial one needs its own, or columns outside the span would be wiped.
    if (spanLeft == 0 && spanRight == layerWidth)
        gl->glDisable(GL_SCISSOR_TEST);
    else
    {
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(spanLeft, 0, spanRight - spanLeft, layerHeight);
    }
    // The viewport covers the whole layer even for a partial span, so the caller's clip
    // coordinates mean the same place whichever columns are redrawn.
    gl->glViewport(0, 0, layerWidth, layerHeight);
    GLfloat clearColour[4] = {0, 0, 0, 0};
    // The clear colour is put back at once rather than in endDrawing, so the caller's own draw
    // calls already see it.
    gl->glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    gl->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    empty = false;
}

void PictureLayer::endDrawing()
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!gl || !framebuffer)
        return;
    // Sampling a texture that a framebuffer draws into costs this software
    // renderer several milliseconds of CPU per frame more than a texture
    // filled from memory (measured with the time ruler: 3 to 5 ms of a
    // 20 ms frame). The layer changes seldom, so what was drawn goes
    // through memory once into the texture that the frames copy from.
    const int spanWidth = spanRight - spanLeft;
    if (spanWidth > 0)
    {
        // One 32-bit value per pixel of the span. The buffer is a member, so its memory is used
        // again by the next drawing.
        pixels.resize(std::size_t(spanWidth) * std::size_t(layerHeight));
        // Rows of 4-byte pixels always end on a 4-byte boundary, so with this alignment they lie
        // in the vector without padding.
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Must come before the framebuffers are restored, as it reads from the layer's own. Only
        // the span's columns are fetched, and they are written at the same offset in the shown
        // texture, whose other columns keep their earlier picture.
        gl->glReadPixels(spanLeft, 0, spanWidth, layerHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        GLint boundTexture = 0;
        gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
        gl->glBindTexture(GL_TEXTURE_2D, shownTexture);
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, spanLeft, 0, spanWidth, layerHeight, GL_BGRA, GL_UNSIGNED_BYTE,
                            pixels.data());
        gl->glBindTexture(GL_TEXTURE_2D, GLuint(boundTexture));
    }
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(savedDraw));
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(savedRead));
    gl->glViewport(savedViewport[0], savedViewport[1], savedViewport[2], savedViewport[3]);
    gl->glScissor(savedScissorBox[0], savedScissorBox[1], savedScissorBox[2], savedScissorBox[3]);
    if (savedScissor)
        gl->glEnable(GL_SCISSOR_TEST);
    else
        gl->glDisable(GL_SCISSOR_TEST);
}

void PictureLayer::drawSpan(float left, float right)
{
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    // Written as a negation so that a NaN edge is turned away as well as an empty or reversed
    // span.
    if (!gl || !shownTexture || !copy.isLinked() || !(right > left))
        return;
    const bool blendWasOn = gl->glIsEnabled(GL_BLEND);
    GLint source = GL_ONE, destination = GL_ZERO, sourceAlpha = GL_ONE, destinationAlpha = GL_ZERO;
    // Colour and alpha factors are saved apart because the caller may have set them apart;
    // glBlendFunc below overwrites both pairs.
    gl->glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    gl->glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    gl->glGetIntegerv(GL_BLEND_SRC_ALPHA, &sourceAlpha);
    gl->glGetIntegerv(GL_BLEND_DST_ALPHA, &destinationAlpha);
    gl->glEnable(GL_BLEND);
    // Premultiplied blending: a pixel left transparent (all zeros) adds nothing and keeps the
    // screen, and an opaque one replaces it.
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    copyVertexArray.bind();
    copy.bind();
    // Unit 3 is used for the copy, so the texture bound on unit 0 is not disturbed. Unit 0 is the
    // active one afterwards.
    gl->glActiveTexture(GL_TEXTURE3);
    gl->glBindTexture(GL_TEXTURE_2D, shownTexture);
    copy.setUniformValue(pictureUniform, 3);
    copy.setUniformValue(spanUniform, QVector2D(left, right));
    // No vertex buffer is read: the shader makes the six corners from gl_VertexID. A span of -0.5
    // to 0.5 gives texture x from 0.25 to 0.75, the same columns the quad covers on the screen.
    gl->glDrawArrays(GL_TRIANGLES, 0, 6);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glActiveTexture(GL_TEXTURE0);
    copy.release();
    copyVertexArray.release();
    gl->glBlendFuncSeparate(GLenum(source), GLenum(destination), GLenum(sourceAlpha), GLenum(destinationAlpha));
    if (!blendWasOn)
        gl->glDisable(GL_BLEND);
}

// The vertex source must write a vec2 named place, the texture coordinate this fragment programme
// reads; otherwise linking fails.
bool buildPictureCopyProgram(QOpenGLShaderProgram& program, const char* vertexSource, const char* what)
{
    static const char* fragment = R"(#version 330 core
uniform sampler2D picture;
in vec2 place;
out vec4 colour;
void main()
{
    colour = texture(picture, place);
}
)";
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource)
        || !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program.link())
    {
        Logger::logf(Logger::Error, "error build %s shader: %s", what, program.log().toUtf8().constData());
        return false;
    }
    return true;
}

bool makePictureTarget(QOpenGLFunctions_3_3_Core* gl, int width, int height, unsigned& texture, unsigned& framebuffer)
{
    // Both names are zeroed before anything can fail, so the caller never keeps an old name after
    // a false return.
    texture = 0;
    framebuffer = 0;
    if (!gl || width <= 0 || height <= 0)
        return false;
    texture = makeBgraTexture(gl, width, height);
    GLint previousDraw = 0;
    GLint previousRead = 0;
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The status is asked while the new framebuffer is still bound; the caller's bindings then
    // return on success and failure alike.
    const bool complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previousDraw));
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previousRead));
    if (!complete)
    {
        gl->glDeleteFramebuffers(1, &framebuffer);
        gl->glDeleteTextures(1, &texture);
        texture = 0;
        framebuffer = 0;
    }
    return complete;
}
