/*
 * Builds the concrete policies by pairing two sets of compile-time constants, one describing a
 * sample type and one a channel layout. FileManagerPolicyImpl takes one of each and implements the
 * whole FileManagerPolicy interface over them, so a format is chosen at run time through the base
 * class while the conversion code has its channel counts and library calls as constants. The named
 * classes add no members and just fix the two parameters; createAll makes one of each for an
 * owner.
 */
#pragma once
// The twelve sample-format policies of the file model: {16-bit, 32-bit,
// float} x {Mono, Stereo, LeftOnly, RightOnly}, in the owner's index order
// 0 16BitMono, 1 32BitMono, 2 FloatMono, 3 16BitStereo, 4 32BitStereo,
// 5 FloatStereo, 6 16BitLeftOnly, 7 32BitLeftOnly, 8 FloatLeftOnly,
// 9 16BitRightOnly, 10 32BitRightOnly, 11 FloatRightOnly.
//
// Layouts: Mono takes one device channel and stores one; Stereo takes and
// stores two interleaved; LeftOnly and RightOnly take a two-channel device
// and store its channel 0 or 1 as one channel, and read two-channel files
// delivering that channel. The contract of each operation is on
// FileManagerPolicy.
#include "audio/FileManagerPolicy.h"
#include "audio/SoundFile.h"

#include <memory>
#include <vector>

namespace FileManagerPolicies
{

// Device, stored and file frames all have one channel, so a frame is a single sample at each
// stage. The pickedChannel of -1 says that no channel is singled out and must not be used as an
// index.
struct ChannelFormatMono
{
    static constexpr int deviceChannels = 1;
    static constexpr int storedChannels = 1;
    static constexpr int fileChannelsRead = 1;
    static constexpr int pickedChannel = -1;
};

// Two samples per frame at each stage: 100 frames are 200 samples, which is 400 bytes as short and
// 800 as int or float.
struct ChannelFormatStereo
{
    static constexpr int deviceChannels = 2;
    static constexpr int storedChannels = 2;
    static constexpr int fileChannelsRead = 2;
    static constexpr int pickedChannel = -1;
};

// Channel is the index within an interleaved pair. Frame sizes differ between the device and the
// stored side: with 16-bit samples a device frame has 4 bytes and a stored one 2, so a count in
// bytes or samples must not be carried from one side to the other.
template <int Channel>
struct ExtractSingleChannel
{
    // Another index would lie outside the two-channel frame and reach into the next one, so it is
    // stopped at compile time.
    static_assert(Channel == 0 || Channel == 1, "a stereo channel");
    static constexpr int deviceChannels = 2;
    static constexpr int storedChannels = 1;
    static constexpr int fileChannelsRead = 2;
    static constexpr int pickedChannel = Channel;
};

struct Int16Samples
{
    using Type = short;
    // The largest positive short. Scaled by it, 32767 becomes exactly 1.0, while -32768 comes to
    // about -1.00003, just beyond full scale.
    static constexpr double fullScale = 32767.0;
    static constexpr int bits = 16;
    static constexpr int soundFileFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Pointers to members let the shared template call the right typed function without a branch
    // on the sample type. Their types must match the SoundFile declarations exactly, or this does
    // not compile.
    static constexpr sf_count_t (SoundFile::*read)(short*, sf_count_t) = &SoundFile::readf_short;
    static constexpr sf_count_t (SoundFile::*write)(const short*, sf_count_t) = &SoundFile::writef_short;
};

struct Int32Samples
{
    using Type = int;
    // Kept as double, which holds this value exactly; a float would round it to 2147483648.
    static constexpr double fullScale = 2147483647.0;
    static constexpr int bits = 32;
    static constexpr int soundFileFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_32;
    static constexpr sf_count_t (SoundFile::*read)(int*, sf_count_t) = &SoundFile::readf_int;
    static constexpr sf_count_t (SoundFile::*write)(const int*, sf_count_t) = &SoundFile::writef_int;
};

struct FloatSamples
{
    using Type = float;
    static constexpr double fullScale = 1.0;
    // The same width as Int32Samples, so bits cannot tell float from integer samples;
    // soundFileFormat can.
    static constexpr int bits = 32;
    static constexpr int soundFileFormat = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    static constexpr sf_count_t (SoundFile::*read)(float*, sf_count_t) = &SoundFile::readf_float;
    static constexpr sf_count_t (SoundFile::*write)(const float*, sf_count_t) = &SoundFile::writef_float;
};

// Holds no data of its own: what a call needs comes from the template constants, the arguments and
// the inherited owner. An operation changed here changes for all twelve formats.
template <class Samples, class Layout>
class FileManagerPolicyImpl : public FileManagerPolicy
{
public:
    using Sample = typename Samples::Type;

    int getBitsPerSample() const override { return Samples::bits; }
    int getSoundFileFormat() const override { return Samples::soundFileFormat; }
    int getChannelCount() const override { return Layout::storedChannels; }
    int readStoredFrames(void* output, int count, int start, Scratch& scratch) override;
    int readFloatFrames(float* output, int start, int count, bool mix, Scratch& scratch,
                        const BlockSequence* blocks) override;
    void applyRamp(float* buffer, int count, int start, const float* oneChannel,
                   const float* twoChannel) const override;
    sf_count_t writeFrames(const void* deviceBytes, int byteCount, Scratch& scratch) override;
    bool convertToFloat(const void* deviceSamples, int unused, float* output, int frames) const override;
    int bytesToFrames(int byteCount) const override;
    bool copyFrames(SoundFile& source, SoundFile& target, int count, CopyProgress* progress,
                    Scratch& scratch) const override;
};

// These three templates fix the sample type and leave the layout open, so that a named class below
// has to state just its layout.
template <class Layout>
class FileManagerPolicy16BitBase : public FileManagerPolicyImpl<Int16Samples, Layout>
{
};
template <class Layout>
class FileManagerPolicy32BitBase : public FileManagerPolicyImpl<Int32Samples, Layout>
{
};
template <class Layout>
class FileManagerPolicyFloatBase : public FileManagerPolicyImpl<FloatSamples, Layout>
{
};

class FileManagerPolicy16BitMono final : public FileManagerPolicy16BitBase<ChannelFormatMono>
{
};
class FileManagerPolicy32BitMono final : public FileManagerPolicy32BitBase<ChannelFormatMono>
{
};
class FileManagerPolicyFloatMono final : public FileManagerPolicyFloatBase<ChannelFormatMono>
{
};
class FileManagerPolicy16BitStereo final : public FileManagerPolicy16BitBase<ChannelFormatStereo>
{
};
class FileManagerPolicy32BitStereo final : public FileManagerPolicy32BitBase<ChannelFormatStereo>
{
};
class FileManagerPolicyFloatStereo final : public FileManagerPolicyFloatBase<ChannelFormatStereo>
{
};
class FileManagerPolicy16BitLeftOnly final : public FileManagerPolicy16BitBase<ExtractSingleChannel<0>>
{
};
class FileManagerPolicy32BitLeftOnly final : public FileManagerPolicy32BitBase<ExtractSingleChannel<0>>
{
};
class FileManagerPolicyFloatLeftOnly final : public FileManagerPolicyFloatBase<ExtractSingleChannel<0>>
{
};
class FileManagerPolicy16BitRightOnly final : public FileManagerPolicy16BitBase<ExtractSingleChannel<1>>
{
};
class FileManagerPolicy32BitRightOnly final : public FileManagerPolicy32BitBase<ExtractSingleChannel<1>>
{
};
class FileManagerPolicyFloatRightOnly final : public FileManagerPolicyFloatBase<ExtractSingleChannel<1>>
{
};

// Three sample types times four layouts. The index is layout x 3 + sample type, so FloatStereo is
// 1 x 3 + 2 = 5 and 16BitLeftOnly is 2 x 3 + 0 = 6.
constexpr int policyCount = 12;

// The twelve, in index order, each with the given owner.
std::vector<std::unique_ptr<FileManagerPolicy>> createAll(FileManagerPolicyOwner* owner);

// Keeps each including source file from instantiating these templates itself. One source file must
// hold the matching explicit instantiations, otherwise linking fails; a new sample type or layout
// needs its combinations added in both places.
extern template class FileManagerPolicyImpl<Int16Samples, ChannelFormatMono>;
extern template class FileManagerPolicyImpl<Int32Samples, ChannelFormatMono>;
extern template class FileManagerPolicyImpl<FloatSamples, ChannelFormatMono>;
extern template class FileManagerPolicyImpl<Int16Samples, ChannelFormatStereo>;
extern template class FileManagerPolicyImpl<Int32Samples, ChannelFormatStereo>;
extern template class FileManagerPolicyImpl<FloatSamples, ChannelFormatStereo>;
extern template class FileManagerPolicyImpl<Int16Samples, ExtractSingleChannel<0>>;
extern template class FileManagerPolicyImpl<Int32Samples, ExtractSingleChannel<0>>;
extern template class FileManagerPolicyImpl<FloatSamples, ExtractSingleChannel<0>>;
extern template class FileManagerPolicyImpl<Int16Samples, ExtractSingleChannel<1>>;
extern template class FileManagerPolicyImpl<Int32Samples, ExtractSingleChannel<1>>;
extern template class FileManagerPolicyImpl<FloatSamples, ExtractSingleChannel<1>>;

} // namespace FileManagerPolicies
