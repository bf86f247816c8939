// Slider labels painted over a picture as the frequency views paint them
// (opaque background mode in the label background colour): every label
// reads, whatever its colour and whatever lies under it.
#include "drawing/DeviceContext.h"
#include "sliders/SliderPainterTarget.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class PlainContext : public DeviceContext
{
public:
    PlainContext() : DeviceContext(nullptr)
    {
        width = 200;
        height = 60;
    }
    int valuePixel(float) override { return 0; }
};

double lightness(QRgb p)
{
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

TEST(SliderLabelTest, LabelsReadOverAnyPictureInAnyColour)
{
    const QColor labelBackground(0xD1, 0xD1, 0xD1);
    struct Case
    {
        const char* name;
        QColor under;   // the spectrogram under the label
        std::uint32_t ink; // 0x00BBGGRR
    } cases[] = {
        {"grey label like its background, over black", QColor(8, 8, 8), 0xD1D1D1},
        {"white label over a bright partial", QColor(250, 240, 40), 0xFFFFFF},
        {"dark label over black", QColor(8, 8, 8), 0x010101},
        {"yellow label over yellow", QColor(255, 255, 0), 0x00FFFF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QImage picture(200, 60, QImage::Format_ARGB32);
        picture.fill(c.under);
        PlainContext context;
        {
            QPainter painter(&picture);
            painter.setBackground(labelBackground);
            painter.setBackgroundMode(Qt::OpaqueMode);
            SliderPainterTarget target(context, painter, [](int) { return QColor(); });
            Line::Rect rect;
            rect.left = 20;
            rect.top = 10;
            rect.right = 180;
            rect.bottom = 50;
            target.drawLabel(rect, QStringLiteral("A3 220 Hz"), c.ink, false, false);
        }
        // The glyphs stand out from what surrounds them inside the label.
        double darkest = 255.0, lightest = 0.0;
        for (int y = 10; y < 50; ++y)
            for (int x = 20; x < 180; ++x)
            {
                darkest = std::min(darkest, lightness(picture.pixel(x, y)));
                lightest = std::max(lightest, lightness(picture.pixel(x, y)));
            }
        EXPECT_GT(lightest - darkest, 100.0);
        // Most of the text's band is the backing, far from the ink.
        std::vector<double> band;
        for (int y = 27; y <= 33; ++y)
            for (int x = 70; x < 130; ++x)
                band.push_back(lightness(picture.pixel(x, y)));
        std::nth_element(band.begin(), band.begin() + band.size() / 2, band.end());
        const double ink = lightness(SliderPainterTarget::colourOfWord(c.ink).rgb());
        EXPECT_GT(std::abs(band[band.size() / 2] - ink), 100.0);
    }
}
} // namespace
