#pragma once
// The round help button of option pages and dialogs: a tool button that
// draws nothing but its icon, centred, darkened and less saturated while
// pressed. Transparent background. GUI thread only.
#include <QImage>
#include <QToolButton>

class CircularButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CircularButton(QWidget* parent = nullptr);

    // The pressed look of an icon image: per pixel in HSV (0 … 255 scale)
    // saturation 2s (100 when 2s would pass 100), value v / 2, hue and
    // alpha kept.
    static QImage pressedImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
};
