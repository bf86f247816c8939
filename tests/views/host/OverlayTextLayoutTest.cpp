// The spectrum's stacked cursor and pitch texts (title, note, Hz, dB), queued
// one line height apart as centred texts of the spectrum view, are drawn on
// rows of their own: no two overlap for the font's line height, each starts
// at its point and stays inside the view.
#include "host/MultiOpenGLMdiParentWindow.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
struct FontCase
{
    const char* family;
    int pointSize;
    bool bold;
    bool italic;
};

class OverlayTextLayout : public ::testing::TestWithParam<FontCase>
{
};

TEST_P(OverlayTextLayout, StackedTextsOfAViewDoNotOverlap)
{
    const FontCase& param = GetParam();
    QFont font(QString::fromLatin1(param.family), param.pointSize);
    font.setBold(param.bold);
    font.setItalic(param.italic);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    ASSERT_GT(lineHeight, 0);

    // A spectrum view on the right of a pane; the rows end half a line above
    // its bottom, the first half a line from its left edge.
    const QRect view(900, 80, 320, 420);
    const std::vector<QString> rows{"Pitch:", "A4+0ct", "440.0 Hz", "-6.021 dB"};
    const int start = view.height() + lineHeight / 2 - int(rows.size()) * lineHeight;
    std::vector<QRect> drawn;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const QPoint point = view.topLeft() + QPoint(lineHeight / 2, start + int(i) * lineHeight);
        const QRect rect = MultiOpenGLMdiParentWindow::centredOverlayTextRect(metrics, point, rows[i], view);
        EXPECT_TRUE(view.contains(rect)) << rows[i].toStdString();
        EXPECT_EQ(rect.left(), point.x()) << rows[i].toStdString() << " does not start at its point";
        EXPECT_GE(rect.width(), metrics.horizontalAdvance(rows[i])) << rows[i].toStdString() << " is cut";
        EXPECT_GE(rect.height(), lineHeight) << rows[i].toStdString() << " is cut";
        EXPECT_LE(std::abs(rect.center().y() - point.y()), 1) << rows[i].toStdString() << " is not on its row";
        drawn.push_back(rect);
    }
    for (std::size_t a = 0; a < drawn.size(); ++a)
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_FALSE(drawn[a].intersects(drawn[b]))
                << rows[a].toStdString() << " and " << rows[b].toStdString() << " are drawn over one another";
}

INSTANTIATE_TEST_SUITE_P(Fonts, OverlayTextLayout,
                         ::testing::Values(FontCase{"DejaVu Sans", 9, false, false},
                                           FontCase{"DejaVu Sans", 14, true, false},
                                           FontCase{"DejaVu Serif", 24, false, true},
                                           FontCase{"DejaVu Sans Mono", 6, false, false}));
} // namespace
