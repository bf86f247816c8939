#pragma once
// The waveform of one view as its painters read it: which pixels of the
// view's range are shown, how many frames fall on one pixel, the per-pixel
// peak records (a ring, see RangeModel) or, when few frames fall on a pixel,
// the samples themselves, and the mapping between frames and pixels.
//
// update works out the pixel range from a ViewRange and marks what must be
// read again; updateVisiblePeaks (called by the waveform views before they
// draw) reads exactly those pixels from the file's PeakData, or the samples
// of the shown frames. A range without pixels (an empty frame range or a
// zero display width) shows nothing and never divides by zero.
//
// Bound to the file's PeakData (not owned; null reads nothing). GUI thread
// only; the peak data reads its source under the source's own lock.
#include "analysis/FreqViewModelInput.h"
#include "analysis/RangeModel.h"
#include "audio/ColumnPeak.h"
#include "display/RangeMapping.h"

#include <cstdint>
#include <vector>

class PeakData;
class ViewRange;

class WaveViewModelOutput : public RangeModel
{
public:
    // Above this many frames per pixel the peak levels are drawn instead of samples.
    static constexpr double peakModeThreshold = 12.0;

    explicit WaveViewModelOutput(PeakData* peaks = nullptr);

    void setPeakData(PeakData* peaks) { peakData = peaks; }
    PeakData* getPeakData() const { return peakData; }
    // The peak data's length in frames (0 without one).
    int getPeakDataLength() const;

    // From the view range and, while recording, the growing recording.
    void update(const ViewRange& range, const FreqViewModelInput::RecordingSource* recording);
    // As update, then the resulting frame range and pixel count go into the
    // range, which is marked clean.
    void updateAndCommit(ViewRange& range, const FreqViewModelInput::RecordingSource* recording);
    void recomputeMapping();
    // Fills the pixels marked by update (peak mode) or reads the shown
    // samples; nothing without peak data, pixels or buffer.
    void updateVisiblePeaks();
    // Every record becomes (0, 0, -1) and everything must be read again.
    void clearPeaks();
    // Mark everything invalid on a change.
    void setPixelCount(int pixels);
    void setMargins(bool on);
    // Every pixel must be read again (a reset or an edit of the audio).
    void invalidatePeaks() { markAllInvalid(); }

    int getPixelCount() const { return pixelCount; }
    bool isSpectrogramDisplay() const { return spectrogramDisplay; }
    bool hasMargins() const { return margins; }
    bool isPeakMode() const { return peakMode; }
    double getFramesPerPixel() const { return framesPerPixel; }
    const RangeMapping& getMapping() const { return mapping; }
    int getFirstPixel() const { return target.start; }
    int getLastPixel() const { return target.end; }
    // The shown frames: first and last pixel times frames per pixel, rounded.
    FrameRange shownFrames() const;
    // The record of the i-th shown pixel (0 = the first pixel), through the ring.
    const ColumnPeak& peakAt(int index) const;
    const std::vector<ColumnPeak>& getPeaks() const { return peaks; }
    // The samples of the shown frames (read when not in peak mode).
    const std::vector<float>& getSamples() const { return samples; }
    // Pixel ranges still to be read by updateVisiblePeaks.
    const std::vector<FrameRange>& getPendingPixels() const { return pending; }

protected:
    void markAllInvalid();

    PeakData* peakData = nullptr;
    int32_t pixelCount = 0;
    bool spectrogramDisplay = true;
    bool margins = false;
    std::vector<ColumnPeak> peaks;
    bool peakMode = true;
    std::vector<float> samples;
    double framesPerPixel = 1.0;
    RangeMapping mapping;

private:
    void addPending(const FrameRange& pixels);

    // Absolute pixel ranges not yet read; survives the update manager's reset
    // of the range model, which comes before the views draw.
    std::vector<FrameRange> pending;
    bool allPending = true;
};
