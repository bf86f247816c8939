// The image keyboard's overlays drawn into a framebuffer: sounding and
// selected keys come from their atlas layers, keys at rest are not drawn.
#include "GLTestContext.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ToneDispatcher.h"
#include "host/MultiOpenGLWindow.h"
#include "keyboard/KeyboardImage.h"
#include "keyboard/KeyboardView.h"

#include <cmath>

namespace
{
// Bare parent for the pane: it reports each event as unhandled and drops deferred input, so no
// real window is needed.
class NoParentView : public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}
};

class KeyboardOverlayTest : public GLTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: it makes current the context that the view's GL objects need.
        GLTest::SetUp();
        engine = std::make_unique<AppEngine>(false);
        engine->create(false);
        session = std::make_unique<FileSession>(engine.get(), nullptr);
        // Undone by forgetOwner in TearDown, while the engine and the session both still exist.
        engine->getToneSelection().setOwner(session->getImplementation());
        // Two octaves C2 … B3 over the 128 pixels.
        LinLogConverter& axis = session->getFrequencyScale(0);
        const double low = frequencyConverter().gridPositionFrequency(2 * 28 - 1);
        axis.setScaleMode(1, false);
        // An octave doubles the frequency, so the factor 4 gives the two octaves.
        axis.setRange(false, low, low * 4.0);
        axis.setPixelSize(width);
        axis.setReversed(false);
        pane = std::make_unique<MultiOpenGLWindow>(nullptr, &parentView, session.get());
        view = std::make_unique<KeyboardView>(session.get(), 0, pane.get(), 2);
        view->setGeometry(QRect(0, 0, width, height));
        ASSERT_TRUE(view->repaintBitmap());
    }
    void TearDown() override
    {
        // Reverse of SetUp: the view was given pointers to the pane and the session, and the
        // session one to the engine, so users go before what they use.
        view.reset(); // its GL objects go while the context is current
        pane.reset();
        engine->getToneSelection().forgetOwner(session->getImplementation());
        session.reset();
        engine.reset();
        GLTest::TearDown();
    }
    // Expected colour, read from the view's own image instead of being fixed in the test. One
    // point serves image and framebuffer alike, because the view starts at (0, 0) and both count y
    // downwards.
    Rgb imagePixel(int image, QPoint p) const
    {
        const QRgb c = view->getImage().viewImage(image).pixel(p);
        return {qRed(c), qGreen(c), qBlue(c)};
    }

    NoParentView parentView;
    std::unique_ptr<AppEngine> engine;
    std::unique_ptr<FileSession> session;
    std::unique_ptr<MultiOpenGLWindow> pane;
    std::unique_ptr<KeyboardView> view;
};

TEST_F(KeyboardOverlayTest, SoundingAndSelectedKeysAreDrawnFromTheirLayers)
{
    view->renderGL();
    readBack();
    EXPECT_EQ(at(64, 100), (Rgb{0, 0, 0})) << "nothing sounds: nothing drawn";

    const int c3 = 36;
    const int e3 = 40;
    // C3 goes through the engine's tone selection, E3 straight into the session's group 0; the
    // checks below expect a different layer for each.
    engine->getToneSelection().addTone(nullptr, 1, ToneEntry(c3, c3), true);
    session->getImplementation()->group(0).push_back(ToneEntry(e3, e3));
    clear();
    view->renderGL();
    readBack();
    const QPoint inC3 = view->getImage().keyRects(c3).rects[0].center();
    const QPoint inE3 = view->getImage().keyRects(e3).rects[0].center();
    // Key 38 lies between the two and is in neither list, so it must keep the cleared black.
    const QPoint inD3 = view->getImage().keyRects(38).rects[0].center();
    EXPECT_EQ(at(inC3.x(), inC3.y()), imagePixel(KeyboardImage::WhiteDownPlaying, inC3));
    EXPECT_EQ(at(inE3.x(), inE3.y()), imagePixel(KeyboardImage::UpSelected, inE3));
    EXPECT_EQ(at(inD3.x(), inD3.y()), (Rgb{0, 0, 0}));
}
} // namespace
