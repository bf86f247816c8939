/*
 * Keeps a running sum and count of pitches over a sliding range of analysis windows. update turns
 * sample positions into a range of window indices, and moveTo works out which windows leave and
 * enter and queues them in toRemove and toAdd, or has restart queue the whole range. applyWindows
 * then analyses the queued windows through pitchAt and adds or subtracts their pitches. setup must
 * run first, since it sizes the buffer and the offsets that pitchAt reads with.
 */
#include "analysis/FrameRangeAccumulator.h"

#include "analysis/AnalysisSampleSource.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/PitchFilterBase.h"

#include <algorithm>
#include <cmath>

void FrameRangeAccumulator::setup(AnalysisSampleSource* sampleSource, FrequencyAnalyzer* frequencyAnalyzer,
                                  PitchFilterBase* filter, int stepFrames, int lengthFrames)
{
    source = sampleSource;
    const int block = frequencyAnalyzer ? frequencyAnalyzer->windowLength() : 0;
    // An analyzer with an empty window is treated as absent, so no spectrum is computed for it.
    analyzer = block > 0 ? frequencyAnalyzer : nullptr;
    pitchFilter = filter;
    length = std::max(0, lengthFrames);
    step = stepFrames != 0 ? stepFrames : length;
    windowLength = pitchFilter ? std::max(0, pitchFilter->windowSize()) : 0;
    // A step of 0 or less would divide by zero in every update.
    enabled = source && pitchFilter && step > 0;
    const int span = std::max(windowLength, analyzer ? block : 0);
    // The shorter of the two blocks is centred in the longer one. With a pitch window of 1024 and
    // an analyzer block of 4096, the buffer holds 4096 samples, the pitch is read from offset 1536
    // and the spectrum from offset 0.
    pitchOffset = (span - windowLength) / 2;
    spectrumOffset = analyzer ? (span - block) / 2 : 0;
    buffer.assign(static_cast<size_t>(enabled ? span : 0), 0.0f);
    pendingMoves = 0;
    windowCount = 0;
    sum = 0.0;
    mean = 0.0;
    currentWindows = FrameRange::empty;
    requestedWindows = FrameRange::empty;
    toRemove[0] = toRemove[1] = toAdd[0] = toAdd[1] = FrameRange::empty;
    reset();
}

void FrameRangeAccumulator::reset()
{
    pendingMoves = 1;
    windowCount = 0;
    sum = 0.0;
    mean = 0.0;
    currentWindows = FrameRange::empty;
    toRemove[0] = toRemove[1] = toAdd[0] = toAdd[1] = FrameRange::empty;
    hasResult = false;
    result = 0.0;
}

bool FrameRangeAccumulator::pitchAt(int32_t i, double& pitch)
{
    pitch = 0.0;
    if (!enabled || windowLength <= 0)
        return false;
    // The arithmetic is 64-bit because i * step can leave the int32 range; the checks below come
    // before the cast back.
    const int64_t start = static_cast<int64_t>(i) * step - windowLength;
    if (start < -windowLength || start > INT32_MAX)
        return false;
    const int64_t first = start - pitchOffset;
    if (first < INT32_MIN)
        return false;
    source->readMonoFrames(buffer.data(), static_cast<int32_t>(first), static_cast<int32_t>(buffer.size()));
    // The spectrum has to be refreshed before process runs, since the detector reads the
    // analyzer's record.
    if (analyzer)
        analyzer->computePowerSpectrum(buffer.data() + spectrumOffset);
    double found = 0.0;
    // Written as a negated comparison so that a NaN pitch is rejected along with zero and negative
    // ones.
    if (!pitchFilter->process(buffer.data() + pitchOffset, &found, 0.0f) || !(found > 0.0))
        return false;
    pitch = found;
    return true;
}

void FrameRangeAccumulator::update(int32_t a, int32_t b, bool keep)
{
    if (!enabled || a < step || b < step) {
        reset();
        return;
    }
    // The windows used lie between a - length and the smaller of a and b. With step 512, a pitch
    // window of 1024, length 4096 and a = b = 8192, lo is 4096 and hi 8192, so first is 10 and
    // last 16: window 10 covers [4096, 5120) and window 16 covers [7168, 8192).
    const int32_t lo = std::max(step - windowLength, a - length);
    const int32_t hi = std::min(a, b);
    if (lo >= hi) {
        reset();
        return;
    }
    const double firstValue = std::ceil(static_cast<double>(lo + windowLength) / step);
    const int32_t first = std::max(1, static_cast<int32_t>(std::lrint(firstValue + 1e-11)));
    const int32_t last = std::max(0, hi / step);
    const FrameRange windows = last < first ? FrameRange{last, last + 1} : FrameRange{first, last + 1};

    if (windows.length() >= 2) {
        if (!keep)
            restart(windows);
        moveTo(windows);
        result = mean;
        hasResult = windowCount > 0;
        return;
    }
    // A single window bypasses the running sum, which stays as it was for the next longer range.
    // If no pitch is found, the previous result stands.
    double pitch = 0.0;
    if (pitchAt(windows.start, pitch)) {
        result = pitch;
        hasResult = true;
    }
}

void FrameRangeAccumulator::restart(const FrameRange& windows)
{
    // This only queues the windows; the analysis happens in moveTo. pendingMoves must be non-zero,
    // because currentWindows already equals the new range and moveTo would otherwise see nothing
    // to do.
    windowCount = 0;
    sum = 0.0;
    currentWindows = windows;
    requestedWindows = windows;
    toRemove[0] = toRemove[1] = FrameRange::empty;
    toAdd[0] = windows;
    toAdd[1] = FrameRange::empty;
    pendingMoves = 1;
}

void FrameRangeAccumulator::moveTo(const FrameRange& windows)
{
    if (windows != currentWindows) {
        requestedWindows = windows;
        ++pendingMoves;
        // old refers to currentWindows itself, so all pieces are worked out before restart can
        // overwrite it.
        const FrameRange& old = currentWindows;
        const FrameRange common = old.intersection(windows);
        const FrameRange removeFront{old.start, std::min(old.end, windows.start)};
        const FrameRange removeBack{std::max(old.start, windows.end), old.end};
        const FrameRange addFront{windows.start, std::min(windows.end, old.start)};
        const FrameRange addBack{std::max(windows.start, old.end), windows.end};
        const auto len = [](const FrameRange& r) { return r.isEmpty() ? 0 : r.length(); };
        const int changes = len(removeFront) + len(removeBack) + len(addFront) + len(addBack);
        // Sliding pays only while it analyses fewer windows than a fresh start. From [10, 17) to
        // [12, 19) takes 4 analyses against 7 and slides; to [14, 21) would take 8, so the sum is
        // restarted.
        if (!common.isEmpty() && windowCount > 0 && changes < windows.length()) {
            toRemove[0] = removeFront.isEmpty() ? FrameRange::empty : removeFront;
            toRemove[1] = removeBack.isEmpty() ? FrameRange::empty : removeBack;
            toAdd[0] = addFront.isEmpty() ? FrameRange::empty : addFront;
            toAdd[1] = addBack.isEmpty() ? FrameRange::empty : addBack;
        } else {
            restart(windows);
        }
    }
    if (pendingMoves > 0) {
        // Leaving windows are analysed again to find what to subtract, so the sum holds only while
        // the source returns the same samples as when they were added. After a change of content,
        // call update with keep false.
        applyWindows(toRemove[0], -1.0);
        applyWindows(toRemove[1], -1.0);
        applyWindows(toAdd[0], 1.0);
        applyWindows(toAdd[1], 1.0);
        toRemove[0] = toRemove[1] = toAdd[0] = toAdd[1] = FrameRange::empty;
        currentWindows = requestedWindows;
        pendingMoves = 0;
    }
    mean = windowCount > 0 ? sum / windowCount : 0.0;
}

void FrameRangeAccumulator::applyWindows(const FrameRange& windows, double sign)
{
    for (int32_t i = windows.start; i < windows.end; ++i) {
        double pitch = 0.0;
        if (!pitchAt(i, pitch))
            continue;
        sum += sign * pitch;
        windowCount += sign > 0.0 ? 1 : -1;
    }
    if (windowCount <= 0) {
        // Removing can only undo what was added; rounding must not leave a
        // stray remainder behind.
        windowCount = 0;
        sum = 0.0;
    }
}
