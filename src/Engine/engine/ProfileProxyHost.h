#pragma once
// What the profile proxies (ProfileProxies.h) need of the running
// application: the current slider data, the active analysis view and the
// main window's auxiliary windows. The application implements it over its
// engine and main window and hands it to the proxies it creates; tests give
// a fake. Every operation is called on the GUI thread while a stored profile
// is saved or applied. The host is not owned by the proxies and must outlive
// them.
#include <string>

class SliderData;

namespace Options
{
class AuxWindowLayout;
}

class ProfileProxyHost
{
public:
    virtual ~ProfileProxyHost();

    // The active file session's slider data, else the engine's default
    // slider data; null only when neither exists.
    virtual SliderData* currentSliderData() = 0;

    // Whether a file session with an analysis view is active; the view
    // operations below are called only when it is.
    virtual bool hasActiveView() const = 0;
    // The view's visible time span (end time minus start time, seconds).
    virtual double activeViewTimeSpan() const = 0;
    virtual double activeViewSecondsPerFrame() const = 0;
    virtual int activeViewCursorFrame() const = 0;
    // The frame width the view's columns can show for that many frames (the
    // display mode's column layout).
    virtual int activeViewFrameWidthFor(int frames) const = 0;
    // Sets the visible frame range on the view's request.
    virtual void setActiveViewVisibleFrames(int startFrame, int endFrame) = 0;
    // Brings every view up to date.
    virtual void updateAllViews() = 0;

    // Whether a main window is registered; the two operations below are
    // called only when it is.
    virtual bool hasMainApplication() const = 0;
    // Fills the record from the live auxiliary windows.
    virtual void fillAuxWindowLayout(Options::AuxWindowLayout& layout) = 0;
    // Places the auxiliary windows as the record says.
    virtual void applyAuxWindowLayout(const Options::AuxWindowLayout& layout) = 0;
};
