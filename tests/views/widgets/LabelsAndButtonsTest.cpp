// Labels, the music font, icon strips and the round button.
#include "widgets/CircularButton.h"
#include "widgets/ClickableLabel.h"
#include "widgets/FontSizePlaceholder.h"
#include "widgets/FughettaLabel.h"
#include "widgets/IconStrip.h"
#include "widgets/MusicFont.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Qt's message handler is a plain function without a context argument, so captureWarning can only
// hand its results over through a variable at file scope. A test has to clear the list before it
// installs the handler.
QStringList capturedWarnings;
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Debug, info and critical messages are dropped, so unrelated output during a load cannot
    // upset an exact comparison of the list.
    if (type == QtWarningMsg)
        capturedWarnings.append(text);
}
} // namespace

TEST(FontSizePlaceholder, ReplacesEveryPlaceholder)
{
    const struct
    {
        const char* text;
        int size;
        // The sizes come out as the given size times 4/3: 12 gives 16 and 10 gives 13.3333, with
        // no trailing zeros or decimal point for whole results.
        const char* expected;
    } cases[] = {
        {"<p style=\"font-size:FONT_SIZEpx\">a</p>", 12, "<p style=\"font-size:16px\">a</p>"},
        {"FONT_SIZE", 10, "13.3333"},
        {"FONT_SIZE and FONT_SIZE", 12, "16 and 16"},
        {"no placeholder, font_size", 12, "no placeholder, font_size"},
    };
    QLabel label;
    for (const auto& c : cases) {
        label.setText(QString::fromLatin1(c.text));
        replaceFontSizePlaceholder(&label, c.size);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.expected)) << c.text;
    }
}

TEST(ClickableLabel, ClicksOnPressForAnyButtonAndStylesOnHover)
{
    QWidget parent;
    auto* label = new ClickableLabel(&parent);
    label->setText(QStringLiteral("Open"));
    // Neither hover sheet keeps this red. Entering replaces the whole sheet, and leaving sets
    // black instead of bringing back what was here before.
    label->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    parent.show();
    QSignalSpy clicks(label, &ClickableLabel::clicked);
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1) << "on the press";
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1) << "not again on the release";
    QTest::mousePress(label, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 2);

    // The hover events are sent directly, so the result does not depend on where the real pointer
    // is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(label->styleSheet(), QStringLiteral("QLabel { text-decoration: underline; }"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_EQ(label->styleSheet(), QStringLiteral("QLabel { color: black; }"));
}

TEST(MusicFont, ShipsTheMusicGlyphsUnderItsOwnFamily)
{
    // The family is looked up in the font database below and is found there only after
    // registration, so a failure here ends the test.
    ASSERT_TRUE(MusicFont::registerApplicationFont(QStringLiteral(SONVELA_TEST_RESOURCES_DIR "/fonts/Fughetta.ttf")));
    EXPECT_TRUE(QFontDatabase().families().contains(QStringLiteral("Fughetta")));
    // QRawFont reads the file itself, without the font database. Glyph checks through a QFont
    // could be satisfied by a fallback font that happens to have the character.
    const QRawFont raw(QStringLiteral(SONVELA_TEST_RESOURCES_DIR "/fonts/Fughetta.ttf"), 32);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), QStringLiteral("Fughetta"));
    for (char16_t code : {MusicFont::sharp, MusicFont::flat, MusicFont::noteHead, MusicFont::trebleClef,
                          MusicFont::bassClef, MusicFont::ottavaAlta, MusicFont::ottavaBassa, MusicFont::ottavaDot})
        EXPECT_TRUE(raw.supportsCharacter(QChar(code))) << std::hex << static_cast<int>(code);

    // The label draws the sharp sign in that font, centred.
    FughettaLabel label;
    EXPECT_GE(label.width(), 24);
    EXPECT_GE(label.height(), 24);
    label.setText(QString(QChar(MusicFont::sharp)));
    QImage image(label.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, which could be counted as dark below without this
    // fill.
    image.fill(Qt::white);
    label.render(&image);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 10) << "the glyph is drawn";
    EXPECT_EQ(FughettaLabel::musicFont().pixelSize(), 32);
}

TEST(IconStrip, TilesOfAStrip)
{
    QPixmap pixmap(64, 16);
    pixmap.fill(Qt::red);
    const IconStrip strip(pixmap);
    // Tiles are squares as high as the strip: 64 / 16 = 4, so the valid indexes are 0 to 3.
    EXPECT_EQ(strip.tileCount(), 4);
    EXPECT_FALSE(iconFromStrip(strip, 3).isNull()) << "the last tile";
    EXPECT_TRUE(iconFromStrip(strip, 4).isNull());
    EXPECT_TRUE(iconFromStrip(strip, -1).isNull());
    EXPECT_EQ(IconStrip().tileCount(), 0);
    EXPECT_FALSE(strip.iconFromRange(8, 16).isNull());
}

TEST(IconStrip, MissingResourceWarnsOnceAndGivesEmptyIcons)
{
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    const IconStrip strip = loadIconStrip(QStringLiteral(":/res/no-such-strip.png"));
    // The handler is process-wide, so the previous one goes back right after the load and before
    // any check can fail.
    qInstallMessageHandler(previous);
    EXPECT_EQ(capturedWarnings, QStringList{QStringLiteral("Unable to load icon tile: :/res/no-such-strip.png")});
    EXPECT_EQ(strip.tileCount(), 0);
    EXPECT_TRUE(iconFromStrip(strip, 0).isNull());
}

TEST(IconStrip, TheWidgetIconsAreCompiledIn)
{
    const IconStrip strip = loadIconStrip(QString::fromLatin1(IconStrip::widgetIconsPath));
    // 160 / 32 gives five square tiles.
    EXPECT_EQ(strip.tileCount(), 5);
    EXPECT_EQ(strip.size(), QSize(160, 32));
    EXPECT_EQ(strip.pixmap().devicePixelRatio(), 1.0);
    EXPECT_FALSE(iconFromStrip(strip, IconStrip::CustomColorIcon).isNull());
    EXPECT_FALSE(QPixmap(QStringLiteral(":/res/help-round.png")).isNull());
}

TEST(CircularButton, PressedIconIsDarkerAndLessSaturated)
{
    QImage red(1, 1, QImage::Format_ARGB32);
    red.setPixel(0, 0, qRgba(255, 0, 0, 200));
    // fromRgba keeps the alpha channel, while constructing a QColor straight from the QRgb would
    // make it opaque and defeat the alpha check below.
    const QColor pressed = QColor::fromRgba(CircularButton::pressedImage(red).pixel(0, 0));
    // Pure red has saturation 255 and value 255. Doubling the saturation would give 510, so the
    // result is capped at 100; the value is halved, 255 / 2 = 127.
    EXPECT_EQ(pressed.hsvSaturation(), 100);
    EXPECT_EQ(pressed.value(), 127);
    EXPECT_EQ(pressed.hsvHue(), 0);
    EXPECT_EQ(pressed.alpha(), 200);

    // Weakly saturated pixels get twice the saturation.
    QImage pale(1, 1, QImage::Format_ARGB32);
    pale.setPixel(0, 0, QColor::fromHsv(120, 40, 200).rgba());
    const QColor palePressed = QColor::fromRgba(CircularButton::pressedImage(pale).pixel(0, 0));
    // 40 * 2 = 80 stays below the cap of 100, and the value goes from 200 to 100. The tolerances
    // absorb the rounding between HSV and 8-bit RGB.
    EXPECT_NEAR(palePressed.hsvSaturation(), 80, 2);
    EXPECT_NEAR(palePressed.value(), 100, 1);
}

TEST(CircularButton, DrawsOnlyTheCentredIcon)
{
    CircularButton button;
    button.resize(30, 30);
    button.setIconSize(QSize(16, 16));
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    button.setIcon(QIcon(icon));
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    button.render(&image);
    // The 16-pixel icon covers pixels 7 to 22 in both directions, so (15, 15) lies inside it and
    // (6, 6) is the last point outside it on the diagonal.
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white)) << "no bevel or frame";
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::white)) << "the icon starts at 30/2 - 16/2 = 7";
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::blue));
}
