#pragma once
// The polymorphic base of the analyzers: a mutex that every user holds
// around a sequence of calls on one analyzer (the spectrogram update thread
// around a batch of columns, the spectrum data around one spectrum, the GUI
// thread around re-initialisation). The analyzer never locks it itself.
#include <QMutex>

class Analyzer
{
public:
    Analyzer();
    virtual ~Analyzer();

    virtual void analyze();
    virtual void setDisplayRange(double top, double range);

    QMutex& getMutex() { return mutex; }

    Analyzer(const Analyzer&) = delete;
    Analyzer& operator=(const Analyzer&) = delete;

private:
    QMutex mutex;
};
