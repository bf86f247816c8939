// The image keyboard: octave pictures with their exact geometry, strips
// scaled onto the axis, background beside the strip, labels, key
// rectangles and hit test, the atlas layers and the overlay rectangles of
// sounding and selected keys, and the mouse against the tone dispatcher.
#include "KeyboardFixture.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "keyboard/Keyboard.h"
#include "keyboard/KeyboardImage.h"
#include "keyboard/KeyboardView.h"
#include "settings/ColorTable.h"

#include <cmath>

using keyboard_test::SessionFixture;

namespace
{
// Grid position p's frequency (C0 × 2^(p / 28)).
double gridFrequency(int p)
{
    return frequencyConverter().gridPositionFrequency(p);
}

class KeyboardImageTest : public SessionFixture
{
protected:
    // A logarithmic axis on which C0's lower edge is pixel `start` and B9's
    // upper edge pixel start + length.
    void stripAxis(int start, int length, int pixels, bool vertical)
    {
        const double perPixel = (280.0 / 28.0) / length; // octaves per pixel
        const double low = gridFrequency(-1) * std::pow(2.0, -start * perPixel);
        const double high = low * std::pow(2.0, pixels * perPixel);
        axis(0, 1, low, high, pixels, vertical);
    }
    KeyboardView& make(int width, int height)
    {
        view = std::make_unique<KeyboardView>(session.get(), 0, pane.get(), 2);
        view->setGeometry(QRect(0, 0, width, height));
        EXPECT_TRUE(view->repaintBitmap());
        return *view;
    }
    std::unique_ptr<KeyboardView> view;
};

TEST_F(KeyboardImageTest, OctavePicturesHaveTheirSizesAndBlackKeyColumns)
{
    const char* horizontal[] = {":/images/horiz_up@2x.png", ":/images/horiz_black_down@2x.png",
                                ":/images/horiz_white_down@2x.png"};
    const char* vertical[] = {":/images/vert_up@2x.png", ":/images/vert_black_down@2x.png",
                              ":/images/vert_white_down@2x.png"};
    KeyboardImage loader(&frequencyConverter(), &session->getFrequencyScale(0));
    loader.loadImages(); // makes the resources known
    for (const char* name : horizontal)
    {
        const QImage image(QString::fromLatin1(name));
        ASSERT_EQ(image.size(), QSize(532, 444)) << name;
        EXPECT_FALSE(image.hasAlphaChannel()) << name;
        // Black keys at the top: dark at the middle of C#, light on C and
        // below the black-key length.
        EXPECT_LT(qGray(image.pixel(69, 100)), 80) << name;
        EXPECT_GT(qGray(image.pixel(20, 100)), 150) << name;
        EXPECT_GT(qGray(image.pixel(69, 300)), 150) << name;
    }
    for (const char* name : vertical)
    {
        const QImage image(QString::fromLatin1(name));
        ASSERT_EQ(image.size(), QSize(444, 532)) << name;
        // The octave turned: C at the bottom, black keys at the left.
        EXPECT_LT(qGray(image.pixel(100, 531 - 69)), 80) << name;
        EXPECT_GT(qGray(image.pixel(100, 531 - 20)), 150) << name;
        EXPECT_GT(qGray(image.pixel(300, 531 - 69)), 150) << name;
    }
}

TEST_F(KeyboardImageTest, KeyRectanglesAndHitTestAtThePicturesOwnScale)
{
    stripAxis(0, 5320, 5320, false);
    KeyboardView& v = make(5321, 444);
    KeyboardImage& image = v.getImage();
    EXPECT_EQ(image.stripLength(), 5320);
    EXPECT_EQ(image.getStripOffset(), 0);
    // C#0 spans 49 … 90 across the first 277 of 444 pixels.
    const KeyboardImage::KeyRects black = image.keyRects(1);
    ASSERT_EQ(black.count, 1);
    EXPECT_EQ(black.rects[0].left(), 49);
    EXPECT_EQ(black.rects[0].right(), 90);
    EXPECT_EQ(black.rects[0].top(), 0);
    EXPECT_EQ(black.rects[0].bottom(), 276);
    // D#1: one octave (532 px) on, 144 … 185.
    EXPECT_EQ(image.keyRects(15).rects[0].left(), 532 + 144);
    EXPECT_EQ(image.keyRects(15).rects[0].right(), 532 + 185);
    // D0: full part 76 … 151 below the black keys, narrow part between them.
    const KeyboardImage::KeyRects d = image.keyRects(2);
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(d.rects[0].left(), 76);
    EXPECT_EQ(d.rects[0].right(), 151);
    EXPECT_EQ(d.rects[0].top(), 277);
    EXPECT_EQ(d.rects[1].left(), 90);
    EXPECT_EQ(d.rects[1].right(), 143);

    struct Case
    {
        double x, y;
        bool strict;
        int note;
    };
    const Case cases[] = {{20, 100, true, 0},    {69, 100, true, 1},     {69, 300, true, 0},
                          {160, 100, true, 3},   {5319, 400, true, 119}, {5330, 400, true, -1},
                          {5330, 400, false, 119}, {-4, 400, true, -1},  {-4, 400, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(image.noteAt(c.x, c.y, c.strict), c.note) << c.x << "," << c.y;
}

TEST_F(KeyboardImageTest, BelowC0TheViewShowsTheBackground)
{
    stripAxis(100, 2000, 600, false);
    KeyboardView& v = make(600, 60);
    EXPECT_EQ(v.getImage().getStripOffset(), -100);
    EXPECT_EQ(v.image().pixelColor(50, 30), QColor(50, 50, 50));
    EXPECT_NE(v.image().pixelColor(150, 50), QColor(50, 50, 50));
    EXPECT_EQ(v.firstVisible(), 0);
}

TEST_F(KeyboardImageTest, VerticalKeyboardRebuildsItsStripsOnlyForANewSize)
{
    stripAxis(-3000, 8000, 700, true);
    KeyboardView& v = make(70, 700);
    KeyboardImage& image = v.getImage();
    EXPECT_TRUE(image.isVertical());
    EXPECT_EQ(image.stripRebuilds(), 1);
    // Higher notes higher up.
    const int c3 = image.noteAt(60, 650, true);
    const int c4 = image.noteAt(60, 50, true);
    EXPECT_GE(c3, 0);
    EXPECT_GT(c4, c3);
    // Black keys at the left edge.
    const QRect black = image.keyRects(v.firstVisible() + 1).rects[0];
    EXPECT_EQ(black.left(), 0);
    // Scrolling at the same zoom keeps the strips.
    stripAxis(-3100, 8000, 700, true);
    v.update();
    v.repaintBitmap();
    EXPECT_EQ(image.stripRebuilds(), 1);
    v.setGeometry(QRect(0, 0, 80, 700));
    v.repaintBitmap();
    EXPECT_EQ(image.stripRebuilds(), 2);
}

TEST_F(KeyboardImageTest, LabelsVanishTogetherWhenTheKeysGetNarrowerThanG0)
{
    stripAxis(0, 5320, 1400, false);
    KeyboardView& v = make(1400, 80);
    KeyboardImage& image = v.getImage();
    image.render(1400, 80, 1.0);
    const QImage unlabelled = image.viewImage(KeyboardImage::Up).copy();
    image.drawLabels();
    EXPECT_NE(unlabelled, image.viewImage(KeyboardImage::Up));

    stripAxis(0, 300, 400, false);
    make(400, 80);
    KeyboardImage& small = view->getImage();
    small.render(400, 80, 1.0);
    const QImage before = small.viewImage(KeyboardImage::Up).copy();
    small.drawLabels();
    EXPECT_EQ(before, small.viewImage(KeyboardImage::Up));
}

TEST_F(KeyboardImageTest, AtlasLayersAreTintedAndOpaqueOverTheBackground)
{
    stripAxis(0, 5320, 1064, false);
    KeyboardView& v = make(1064, 100);
    KeyboardImage& image = v.getImage();
    const QImage atlas = image.makeAtlas();
    ASSERT_EQ(atlas.size(), QSize(1064, 500));
    const QColor selected = ColorTable::getQColor(ColorTable::Selected);
    const QColor playing = ColorTable::getQColor(ColorTable::Playing);
    // Layer 2 (up, "Selected") at a white key: the key's grey times the colour.
    const QRgb up = image.viewImage(KeyboardImage::Up).pixel(20, 90);
    const int grey = int(0.299 * qRed(up) + 0.587 * qGreen(up) + 0.114 * qBlue(up));
    const QColor tinted = atlas.pixelColor(20, 2 * 100 + 90);
    EXPECT_NEAR(tinted.red(), selected.red() * grey / 255, 1);
    EXPECT_NEAR(tinted.green(), selected.green() * grey / 255, 1);
    EXPECT_NEAR(tinted.blue(), selected.blue() * grey / 255, 1);
    // Layer 1 at a black key: the tinted key over the background, never
    // whatever the atlas memory held.
    const QRect key = image.keyRects(1).rects[0];
    const QPoint inKey = key.center();
    const QColor layerPixel = atlas.pixelColor(inKey.x(), 100 + inKey.y());
    const QRgb blackDown = image.viewImage(KeyboardImage::BlackDownPlaying).pixel(inKey);
    const int a = qAlpha(blackDown);
    EXPECT_LT(a, 255);
    auto over = [a](int source) { return (source * a + 50 * (255 - a)) / 255; };
    EXPECT_NEAR(layerPixel.red(), over(qRed(blackDown)), 2);
    EXPECT_NEAR(layerPixel.green(), over(qGreen(blackDown)), 2);
    EXPECT_NEAR(layerPixel.blue(), over(qBlue(blackDown)), 2);
    (void)playing;
}

TEST_F(KeyboardImageTest, OverlaysOfSoundingAndSelectedKeys)
{
    stripAxis(0, 5320, 1064, false);
    KeyboardView& v = make(1064, 100);
    EXPECT_FALSE(v.markNotes());
    EXPECT_TRUE(v.overlays().empty());

    dispatcher().addTone(nullptr, 1, ToneEntry(1, 1), true); // C#0 sounds
    session->getImplementation()->group(0).push_back(ToneEntry(2, 2)); // D0 selected
    session->getImplementation()->group(0).push_back(ToneEntry(4, 4)); // E0 selected
    ToneEntry outside(900, 0.0f);
    outside.noteIndex = 200;
    dispatcher().addTone(nullptr, 2, outside, true);
    dispatcher().addTone(nullptr, 1, ToneEntry(3000, -3), true); // below C0: no key
    ASSERT_TRUE(v.markNotes());
    EXPECT_EQ(v.noteStatusOf(0), 0);
    EXPECT_EQ(v.noteStatusOf(1), KeyboardView::Sounding);
    EXPECT_EQ(v.noteStatusOf(2), KeyboardView::Selected);
    const auto overlays = v.overlays();
    // D0 (both parts, layer 2), E0 (both, layer 2), then C#0 from layer 1
    // with D0's narrow part in its selected shadow (layer 4).
    ASSERT_EQ(overlays.size(), 6u);
    EXPECT_EQ(overlays[0].layer, 2);
    EXPECT_EQ(overlays[3].layer, 2);
    EXPECT_EQ(overlays[4].layer, 1);
    EXPECT_EQ(overlays[4].rect, v.getImage().keyRects(1).rects[0]);
    EXPECT_EQ(overlays[5].layer, 4);
    QRect narrow = v.getImage().keyRects(2).rects[1];
    narrow.setRight(narrow.right() - 2);
    narrow.setBottom(narrow.bottom() - 2);
    EXPECT_EQ(overlays[5].rect, narrow);
}

TEST_F(KeyboardImageTest, PressOutsideThenDragOntoAKeyStartsItsTone)
{
    stripAxis(200, 5320, 1064, false);
    KeyboardView& v = make(1064, 100);
    mouse(&v, QEvent::MouseButtonPress, QPointF(100, 90));
    EXPECT_TRUE(v.isMouseDown());
    EXPECT_EQ(v.getHeldNote(), -1);
    EXPECT_TRUE(sounding().empty());
    mouse(&v, QEvent::MouseMove, QPointF(220, 90));
    EXPECT_EQ(sounding(), std::vector<int>{0});
    mouse(&v, QEvent::MouseMove, QPointF(300, 90));
    EXPECT_EQ(sounding(), std::vector<int>{2});
    // Off the strip the last tone keeps sounding until the release.
    mouse(&v, QEvent::MouseMove, QPointF(50, 90));
    EXPECT_EQ(sounding(), std::vector<int>{2});
    mouse(&v, QEvent::MouseButtonRelease, QPointF(50, 90));
    EXPECT_TRUE(sounding().empty());
    EXPECT_FALSE(v.isMouseDown());
}

// What the user sees: along a logarithmic axis every white key is light at
// the pixel of its centre, every black key dark at its own, and A of every
// octave sits at the pixel of its pitch; nothing between C0 and B9 shows the
// background. Both orientations, at a zoom other than the pictures' own.
TEST_F(KeyboardImageTest, KeysSitAtTheirNotesOnALogarithmicAxis)
{
    struct Case
    {
        bool vertical;
        int start, length, pixels;
    } cases[] = {{false, 30, 2000, 2100}, {true, 40, 1700, 1800}};
    const int across = 200;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        stripAxis(c.start, c.length, c.pixels, c.vertical);
        KeyboardView& v = c.vertical ? make(across, c.pixels) : make(c.pixels, across);
        const QImage picture = v.image();
        const LinLogConverter& a = session->getFrequencyScale(0);
        const FrequencyConverter& notes = frequencyConverter();
        // The pixel of grid position p on the axis, as the image shows it.
        auto at = [&](double along, int acrossPixel) {
            const int x = c.vertical ? acrossPixel : int(std::floor(along));
            const int y = c.vertical ? picture.height() - 1 - int(std::floor(along)) : acrossPixel;
            return qGray(picture.pixel(x, y));
        };
        const int whiteRow = int(across * 0.75); // below the black keys, above the labels
        const int blackRow = int(across * 0.3);
        for (int note = 0; note < 120; ++note)
        {
            SCOPED_TRACE(note);
            const int s = note % 12;
            const bool black = s == 1 || s == 3 || s == 6 || s == 8 || s == 10;
            const int g = Keyboard::keyGridPosition(note);
            const double centre = notes.gridToPixelExact(g + (black ? 1 : 2), a);
            if (black)
                EXPECT_LT(at(centre, blackRow), 90);
            else
                EXPECT_GT(at(centre, whiteRow), 150);
            if (s == 9)
            {
                const double pitch = notes.getC0Frequency() * std::pow(2.0, 0.75 + note / 12);
                EXPECT_NEAR(a.valueToPixelExact(pitch), centre, 1.0);
            }
        }
        // No dark gap anywhere between C0 and B9 below the black keys.
        const int from = int(std::ceil(notes.gridToPixelExact(Keyboard::keyGridPosition(0), a))) + 2;
        const int to = int(notes.gridToPixelExact(Keyboard::keyGridPosition(119) + 4, a)) - 2;
        int background = 0;
        for (int p = from; p < to; ++p)
            if (at(p, whiteRow) < 60)
                ++background;
        // Thin separators between keys only: at most two pixels per key.
        EXPECT_LE(background, 2 * 70);
    }
}

TEST_F(KeyboardImageTest, SaveImageReportsAFolderItCannotWrite)
{
    const unsigned char pixels[12] = {};
    EXPECT_FALSE(KeyboardImage::saveImage(2, 2, pixels, 6, QStringLiteral("/nonexistent-folder/x.png")));
}
} // namespace
