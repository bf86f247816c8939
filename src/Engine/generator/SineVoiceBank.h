#pragma once
// The sine voices behind the sine-tone player: every selected tone sounds as
// a sine with an attack (0.2 s), a decay (0.1 s) to a sustain of 0.6 of the
// peak and a release (0.3 s from sustain) to silence, after which the voice
// is removed. A changed tone list of the same shape retunes the voices in
// place, gliding over 0.1 s while toneDragGlide is set.
//
// Threads: the tone operations (mergeTones, addOrRetrigger, releaseAll,
// dropAll) run on the GUI thread, render on the audio thread; the owner
// serialises them with one lock (WavePlayerAdapter's mutex). Everything that
// render touches is allocated at construction: at most `voiceCapacity`
// voices sound at once (further tones stay silent) and blocks are rendered in
// pieces of at most `maxBlockFrames` frames, so render never allocates,
// frees or locks. Tones at or above half the sample rate, or not above
// 0 Hz, get no voice.
#include "generator/SineTone.h"
#include "generator/SineVoice.h"

#include <vector>

// Set by the analysis views while the user drags a tone; GUI thread only.
extern bool toneDragGlide;

class SineVoiceBank
{
public:
    static constexpr float attackTime = 0.2f;
    static constexpr float decayTime = 0.1f;
    static constexpr float releaseTime = 0.3f;
    static constexpr float sustainFraction = 0.6f;
    static constexpr int defaultVoiceCapacity = 128;
    static constexpr int maxBlockFrames = 4096;

    // Clears toneDragGlide.
    SineVoiceBank(float sampleRate, bool stereo, float peak, int voiceCapacity = defaultVoiceCapacity);

    // New tones are added, missing ones released, a list of the same length
    // and kinds retunes the voices in place.
    void mergeTones(const std::vector<SineTone>& newTones);
    // A new voice, or a re-attack of the voice from its present level.
    void addOrRetrigger(const SineTone& tone);
    // Every voice goes into its release.
    void releaseAll();
    // Silence at once: no voice, no playing tone.
    void dropAll();

    // Audio thread. Mono: sampleCount samples; stereo: sampleCount / 2
    // interleaved frames. Every sample is written.
    void render(float* output, int sampleCount);

    float getRate() const { return rate; }
    bool isStereo() const { return stereo; }
    float getPeak() const { return peak; }
    float getSustain() const { return sustain; }
    int getAttackDecayLength() const { return attackDecayLength; }
    int getReleaseLength() const { return releaseLength; }
    const std::vector<SineTone>& getTones() const { return tones; }
    int voiceCount() const { return activeVoices; }
    // Null when the tone has no voice.
    const SineVoice* findVoice(int id) const;
    // The envelope level the voice has now.
    float levelOf(const SineVoice& voice) const;

private:
    void buildEnvelope();
    SineVoice* findVoiceById(int id);
    SineVoice* insertVoice(const SineTone& tone);
    void removeVoiceAt(int index);
    void releaseVoice(SineVoice& voice);
    void reattack(SineVoice& voice);
    void updateVoice(const SineTone& oldTone, const SineTone& newTone);
    bool canSound(const SineTone& tone) const;
    // Renders one voice; false when its release has ended.
    bool renderVoice(SineVoice& voice, float* buffer, int frames);
    bool renderRelease(SineVoice& voice, float* buffer, int frames);
    void renderPiece(float* output, int frames);

    std::vector<SineTone> tones;
    std::vector<SineTone> nextTones;
    // Sorted by id; the first activeVoices entries sound.
    std::vector<SineVoice> voiceMap;
    int activeVoices = 0;
    float rate;
    bool stereo;
    int attackDecayLength = 0;
    int releaseLength = 0;
    std::vector<float> attackDecayTable;
    std::vector<float> releaseTable;
    std::vector<float> voiceBuffer;
    std::vector<float> leftBuffer;
    std::vector<float> rightBuffer;
    float glideTime = 0.1f;
    float attackSlope = 0.0f;
    float releaseSlope = 0.0f;
    float peak;
    float sustain = 0.0f;
};
