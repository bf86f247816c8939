#pragma once
// The application style, installed by the entry point over the platform's
// default style: dock widgets' title bars get the program's own float button
// (":/res/dockdock-32.png") and the toolkit's clear-text image as their close
// button, both 32-pixel images that also serve high-density screens. Every
// other icon is the base style's. GUI thread only.
#include <QProxyStyle>

class ProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    ~ProxyStyle() override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The resource images of the two replaced icons.
    static const char* const dockImagePath;
    static const char* const closeImagePath;
};
