#pragma once
// A spectrogram update thread that reports finished columns through the
// owner's eggHistoryUpdated instead of spectrogramUpdated. Everything else,
// threads and limits included, is FreqViewSpectrogramUpdateThread's.
#include "analysis/FreqViewSpectrogramUpdateThread.h"

class EggHistoryUpdateThread : public FreqViewSpectrogramUpdateThread
{
    Q_OBJECT

public:
    using FreqViewSpectrogramUpdateThread::FreqViewSpectrogramUpdateThread;
    ~EggHistoryUpdateThread() override;

protected:
    void notifyOwner(FrameRange frames) override;
};
