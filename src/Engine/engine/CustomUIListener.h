#pragma once
// Told when colours, fonts, toolbars or display options were customised.
//
// Self-registering: the constructor appends the object to the published
// CustomUIListenerRegistry when one exists, the destructor removes it; a
// listener built while no registry is published is never told. GUI thread.

class CustomUIListener
{
public:
    CustomUIListener();
    CustomUIListener(const CustomUIListener&);
    CustomUIListener& operator=(const CustomUIListener&) { return *this; }
    virtual ~CustomUIListener();

    virtual void customUIChanged() = 0;
};
