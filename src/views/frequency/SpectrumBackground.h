#pragma once
// The background grid of the frequency painters: one-device-pixel lines at
// the tempered semitones (logarithmic axis) or every 1000 Hz (linear axis),
// at vibrato-cycle positions along time, and at decibel steps along the
// spectrum's level axis. It only builds and uploads geometry; the owning
// painter decides the blend state in drawBackground.
//
// The geometry is kept, and nothing is sent to the GPU, while the axis ends,
// mode and orientation, the marks, the decibel mapping, the line colour and
// the grid options stay. GUI thread, the owner's context current for
// initializeGL and draw.
#include "display/RangeMapping.h"
#include "gl/LineSink.h"

#include <cstdint>
#include <vector>

class LinLogConverter;

class SpectrumBackground
{
public:
    class DrawingContext
    {
    public:
        virtual ~DrawingContext() = default;
        // The layer's indices are uploaded and bound; draw GL_TRIANGLES.
        virtual void drawBackground(int indexCount) = 0;
    };

    bool initializeGL() { return lines.initializeGL(); }
    void setViewportSize(int width, int height, double ratio);
    void updateColor();
    // frequencyVertical: frequency runs along y (lines across it are rows).
    // Answers the bytes of vertices and indices it uploaded (0 while the
    // geometry is kept), for the owner's upload count.
    int64_t draw(const LinLogConverter& axis, bool frequencyVertical, DrawingContext& context,
                 const RangeMapping* decibels);
    void setMarkPositions(const std::vector<double>* positions) { markPositions = positions; }
    int getQuadCount() const { return quadCount; }
    int getBuildCount() const { return builds; }

    // The frequencies of the note lines between low and high: every tempered
    // semitone of the program's concert pitch on a logarithmic axis, every
    // 1000 Hz on a linear one.
    static std::vector<double> noteLineFrequencies(double low, double high, bool logarithmic);
    // The decibel values of the lines from min to max every step, at most
    // one per device pixel (pixelsPerDb: device pixels per dB); none for a
    // step that is not a positive finite number.
    static std::vector<double> decibelLineValues(double minimum, double maximum, double step, double pixelsPerDb);

private:
    // A line one device pixel wide at device pixel p across the axis that
    // runs along y (rows) or x (columns).
    void addLine(double logicalPixel, bool row);

    double cachedLow = 0.0;
    double cachedHigh = 0.0;
    int cachedScaleMode = 0;
    bool cachedVertical = true;
    bool cachedTempered = true;
    std::vector<double> cachedMarks;
    bool cachedHasDecibels = false;
    RangeMapping cachedDecibels;
    double cachedDecibelStep = 0.0;
    bool cacheValid = false;
    LineSink lines;
    double clipScaleX = 1.0;
    double clipScaleY = 1.0;
    double pixelRatio = 1.0;
    int lineColor = 0;
    const std::vector<double>* markPositions = nullptr;
    int quadCount = 0;
    int builds = 0;
};
