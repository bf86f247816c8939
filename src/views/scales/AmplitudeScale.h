#pragma once
// The vertical axis beside the waveform: linear amplitude (0 to the maximum
// amplitude, or symmetric around 0) or decibels (from the dB floor up by the
// dB range), after the window-layout options "waveformUseDB" and
// "symmetricWaveform" and the display options "maxAmplitude", "dbFloor" and
// "dbRange". A drag changes the maximum amplitude (linear) or moves the dB
// floor, the wheel zooms, and the amplitude rulers of the file are moved by
// dragging them on the scale and deleted by dragging them off it. The value
// under the pointer goes to the status bar and to the file's other views.
//
// Every edit passes the limits of applyValue and then tells every amplitude
// listener (this scale too) and the engine. Registered as an amplitude
// listener of the session's options for its lifetime. GUI thread only.
#include "scales/ScaleWindow.h"
#include "scales/ScaleWindowStates.h"
#include "settings/AmplitudeChangeListener.h"

class Line;
class RulerData;

namespace Options
{
class VarnikGraphOptions;
}

class AmplitudeScale : public ScaleWindow, public Options::AmplitudeChangeListener
{
    Q_OBJECT

public:
    static constexpr int waitStateIndex = 7;
    static constexpr int moveRulerStateIndex = 8;
    static constexpr int contextMenuKind = 9;
    // Limits an edit keeps.
    static constexpr double minimumAmplitude = 0.00005;
    static constexpr double maximumAmplitude = 1.1;
    static constexpr double lowestFloor = -150.0;
    static constexpr double minimumRange = 1.0;
    static constexpr double maximumRange = 150.0;

    AmplitudeScale(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~AmplitudeScale() override;

    // Takes the mode and the range from the options.
    void rangeFromOptions();
    // Writes a new dB floor (dB mode) or maximum amplitude (linear) within
    // the limits; when it changed, notifies the listeners and the engine.
    void applyValue(double value);

    // ScaleWindow
    void customUIChanged() override;
    bool canDrag(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    void fillStatusbarInfo(StatusbarInfo& info) override;
    void trackValueAt(const QPoint& point) override;
    void beginDrag(double) override {}
    void dragTo(Qt::KeyboardModifiers modifiers, int position, double anchorValue) override;
    void autoScroll(int distance) override;
    void wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int position) override;
    double getDragAnchorValue() override;
    int getContextMenuKind() const override { return contextMenuKind; }
    void notifyCursorLeft() override;
    void notifyCursorMoved() override;
    void uiCursorMoved(int flags, int pixel, double value, double level) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Options::AmplitudeChangeListener
    void amplitudeChanged() override;

    // The value axis: [minValue, maxValue] over the pixels [0, axisBottom],
    // counted upward.
    double valueAtPixel(int pixel) const;
    int pixelOfValue(double value) const;

    double getContextValue() const { return contextValue; }
    double getCurrentValue() const { return currentValue; }
    bool usesDB() const { return useDB; }
    bool isSymmetric() const { return symmetric; }
    // The file's amplitude rulers (null without slider data).
    RulerData* rulers() const;
    RulerData* draggableRulers() const override { return rulers(); }
    void moveRuler(Line& ruler, const QPoint& point) override;
    void rulerDragDone() override;

private:
    Options::VarnikGraphOptions* options() const;
    // Pixel along the axis with the vertical flip (counted upward).
    int alongAxis(const QPoint& point) const;
    int axisPixels() const;

    double contextValue = 0.0;
    double currentValue = 0.0;
    bool symmetric = false;
    bool useDB = false;
};
