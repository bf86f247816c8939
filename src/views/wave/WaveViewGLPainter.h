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
// same; only the vertices are rewritten per frame. Reads its view and the
// view's column model, writes nothing back. GL objects are made on the first
// draw and released with the painter (the pane's context current). GUI
// thread only.
#include "gl/LineSink.h"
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
    void writeBand();
    // Answers the number of overlay quads written.
    int writeOverlays();
    void writeSlider();
    void writeColumns(std::vector<LineSink::Vertex>& out, int first, bool dbLayout);
    void drawColumns(bool dbLayout);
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
};
