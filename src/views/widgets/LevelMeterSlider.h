#pragma once
// The input volume slider of the toolbar: behind its handle a live input
// level meter (dB scale -60 … 0, green-yellow-red gradient) with a peak
// marker; its context menu lists the input devices and the monitoring
// switch.
//
// Threads: inputLevel comes from the engine on the GUI thread (the audio
// input thread only publishes the level to the engine). It stores the values
// in a lock-free LevelMeterExchange and, at most levelMeterUpdateFreq times a
// second, marks a repaint as due; a GUI-thread timer takes the mark and
// repaints. Everything runs on the GUI thread.
//
// Registered with the engine (WidgetEngineLink) from construction to
// destruction.
#include "engine/InputLevelListener.h"
#include "widgets/LevelMeterExchange.h"
#include "widgets/SVSlider.h"

#include <QColor>
#include <QTimer>

#include <atomic>
#include <cstdint>

class QAction;
class QMenu;

class LevelMeterSlider : public SVSlider, public InputLevelListener
{
    Q_OBJECT
public:
    explicit LevelMeterSlider(QWidget* parent = nullptr);
    ~LevelMeterSlider() override;

    void inputLevel(float level, float peak) override;

    float level() const { return exchange.level(); }
    float peak() const { return exchange.peak(); }
    int penWidth() const { return pen; }
    bool isHandleHovered() const { return handleHover; }
    // trunc(1000 / levelMeterUpdateFreq), read from the options on the GUI
    // thread.
    int repaintIntervalMs() const { return intervalMs.load(std::memory_order_relaxed); }

    // The label text for the given device name: the template with the name
    // inserted as plain text and the value in percent of the maximum.
    QString labelTextFor(const QString& deviceName) const;

    static const QColor gradientStartColor;
    static const QColor meterBackgroundColor;
    static const QColor outlineColor;

signals:
    void updatedInputLevelValue();

public slots:
    void onUpdateSliderLabel();
    void onRangeChanged(int minimum, int maximum);
    void onUpdateOptions();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Runs the menu and answers the chosen action (null when none); tests
    // replace it.
    virtual QAction* runMenu(QMenu& menu, const QPoint& globalPosition);

private:
    void takeRepaintRequest();
    void readRepaintInterval();

    int pen;
    LevelMeterExchange exchange;
    std::atomic<int> intervalMs{100};
    bool handleHover = false;
    QTimer repaintPoll;
    // What the last paint showed, and when (GUI thread).
    float paintedLevel = 0.0f;
    float paintedPeak = 0.0f;
    std::int64_t paintedMs = 0;
};
