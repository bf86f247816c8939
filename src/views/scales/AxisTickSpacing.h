#pragma once
// Tick layout of one linear axis: the value step between labelled ticks, the
// step between all ticks, which tick in a labelled period is drawn medium
// length, the first tick and its place in the period, and the decimals of the
// labels. The decimal variant (`fit`) labels 1 or 5 times a power of ten; the
// time variant (`fitTime`, range held in minutes) labels whole seconds, 10,
// 30 and 60 seconds and decimal minutes above that.
//
// The axis painter starts a counter at `firstTickIndex` on the first tick and
// adds one per tick; a tick whose counter equals `mediumTickIndex` is medium,
// one whose counter equals `minorPerMajor` is labelled and sets the counter
// back to 0 first.
//
// Degenerate input never yields an endless axis: a span that is not above 0
// or not finite, an axis shorter than one label slot or a slot of 0 pixels
// leave `hasTicks` false (the axis shows no ticks and no labels). Decimals
// stay within 0..maxDecimals. A plain value; any thread.
class AxisTickSpacing
{
public:
    static constexpr int maxDecimals = 9;
    // `mediumTickIndex` when no tick is medium length.
    static constexpr int noMediumTick = 100;

    // 0 above 1, else ceil(-log10(v)); kept within 0..maxDecimals (a value
    // that is not above 0 asks for the most).
    static int decimalsOf(double value);

    // rangeStart = start, rangeSpan = end - start, decimals = decimalsOf(span).
    void setRange(double start, double end);
    void setDecimalsForSpan(double span);

    // Decimal variant. False when `decimals` had to grow: the caller measures
    // its probe label with the new decimals and calls again.
    bool fit(int labelSlot, double axisLength);
    // Minute/second variant over a range set in minutes; ticks come out in
    // seconds. True when the decimals the caller measured with were enough.
    bool fitTime(int labelSlot, double axisLength);

    int mediumTickIndex = noMediumTick;
    int minorPerMajor = 10;
    int decimals = 0;
    int firstTickIndex = 0;
    double minorStep = 0.0;
    double firstTick = 0.0;
    double rangeStart = 0.0;
    double rangeSpan = 0.0;
    bool hasTicks = false;

private:
    // perSlot of the current range over the axis; false when it has none.
    bool valueSpanPerSlot(int labelSlot, double axisLength, double& perSlot);
};
