#include "startup/ProxyStyle.h"

#include <QIcon>
#include <QPixmap>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerApplicationImages()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    (void)registered;
}

const char* const ProxyStyle::dockImagePath = ":/res/dockdock-32.png";
const char* const ProxyStyle::closeImagePath = ":/qt-project.org/styles/commonstyle/images/standardbutton-clear-32.png";

namespace
{
// The image as it is and again at device pixel ratio 2, so that the same
// 32-pixel image is taken on normal and on high-density screens.
QIcon iconFromImage(const char* path)
{
    QIcon icon;
    QPixmap pixmap(QString::fromLatin1(path));
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    pixmap.setDevicePixelRatio(2.0);
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    return icon;
}
} // namespace

ProxyStyle::~ProxyStyle() = default;

QIcon ProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case QStyle::SP_TitleBarNormalButton:
        registerApplicationImages();
        return iconFromImage(dockImagePath);
    case QStyle::SP_TitleBarCloseButton:
        return iconFromImage(closeImagePath);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}
