/*
 * Carries out what differs between the kinds of fade job: a begin step, the multiplication by the
 * ramp, and a completion step that advance triggers once the job's frames are used up. The kinds
 * hold no data of their own and change the FadeJob and the controller's positions and flags
 * instead. The stopping fade-outs build on the plain one: they complete like it and then end
 * playback.
 */
#include "devices/FadeControllerJobTypes.h"

#include "devices/PlaybackControllerListener.h"
#include "devices/PlaybackDataSource.h"

using FadeJobType = FadeController::FadeJob::FadeJobType;

void FadeJobType::begin(FadeJob&, FadeController&) const
{
}

void FadeJobType::applyRamp(FadeController& controller, float* buffer, int frames, int rampOffset) const
{
    if (controller.dataSource)
        controller.dataSource->applyFade(buffer, frames, rampOffset, controller.ramp);
}

bool FadeJobType::advance(FadeJob& job, FadeController& controller, int frames) const
{
    // A job of length 100 that gets 64 frames keeps length 36 at progress 64 and answers false; 36
    // more bring the length to 0, so complete runs.
    job.started = true;
    job.progress += frames;
    job.length -= frames;
    if (job.length > 0)
        return false;
    complete(job, controller);
    return true;
}

const FadeJobType* FadeJobType::byId(int id)
{
    switch (id)
    {
    case 0:
        return &FadeJobTypes::Singleton<FadeJobTypes::NoFading>::getInstance();
    case 1:
        return &FadeJobTypes::Singleton<FadeJobTypes::FadeIn>::getInstance();
    case 2:
        return &FadeJobTypes::Singleton<FadeJobTypes::FadeOut>::getInstance();
    case 3:
        return &FadeJobTypes::Singleton<FadeJobTypes::FadeOutAndStop>::getInstance();
    case 4:
        return &FadeJobTypes::Singleton<FadeJobTypes::StopPlaybackAndFadeOut>::getInstance();
    default:
        return nullptr;
    }
}

void FadeJobType::complete(FadeJob& job, FadeController& controller) const
{
    // Frame 0 is a valid target, so only a negative value means that there is no jump and the
    // positions stay.
    if (job.jumpTarget >= 0)
    {
        controller.readPosition = job.jumpTarget;
        controller.lastPosition = job.jumpTarget;
    }
}

void FadeJobType::completeFadeOut(FadeJob& job, FadeController& controller)
{
    const int target = job.jumpTarget >= 0 ? job.jumpTarget : controller.readPosition;
    controller.readPosition = target;
    controller.lastPosition = target;
    controller.tracking = true;
    controller.fadedOut = true;
    // Called last, so the listener finds the new position and flags already in place.
    if (controller.listener)
        controller.listener->fadeOutReached();
}

void FadeJobType::finishPlayback(FadeController& controller)
{
    controller.tracking = false;
    controller.enabled = false;
    if (controller.listener)
        controller.listener->playbackFinished(0);
}

void FadeJobType::reportStopStarted(FadeController& controller)
{
    controller.tracking = false;
    if (controller.listener)
        controller.listener->stopStarted();
}

void FadeJobType::beginFadeIn(FadeJob& job, FadeController& controller)
{
    controller.fadedOut = false;
    // With more jobs queued behind this one, tracking keeps its value.
    if (controller.queuedJobs == 1)
        controller.tracking = true;
    if (job.jumpTarget >= 0)
    {
        controller.readPosition = job.jumpTarget;
        // Since begin runs on every pass, a target left in place would throw the read position
        // back each time, and complete would jump to it again at the end.
        job.jumpTarget = -1;
    }
}

namespace FadeJobTypes
{
void FadeIn::begin(FadeController::FadeJob& job, FadeController& controller) const
{
    beginFadeIn(job, controller);
}

void FadeOut::complete(FadeController::FadeJob& job, FadeController& controller) const
{
    completeFadeOut(job, controller);
}

void FadeOutAndStop::complete(FadeController::FadeJob& job, FadeController& controller) const
{
    // The order matters: completeFadeOut turns tracking on, and finishPlayback must turn it off
    // afterwards.
    completeFadeOut(job, controller);
    finishPlayback(controller);
}

void StopPlaybackAndFadeOut::begin(FadeController::FadeJob&, FadeController& controller) const
{
    reportStopStarted(controller);
}
}
