#pragma once
// The floating value label of the sliders: a top-level QLabel drawn and
// placed like the style's tool tip, kept on the screen of its point.
// GUI thread only; owned by its slider.
#include <QLabel>

class ToolTipLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ToolTipLabel(QWidget* parent = nullptr);

    // Sets the text (word wrap for rich text) and resizes to fit.
    void setTipText(const QString& text);
    // Moves the label to p (global) or, near the screen's edges, beside it.
    void placeAt(const QPoint& p);

    // The top-left corner for a label of `size` at p within screen
    // rectangle `screen`: flipped 4 pixels left of p at the right edge, 24
    // pixels above at the bottom edge, then held inside the screen.
    static QPoint placementWithin(const QRect& screen, const QPoint& p, const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
