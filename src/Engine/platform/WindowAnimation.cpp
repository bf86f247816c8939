/*
 * Does nothing with the dialog it is given, null included.
 */
#include "platform/WindowAnimation.h"

void disableWindowAnimation(QWidget*)
{
}
