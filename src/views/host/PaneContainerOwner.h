#pragma once
// Implemented by the analysis window of a session next to MainView: the pane
// container it owns, which the host window renders and routes input to.
// Null until the window's first layout pass created it. GUI thread.
class MultiOpenGLWindow;

class PaneContainerOwner
{
public:
    virtual MultiOpenGLWindow* getPaneContainer() const = 0;

protected:
    ~PaneContainerOwner() = default;
};
