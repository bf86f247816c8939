#pragma once
// The frequency axis beside a frequency view (axis 0: the spectrogram's,
// axis 1: the spectrum's) over the session's LinLogConverter, linear or
// logarithmic. It labels the frequency rulers on a vertical axis, reports the
// frequency and note under the pointer, shares the pointer with the file's
// other views, moves rulers dragged on it (off it deletes them, landing on
// whole hertz), pans the range when dragged and zooms it on the wheel. Every
// range change goes through AppEngine::setFrequencyRange, so all sessions
// follow. Registered as an engine listener for its lifetime. GUI thread only.
#include "analysis/LinLogConverter.h"
#include "engine/AppEngineListener.h"
#include "scales/ScaleWindow.h"
#include "scales/ScaleWindowStates.h"
#include "sliders/RulerLabelCache.h"

#include <QFont>

class Line;
class RulerData;

class FreqViewFrequencyScale : public ScaleWindow, public AppEngineListener
{
    Q_OBJECT

public:
    static constexpr int freqWaitStateIndex = 2;
    static constexpr int moveRulerStateIndex = 3;
    static constexpr int contextMenuKind = 6;

    FreqViewFrequencyScale(FileSession* session, int axisIndex, MultiOpenGLWindow* parent, int id);
    ~FreqViewFrequencyScale() override;

    // The frequency axes changed: takes the range again and repaints.
    void frequencyAxisChanged();

    int rulerOverlayAxisIndex() const override { return getRulerAxisIndex(); }
    int getRulerAxisIndex() const override { return axisIndex; }
    void customUIChanged() override;
    bool canDrag(Qt::KeyboardModifiers, const QPoint&) override { return true; }
    void fillStatusbarInfo(StatusbarInfo& info) override;
    void trackValueAt(const QPoint& point) override;
    void syncWithFrequencyAxis(int axisBottom) override;
    void beginDrag(double anchorValue) override;
    void dragTo(Qt::KeyboardModifiers modifiers, int position, double anchorValue) override;
    void autoScroll(int distance) override;
    void wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int position) override;
    double getDragAnchorValue() override;
    int getContextMenuKind() const override { return contextMenuKind; }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void notifyCursorLeft() override;
    void notifyCursorMoved() override;
    void uiCursorMoved(int flags, int pixel, double value, double level) override;
    void paintScale(QPainter* painter) override;

    // AppEngineListener
    void toneGeneratorChanged(bool restart) override;

    // The frequency at a pixel along the axis (x, or y counted from the top).
    double frequencyAt(int pixel) const;
    float getCurrentFrequency() const { return currentFrequency; }
    RulerData* rulers() const;
    RulerData* draggableRulers() const override { return rulers(); }
    // On whole hertz, with the status and the tone generator following.
    void moveRuler(Line& ruler, const QPoint& point) override;
    void rulerDragDone() override;
    LinLogConverter* getFrequencyAxis() const { return frequencyAxis; }

private:
    LinLogConverter* frequencyAxis;
    LinLogConverter dragStartAxis;
    float currentFrequency = 0.0f;
    int labelX = 2;
    QFont labelFont;
    RulerLabelCache labelCache;
    int axisIndex;
};
