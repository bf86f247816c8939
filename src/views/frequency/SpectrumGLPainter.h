#pragma once
// Draws one frame of a spectrum view with OpenGL 3.3 core: the background
// grid with its decibel lines, the spectrum curve, and the view's overlay
// lines with the pitch line of the latest result. The geometry is built with
// intensity along x and frequency along y; a transform transposes it when
// the frequency axis is horizontal. Each frame takes the latest result of
// the view's FreqViewSpectrumData; draw never has more pending (false).
// GUI thread, the view's context current from the first draw on.
#include "frequency/FreqViewGLPainterBase.h"
#include "frequency/SlidersForeground.h"
#include "frequency/SpectrumBackground.h"
#include "frequency/FilterShapesPass.h"
#include "gl/LineSink.h"

#include <QPointF>

#include <memory>
#include <vector>

class DisplayBinMap;
class FileSession;
class FreqViewSpectrumData;
class GLPainterParent;
class PolygonSink;
class PolylineSink;
struct SpectrumResult;

class SpectrumGLPainter : public FreqViewGLPainterBase, public SpectrumBackground::DrawingContext,
      public SlidersForeground::DrawingContext
{
public:
    SpectrumGLPainter(GLPainterParent* parent, FileSession* session, bool frequencyVertical,
                      FreqViewSpectrumData* spectrumData);
    ~SpectrumGLPainter() override;

    void setViewportSize(int width, int height, double devicePixelRatio) override;
    bool draw() override;
    bool drawsSpectrum() const override { return true; }
    void updateColors() override;
    bool isFrequencyVertical() const override { return frequencyVertical; }
    void drawBackground(int indexCount) override;
    void drawSliderImages(int indexCount) override;
    void drawSliderHandles(int indexCount) override;
    void endSliderDraw() override;
    const SlidersForeground& getSliders() const { return sliders; }

    // The decibel range of the level axis (top, range).
    void levelRange(double& top, double& range) const;
    // Curve points in the unrotated frame (x: level in clip units, y: the
    // frequency in clip units): the start point, then one per display bin
    // from 1 on.
    static std::vector<QPointF> curvePoints(const std::vector<float>& levels, const std::vector<float>& positions,
                                            double axisLength, double top, double range, float startPosition);
    const SpectrumBackground& getBackground() const { return background; }
    int getCurveIndexCount() const;
    int getSecondCurveIndexCount() const;
    int getFillIndexCount() const;
    // The fill's kind for a "spectrumType2": 0 none, 1 one colour, 2
    // coloured from the colour map; whether the curve is drawn.
    static int fillKindFor(int spectrumType);
    static bool drawsCurveFor(int spectrumType);
    // The present fill sink's kind (0 without one).
    int getFillKind() const { return fillKind; }
    // The fill's vertices and indices in the unrotated frame: the start
    // point twice, then per display bin the pair (level, y) and (-1, y),
    // six indices per pair after the first, so that the area down to the
    // intensity minimum is covered.
    static void fillGeometry(const std::vector<QPointF>& curve, std::vector<QPointF>& vertices,
                             std::vector<unsigned>& indices);

private:
    void initializeGL();
    void applySettings();
    void drawCurve(PolylineSink& sink, const std::vector<float>& levels, const DisplayBinMap& map, int colour,
                   float lineWidth);
    void drawFill(const SpectrumResult& result, const DisplayBinMap& map);
    void drawOverlay(const SpectrumResult& result);

    GLPainterParent* parent;
    FileSession* session;
    FreqViewSpectrumData* spectrumData;
    bool frequencyVertical;
    bool glInitialised = false;
    int viewportWidth = 100;
    int viewportHeight = 100;
    double devicePixelRatio = 1.0;
    int spectrumLineColor = 0;
    float spectrumLineWidth = 1.0f;
    std::unique_ptr<PolylineSink> curve;
    std::unique_ptr<PolylineSink> secondCurve;
    std::unique_ptr<PolygonSink> fill;
    int fillKind = 0;
    int appliedType = -1;
    bool settingsApplied = false;
    int unfilteredLineColor = 0;
    float unfilteredLineWidth = 1.0f;
    LineSink overlayLines;
    FilterShapesPass filterShapes;
    SpectrumBackground background;
    SlidersForeground sliders;
};
