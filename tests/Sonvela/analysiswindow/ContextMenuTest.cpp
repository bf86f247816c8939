// A right press in the pane asks the child under the pointer for its context
// menu. The tests place the pane so that every child sits away from the
// pane's top-left corner and check that each child reads its menu kind and
// its values at the pointer (as a request sent straight to the child at the
// same local point does) and that the menu opens at the pointer.
#include "WindowFixture.h"

#include "analysiswindow/AnalysisViewKinds.h"

#include "engine/MainApp.h"
#include "engine/ToneDispatcher.h"
#include "frequency/FrequencyViewBase.h"
#include "host/OpenGLChildWindow.h"
#include "scales/AmplitudeScale.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include <vector>

namespace window_test
{
namespace
{
class MenuRecorder : public MainApp
{
public:
    struct Shown
    {
        int kind;
        QPoint position;
        QObject* child;
        QPoint global;
    };
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override {}
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    bool showContextMenu(int kind, const QPoint& position, QObject* child, bool) override
    {
        QPoint global = position;
        if (auto* view = dynamic_cast<OpenGLChildWindow*>(child))
            global = view->mapToGlobal(position);
        shown.push_back({kind, position, child, global});
        return true;
    }
    std::vector<Shown> shown;
};

// What a child reads when asked for its menu: the engine's mouse frame and
// mouse frequency, the amplitude scale's value.
struct Reading
{
    int mouseFrame;
    float mouseFrequency;
    double amplitude;
};

class ContextMenuTest : public WindowTest
{
protected:
    ContextMenuTest()
    {
        registerAnalysisViewKinds();
        engine.setMainApp(&app);
        setMode(3);
        setMask(Piano | Ambitus | TimeRuler | FrequencyScale | Waveform | FreqViewTimeScale);
        // A pane away from the origin of the surface: no child is at (0, 0).
        place(QRect(40, 30, 1000, 700));
    }
    ~ContextMenuTest() override
    {
        window.reset();
        engine.setMainApp(nullptr);
        for (int cell : {2, 3, 4, 5, 6, 7, 8, 30, 37, 38, 44, 45, 46})
            VuvidizeZidavEzez::unregisterChildFactory(cell);
    }

    Reading read(int cell) const
    {
        Reading r{engine.getMouseFrame(), engine.getMouseFrequency(), 0.0};
        if (auto* scale = dynamic_cast<AmplitudeScale*>(window->childInCell(cell)))
            r.amplitude = scale->getContextValue();
        return r;
    }
    void resetReadings()
    {
        engine.setMouseFrame(-7);
        engine.setMouseFrequency(-7.0f);
    }

    MenuRecorder app;
};

TEST_F(ContextMenuTest, ChildrenAwayFromTheCornerOpenTheirMenuAtThePointer)
{
    struct Case
    {
        const char* name;
        int cell;
        bool opensMenu;
    } cases[] = {
        {"spectrogram", 0, true},   {"secondary spectrum", 1, true}, {"keyboard", 2, false},
        {"vocal range", 3, true},   {"time ruler", 4, true},         {"frequency scale", 7, true},
        {"amplitude scale", 44, true}, {"waveform", 45, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenGLChildWindow* child = window->childInCell(c.cell);
        ASSERT_NE(child, nullptr);
        const QRect cellRect = window->getPaneLayout().cell(c.cell).rect;
        ASSERT_NE(cellRect.topLeft(), QPoint(0, 0));
        // A point a third into the child, so that pane and child coordinates
        // fall on different frames, frequencies and values.
        const QPoint local(cellRect.width() / 3, cellRect.height() / 3);
        const QPoint pane = cellRect.topLeft() + local;

        // The reference: the request sent straight to the child at the local point.
        resetReadings();
        QContextMenuEvent direct(QContextMenuEvent::Mouse, local, local);
        QCoreApplication::sendEvent(child, &direct);
        const Reading expected = read(c.cell);
        const std::vector<MenuRecorder::Shown> reference = app.shown;
        app.shown.clear();

        resetReadings();
        ASSERT_EQ(state(), VuvidizeZidavEzez::waitStateIndex);
        mouse(QEvent::MouseButtonPress, pane.x(), pane.y(), Qt::RightButton);
        const Reading got = read(c.cell);
        EXPECT_EQ(got.mouseFrame, expected.mouseFrame);
        EXPECT_EQ(got.mouseFrequency, expected.mouseFrequency);
        EXPECT_DOUBLE_EQ(got.amplitude, expected.amplitude);
        if (!c.opensMenu)
        {
            EXPECT_TRUE(app.shown.empty());
            EXPECT_TRUE(engine.getToneSelection().tones(nullptr, 0).empty()) << "a right press plays no key";
            continue;
        }
        ASSERT_EQ(app.shown.size(), 1u);
        ASSERT_EQ(reference.size(), 1u);
        EXPECT_EQ(app.shown[0].kind, reference[0].kind);
        EXPECT_EQ(app.shown[0].child, child);
        EXPECT_EQ(app.shown[0].position, local);
        // Without a hosting surface the child maps to pane coordinates: the
        // menu opens where the pointer was.
        EXPECT_EQ(app.shown[0].global, pane);
        app.shown.clear();
    }
}

} // namespace
} // namespace window_test
