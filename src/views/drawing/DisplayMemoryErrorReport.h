#pragma once
// A one-shot report of "There is not enough display memory to create a window
// of this size." for the frequency view renderer: the first report() after
// construction or reset() shows the string-table message through the
// logger's error report (log at level Error and a message box, nothing when
// the application registered no display); later calls do nothing.
// GUI thread only.
class DisplayMemoryErrorReport
{
public:
    // The string-table id of the message.
    static constexpr int messageId = 51;

    void report();
    void reset() { reported = false; }
    bool isReported() const { return reported; }

private:
    bool reported = false;
};
