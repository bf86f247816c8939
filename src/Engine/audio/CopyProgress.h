#pragma once
// What a frame copy tells as it goes: every chunk of frames copied. The save
// progress counter implements it to turn copied frames into a percentage.
// Called on the thread that copies (the GUI thread); must not throw.
class CopyProgress
{
public:
    virtual ~CopyProgress() = default;
    virtual void addFrames(int frames) = 0;
};
