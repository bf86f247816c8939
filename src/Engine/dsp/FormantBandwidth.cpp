/*
 * Evaluates a quadratic in the frequency: 1000 Hz gives about 62.56 Hz.
 */
#include "dsp/FormantBandwidth.h"

double formantBandwidth(double frequencyHz)
{
    return 42.0 + frequencyHz / 61.0 + frequencyHz * frequencyHz / 240000.0;
}
