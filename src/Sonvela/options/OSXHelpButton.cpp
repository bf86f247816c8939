/*
 * Gives the button its fixed size and icon, registering the compiled-in images before loading the
 * strip.
 */
#include "options/OSXHelpButton.h"

#include "options/OptionsResources.h"
#include "widgets/IconStrip.h"

OSXHelpButton::OSXHelpButton()
    : CircularButton(nullptr)
{
    registerOptionsResources();
    setFixedSize(21, 21);
    setIconSize(QSize(21, 21));
    setIcon(iconFromStrip(loadIconStrip(QStringLiteral(":/res/hiresMenuImages@2x.png")), 1));
}
