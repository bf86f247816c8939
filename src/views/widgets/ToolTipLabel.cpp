/*
 * Draws a floating label with the look of the style's tool tip and fits it to its text and screen.
 * The constructor takes palette, margin and opacity from the style, and setTipText sizes the
 * label. placeAt works with that size, so the text has to be set before the label is placed.
 */
#include "widgets/ToolTipLabel.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

ToolTipLabel::ToolTipLabel(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // The style hint runs from 0 to 255, window opacity from 0 to 1, so 255 gives a solid label.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
}

void ToolTipLabel::setTipText(const QString& text)
{
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        extra.setHeight(1);
    resize(sizeHint() + extra);
}

QPoint ToolTipLabel::placementWithin(const QRect& screen, const QPoint& p, const QSize& size)
{
    // right and bottom lie one past the last pixel, unlike QRect::right(). On a screen 1920 wide
    // from 0, a label 60 wide at x 1900 would reach 1960, so it flips to 1836.
    const int left = screen.left();
    const int top = screen.top();
    const int right = screen.left() + screen.width();
    const int bottom = screen.top() + screen.height();
    const int w = size.width();
    const int h = size.height();
    int x = p.x();
    if (p.x() + w > right)
        x = p.x() - 4 - w;
    int y = p.y();
    if (p.y() + h > bottom)
        y = p.y() - 24 - h;
    if (y < top)
        y = top;
    if (x + w > right)
        x = right - w;
    // The left check comes after the right one, so a label wider than the screen keeps its left
    // edge visible.
    if (x < left)
        x = left;
    if (y + h > bottom)
        y = bottom - h;
    return QPoint(x, y);
}

void ToolTipLabel::placeAt(const QPoint& p)
{
    QScreen* screen = nullptr;
    if (QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->virtualSiblings().size() > 1)
        screen = QGuiApplication::screenAt(p);
    else if (windowHandle())
        screen = windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(p);
        return;
    }
    move(placementWithin(screen->geometry(), p, size()));
}

void ToolTipLabel::paintEvent(QPaintEvent* event)
{
    {
        QStylePainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    }
    QLabel::paintEvent(event);
}

void ToolTipLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QLabel::resizeEvent(event);
}
