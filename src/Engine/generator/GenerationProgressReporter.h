#pragma once
// Progress of a sound generation, asked by SoundGenerator::renderBlock before
// every harmonic of every block on the generating thread. Work units are
// samples times harmonics. Answering false cancels the generation: the
// generator then delivers nothing. The file-insert command adapts its
// progress dialog to this interface.
class GenerationProgressReporter
{
public:
    virtual ~GenerationProgressReporter();
    virtual bool reportProgress(double percentDone, double totalWork, double remainingWork) = 0;
};
