#pragma once
// The fixed table of the 23 places where a modulation modifier of the tone
// generator can act (pitch, volume, and the frequency and amplitude of the
// sine waves on them), with the keys under which a parameter set files the
// records. The table is a constant built at compile time; any thread.
//
// The children of a row always follow it directly: the rows under row r are
// r+1, r+2, ... whose parent is r. For a sine row s (2 or 14) its frequency
// group is row s+1 and its amplitude group row s+5.
namespace Options
{

// Key of the parameter maps and of the "target" attribute.
enum TargetKey : int {
    targetPitch = 0,             // cents
    targetVolume = 1,            // cents of amplitude, factor 2^(c/1200)
    targetPitchSineFrequency = 2,
    targetPitchSineAmplitude = 3,
    targetVolumeSineFrequency = 4,
    targetVolumeSineAmplitude = 5,
    targetNone = 7 // group rows
};

enum ModifierKind : int {
    kindPitchRoot = 0,
    kindVolumeRoot = 1,
    kindIrregularity = 2,
    kindSineWave = 3,
    kindSecondLevelSineWave = 4,
    kindFrequencyGroup = 5,
    kindAmplitudeGroup = 6,
    kindGradient = 7
};

struct ModifierTarget
{
    int parent; // topLevelParent for the roots
    int row;
    int kind;      // ModifierKind
    int targetKey; // TargetKey
};

constexpr int modifierTargetCount = 23;
constexpr int topLevelParent = 24;
// Keys 0..5 carry records.
constexpr int recordKeyCount = 6;

extern const ModifierTarget modifierTargets[modifierTargetCount];

// Rows 2 and 14.
constexpr int pitchSineRow = 2;
constexpr int volumeSineRow = 14;

// Keys 0, 2 and 4 (pitch and the sine frequencies).
bool isFrequencyTarget(int targetKey);

} // namespace Options
