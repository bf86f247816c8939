#pragma once
// One-time set-up of the signal-processing library, called by the engine when
// it is constructed, before any analyzer is initialised; later calls do
// nothing. FFTW needs no processor dispatch set-up, so this only makes sure
// the plan store exists before worker threads start. Never fails.
void initSignalLibrary();
