/*
 * Moves samples between the edit, its sound files and device buffers, for each pairing of a sample
 * type with a channel layout. Both timeline reads go through walkBlocks, which turns timeline
 * frames into file frames and calls a small lambda per block; readStoredFrames takes the playback
 * handles, readFloatFrames the main ones. Writing and copying work at the handles' present
 * positions and never look at the blocks. Working memory comes from the caller's Scratch, so
 * threads that run at the same time need one each. createAll builds the set and gives every policy
 * its owner, without which timeline reads and recording do nothing.
 */
#include "audio/FileManagerPolicies.h"

#include "audio/BlockSequence.h"
#include "audio/CopyProgress.h"
#include "audio/FileManagerPolicyOwner.h"

#include <algorithm>
#include <cstring>

namespace FileManagerPolicies
{
namespace
{
// The buffer grows but never shrinks, so a caller that sized it beforehand causes no allocation
// here. The pointer holds until the next call that enlarges the same scratch.
template <typename T>
T* scratchAs(FileManagerPolicy::Scratch& scratch, std::size_t samples)
{
    if (scratch.size() < samples * sizeof(T))
        scratch.resize(samples * sizeof(T));
    return reinterpret_cast<T*>(scratch.data());
}

template <typename T>
void fillZero(T* output, int64_t samples)
{
    if (samples > 0)
        std::fill(output, output + samples, T(0));
}

// Follows the edit through its files: for n frames from timeline frame a,
// each block crossed is read from file `filen` at `offst` + the first frame
// used. `readChunk(file, out, k)` reads k frames of one file into the output
// and answers the frames it delivered; whatever a file does not deliver is
// silence, so the output stays in step with the timeline. Returns the index
// after the last block read (0 when nothing was read).
template <typename T, typename ReadChunk>
int walkBlocks(FileManagerPolicyOwner* owner, const BlockSequence& sequence, int start, int count, bool playback,
               int outChannels, T* output, ReadChunk readChunk)
{
    const std::vector<Block>& blocks = sequence.blocks;
    const int64_t endFrame = sequence.endFrame;
    // A start past the end is pulled back to endFrame, which makes the range empty and ends in the
    // early return below.
    int64_t first = std::min<int64_t>(start, endFrame);
    int64_t frames = count;
    // Frames before the timeline's zero are silence: start -50 with count 200 writes 50 silent
    // frames, then reads 150 from frame 0.
    if (first < 0) {
        const int64_t lead = std::min<int64_t>(frames, -first);
        fillZero(output, lead * outChannels);
        output += lead * outChannels;
        frames -= lead;
        first = 0;
    }
    // Output past the end of the edit is left untouched: with endFrame 1000, start 900 and count
    // 300, 100 frames are filled and the last 200 keep what the buffer held.
    const int64_t last = std::min<int64_t>(first + frames, endFrame);
    if (blocks.empty() || !owner || last <= first)
        return 0;

    // Finds the last block that starts at or before the first frame. This relies on blocks sorted
    // by start; if even the first block starts later, the walk begins there and fills the gap with
    // silence.
    std::size_t i = 0;
    while (i + 1 < blocks.size() && blocks[i + 1].start <= first)
        ++i;
    int64_t position = first;
    for (;;) {
        const Block& block = blocks[i];
        // A block stores no length: it ends where the next one starts, and the last one ends at
        // endFrame.
        const int64_t blockEnd = i + 1 < blocks.size() ? blocks[i + 1].start : endFrame;
        const int64_t from = std::max<int64_t>(block.start, position);
        const int64_t to = std::min(last, blockEnd);
        // Silence for frames before the block's start, cut at the end of the request so that it
        // cannot overrun the output.
        if (from > position) {
            fillZero(output, (std::min(from, last) - position) * outChannels);
            output += (std::min(from, last) - position) * outChannels;
            position = std::min(from, last);
        }
        if (to > from) {
            const int k = static_cast<int>(to - from);
            SoundFile* file = playback ? owner->getPlaybackSoundFile(block.filen) : owner->getMainSoundFile(block.filen);
            // offst is the distance from timeline to file, not a position in the file: a block at
            // timeline frame 1000 with offst 500 reads file frame 1500, and one that starts its
            // file at 0 there has offst -1000.
            const int64_t fileFrame = block.offst + from;
            sf_count_t delivered = 0;
            // SFM_READ moves the read position alone, so a handle that is also being written keeps
            // its write position. A missing or closed file or a failed seek leaves delivered at 0,
            // and the whole stretch becomes silence.
            if (file && file->isOpen() && fileFrame >= 0 && file->seek(fileFrame, SEEK_SET | SFM_READ) == fileFrame)
                delivered = std::clamp<sf_count_t>(readChunk(*file, output, k), 0, k);
            fillZero(output + delivered * outChannels, (k - delivered) * outChannels);
            // Advances by the frames asked for, not those delivered, so a short file cannot shift
            // the blocks after it.
            output += static_cast<int64_t>(k) * outChannels;
            position = to;
        }
        if (position >= last || i + 1 >= blocks.size())
            break;
        ++i;
    }
    return static_cast<int>(i + 1);
}

// Bytes per frame as a shift: 2 gives 1, 4 gives 2, and every other size is treated as 8 bytes.
constexpr int shiftFor(int bytesPerDeviceFrame)
{
    return bytesPerDeviceFrame == 2 ? 1 : bytesPerDeviceFrame == 4 ? 2 : 3;
}
} // namespace

// Fills the output with samples in the policy's own type for playback. The answer is count
// whatever the files delivered, and also when a null owner or output left the buffer untouched.
template <class Samples, class Layout>
int FileManagerPolicyImpl<Samples, Layout>::readStoredFrames(void* output, int count, int start, Scratch& scratch)
{
    if (!owner || !output || count <= 0)
        return count;
    auto read = [&scratch](SoundFile& file, Sample* out, int k) -> sf_count_t {
        // The library writes frames times the file's own channels, so a file with another channel
        // count could overrun the buffer; it is played as silence instead.
        if (file.channels() != Layout::fileChannelsRead)
            return 0;
        if constexpr (Layout::pickedChannel < 0) {
            return (file.*Samples::read)(out, k);
        } else {
            // Both channels are read into scratch and one is kept: with channel 1 picked, frame 3
            // comes from pair[7].
            Sample* pair = scratchAs<Sample>(scratch, static_cast<std::size_t>(k) * 2);
            const sf_count_t got = (file.*Samples::read)(pair, k);
            for (sf_count_t j = 0; j < got; ++j)
                out[j] = pair[2 * j + Layout::pickedChannel];
            return got;
        }
    };
    walkBlocks(owner, owner->getCurrentBlocks(), start, count, true, Layout::storedChannels,
               static_cast<Sample*>(output), read);
    return count;
}

// Float read through the main handles, for float policies; the integer ones answer 0 and leave the
// buffer alone. The result is walkBlocks' index after the last block read, not a frame count. Null
// blocks means the owner's current edit.
template <class Samples, class Layout>
int FileManagerPolicyImpl<Samples, Layout>::readFloatFrames(float* output, int start, int count, bool mix,
                                                             Scratch& scratch, const BlockSequence* blocks)
{
    if constexpr (!std::is_same<Sample, float>::value) {
        (void)output, (void)start, (void)count, (void)mix, (void)scratch, (void)blocks;
        return 0;
    } else {
        if (!owner || !output || count <= 0)
            return 0;
        const BlockSequence& sequence = blocks ? *blocks : owner->getCurrentBlocks();
        // Mixing applies to plain stereo alone. It halves the output to one value per frame, so
        // the caller's buffer size depends on this choice.
        const bool mixing = mix && Layout::pickedChannel < 0 && Layout::storedChannels == 2;
        const int outChannels = mixing ? 1 : Layout::storedChannels;
        auto read = [&scratch, mixing](SoundFile& file, float* out, int k) -> sf_count_t {
            if (file.channels() != Layout::fileChannelsRead)
                return 0;
            // The file's layout already matches the output here, so no detour through scratch is
            // needed.
            if (Layout::fileChannelsRead == 1 || (Layout::pickedChannel < 0 && !mixing))
                return file.readf_float(out, k);
            float* pair = scratchAs<float>(scratch, static_cast<std::size_t>(k) * 2);
            const sf_count_t got = file.readf_float(pair, k);
            if (mixing) {
                // The mean rather than the sum keeps the mix within the range of its inputs: 0.5
                // and -0.1 give 0.2.
                for (sf_count_t j = 0; j < got; ++j)
                    out[j] = (pair[2 * j] + pair[2 * j + 1]) * 0.5f;
            } else {
                const int channel = Layout::pickedChannel < 0 ? 0 : Layout::pickedChannel;
                for (sf_count_t j = 0; j < got; ++j)
                    out[j] = pair[2 * j + channel];
            }
            return got;
        };
        return walkBlocks(owner, sequence, start, count, false, outChannels, output, read);
    }
}

// Multiplies the buffer in place by gains taken from frame start of a ready-made table. The table
// must reach start + count frames, which is not checked here; a null table leaves the audio as it
// is.
template <class Samples, class Layout>
void FileManagerPolicyImpl<Samples, Layout>::applyRamp(float* buffer, int count, int start, const float* oneChannel,
                                                       const float* twoChannel) const
{
    if (!buffer || count <= 0 || start < 0)
        return;
    if (Layout::storedChannels == 1) {
        if (!oneChannel)
            return;
        const float* ramp = oneChannel + start;
        for (int i = 0; i < count; ++i)
            buffer[i] *= ramp[i];
    } else {
        if (!twoChannel)
            return;
        // The stereo table holds two gains per frame, interleaved like the samples, so frame 10
        // begins at index 20.
        const float* ramp = twoChannel + 2 * static_cast<std::ptrdiff_t>(start);
        for (int i = 0; i < 2 * count; ++i)
            buffer[i] *= ramp[i];
    }
}

// Appends device data to the recording file at its write position and returns the frames written,
// or 0 when the file or data is refused. A caller finds a failed write by comparing this with
// bytesToFrames.
template <class Samples, class Layout>
sf_count_t FileManagerPolicyImpl<Samples, Layout>::writeFrames(const void* deviceBytes, int byteCount,
                                                               Scratch& scratch)
{
    const int frames = bytesToFrames(byteCount);
    SoundFile* recording = owner ? owner->getRecordingSoundFile() : nullptr;
    // The library reads frames x the file's channels from the buffer: a file
    // of another channel count would read past the device data.
    if (!recording || !recording->isOpen() || recording->channels() != Layout::storedChannels || !deviceBytes
        || frames <= 0)
        return 0;
    const auto* device = static_cast<const Sample*>(deviceBytes);
    if constexpr (Layout::pickedChannel < 0) {
        return (recording->*Samples::write)(device, frames);
    } else {
        Sample* single = scratchAs<Sample>(scratch, static_cast<std::size_t>(frames));
        // The device delivers pairs while the file holds one channel, so every second sample is
        // dropped before writing.
        for (int j = 0; j < frames; ++j)
            single[j] = device[2 * j + Layout::pickedChannel];
        return (recording->*Samples::write)(single, frames);
    }
}

// Gives one float per frame whatever the device layout: a single channel is taken as it is, a
// picked one is extracted, and a plain stereo pair is averaged. Having nothing to convert also
// answers true.
template <class Samples, class Layout>
bool FileManagerPolicyImpl<Samples, Layout>::convertToFloat(const void* deviceSamples, int, float* output,
                                                            int frames) const
{
    if (!deviceSamples || !output || frames <= 0)
        return true;
    const auto* in = static_cast<const Sample*>(deviceSamples);
    if constexpr (std::is_same<Sample, float>::value) {
        if constexpr (Layout::deviceChannels == 1) {
            std::memcpy(output, in, static_cast<std::size_t>(frames) * sizeof(float));
        } else if constexpr (Layout::pickedChannel >= 0) {
            for (int j = 0; j < frames; ++j)
                output[j] = in[2 * j + Layout::pickedChannel];
        } else {
            for (int j = 0; j < frames; ++j)
                output[j] = (in[2 * j] + in[2 * j + 1]) * 0.5f;
        }
    } else {
        // Double precision: the sum of two 32-bit samples must not wrap.
        constexpr double scale = 1.0 / Samples::fullScale;
        if constexpr (Layout::deviceChannels == 1) {
            for (int j = 0; j < frames; ++j)
                output[j] = static_cast<float>(in[j] * scale);
        } else if constexpr (Layout::pickedChannel >= 0) {
            for (int j = 0; j < frames; ++j)
                output[j] = static_cast<float>(in[2 * j + Layout::pickedChannel] * scale);
        } else {
            // Averaging and scaling in one factor: the sum of two full-scale samples comes out as
            // 1, not 2.
            constexpr double halfScale = 1.0 / (2.0 * Samples::fullScale);
            for (int j = 0; j < frames; ++j)
                output[j] = static_cast<float>((static_cast<double>(in[2 * j]) + in[2 * j + 1]) * halfScale);
        }
    }
    return true;
}

// The shift rounds down, so an incomplete last frame is dropped: at 4 bytes per frame, 4099 bytes
// give 1024 frames.
template <class Samples, class Layout>
int FileManagerPolicyImpl<Samples, Layout>::bytesToFrames(int byteCount) const
{
    return byteCount >> shiftFor(static_cast<int>(sizeof(Sample)) * Layout::deviceChannels);
}

// Copies from the source's read position to the target's write position, so the caller must seek
// both first. On failure the frames already written stay in the target.
template <class Samples, class Layout>
bool FileManagerPolicyImpl<Samples, Layout>::copyFrames(SoundFile& source, SoundFile& target, int count,
                                                        CopyProgress* progress, Scratch& scratch) const
{
    if (count <= 0)
        return true;
    // The chunk buffer holds frames of the stored layout; files of another
    // channel count would overrun it.
    if (!source.isOpen() || !target.isOpen() || source.channels() != Layout::storedChannels
        || target.channels() != Layout::storedChannels)
        return false;
    Sample* chunkBuffer =
        scratchAs<Sample>(scratch, static_cast<std::size_t>(copyChunkFrames) * Layout::storedChannels);
    for (int remaining = count; remaining > 0;) {
        const int chunk = std::min(remaining, copyChunkFrames);
        const sf_count_t got = (source.*Samples::read)(chunkBuffer, chunk);
        // A short read is still written and reported before the copy fails, so the progress
        // matches what reached the target.
        const sf_count_t written = got > 0 ? (target.*Samples::write)(chunkBuffer, got) : 0;
        if (progress)
            progress->addFrames(static_cast<int>(written));
        if (got != chunk || written != got)
            return false;
        remaining -= chunk;
    }
    return true;
}

// The member templates are defined in this source alone, so other sources can link just the
// combinations instantiated here.
template class FileManagerPolicyImpl<Int16Samples, ChannelFormatMono>;
template class FileManagerPolicyImpl<Int32Samples, ChannelFormatMono>;
template class FileManagerPolicyImpl<FloatSamples, ChannelFormatMono>;
template class FileManagerPolicyImpl<Int16Samples, ChannelFormatStereo>;
template class FileManagerPolicyImpl<Int32Samples, ChannelFormatStereo>;
template class FileManagerPolicyImpl<FloatSamples, ChannelFormatStereo>;
template class FileManagerPolicyImpl<Int16Samples, ExtractSingleChannel<0>>;
template class FileManagerPolicyImpl<Int32Samples, ExtractSingleChannel<0>>;
template class FileManagerPolicyImpl<FloatSamples, ExtractSingleChannel<0>>;
template class FileManagerPolicyImpl<Int16Samples, ExtractSingleChannel<1>>;
template class FileManagerPolicyImpl<Int32Samples, ExtractSingleChannel<1>>;
template class FileManagerPolicyImpl<FloatSamples, ExtractSingleChannel<1>>;

// The order is part of the result: mono, stereo, left, right, and within each 16-bit, 32-bit,
// float. The index is layout * 3 + sample type, so 32-bit right is 3 * 3 + 1 = 10. Anything that
// picks a policy by index depends on it.
std::vector<std::unique_ptr<FileManagerPolicy>> createAll(FileManagerPolicyOwner* owner)
{
    std::vector<std::unique_ptr<FileManagerPolicy>> policies;
    policies.reserve(policyCount);
    policies.push_back(std::make_unique<FileManagerPolicy16BitMono>());
    policies.push_back(std::make_unique<FileManagerPolicy32BitMono>());
    policies.push_back(std::make_unique<FileManagerPolicyFloatMono>());
    policies.push_back(std::make_unique<FileManagerPolicy16BitStereo>());
    policies.push_back(std::make_unique<FileManagerPolicy32BitStereo>());
    policies.push_back(std::make_unique<FileManagerPolicyFloatStereo>());
    policies.push_back(std::make_unique<FileManagerPolicy16BitLeftOnly>());
    policies.push_back(std::make_unique<FileManagerPolicy32BitLeftOnly>());
    policies.push_back(std::make_unique<FileManagerPolicyFloatLeftOnly>());
    policies.push_back(std::make_unique<FileManagerPolicy16BitRightOnly>());
    policies.push_back(std::make_unique<FileManagerPolicy32BitRightOnly>());
    policies.push_back(std::make_unique<FileManagerPolicyFloatRightOnly>());
    for (auto& policy : policies)
        policy->setOwner(owner);
    return policies;
}

} // namespace FileManagerPolicies
