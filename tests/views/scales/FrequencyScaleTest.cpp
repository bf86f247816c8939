// The frequency scale beside the spectrogram: rulers dragged on it land on
// whole hertz and are deleted off it, the wheel zooms the session's axis, and
// the status stays untouched without a frequency.
#include "scales/FreqViewFrequencyScale.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "host/MultiOpenGLWindow.h"
#include "input/GuiControllerQt.h"
#include "settings/StatusbarInfo.h"
#include "sliders/Line.h"
#include "sliders/RulerData.h"
#include "sliders/SliderData.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class NoParentView : public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    // Reports events as not handled, so the view takes none of the input the tests send.
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}
};

// Builds an engine, a session, a pane and the scale in that order, as each is given a pointer to
// the one before. The axis runs from 100 to 1600 Hz, four octaves on 200 pixels, so 400 Hz lies in
// the middle at pixel 100. Events go straight to the scale, and the tests read the results from
// the session's rulers or the engine's axis.
class FrequencyScaleTest : public ::testing::Test
{
protected:
    FrequencyScaleTest() : engine(false)
    {
        engine.create(false);
        session = std::make_unique<FileSession>(&engine, nullptr);
        LinLogConverter& axis = session->getFrequencyScale(0);
        axis.setScaleMode(1, false);
        axis.setRange(false, 100.0, 1600.0);
        axis.setPixelSize(200);
        axis.setReversed(true);
        pane = std::make_unique<MultiOpenGLWindow>(nullptr, &parentView, session.get());
        // The fixture keeps only a plain pointer and does not delete the scale; the pane is passed
        // as its parent.
        scale = new FreqViewFrequencyScale(session.get(), 0, pane.get(), 7);
        // One row more than the axis has pixels, so that both ends, 0 and 200, lie on the scale.
        scale->setGeometry(QRect(0, 0, 40, 201));
        scale->syncWithFrequencyAxis(200);
        // Points into the session's data, so it is valid only as long as the session lives.
        rulers = &session->getSliderData()->rulers;
        rulers->clear();
    }
    ~FrequencyScaleTest() override
    {
        // The pane was given the session and the session the engine, so they go in that order; the
        // engine is a member and follows after this body.
        pane.reset();
        session.reset();
    }
    void mouse(QEvent::Type type, int y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPointF at(20, y);
        // A move has no button that caused it, only buttons being held, so the two arguments
        // differ by event type.
        QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // Delivered at once, so the controller's state can be checked right after the call.
        QCoreApplication::sendEvent(scale, &event);
    }
    void addRuler(float frequency, int y)
    {
        rulers->addRuler(frequency);
        // Sets frequency and pixel by hand, so the press finds the ruler at a known row without
        // the scale having been painted.
        rulers->rulers.back().frequency = frequency;
        rulers->rulers.back().positions[0] = y;
    }

    AppEngine engine;
    std::unique_ptr<FileSession> session;
    NoParentView parentView;
    std::unique_ptr<MultiOpenGLWindow> pane;
    FreqViewFrequencyScale* scale = nullptr;
    RulerData* rulers = nullptr;
};

TEST_F(FrequencyScaleTest, RulerDragLandsOnWholeHertzAndOffTheScaleDeletesIt)
{
    EXPECT_FALSE(scale->isHorizontal());
    addRuler(400.0f, 100);
    struct Case
    {
        std::vector<int> path; // moves after the press at the ruler
        bool kept;
    };
    const Case cases[] = {
        {{63}, true},
        {{120, 215}, false},  // released below the axis
        {{80, -5}, false},    // released above it
        {{215, 150}, true},   // back inside before the release
    };
    for (const Case& c : cases)
    {
        // The previous case may have moved or deleted the ruler, so each one starts with a new one
        // at 400 Hz.
        rulers->clear();
        addRuler(400.0f, 100);
        mouse(QEvent::MouseButtonPress, 100);
        ASSERT_EQ(scale->getController()->currentIndex(), FreqViewFrequencyScale::moveRulerStateIndex);
        for (int y : c.path)
            mouse(QEvent::MouseMove, y, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, c.path.back(), Qt::NoButton);
        EXPECT_EQ(scale->getController()->currentIndex(), FreqViewFrequencyScale::freqWaitStateIndex);
        // Only the place of release decides: leaving the scale at 215 and coming back to 150 keeps
        // the ruler.
        ASSERT_EQ(rulers->rulers.size(), c.kept ? 1u : 0u) << c.path.back();
        if (c.kept)
        {
            const float f = rulers->rulers[0].frequency;
            EXPECT_EQ(f, std::round(f));
            // Rounding to whole hertz shifts the frequency by at most half a hertz from the
            // pointer's.
            EXPECT_NEAR(f, scale->frequencyAt(c.path.back()), 0.5);
            // The stored position is the pointer's row.
            EXPECT_EQ(rulers->rulers[0].positions[0], c.path.back());
        }
    }
}

TEST_F(FrequencyScaleTest, WheelZoomsTheAxisAroundThePointer)
{
    // The zoomed range goes to the engine, which commits it to every session.
    const LinLogConverter& axis = engine.getFrequencyAxis();
    const LinLogConverter& own = session->getFrequencyScale(0);
    // Taken before the wheel event, because both ranges change with it. The span is log2(1600 /
    // 100), so 4 octaves, and about 2 of them lie below the pointer; the zoom should leave about
    // 3.64 and 1.82.
    const double span = std::log2(own.getMaxValue() / own.getMinValue());
    const double below = std::log2(scale->frequencyAt(100) / own.getMinValue());
    mouse(QEvent::MouseMove, 100, Qt::NoButton);
    const QPointF at(20, 100);
    // An angle of 120 is one notch of an ordinary wheel.
    QWheelEvent event(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scale, &event);
    EXPECT_NEAR(std::log2(axis.getMaxValue() / axis.getMinValue()), span / 1.1, 1e-6);
    // The frequency under the pointer keeps its place: the part of the span
    // below it shrinks by the same factor.
    EXPECT_NEAR(std::log2(scale->frequencyAt(100) / axis.getMinValue()), below / 1.1, 1e-2);
}

TEST_F(FrequencyScaleTest, StatusOnlyWithAFrequency)
{
    StatusbarInfo info;
    // Placeholder texts show whether the scale writes to the fields: with no frequency under the
    // cursor it must leave them as they are, not blank them.
    info.frequencyText = "kept";
    info.noteText = "kept";
    scale->fillStatusbarInfo(info);
    EXPECT_EQ(info.frequencyText, QString("kept"));
    scale->uiCursorMoved(4, -1, 440.0, 0.0);
    scale->fillStatusbarInfo(info);
    EXPECT_EQ(info.frequencyText, QString("440 Hz"));
    // 440 Hz is the concert pitch A; the note text is expected with a space on either side.
    EXPECT_TRUE(info.noteText.startsWith(" A")) << info.noteText.toStdString();
    EXPECT_TRUE(info.noteText.endsWith(" ")) << info.noteText.toStdString();
}
} // namespace
