/*
 * Lays out the modifier rows as a tree stored in a flat array, where each entry names its parent
 * row, and tells frequency targets from amplitude targets.
 */
#include "generator/ModifierTargets.h"

namespace Options
{

// Each entry's row equals its index, so the order must not change. Following parents from row 16
// gives 15, 14, 11 and then topLevelParent. Rows 4, 5 and 6 share one target key and differ only
// in kind.
const ModifierTarget modifierTargets[modifierTargetCount] = {
    {topLevelParent, 0, kindPitchRoot, targetNone},
    {0, 1, kindIrregularity, targetPitch},
    {0, 2, kindSineWave, targetPitch},
    {2, 3, kindFrequencyGroup, targetNone},
    {3, 4, kindGradient, targetPitchSineFrequency},
    {3, 5, kindIrregularity, targetPitchSineFrequency},
    {3, 6, kindSecondLevelSineWave, targetPitchSineFrequency},
    {2, 7, kindAmplitudeGroup, targetNone},
    {7, 8, kindGradient, targetPitchSineAmplitude},
    {7, 9, kindIrregularity, targetPitchSineAmplitude},
    {7, 10, kindSecondLevelSineWave, targetPitchSineAmplitude},
    {topLevelParent, 11, kindVolumeRoot, targetNone},
    {11, 12, kindGradient, targetVolume},
    {11, 13, kindIrregularity, targetVolume},
    {11, 14, kindSineWave, targetVolume},
    {14, 15, kindFrequencyGroup, targetNone},
    {15, 16, kindGradient, targetVolumeSineFrequency},
    {15, 17, kindIrregularity, targetVolumeSineFrequency},
    {15, 18, kindSecondLevelSineWave, targetVolumeSineFrequency},
    {14, 19, kindAmplitudeGroup, targetNone},
    {19, 20, kindGradient, targetVolumeSineAmplitude},
    {19, 21, kindIrregularity, targetVolumeSineAmplitude},
    {19, 22, kindSecondLevelSineWave, targetVolumeSineAmplitude},
};

// False for the amplitude targets and also for targetNone, so group rows count as neither.
bool isFrequencyTarget(int targetKey)
{
    return targetKey == targetPitch || targetKey == targetPitchSineFrequency
           || targetKey == targetVolumeSineFrequency;
}

} // namespace Options
