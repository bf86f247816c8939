#pragma once
// The OpenGL drawing of one waveform view's frame. Peak mode: one column per
// pixel, three quads (maximum to RMS, the RMS band, RMS to minimum) in one
// line batch with the selection band before them and the overlay lines (mouse
// time and level, selection edges, cursor) and, in the time ruler, the range
// slider after them; the linear layouts scale the batch with a matrix, the dB
// layouts send the columns' raw values to the dB line sink, which maps them
// on the GPU. Sample mode (12 frames per pixel or fewer): a poly-line through
// the samples.
//
// The batch keeps its index pattern while the number of columns stays the
// same; only the vertices are rewritten per frame. Columns that stay the same
// for two frames running (the time ruler's whole file while it plays) are
// drawn once into picture layers, one with the ruler's own colours and one
// with the highlighted ones, and copied from there; the overlay lines and
// the slider are drawn over the copy. Columns that change every frame (a
// growing recording, a scrolling waveform) are drawn directly. Reads its view and the
// view's column model, writes nothing back. GL objects are made on the first
// draw and released with the painter (the pane's context current). GUI
// thread only.
#include "gl/LineSink.h"
#include "gl/PictureLayer.h"
#include "gl/PolylineSink.h"
#include "gl/ScaledDBLineSink.h"
#include "gl/ScaledLineSink.h"

class WaveViewBase;

class WaveViewGLPainter
{
public:
    explicit WaveViewGLPainter(WaveViewBase* view);
    ~WaveViewGLPainter();
    WaveViewGLPainter(const WaveViewGLPainter&) = delete;
    WaveViewGLPainter& operator=(const WaveViewGLPainter&) = delete;

    void updateColors();
    void resize(int width, int height);
    // What the next draw shows, and the picture layers brought up to date
    // with it: the host calls it before the pane draws anything; draw calls
    // it itself when nobody did.
    void prepare();
    void draw();

    void setDrawsRangeSlider(bool on) { drawsRangeSlider = on; }
    // Another pass used the line batch: its index pattern is made again on
    // the next frame.
    void invalidateBatch() { batchColumns = -1; }
    bool drawsSlider() const { return drawsRangeSlider; }

    // What the last frame drew, for the tests: 0 nothing, 1 linear columns,
    // 2 dB columns, 3 samples.
    enum Mode
    {
        None = 0,
        LinearColumns = 1,
        DbColumns = 2,
        Samples = 3
    };
    Mode lastMode() const { return mode; }
    int lastColumnCount() const { return columnCount; }
    int lastOverlayCount() const { return overlayCount; }
    int lastPolylinePoints() const { return polylinePoints; }
    // Frames whose columns came from the picture layers, and how often the
    // layers were drawn.
    int pictureFrameCount() const { return pictureFrames; }
    int pictureBuildCount() const { return pictureBuilds; }
    // Frames whose few changed columns were drawn into the layers alone.
    int pictureUpdateCount() const { return pictureUpdates; }
    bool isProgramReady() const;
    ScaledLineSink& lineBatch() { return lines; }
    ScaledDBLineSink& dbBatch() { return dbLines; }
    PolylineSink& samplesLine() { return polyline; }

    struct Colours
    {
        int band = 0;
        int edges = 0;
        int minMax = 0;
        int rms = 0;
        int minMaxHighlighted = 0;
        int rmsHighlighted = 0;
        int slider = 0;
        int cursor = 0;
        int samples = 0;
        float samplesWidth = 1.0f;
        int mouse = 0;
    };
    const Colours& colours() const { return colour; }

private:
    // The line batch: band (4 vertices), columns (8 each), six overlay quads
    // and, with the slider, its 6 vertices; the indices follow the same
    // order (6, 18 each, 36, 10).
    void layoutBatch(int columns);
    void writeBand(LineSink::Vertex* out) const;
    // Answers the number of overlay quads written.
    int writeOverlays();
    void writeSlider();
    void writeColumns(std::vector<LineSink::Vertex>& out, int first, bool dbLayout);
    void drawColumns(bool dbLayout, bool withOverlays = true);
    // Brings the picture layers to what would be drawn now; false: the
    // frame draws the columns directly.
    bool preparePicture(bool dbLayout);
    void drawFromPicture();
    // The line batch without columns: band, overlay lines and slider (between
    // begin and end of the batch).
    void uploadOverlayBatch();
    // Draws the columns into a layer, all of it or the device columns
    // [left, right).
    bool buildPicture(PictureLayer& layer, bool dbLayout, int lit, int left = -1, int right = -1);
    struct PictureKey;
    // Whether only columns differ between now and the layers' key, and
    // which (first..last, -1 for none).
    bool changedColumns(const PictureKey& now, int& first, int& last) const;
    void drawSamples();
    void drawOverlaysAndSlider(bool withSlider);

    WaveViewBase* view;
    ScaledLineSink lines;
    ScaledDBLineSink dbLines;
    PolylineSink polyline{false};
    bool glReady = false;
    bool drawsRangeSlider = false;
    float xPixel = 1.0f;
    float yPixel = 1.0f;
    float linearScale = 1.0f;
    Colours colour;
    int batchColumns = -1;
    bool batchSlider = false;
    int dbColumns = -1;
    Mode mode = None;
    int columnCount = 0;
    int overlayCount = 0;
    int polylinePoints = 0;

    // What the picture layers hold: the band and the columns' vertices in
    // the ruler's own colours, with everything else that decides their
    // pixels.
    struct PictureKey
    {
        std::vector<LineSink::Vertex> vertices;
        int width = 0;
        int height = 0;
        bool dbLayout = false;
        bool symmetric = false;
        float linearScale = 1.0f;
        float db[4] = {0, 0, 0, 0};
        int litColours[2] = {0, 0};
        bool operator==(const PictureKey& other) const;
    };
    PictureKey lastKey;
    PictureKey scratchKey;
    PictureLayer plainPicture;
    PictureLayer litPicture;
    bool picturesValid = false;
    bool litValid = false;
    // -1: columns take the colours of the highlight; 0 or 1: all plain or
    // all highlighted (drawing the picture layers).
    int litOverride = -1;
    int pictureFrames = 0;
    int pictureBuilds = 0;
    int pictureUpdates = 0;
    bool prepared = false;
    bool fromPicture = false;
    // More changed columns than this are drawn directly instead.
    static constexpr int maxRedrawnColumns = 64;
};
