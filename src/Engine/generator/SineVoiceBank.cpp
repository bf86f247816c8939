/*
 * Keeps a sorted array of sine voices, turns changes of the tone list into starts, retunes and
 * releases, and mixes the voices into sample blocks. The constructor computes the envelope tables
 * that the later steps index. mergeTones compares the new list with the stored one and changes
 * voice state only; the sound itself, and the removal of voices that have faded out, happen in
 * render, which cuts a block into pieces and renders voice by voice. A voice carries its phase and
 * envelope place from piece to piece, so its wave runs on across block borders.
 */
#include "generator/SineVoiceBank.h"

#include <algorithm>
#include <cmath>

bool toneDragGlide = false;

namespace
{
constexpr double voiceTwoPi = 6.283185307179586476925286766559;

long samplesOf(double seconds, double rate)
{
    return std::lrint(seconds * rate + 1e-11);
}

bool sortedById(const std::vector<SineTone>& list)
{
    return std::is_sorted(list.begin(), list.end(),
                          [](const SineTone& a, const SineTone& b) { return a.id < b.id; });
}

void addInto(float* target, const float* values, int n)
{
    for (int i = 0; i < n; ++i)
        target[i] += values[i];
}

void scaleBy(float* values, float factor, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] *= factor;
}
} // namespace

SineVoiceBank::SineVoiceBank(float sampleRate, bool stereoOutput, float peakLevel, int voiceCapacity)
    : rate(sampleRate > 0.0f ? sampleRate : 44100.0f), stereo(stereoOutput), peak(peakLevel)
{
    toneDragGlide = false;
    voiceMap.resize(static_cast<std::size_t>(std::max(1, voiceCapacity)));
    voiceBuffer.resize(maxBlockFrames);
    leftBuffer.resize(maxBlockFrames);
    rightBuffer.resize(maxBlockFrames);
    tones.reserve(voiceMap.size());
    nextTones.reserve(voiceMap.size());
    buildEnvelope();
}

void SineVoiceBank::buildEnvelope()
{
    // With a peak of 1 the sustain is 0.6, the attack climbs 5 per second and the release falls 2
    // per second.
    sustain = sustainFraction * peak;
    attackSlope = peak / attackTime;
    releaseSlope = -sustain / releaseTime;

    const long attackLength = samplesOf(attackTime, rate);
    const long decayLength = samplesOf(decayTime, rate);
    attackDecayLength = static_cast<int>(attackLength + decayLength);
    attackDecayTable.assign(static_cast<std::size_t>(attackDecayLength), 0.0f);
    const double attackStep = static_cast<double>(attackSlope) / rate;
    const double decayStep = (static_cast<double>(peak) - sustain) / decayTime / rate;
    for (long i = 0; i < attackLength; ++i)
        attackDecayTable[i] = static_cast<float>(i * attackStep);
    for (long i = 0; i < decayLength; ++i)
        attackDecayTable[attackLength + i] = static_cast<float>(peak - i * decayStep);

    // The release table starts at the peak, not at the sustain, so that a voice can enter it at
    // the level it has when released. For a peak of 1 it lasts (1 - 0.6) / 2 + 0.3 = 0.5 s, or
    // 22050 samples at 44100 Hz.
    releaseLength = static_cast<int>(
        samplesOf(std::fabs((static_cast<double>(peak) - sustain) / releaseSlope) + releaseTime, rate));
    releaseTable.assign(static_cast<std::size_t>(releaseLength), 0.0f);
    const double releaseStep = std::fabs(static_cast<double>(releaseSlope)) / rate;
    for (int i = 0; i < releaseLength; ++i)
        releaseTable[i] = static_cast<float>(std::max(0.0, peak - i * releaseStep));

    activeVoices = 0;
}

const SineVoice* SineVoiceBank::findVoice(int id) const
{
    return const_cast<SineVoiceBank*>(this)->findVoiceById(id);
}

// Only the first activeVoices entries are searched; those behind are leftovers. The pointer is
// good until the next insert or removal shifts the entries.
SineVoice* SineVoiceBank::findVoiceById(int id)
{
    auto end = voiceMap.begin() + activeVoices;
    auto it = std::lower_bound(voiceMap.begin(), end, id, [](const SineVoice& v, int key) { return v.id < key; });
    return it != end && it->id == id ? &*it : nullptr;
}

// Callers look the id up first, since a duplicate would hide the older voice from the search. Null
// means that the map is full. The new voice starts at phase 0 and at the beginning of the attack.
SineVoice* SineVoiceBank::insertVoice(const SineTone& tone)
{
    if (activeVoices >= static_cast<int>(voiceMap.size()))
        return nullptr;
    auto end = voiceMap.begin() + activeVoices;
    auto it =
        std::lower_bound(voiceMap.begin(), end, tone.id, [](const SineVoice& v, int key) { return v.id < key; });
    std::move_backward(it, end, end + 1);
    ++activeVoices;
    *it = SineVoice();
    it->id = tone.id;
    it->relativeFrequency = tone.frequency / rate;
    it->secondChannel = tone.kind != 1;
    return &*it;
}

// The entry after the removed one now has its index, which is why the loops in renderPiece do not
// advance after a removal.
void SineVoiceBank::removeVoiceAt(int index)
{
    std::move(voiceMap.begin() + index + 1, voiceMap.begin() + activeVoices, voiceMap.begin() + index);
    --activeVoices;
}

float SineVoiceBank::levelOf(const SineVoice& voice) const
{
    if (voice.released)
        return voice.envelopePosition < releaseLength ? releaseTable[voice.envelopePosition] : 0.0f;
    if (voice.glideRemaining == 0 && voice.envelopePosition >= 1 && voice.envelopePosition < attackDecayLength)
        return attackDecayTable[voice.envelopePosition];
    return sustain;
}

void SineVoiceBank::releaseVoice(SineVoice& voice)
{
    if (voice.released)
        return;
    const float level = levelOf(voice);
    const long index = samplesOf((level - peak) / releaseSlope, rate);
    voice.envelopePosition = static_cast<int>(std::clamp(index, 0L, static_cast<long>(releaseLength)));
    voice.released = true;
    voice.glideRemaining = 0;
}

void SineVoiceBank::reattack(SineVoice& voice)
{
    const float level = levelOf(voice);
    const long position = samplesOf(level / attackSlope, rate);
    voice.envelopePosition = static_cast<int>(std::clamp(position, 0L, static_cast<long>(attackDecayLength)));
    voice.released = false;
    voice.glideRemaining = 0;
}

bool SineVoiceBank::canSound(const SineTone& tone) const
{
    return tone.frequency > 0.0f && tone.frequency < rate / 2;
}

void SineVoiceBank::addOrRetrigger(const SineTone& tone)
{
    if (!canSound(tone))
        return;
    if (SineVoice* voice = findVoiceById(tone.id))
    {
        voice->relativeFrequency = tone.frequency / rate;
        voice->secondChannel = tone.kind != 1;
        reattack(*voice);
        return;
    }
    insertVoice(tone);
}

void SineVoiceBank::updateVoice(const SineTone& oldTone, const SineTone& newTone)
{
    SineVoice* voice = findVoiceById(oldTone.id);
    if (!voice)
    {
        // The voice goes under the old id, because mergeTones pairs same-shaped lists by position
        // and keeps the ids stored in tones.
        SineTone sounding = newTone;
        sounding.id = oldTone.id;
        insertVoice(sounding);
        return;
    }
    voice->relativeFrequency = newTone.frequency / rate;
    voice->secondChannel = newTone.kind != 1;
    if (!toneDragGlide)
    {
        reattack(*voice);
        return;
    }
    const long glideSamples = std::max(1L, samplesOf(glideTime, rate));
    // A glide caught in mid-course goes on from the frequency it has reached, not from the old
    // target.
    const double start = voice->glideRemaining > 0 ? voice->glideFrequency : oldTone.frequency;
    voice->glideRemaining = static_cast<int>(glideSamples);
    voice->glideStartFrequency = start;
    voice->glideFrequency = start;
    voice->glideSlope = (newTone.frequency - start) / static_cast<double>(glideSamples);
    // Converts the phase so that the wave runs on: at 44100 Hz a phase of π becomes 22050, and
    // renderVoice multiplies by 2π / rate to get it back.
    voice->glidePhase = rate * voice->phase / voiceTwoPi;
    voice->envelopePosition = attackDecayLength;
    voice->released = false;
}

void SineVoiceBank::mergeTones(const std::vector<SineTone>& givenTones)
{
    std::vector<SineTone> sortedCopy;
    const std::vector<SineTone>* list = &givenTones;
    if (!sortedById(givenTones))
    {
        sortedCopy = givenTones;
        std::stable_sort(sortedCopy.begin(), sortedCopy.end(),
                         [](const SineTone& a, const SineTone& b) { return a.id < b.id; });
        list = &sortedCopy;
    }
    const std::vector<SineTone>& newTones = *list;

    const std::size_t below = static_cast<std::size_t>(std::count_if(
        newTones.begin(), newTones.end(), [this](const SineTone& t) { return t.frequency < rate / 2; }));
    bool sameShape = !tones.empty() && newTones.size() == tones.size() && below == tones.size();
    for (std::size_t i = 0; sameShape && i < tones.size(); ++i)
        sameShape = tones[i].kind == newTones[i].kind;

    // Lists are matched by position here, so going from ids 1, 2 to ids 1, 3 of the same kinds
    // retunes voice 2 to the frequency of tone 3.
    if (sameShape)
    {
        for (std::size_t i = 0; i < tones.size(); ++i)
        {
            const SineVoice* voice = findVoiceById(tones[i].id);
            // Only what changed is sounded anew; a steady tone keeps sounding.
            if (voice && !voice->released && tones[i].frequency == newTones[i].frequency)
                continue;
            updateVoice(tones[i], newTones[i]);
            tones[i].frequency = newTones[i].frequency;
        }
    }
    else
    {
        // Walks both sorted lists at once. From ids 1, 3 to ids 2, 3, 4 it releases 1, starts 2,
        // leaves 3 if unchanged and starts 4.
        nextTones.clear();
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < tones.size() || j < newTones.size())
        {
            if (j == newTones.size() || (i < tones.size() && tones[i].id < newTones[j].id))
            {
                if (SineVoice* voice = findVoiceById(tones[i].id))
                    releaseVoice(*voice);
                ++i;
                continue;
            }
            const SineTone& tone = newTones[j];
            const bool kept = i < tones.size() && tones[i].id == tone.id;
            const SineVoice* voice = findVoiceById(tone.id);
            // A tone that goes on unchanged is not struck again: only the
            // difference between the lists is sounded.
            if (!(kept && voice && !voice->released && tones[i].frequency == tone.frequency
                  && tones[i].kind == tone.kind))
                addOrRetrigger(tone);
            nextTones.push_back(tone);
            if (kept)
                ++i;
            ++j;
        }
        tones.swap(nextTones);
    }

    // Voices still fading count too, so this also runs after ordinary releases, where releaseVoice
    // skips them. It can catch voices started by addOrRetrigger alone.
    if (static_cast<std::size_t>(activeVoices) != tones.size())
    {
        for (int v = 0; v < activeVoices; ++v)
        {
            const int id = voiceMap[v].id;
            const bool playing = std::binary_search(tones.begin(), tones.end(), SineTone{id, 0.0f, 0},
                                                    [](const SineTone& a, const SineTone& b) { return a.id < b.id; });
            if (!playing)
                releaseVoice(voiceMap[v]);
        }
    }
}

// tones keeps its entries, and since mergeTones checks the released flag, the same list given
// again sounds anew.
void SineVoiceBank::releaseAll()
{
    // Every voice, not only those of the playing tones: a retriggered tone
    // that never was in the list would otherwise sound on for ever.
    for (int v = 0; v < activeVoices; ++v)
        releaseVoice(voiceMap[v]);
}

void SineVoiceBank::dropAll()
{
    activeVoices = 0;
    tones.clear();
}

bool SineVoiceBank::renderVoice(SineVoice& voice, float* buffer, int frames)
{
    if (voice.released)
        return renderRelease(voice, buffer, frames);
    const double step = voiceTwoPi * voice.relativeFrequency;
    int i = 0;
    // i runs on through the loops: the attack and decay, or else the glide, take the first samples
    // and the sustain fills the rest of the block.
    if (voice.glideRemaining == 0)
    {
        for (; voice.envelopePosition < attackDecayLength && i < frames; ++i, ++voice.envelopePosition)
        {
            buffer[i] = static_cast<float>(std::sin(voice.phase)) * attackDecayTable[voice.envelopePosition];
            voice.phase += step;
        }
    }
    else
    {
        const int count = std::min(voice.glideRemaining, frames);
        const double toRadians = voiceTwoPi / rate;
        for (; i < count; ++i)
        {
            buffer[i] = static_cast<float>(std::sin(voice.glidePhase * toRadians)) * sustain;
            voice.glidePhase += voice.glideFrequency;
            voice.glideFrequency += voice.glideSlope;
        }
        voice.glideRemaining -= count;
        // Hands the phase back after each piece, not just at the glide's end, so that a release in
        // mid-glide or the sustain loop below picks up the same wave.
        voice.phase = std::fmod(voice.glidePhase * toRadians, voiceTwoPi);
    }
    for (; i < frames; ++i)
    {
        buffer[i] = static_cast<float>(std::sin(voice.phase)) * sustain;
        voice.phase += step;
    }
    voice.phase = std::fmod(voice.phase, voiceTwoPi);
    return true;
}

bool SineVoiceBank::renderRelease(SineVoice& voice, float* buffer, int frames)
{
    const double step = voiceTwoPi * voice.relativeFrequency;
    const int count = std::clamp(releaseLength - voice.envelopePosition, 0, frames);
    for (int i = 0; i < count; ++i)
    {
        buffer[i] = static_cast<float>(std::sin(voice.phase)) * releaseTable[voice.envelopePosition + i];
        voice.phase += step;
    }
    // The rest must be written, as the buffer may hold old samples and the caller uses all of it.
    std::fill(buffer + count, buffer + frames, 0.0f);
    voice.envelopePosition += count;
    voice.phase = std::fmod(voice.phase, voiceTwoPi);
    return voice.envelopePosition < releaseLength;
}

void SineVoiceBank::renderPiece(float* output, int frames)
{
    if (!stereo)
    {
        int rendered = 0;
        for (int v = 0; v < activeVoices;)
        {
            // The first voice is rendered straight into the output, overwriting what was there;
            // later ones go through voiceBuffer and are added.
            float* target = rendered == 0 ? output : voiceBuffer.data();
            const bool sounding = renderVoice(voiceMap[v], target, frames);
            if (rendered > 0)
                addInto(output, target, frames);
            ++rendered;
            if (sounding)
                ++v;
            else
                removeVoiceAt(v);
        }
        // Dividing by the number of voices keeps the sum within the peak: three voices are scaled
        // by 1/3. A voice whose release ended in this piece still counts.
        if (rendered == 0)
            std::fill(output, output + frames, 0.0f);
        else if (rendered > 1)
            scaleBy(output, 1.0f / rendered, frames);
        return;
    }

    // Channels are counted and scaled apart: with two voices on the first and one on the second,
    // only the first is halved.
    int perChannel[2] = {0, 0};
    float* channelBuffers[2] = {leftBuffer.data(), rightBuffer.data()};
    for (int v = 0; v < activeVoices;)
    {
        const int channel = voiceMap[v].secondChannel ? 1 : 0;
        float* target = perChannel[channel] == 0 ? channelBuffers[channel] : voiceBuffer.data();
        const bool sounding = renderVoice(voiceMap[v], target, frames);
        if (perChannel[channel] > 0)
            addInto(channelBuffers[channel], target, frames);
        ++perChannel[channel];
        if (sounding)
            ++v;
        else
            removeVoiceAt(v);
    }
    for (int channel = 0; channel < 2; ++channel)
    {
        if (perChannel[channel] == 0)
            std::fill(channelBuffers[channel], channelBuffers[channel] + frames, 0.0f);
        else if (perChannel[channel] > 1)
            scaleBy(channelBuffers[channel], 1.0f / perChannel[channel], frames);
    }
    for (int i = 0; i < frames; ++i)
    {
        output[2 * i] = leftBuffer[i];
        output[2 * i + 1] = rightBuffer[i];
    }
}

void SineVoiceBank::render(float* output, int sampleCount)
{
    if (sampleCount <= 0)
        return;
    const int channels = stereo ? 2 : 1;
    int frames = sampleCount / channels;
    // An odd count in stereo leaves one sample that belongs to no frame.
    std::fill(output + frames * channels, output + sampleCount, 0.0f);
    while (frames > 0)
    {
        // The scratch buffers hold maxBlockFrames frames, so 10000 mono samples go out as 4096,
        // 4096 and 1808.
        const int piece = std::min(frames, static_cast<int>(maxBlockFrames));
        renderPiece(output, piece);
        output += piece * channels;
        frames -= piece;
    }
}
