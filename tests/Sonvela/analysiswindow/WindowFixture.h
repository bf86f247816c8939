#pragma once
// An analysis window over a real engine session (no sound devices, no host
// surface): the pane is given by the test, the options are the engine's.
#include "analysiswindow/VuvidizeZidavEzez.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"

#include <QEvent>
#include <QObject>
#include <QPoint>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace window_test
{
enum Bits : std::uint32_t
{
    Piano = 1u << 0,
    Ambitus = 1u << 1,
    FreqViewTimeScale = 1u << 2,
    TimeRuler = 1u << 3,
    FrequencyScale = 1u << 6,
    Waveform = 1u << 7,
};

// Records the events a child view receives, with their local positions.
class EventRecorder : public QObject
{
public:
    struct Seen
    {
        QEvent::Type type;
        QPoint position;
    };
    bool eventFilter(QObject*, QEvent* event) override;
    bool has(QEvent::Type type) const;
    std::vector<Seen> seen;
    bool consume = true;
};

class WindowTest : public ::testing::Test
{
protected:
    WindowTest();
    ~WindowTest() override;

    Options::WindowLayout& layoutOptions() { return engine.getOptions().getWindowLayout(); }
    void setMode(unsigned int bits) { engine.getOptions().setAnalyzerDisplayMode(bits); }
    void setMask(std::uint32_t bits) { layoutOptions().windowVisibility.setBits(bits); }
    // Places the pane and lays it out.
    void place(const QRect& pane, int rulerPlacement = 2);
    void relayout() { window->layoutViews(true); }

    bool mouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    bool move(int x, int y) { return mouse(QEvent::MouseMove, x, y, Qt::NoButton); }
    int state() const { return window->getController().currentIndex(); }
    // A point inside a cell of the window's layout.
    QPoint centreOf(int cell) const;

    AppEngine engine;
    std::unique_ptr<VuvidizeZidavEzez> window;
    FileSession* session = nullptr;
};
} // namespace window_test
