#pragma once
// The application object's face towards the log: the log shows error reports
// to the user through it. The application registers itself once the log is
// open (Logger::setAppBase) and clears the registration when it is destroyed.
// Both operations are called on the GUI thread only.
#include <string>

namespace Logger
{

class AppBase
{
public:
    virtual ~AppBase();

    // A caption text for the numeric caption id.
    virtual std::string loadString(int captionId) = 0;
    // Shows the UTF-8 text to the user and returns when the user has closed
    // it. The log always passes caption id 0.
    virtual void showMessage(const char* text, int captionId) = 0;
    // Shows the text once the caller has returned to the event loop; a text
    // already waiting or on screen is not shown twice. The default shows it
    // at once.
    virtual void showMessageLater(const char* text) { showMessage(text, 0); }
};

// The registered application object, or null (the start state). The pointer
// may be read from any thread; it is set on the GUI thread.
void setAppBase(AppBase* appBase);
AppBase* getAppBase();

} // namespace Logger
