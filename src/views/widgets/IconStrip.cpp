/*
 * Loads a strip image and cuts icons from it as copies of pixel rectangles. Registering the
 * compiled-in resources comes before the load, since their paths cannot be resolved earlier.
 */
#include "widgets/IconStrip.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerWidgetResources()
{
    // The static initialiser makes the registration run once, however many strips are loaded.
    static const bool done = [] {
        Q_INIT_RESOURCE(widgets);
        return true;
    }();
    (void)done;
}

int IconStrip::tileCount() const
{
    if (strip.isNull() || strip.height() == 0)
        return 0;
    return strip.width() / strip.height();
}

QIcon IconStrip::iconFromRange(int x, int w) const
{
    return QIcon(strip.copy(x, 0, w, strip.height()));
}

IconStrip loadIconStrip(const QString& resourcePath)
{
    registerWidgetResources();
    QPixmap pixmap;
    pixmap.load(resourcePath);
    if (pixmap.isNull())
        qWarning("%s", qPrintable(QStringLiteral("Unable to load icon tile: ") + resourcePath));
    pixmap.setDevicePixelRatio(1.0);
    return IconStrip(pixmap);
}

QIcon iconFromStrip(const IconStrip& strip, int n)
{
    const int h = strip.size().height();
    // An 80 x 16 strip has tiles 0 to 4; tile 5 would need a width of 96.
    if (n < 0 || h <= 0 || strip.size().width() < (n + 1) * h)
        return QIcon();
    return QIcon(strip.pixmap().copy(n * h, 0, h, h));
}
