#pragma once
// The kinds of fade job the FadeController queues. Each kind is stateless and
// exists once per process (Singleton<T>::getInstance); a job points at its
// kind. All operations run where the controller renders (the audio output
// thread under the player mutex, or the owner's thread while it renders the
// stop tail) and never allocate.
#include "devices/FadeController.h"

namespace FadeJobTypes
{
// The one instance of a job kind, built on first use (the controller's
// constructor touches every kind, so the audio thread never builds one).
template <typename T>
class Singleton
{
public:
    static const T& getInstance()
    {
        static const T instance;
        return instance;
    }
};
}

class FadeController::FadeJob::FadeJobType
{
public:
    virtual ~FadeJobType() = default;

    // Runs on every pass over the job, not only the first.
    virtual void begin(FadeJob& job, FadeController& controller) const;
    // Multiplies `frames` frames of `buffer` by the ramp from `rampOffset`.
    virtual void applyRamp(FadeController& controller, float* buffer, int frames, int rampOffset) const;
    // Accounts for `frames` rendered frames; true (after the completion
    // rule) once the job is done.
    bool advance(FadeJob& job, FadeController& controller, int frames) const;
    virtual int typeId() const = 0;
    virtual bool isFadeOut() const { return false; }

    // The kind with that id (0 … 4), or null.
    static const FadeJobType* byId(int id);

protected:
    virtual void complete(FadeJob& job, FadeController& controller) const;
    // The position moves to the jump target (or stays at the read position),
    // the output counts as silent and the listener learns of it.
    static void completeFadeOut(FadeJob& job, FadeController& controller);
    // Ends playback after a completed fade-out.
    static void finishPlayback(FadeController& controller);
    static void reportStopStarted(FadeController& controller);
    // The fade-in leaves silence behind and moves the read position to its
    // jump target.
    static void beginFadeIn(FadeJob& job, FadeController& controller);
};

namespace FadeJobTypes
{
class NoFading : public FadeController::FadeJob::FadeJobType
{
public:
    void applyRamp(FadeController&, float*, int, int) const override {}
    int typeId() const override { return 0; }
};

class FadeIn : public FadeController::FadeJob::FadeJobType
{
public:
    void begin(FadeController::FadeJob& job, FadeController& controller) const override;
    int typeId() const override { return 1; }
};

class FadeOut : public FadeController::FadeJob::FadeJobType
{
public:
    int typeId() const override { return 2; }
    bool isFadeOut() const override { return true; }

protected:
    void complete(FadeController::FadeJob& job, FadeController& controller) const override;
};

class FadeOutAndStop : public FadeOut
{
public:
    int typeId() const override { return 3; }

protected:
    void complete(FadeController::FadeJob& job, FadeController& controller) const override;
};

class StopPlaybackAndFadeOut : public FadeOutAndStop
{
public:
    void begin(FadeController::FadeJob& job, FadeController& controller) const override;
    int typeId() const override { return 4; }
};
}
