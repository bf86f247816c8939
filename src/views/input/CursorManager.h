#pragma once
// The one place that sets the application's cursor shape. Views and widgets
// name a cursor by type number; all types share a single override-cursor
// level (later types change that level instead of pushing another). While a
// wait is under way (beginWaitCursor, nestable) setCursor does nothing, so
// hover feedback cannot replace the wait cursor; the last endWaitCursor
// removes it and leaves the normal cursor.
//
// Types: 0 none (the override is removed), 1 vertical resize, 2 horizontal
// resize, 3 and 11 move, 4 vertical split, 5 horizontal split, 6 and 7 open
// hand, 8, 9 and 13 closed hand, 10 pointing hand, 12 the transcription
// tool (":/images/transcribecursor32.png", hot spot (0, 0), loaded once;
// a cross when the image is missing), 14 forbidden, 15 wait. Unknown types
// log a debug line and act as 0. Process-wide state; GUI thread only.
class CursorManager
{
public:
    enum Type
    {
        None = 0,
        SizeVertical = 1,
        SizeHorizontal = 2,
        SizeAll = 3,
        SplitVertical = 4,
        SplitHorizontal = 5,
        OpenHand = 6,
        OpenHand2 = 7,
        ClosedHand = 8,
        ClosedHand2 = 9,
        PointingHand = 10,
        Move = 11,
        Transcribe = 12,
        ClosedHand3 = 13,
        Forbidden = 14,
        Wait = 15
    };

    static void setCursor(int type);
    static void beginWaitCursor();
    static void endWaitCursor();

    static int currentType();
    static int waitDepth();
};
