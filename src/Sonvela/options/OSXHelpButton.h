#pragma once
// The round question-mark help button of the options sheet and of other
// dialogs: 21 x 21 pixels (not scaled), icon tile 1 of
// ":/res/hiresMenuImages@2x.png". Its clicked signal is QToolButton's.
// GUI thread only.
#include "widgets/CircularButton.h"

class OSXHelpButton : public CircularButton
{
public:
    OSXHelpButton();
};
