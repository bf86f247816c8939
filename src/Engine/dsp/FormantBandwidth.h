#pragma once
// The default bandwidth of a formant (a vocal-tract resonance) at a centre
// frequency: what the tone generator's options and dialogs use wherever a
// formant has no bandwidth of its own.
//
// Pure function of its argument, any thread, never fails; computed in double
// precision.

// Bandwidth in Hz = 42 + f / 61 + f^2 / 240000 for the centre frequency f in
// Hz (500 Hz -> about 51.24 Hz, 3000 Hz -> about 128.68 Hz).
double formantBandwidth(double frequencyHz);
