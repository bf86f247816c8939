#pragma once
// Draws one frame of a spectrogram view with OpenGL 3.3 core: the
// spectrogram, the selection edges with the view's overlay lines, the pitch
// track and the background grid.
//
// The spectrogram lives on the GPU as a ring of display columns in a
// single-channel float texture (one texel per display bin along u, one row
// per column place); each frame only the columns that the update thread
// finished since the last frame are uploaded, and the visible range is mapped
// onto the ring by at most four quads that travel to the shader as a uniform
// array. Colour comes from a two-row colour-map texture (normal and selected
// background). Columns and the pitch history come from the view's
// SpectrogramColumnExchange, which the painter reads between acquireRead and
// releaseRead and whose layout it remembers for frames without new columns.
// While no spectrum view is registered, each frame also hands the manager
// the note of the pitch the spectrogram shows (the newest column's while
// recording, else the playback cursor's column's), so that the keyboard and
// the staff follow the voice in a spectrogram-only layout.
//
// The colour-mapped picture is kept between frames in a framebuffer of its
// own (one pixel per ring row along time, in the window's BGRA layout): a
// frame shades only the rows that came new into it and copies it onto the
// screen with one plain texture read per pixel, the ring start at the
// viewport's start. A selection that moved, a new texture, colour map or
// size shades it whole; a layout where a ring row is not one device pixel
// (or the visible range is shorter than the ring) draws directly as before.
//
// GL objects are made on the first draw; a resize drops the textures (the
// next frame with columns rebuilds them). A shader that fails to build is
// logged and leaves the spectrogram empty; the other layers still draw.
// GUI thread, the view's context current from the first draw on, also when
// the painter is destroyed.
#include "frequency/FreqViewGLPainterBase.h"
#include "frequency/SpectrogramGeometry.h"
#include "frequency/SlidersForeground.h"
#include "frequency/SpectrumBackground.h"
#include "analysis/LinLogConverter.h"
#include "audio/FrameRange.h"
#include "frequency/FilterShapesPass.h"
#include "gl/LineSink.h"

#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class FileSession;
class GLPainterParent;
class PolylineSink;
class ColorLookupTable;
class QImage;
class QOpenGLTexture;
class SpectrogramColumnExchange;
struct ColumnSlot;
struct PitchHistory;

class FreqViewGLPainter : public FreqViewGLPainterBase, public SpectrumBackground::DrawingContext,
      public SlidersForeground::DrawingContext
{
public:
    FreqViewGLPainter(GLPainterParent* parent, FileSession* session, bool frequencyVertical,
                      SpectrogramColumnExchange* exchange);
    ~FreqViewGLPainter() override;

    void setViewportSize(int width, int height, double devicePixelRatio) override;
    bool draw() override;
    bool drawsSpectrum() const override { return false; }
    void updateColors() override;
    bool isFrequencyVertical() const override { return frequencyVertical; }
    void drawBackground(int indexCount) override;
    void drawSliderImages(int indexCount) override;
    void drawSliderHandles(int indexCount) override;
    void endSliderDraw() override;
    const SlidersForeground& getSliders() const { return sliders; }

    // For tests and the benchmark.
    bool isProgramReady() const { return programReady; }
    const SpectrogramQuadList& getQuads() const { return quads; }
    int getPitchIndexCount() const;
    int getTextureRows() const { return textureRows; }
    int getTextureBins() const { return textureBins; }
    const SpectrumBackground& getBackground() const { return background; }
    // The shaded picture is kept between frames (see drawSpectrogram): how
    // many frames drew from it, how many of those shaded it whole, and the
    // columns shaded into it since the painter was made.
    int getPictureFrames() const { return pictureFrames; }
    int getPictureFullShades() const { return pictureFullShades; }
    int64_t getPictureShadedColumns() const { return pictureShadedColumns; }
    bool isPictureKept() const { return pictureUsedLastFrame; }

    // The one-row texture of the pitch curve's colour by frequency: pixel i
    // of the axis length takes the colour-map entry of its pitch class.
    static QImage pitchColorImage(const LinLogConverter& axis, int length, const ColorLookupTable& table);
    bool isPitchTextured() const { return pitchTextured; }
    const std::vector<double>& getVibratoMarks() const { return vibratoMarks; }

    // The pitch curve's points in clip coordinates, segment by segment, as
    // drawPitchCurve adds them. Exposed for the tests.
    static std::vector<std::vector<QPointF>> pitchSegments(const std::vector<double>& pitch,
                                                           const std::vector<float>& centSteps, int columns,
                                                           int visibleCount, bool vertical,
                                                           const LinLogConverter& axis);

    // The pitch (Hz, 0 = none) of a column in a history laid out over the
    // visible columns: 0 for a column outside them or beyond the history.
    static double columnPitch(const PitchHistory& history, const FrameRange& visible, int32_t column);
    // The newest column the update thread has delivered (-1 before any).
    int32_t getNewestColumn() const { return newestColumn; }

private:
    void initializeGL();
    void buildProgram();
    void applySettings();
    void drawFrame(ColumnSlot& slot);
    bool createDataTexture(const ColumnSlot& slot);
    void createColorMapTexture();
    void uploadColumns(const ColumnSlot& slot);
    void drawSpectrogram();
    bool drawSpectrogramFromPicture();
    bool buildCopyProgram();
    void releasePicture();
    void drawSelectionLines();
    void drawPitchCurve(const PitchHistory& history, bool historyChanged);
    void createPitchColorTexture();
    void dispatchPitchNote(const PitchHistory& history);

    GLPainterParent* parent;
    FileSession* session;
    SpectrogramColumnExchange* exchange;
    bool frequencyVertical;
    bool glInitialised = false;
    bool settingsApplied = false;
    bool programReady = false;
    int viewportWidth = 0;
    int viewportHeight = 100;
    double devicePixelRatio = 1.0;

    QOpenGLShaderProgram program;
    QOpenGLVertexArrayObject vertexArray;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer{QOpenGLBuffer::IndexBuffer};
    int vertexBufferBytes = 0;
    int indexBufferBytes = 0;
    int positionAttribute = -1;
    int quadsUniform = -1;
    int matrixUniform = -1;
    int colorMapSampler = -1;
    int dataSampler = -1;

    int selectionLineColor = 0;
    int pitchLineColor = 0;
    float pitchLineWidth = 1.0f;
    std::unique_ptr<QOpenGLTexture> colorMapTexture;
    std::unique_ptr<QOpenGLTexture> dataTexture;
    int textureBins = 0;
    int textureRows = 0;
    bool hasData = false;
    bool pitchTextured = false;
    bool pitchColourTextureMade = false;
    bool pitchDirty = true;

    LineSink overlayLines;
    FilterShapesPass filterShapes;
    std::vector<LineSink::Vertex> lastOverlay;
    std::unique_ptr<PolylineSink> pitchLine;
    SpectrumBackground background;
    SlidersForeground sliders;
    SpectrogramMesh mesh;
    SpectrogramQuadList quads;
    int indexCount = 0;
    FrameRange visibleColumns;
    int32_t newestColumn = -1;

    // The spectrogram as shaded, one pixel per ring row along time, in the
    // window's pixel layout (BGRA): a frame shades only the rows that came
    // new and copies the picture onto the screen in at most two pieces.
    QOpenGLShaderProgram copyProgram;
    QOpenGLVertexArrayObject copyVertexArray;
    bool copyProgramTried = false;
    int copyPictureUniform = -1;
    int copyPiecesUniform = -1;
    int copyAlongXUniform = -1;
    int copyAcrossUniform = -1;
    unsigned pictureFramebuffer = 0;
    unsigned pictureTexture = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool pictureValid = false;
    bool pictureUnavailable = false;
    bool pictureUsedLastFrame = false;
    // What the picture was shaded for: any change shades it whole.
    int pictureRing = 0;
    // The selected columns (first, end; 0, 0 without a selection) and the
    // ring row of the first visible column.
    std::array<int32_t, 3> pictureSelectionKey{{0, 0, 0}};
    // Ring rows uploaded in this frame, (first, count) pairs.
    std::vector<std::pair<int, int>> rowsToShade;
    int pictureFrames = 0;
    int pictureFullShades = 0;
    int64_t pictureShadedColumns = 0;
    int32_t selection[2] = {0, 0};
    LinLogConverter frameAxis;
    std::vector<double> vibratoMarks;
};
