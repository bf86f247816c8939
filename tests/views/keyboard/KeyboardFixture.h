/*
 * Shared base for view tests: the constructor wires engine, session, tone dispatcher and pane
 * together, then a test sets a frequency axis, builds its view on the session and pane, and sends
 * it mouse events. The effect on tones is read back from the dispatcher through sounding(), or
 * from the groups the recording players were handed. Views must be gone before the base destructor
 * runs, because it frees the session and pane they were given.
 */
#pragma once
// A real file session without devices, a pane without a host window and a
// recording tone player on each group of the engine's dispatcher; the
// session's own selection is the dispatcher's current owner.
#include "devices/TonePlayer.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ToneDispatcher.h"
#include "host/MultiOpenGLWindow.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace keyboard_test
{
class RecordingPlayer : public TonePlayer
{
public:
    void playTones(const ToneGroup& group) override { groups.push_back(group); }
    // Stopping leaves the recorded groups alone, so lastNotes() still returns the last group
    // afterwards.
    void stopAll(bool) override {}
    void updateTone(const ToneEntry&) override {}
    // Note indices of the last group handed over.
    std::vector<int> lastNotes() const
    {
        std::vector<int> out;
        if (!groups.empty())
            for (const ToneEntry& tone : groups.back())
                out.push_back(tone.noteIndex);
        return out;
    }
    std::vector<ToneGroup> groups;
};

class NoParentView : public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}
};

class SessionFixture : public ::testing::Test
{
protected:
    SessionFixture() : engine(false)
    {
        engine.create(false);
        session = std::make_unique<FileSession>(&engine, nullptr);
        dispatcher().setOwner(session->getImplementation());
        for (int g = 0; g < 3; ++g)
            dispatcher().setGroupPlayer(g, &players[g]);
        pane = std::make_unique<MultiOpenGLWindow>(nullptr, &parentView, session.get());
    }
    ~SessionFixture() override
    {
        // The players are members destroyed before the engine, so its dispatcher must drop them
        // first. The owner is likewise forgotten while the session still exists.
        dispatcher().clearGroupPlayers();
        pane.reset();
        dispatcher().forgetOwner(session->getImplementation());
        session.reset();
    }
    ToneDispatcher& dispatcher() { return engine.getToneSelection(); }
    // The axis of view `index`: value range, pixels and orientation.
    LinLogConverter& axis(int index, int mode, double low, double high, int pixels, bool vertical)
    {
        LinLogConverter& a = session->getFrequencyScale(index);
        // Mode 0 is linear and 1 logarithmic; the latter needs a low value above zero.
        a.setScaleMode(mode, false);
        a.setRange(false, low, high);
        a.setPixelSize(pixels);
        a.setReversed(vertical);
        return a;
    }
    static void mouse(QObject* target, QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {},
                      Qt::MouseButton button = Qt::LeftButton)
    {
        // Follows Qt's convention: a move names no changed button, and a release no longer counts
        // its button as held. A move is a drag by default; pass NoButton for a hover.
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, at, changed, held, modifiers);
        // Delivery is synchronous, so the event can live on the stack and its effects can be
        // checked right after the call.
        QCoreApplication::sendEvent(target, &event);
    }
    std::vector<int> sounding() const
    {
        std::vector<int> out;
        for (const ToneEntry& tone : engine.getToneSelection().tones(nullptr, 0))
            out.push_back(tone.noteIndex);
        return out;
    }

    AppEngine engine;
    std::unique_ptr<FileSession> session;
    RecordingPlayer players[3];
    NoParentView parentView;
    std::unique_ptr<MultiOpenGLWindow> pane;
};
} // namespace keyboard_test
