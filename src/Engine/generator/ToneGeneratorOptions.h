#pragma once
// The complete description of one sound of the tone generator: waveform, how
// the fundamental moves, which overtones sound with which spacing and
// amplitudes, the modulation modifiers (irregularity, sine waves, gradients
// on pitch and volume and on the sine waves themselves), the resonance nodes
// and the normalisation of the result.
//
// Units: frequencies in Hz, `duration`, `normalizationInterval` and
// `fadeTime` in seconds, `transitionFraction` and `breathiness` in percent,
// `harmonicAmplitudeDelta` in dB per octave (type 0) or per overtone (type
// 1), `fromMagnitude`/`toMagnitude` in dB; modifier outputs in cents or cents
// of amplitude (see ModifierTargets.h); gradient from/to in percent.
//
// The engine holds two sets: the first constructed with registerGlobal
// becomes the global instance ("DefaultToneGeneratorOptions"), to which
// modifier lookups that miss in another set fall back; every other set is
// written as "ToneGeneratorOptions". Presets live in toneGeneratorSchemes
// (ToneGeneratorSchemes.h); the sound generator works on a private copy.
//
// Reading never fails: missing attributes keep or reset fields as the
// settings readers do, enumerations out of range become their defaults,
// modifier elements whose "target" is not 0..5 are skipped. Setters ignore
// values out of range. GUI thread only (copies may live on other threads).
#include "generator/GradientParam.h"
#include "generator/ModifierTargets.h"
#include "generator/NoiseParam.h"
#include "generator/SineWaveParam.h"
#include "settings/LoadableFromXML.h"
#include "settings/ResonanceNode.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Options
{

class ToneGeneratorOptions : public LoadableFromXML
{
public:
    explicit ToneGeneratorOptions(bool registerGlobal = false);
    ToneGeneratorOptions(const ToneGeneratorOptions& other);
    ToneGeneratorOptions& operator=(const ToneGeneratorOptions& other);
    ~ToneGeneratorOptions() override;

    // The global instance, or null.
    static const ToneGeneratorOptions* globalInstance();

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    // Restores a freshly constructed (unregistered) set.
    void resetToDefaults();
    // The built-in content of a preset collection's default preset.
    void setDefaults() { resetToDefaults(); }
    std::string getCategory() const { return category; }
    // Presets with resonances are not kept by the preset collection.
    bool isWithoutResonances() const { return !applyFormantFilter; }

    // Assigns the preset; keeps this set's nodes unless replaceNodes and its
    // fundamental range unless replaceRange or the preset's overwriteAll.
    void applyPreset(const ToneGeneratorOptions& preset, bool replaceNodes, bool replaceRange);

    void setWaveformType(int value);        // 0..6
    void setFundamentalType(int value);     // 0..10
    void setOvertoneNumberType(int value);  // 0..2
    void setOvertoneSpacingType(int value); // 0..3
    void setOvertoneAmplitudeType(int value); // 0..2
    void setFundamentalFrom(double hz) { fundamentalFrom = hz; }
    void setFundamentalTo(double hz) { fundamentalTo = hz; }

    // The number of harmonics to render at the sample rate (at least 1) and
    // the highest frequency they may reach.
    int computeNumHarmonics(int sampleRate, double& maxFrequency) const;

    // Modifier access by row of modifierTargets (0..22).
    ModifierParam* modifierParam(int row); // get or create; null for rows without records
    const ModifierParam& findModifierParam(int row) const;
    const NoiseParam* findNoiseParam(int targetKey) const;
    const SineWaveParam* findSineWaveParam(int targetKey) const;
    const GradientParam* findGradientParam(int targetKey) const;
    bool isModifierEnabled(int row) const;
    void setModifierEnabled(int row, bool enabled);
    void uncheckAllModifiers();
    bool hasEnabledSineFrequencyModifiers(int sineRow) const;
    bool hasEnabledSineAmplitudeModifiers(int sineRow) const;
    static int targetKeyOf(int row);
    static const ModifierTarget& modifierTarget(int row);
    void showModifierInClient(int row, ModifierParam::Client& client) const;

    // The gradient's from and to as fractions of the reference, or in Hz for
    // frequency targets (reference: the owning sine wave's frequency or
    // amplitude, 1 for the volume).
    void gradientEffectiveRange(const GradientParam& gradient, int row, double& from, double& to,
                                double& reference) const;

    // Resonance nodes.
    ResonanceNode& currentNode();
    ResonanceNode* selectedNode();
    std::vector<ResonanceFilter>& currentFilters() { return currentNode().filters; }
    // Six filters on the default node and on every node.
    void normalizeFilterCounts();

    bool readOnly = false;
    bool isDefault = false;
    bool overwriteAll = false; // read, never written
    std::string category;
    std::string description;
    int waveformType = 0;    // 0 harmonics, 1 white noise; others render as 0
    int fundamentalType = 0; // 0..10
    double duration = 3.0;
    bool addToEndOfFile = true;
    double fundamentalFrom = 110.0;
    double fundamentalTo = 220.0;
    bool returnToStart = false;
    bool limitToOneOctave = true;
    double transitionFraction = 20.0;
    double breathiness = 0.0;
    int overtoneNumberType = 0; // 0 count, 1 up to the Nyquist frequency, 2 up to maxHarmonicFrequency
    int numHarmonics = 12;
    int maxHarmonicFrequency = 24000;
    int overtoneSpacingType = 0; // 0 harmonic, 1 octaves, 2 lacunarity, 3 addFactor
    double addFactor = 1.0;
    double lacunarity = 2.0;
    int overtoneAmplitudeType = 1; // 0 tilt per octave, 1 dB per overtone, 2 half intensity per octave
    double harmonicAmplitudeDelta = -6.0;
    bool applyFormantFilter = false;
    int magnitudeType = 0; // 0 normalise after the fades, 1 before them, others not at all
    double fromMagnitude = 0.0;
    double toMagnitude = -100.0;
    double normalizationInterval = 0.25;
    bool compressDynamicRange = false;
    double fadeTime = 0.1; // not persisted
    int selectedModifier = 0;
    std::map<int, NoiseParam> noiseParams;
    std::map<int, SineWaveParam> sineWaveParams;
    std::map<int, GradientParam> gradientParams;
    ResonanceNode defaultNode;
    std::vector<ResonanceNode> nodes; // ascending timeFraction
    int selectedNodeIndex = -1;       // not persisted

private:
    void ensureGradients();
    void copyFrom(const ToneGeneratorOptions& other);
};

} // namespace Options
