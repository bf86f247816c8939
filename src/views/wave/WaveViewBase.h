#pragma once
// Base of the two waveform views of an analysis window, WaveView (the strip
// under the frequency views, cell 45) and TimeRulerView (the whole file with
// the range slider, cell 4): the waveform drawn with OpenGL, one column per
// pixel (maximum, minimum and RMS of the frames on it) or, at 12 frames per
// pixel or fewer, a line through the samples; the selection band and edges,
// the cursor line and the mouse lines; the time and level under the mouse for
// the status bar; clicks that move the cursor and drags that select.
//
// The vertical layout follows "symmetricWaveform" and "waveformUseDB" of the
// window layout and "maxAmplitude", "dbFloor" and "dbRange" of the options,
// as the amplitude scale beside it does. The view changes the model only
// through the engine; the three models are the session's and must outlive
// the view. Registered as customisation and amplitude listener for its
// lifetime. GUI thread only; renderGL with the pane's context current.
#include "display/RangeMapping.h"
#include "engine/CustomUIListener.h"
#include "host/RangedViewBase.h"
#include "settings/AmplitudeChangeListener.h"
#include "settings/StatusbarSource.h"
#include "wave/DbAmplitudeMapping.h"

#include <QBasicTimer>

#include <memory>

class AppEngine;
class GuiControllerQt;
class WaveViewGLPainter;
class WaveViewModel;
class WaveViewModelOutput;
struct FreqViewModelInput;

namespace Options
{
class VarnikGraphOptions;
class WindowLayout;
}

class WaveViewBase : public RangedViewBase,
                     public CustomUIListener,
                     public Options::AmplitudeChangeListener,
                     public StatusbarSource
{
    Q_OBJECT

public:
    static constexpr int autoScrollMilliseconds = 25;

    WaveViewBase(FileSession* session, WaveViewModel* rulerModel, ViewRange* viewRange, WaveViewModelOutput* columns,
                 int rmsColourIndex, int minMaxColourIndex, int borderColourIndex, MultiOpenGLWindow* parent, int id);
    ~WaveViewBase() override;

    // OpenGLChildWindow
    bool backgroundColor(int* colour) const override;
    void renderGL() override;
    void prepareGL() override;
    // Margin, time mapping, cursor and selection pixels of the next frame
    // (what renderGL does before the painter draws).
    void prepareFrame();
    void resized(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // RangedViewBase
    bool handleInput(QEvent* event) override;
    const ViewRange* viewRange() const override { return range; }
    bool startSelectionDrag(const QPoint& point, int kind) override;

    // StatusbarSource
    StatusbarInfo& getStatusbarInfo() override;
    void fillStatusbarInfo(StatusbarInfo& info) override;
    // CustomUIListener
    void customUIChanged() override;
    // Options::AmplitudeChangeListener
    void amplitudeChanged() override;

    virtual void updateGeometry();
    virtual void updateCursorAndSelection();
    virtual bool acceptsTimeInput() const = 0;
    // Drawn with the frame after the painter (the time ruler's slider spans).
    virtual void paintWithDeviceContext(int x0, int x1);
    // The context-menu kind of the view.
    virtual int viewKind() const = 0;

    // What the selection drag templates use (RangedViewBase): the time model
    // is the view's range, the drag timer the view's 25 ms timer.
    void pointerLeft() override;
    void setHoverPixel(int x) override;
    void cursorMoved(const QPoint& point, bool showPositionLine, bool showFrequencyLine, bool notify) override
    {
        trackCursor(point, showPositionLine, showFrequencyLine, notify);
    }
    void clearHover() override {}
    void startInputTimer() override;
    void stopInputTimer() override;
    int timeAxisLength() const override { return pixelWidth; }
    double pixelToFrameExact(int pixel) const override;
    double frameToPixelExact(int frame) const override;
    double framesPerPixel() const override;
    virtual void trackCursor(const QPoint& point, bool showPositionLine, bool showFrequencyLine, bool notify);
    bool isDragTimerActive() const { return autoScrollTimer.isActive(); }
    // The pointer readout: time and level under (x, y); with readColumns the
    // loudest column within 5 pixels decides (see the .cpp). Answers the
    // column settled on.
    int readout(int x, bool showLines, int y, bool readColumns);
    // The wheel of the wait states: true when taken.
    bool wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int x, bool timeRuler);
    // Whether the view has a time range to show (a file with frames).
    bool hasTime() const;
    // The frame under a pixel through the view's range, never below 0.
    int frameAt(int x) const;
    // The pixel of a frame in the column model's mapping (floored).
    int pixelOfFrame(int frame) const;

    // The state indices of the selection states in this view's table.
    struct SelectionStates
    {
        int enterDragSelect;
        int modifyDragSelect;
    };
    virtual SelectionStates selectionStates() const = 0;

    // Read by the painter and the tests.
    GuiControllerQt* getController() const { return controller.get(); }
    WaveViewGLPainter& getPainter() const { return *painter; }
    WaveViewModel* getRulerModel() const { return rulerModel; }
    WaveViewModelOutput* getColumns() const { return columns; }
    FreqViewModelInput* getInput() const;
    Options::VarnikGraphOptions* options() const;
    const Options::WindowLayout& layoutOptions() const;
    int getLeftMargin() const { return leftMargin; }
    int getPixelWidth() const { return pixelWidth; }
    int getPixelHeight() const { return pixelHeight; }
    bool isSymmetric() const { return symmetric; }
    bool usesDB() const { return useDB; }
    float getLinearScale() const { return linearScale; }
    const DbAmplitudeMapping& getDbMapping() const { return dbMapping; }
    double getDbFloor() const { return dbFloor; }
    double getDbRange() const { return dbRange; }
    int getRmsColourIndex() const { return rmsColourIndex; }
    int getMinMaxColourIndex() const { return minMaxColourIndex; }
    int getHoverColumn() const { return hoverColumn; }
    int getHoverRow() const { return hoverRow; }
    double getHoverTime() const { return hoverTime; }
    double getHoverLevel() const { return hoverLevel; }
    int getSelectionStartPixel() const { return selectionStartPixel; }
    int getSelectionEndPixel() const { return selectionEndPixel; }
    int getCursorPixel() const { return cursorPixel; }
    const RangeMapping& getSecondsMapping() const { return secondsMapping; }
    double getRangeStartSeconds() const { return rangeStartSeconds; }
    double getRangeEndSeconds() const { return rangeEndSeconds; }
    // The highlighted range of the time ruler (-1: none).
    virtual int highlightStart() const { return -1; }
    virtual int highlightEnd() const { return -1; }
    // The amplitude axis: the value of a row (0 = top) and the row of a value.
    double valueAtRow(int row) const;
    int rowOfValue(double value) const;

    static AppEngine* engine();

protected:
    void timerEvent(QTimerEvent* event) override;
    void setRange(double startSeconds, double endSeconds);

    std::unique_ptr<GuiControllerQt> controller;
    int leftMargin = 0;
    std::unique_ptr<WaveViewGLPainter> painter;
    int borderColour = 0;
    int rmsColourIndex;
    int minMaxColourIndex;
    int borderColourIndex;
    bool symmetric = false;
    bool useDB = true;
    double dbFloor = -60.0;
    double dbRange = 55.0;
    float linearScale = 1.0f;
    DbAmplitudeMapping dbMapping;
    bool showsColumnReadout = true;
    // Values over rows: the top row is the largest value.
    RangeMapping amplitudeAxis;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    // No mouse lines until the pointer first comes.
    int hoverColumn = -1;
    double hoverTime = -1.0;
    bool showsLevelText = true;
    int hoverRow = -1;
    double hoverLevel = 0.0;
    int selectionStartPixel = -1;
    int selectionEndPixel = -1;
    int cursorPixel = -1;
    QBasicTimer autoScrollTimer;
    double rangeStartSeconds = 0.0;
    double rangeEndSeconds = 0.0;
    RangeMapping secondsMapping;
    WaveViewModel* rulerModel;
    ViewRange* range;
    WaveViewModelOutput* columns;
};
