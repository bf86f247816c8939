#pragma once
// Turns a stepped fundamental type of the parameter set (single step, scales,
// triads, fifth plus fourth, intervals, semitone steps) into pitch offsets in
// cents relative to the start frequency, one per sample: points held for
// equal shares of the sound, joined by eased transitions whose length and
// steepness follow transitionFraction. Read through a Cursor, which
// SoundGeneratorPolicies::ModifierStep holds.
//
// build allocates the point list and the transition curve once; a Cursor
// allocates nothing. The values are always finite (a transition of one sample
// is a single half-way value). One thread at a time.
#include <vector>

class PitchStepTable
{
public:
    // Fills the table; the previous points are discarded. from/to in Hz.
    void build(int totalSamples, bool returnToStart, int fundamentalType, double fromHz, double toHz,
               double transitionFraction);

    // The 0..100 setting as a transition weight (share of a segment) and a
    // curve shape that moves from low to high between 66.67 and 100.
    static void transitionShape(double setting, double low, double high, double& weight, double& shape);

    class Cursor
    {
    public:
        void reset(const PitchStepTable& table);
        double next();

    private:
        const PitchStepTable* m_table = nullptr;
        int m_index = 0;
        int m_holdCount = 0;
        int m_transitionCount = 0;
        double m_value = 0.0;
        double m_delta = 0.0;
        int m_hold = 0;
        int m_transition = 0;
    };

    int segmentLength = 0;
    int holdLength = 0;
    int transitionLength = 0;
    int totalLength = 0;
    int pointCount = 0;
    std::vector<double> points;
    std::vector<double> transitionCurve;
    int firstHold = 0;
    int lastHold = 0;
};
