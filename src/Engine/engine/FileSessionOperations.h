#pragma once
// The engine-wide changes and questions put to every open file session
// (AppEngine::applyToFileSessions, queryFileSessions). Each is built on the
// caller's stack with at most one value; GUI thread. A session without a
// window skips the window's part.
#include "engine/FileSessionOperation.h"
#include "engine/FileSessionQueryOperation.h"

#include <string>

class LinLogConverter;
class SliderData;

namespace FileSessionOperations
{
// Brings the session's file models up to date and re-reads its format.
class InitializeAnalyzer : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// One pass of the view's update manager (not live).
class CommitChangesAndUpdateViews : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// The playing of the file's selected frequencies on or off.
class SetPlaySelectedFrequencies : public FileSessionOperation
{
public:
    explicit SetPlaySelectedFrequencies(bool on) : on(on) {}
    void apply(FileSession& session) override;

private:
    bool on;
};

// The file's slider data deselects all its tones (FileSessionToneOperations.cpp).
class DeselectAllTones : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// Raises the file model's closing flag, then closes it under its mutex.
class CloseAllFiles : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// Drops the file's copy command.
class ResetCopyCommand : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// The view follows the hover cursor (entering Waiting) or stops (leaving it).
class SetUseHoverCursor : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

class ResetUseHoverCursor : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// Stops the view's update threads.
class StopAllThreads : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// The pane rectangle becomes the null rectangle, so the next placement counts
// as a change; the window drops its layout.
class InvalidateViewLayout : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

class CommitTransparencyChange : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

class UpdatePlaybackStatus : public FileSessionOperation
{
public:
    explicit UpdatePlaybackStatus(int value) : value(value) {}
    void apply(FileSession& session) override;

private:
    int value;
};

class UpdateToolbarCommand : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// Disables the view's update manager (until the next initViews), gives both
// frequency axes the converter's range, then tells the window.
class CommitScaleChange : public FileSessionOperation
{
public:
    explicit CommitScaleChange(const LinLogConverter* axis) : axis(axis) {}
    void apply(FileSession& session) override;

private:
    const LinLogConverter* axis;
};

// Both frequency axes take the converter's range; the window is told.
class CommitFrequencyRangeChange : public FileSessionOperation
{
public:
    explicit CommitFrequencyRangeChange(const LinLogConverter* axis) : axis(axis) {}
    void apply(FileSession& session) override;

private:
    const LinLogConverter* axis;
};

// The label settings of the edited slider data go into the file's sliders,
// which are marked changed; the view is refreshed.
class CommitSliderChange : public FileSessionOperation
{
public:
    explicit CommitSliderChange(const SliderData* sliders) : sliders(sliders) {}
    void apply(FileSession& session) override;

private:
    const SliderData* sliders;
};

// Asks the window to save the file; true when closing must be aborted. A
// session without a window answers false.
class SaveModifiedOrAbortClosing : public FileSessionQueryOperation
{
public:
    bool query(FileSession& session) override;
};

// True for the session whose file has this path (made absolute here); its id
// is the result.
class MatchesFileName : public FileSessionQueryOperation
{
public:
    explicit MatchesFileName(const std::string& path);
    bool query(FileSession& session) override;
    int getResult() const { return result; }

private:
    std::string absolutePath;
    int result = 0;
};
} // namespace FileSessionOperations
