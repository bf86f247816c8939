#pragma once
// One image that holds several square icons side by side: tile n is the
// square from x = n * height to (n + 1) * height - 1. A value type; copies
// share the pixmap. GUI thread (QPixmap).
//
// The shared widgets' strips are compiled-in resources under ":/res/"
// (widget-icons.png: 0 help, 1 information, 2 thumb up, 3 thumb down,
// 4 custom colour); loadIconStrip makes sure they are registered.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class IconStrip
{
public:
    IconStrip() = default;
    explicit IconStrip(const QPixmap& pixmap)
        : strip(pixmap)
    {
    }

    // width / height; 0 for an empty strip or a height of 0.
    int tileCount() const;
    QSize size() const { return strip.size(); }
    // The icon of the rectangle (x, 0, w, height).
    QIcon iconFromRange(int x, int w) const;
    const QPixmap& pixmap() const { return strip; }

    enum WidgetIcon
    {
        HelpIcon = 0,
        InformationIcon = 1,
        ThumbUpIcon = 2,
        ThumbDownIcon = 3,
        CustomColorIcon = 4
    };
    static constexpr const char* widgetIconsPath = ":/res/widget-icons.png";

private:
    QPixmap strip;
};

// Loads the image (format from its data). An empty result writes the Qt
// warning "Unable to load icon tile: <path>". The pixmap's device pixel
// ratio is set to 1 either way, so tiles are used pixel for pixel.
IconStrip loadIconStrip(const QString& resourcePath);
// The icon of tile n; an empty icon when n < 0 or the strip is narrower
// than (n + 1) * height.
QIcon iconFromStrip(const IconStrip& strip, int n);
