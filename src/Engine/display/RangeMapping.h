#pragma once
// A linear mapping between a source range and a target range, each held as
// width and centre, with the scale (target units per source unit) and its
// inverse. Colour lookup tables, colour editors and painters use it; the time
// range model keeps frames as the source and pixels as the target (frame span,
// frame centre, pixels per frame, frames per pixel, pixel centre).
//
// A plain value: the users set the five fields themselves and keep
// inverseScale equal to 1 / scale. `setRanges` does that for them and refuses
// an empty or non-finite range instead of making the scale infinite.
// Any thread, no shared state.
class RangeMapping
{
public:
    // [0, 1] onto [0, 1].
    RangeMapping() = default;

    // minimum = sourceCentre - sourceWidth / 2, maximum = ... + sourceWidth / 2.
    void getSourceRange(double& minimum, double& maximum) const;

    // (value - sourceCentre) * scale + targetCentre.
    double toTarget(double sourceValue) const;
    // (value - targetCentre) * inverseScale + sourceCentre.
    double toSource(double targetValue) const;

    // Maps [sourceMinimum, sourceMaximum] onto [targetMinimum, targetMaximum]
    // (a reversed range flips the direction). False, and the mapping left as
    // it was, when either range is empty or a bound is not a finite number.
    bool setRanges(double sourceMinimum, double sourceMaximum, double targetMinimum,
                   double targetMaximum);

    double sourceWidth = 1.0;
    double sourceCentre = 0.5;
    double scale = 1.0;
    double inverseScale = 1.0;
    double targetCentre = 0.5;
};
