#pragma once
// Simple child views and an analysis window for the host window tests: a GL
// child that fills its viewport with one colour, a bitmap child that paints
// one colour, a paint-over child, and a main view that owns the pane
// container, lays the two cells out side by side in its pane and records the
// input it is given.
#include "SessionFixtures.h"

#include "engine/FileSession.h"
#include "engine/FileSessionManagerBase.h"
#include "engine/MainView.h"
#include "host/HostEngineLink.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "host/MultiOpenGLWindow.h"
#include "host/OpenGLBitmapChildWindow.h"
#include "host/OpenGLChildWindow.h"
#include "host/PaneContainerOwner.h"
#include "settings/WindowLayout.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

namespace host_test
{
// 0x00BBGGRR to QColor.
inline QColor colourOf(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

class SolidGLChild : public OpenGLChildWindow
{
public:
    SolidGLChild(MultiOpenGLWindow* parent, int id, int colour) : OpenGLChildWindow(parent, id), colour(colour) {}
    int rulerOverlayAxisIndex() const override { return axis; }
    void renderGL() override
    {
        ++renders;
        if (onRender)
            onRender(this);
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        const QRect viewport = container()->currentViewport();
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(viewport.x(), viewport.y(), viewport.width(), viewport.height());
        const QColor c = colourOf(colour);
        gl->glClearColor(float(c.redF()), float(c.greenF()), float(c.blueF()), 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        gl->glDisable(GL_SCISSOR_TEST);
    }
    int colour;
    int renders = 0;
    int axis = -1;
    std::function<void(SolidGLChild*)> onRender;
};

class SolidBitmapChild : public OpenGLBitmapChildWindow
{
public:
    SolidBitmapChild(MultiOpenGLWindow* parent, int id, int colour)
        : OpenGLBitmapChildWindow(parent, id), colour(colour)
    {
    }
    bool wantsPaintOver() const override { return paintOverWanted; }
    void paintOver(QPainter*) override { ++paintOvers; }

    int colour;
    bool paintOverWanted = true;
    int paints = 0;
    int paintOvers = 0;

protected:
    void paintBitmap(QImage& image) override
    {
        ++paints;
        image.fill(colourOf(colour));
    }
};

class TestAnalysisView : public MainView, public PaneContainerOwner, public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    TestAnalysisView(MultiOpenGLMdiParentWindow* host, FileSession* session, int glColour, int bitmapColour)
        : session(session), container(std::make_unique<MultiOpenGLWindow>(host, this, session))
    {
        // Created in the order opposite to their ids: the container sorts them.
        bitmapChild = new SolidBitmapChild(container.get(), 1, bitmapColour);
        glChild = new SolidGLChild(container.get(), 0, glColour);
        session->setMainView(this);
    }
    ~TestAnalysisView() override
    {
        session->setMainView(nullptr);
    }

    // MainView
    void layout(bool) override
    {
        ++layouts;
        const QRect pane = session->getPaneRect();
        const int half = pane.width() / 2;
        glChild->setGeometry(QRect(pane.left(), pane.top(), half, pane.height()));
        bitmapChild->setGeometry(QRect(pane.left() + half, pane.top(), pane.width() - half, pane.height()));
        container->sortChildrenById();
        container->setGeometry(pane);
    }
    // PaneContainerOwner
    MultiOpenGLWindow* getPaneContainer() const override { return container.get(); }
    // The parent view's side
    bool handleEvent(QEvent* event) override
    {
        events.push_back(event->type());
        activeAtEvent.push_back(registry ? registry->getActiveSession() : nullptr);
        return true;
    }
    void deferInputToChild(OpenGLChildWindow*) override {}
    // A vertical axis on which a frequency's offset is the frequency itself.
    bool frequencyAxisOffset(int, double frequency, double& offset, bool& vertical) const override
    {
        if (!withAxis)
            return false;
        offset = frequency;
        vertical = true;
        return true;
    }
    bool withAxis = false;

    FileSession* session;
    std::unique_ptr<MultiOpenGLWindow> container;
    SolidGLChild* glChild = nullptr;
    SolidBitmapChild* bitmapChild = nullptr;
    int layouts = 0;
    std::vector<QEvent::Type> events;
    std::vector<FileSession*> activeAtEvent;
    const FileSessionManagerBase* registry = nullptr;
};

// Grabs the next frame before it is swapped.
class GrabbingHost : public MultiOpenGLMdiParentWindow
{
public:
    using MultiOpenGLMdiParentWindow::MultiOpenGLMdiParentWindow;
    bool grabNext = false;
    QImage grabbed;
    bool grabbedKept = false;
    // Whether each frame kept the last one's picture, in order.
    std::vector<bool> keptByFrame;

protected:
    void paintOverGL() override
    {
        MultiOpenGLMdiParentWindow::paintOverGL();
        keptByFrame.push_back(frameKeptPicture());
        if (grabNext)
        {
            grabNext = false;
            grabbedKept = frameKeptPicture();
            grabbed = grabFramebuffer();
        }
    }
};
// The engine as the window sees it, over the test's registry; counts ticks.
class CountingLink : public HostEngineLink
{
public:
    explicit CountingLink(pane_test::TestRegistry* registry) : registry(registry) {}
    int sessionCount() const override { return registry->getCount(); }
    FileSession* activeSession() const override { return registry->getActiveSession(); }
    bool activateSessionById(int id) override { return registry->activateById(id); }
    void frameSwapped() override
    {
        ++ticks;
        if (onTick)
            onTick();
    }
    pane_test::TestRegistry* registry;
    int ticks = 0;
    std::function<void()> onTick;
};

// Two sessions side by side (split into two panes), each with a GL cell and
// a bitmap cell in the given colours ({GL, bitmap} per pane); the first
// session is the active one.
inline void openTwoPanes(pane_test::TestRegistry& registry, MdiPaneManager& model, MultiOpenGLMdiParentWindow* host,
                         std::vector<std::unique_ptr<TestAnalysisView>>& views, const int (&colours)[2][2])
{
    for (const auto& pair : colours)
    {
        FileSession* session = registry.add();
        model.addSessionToActivePane(session->getId());
        views.push_back(std::make_unique<TestAnalysisView>(host, session, pair[0], pair[1]));
        views.back()->registry = &registry;
    }
    registry.active = registry.sessions[0].get();
    Options::WindowLayout settings;
    settings.tilingMode = 2;
    settings.splitPaneIndex = 1;
    model.restoreFromWindowLayout(settings, true);
}

inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void hostWindowRunFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace host_test
