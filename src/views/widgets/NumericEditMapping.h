#pragma once
// The value <-> slider-position mapping of the numeric edit popup slider.
// Values are in steps (spin box value / single step), positions integers.
// Pure functions; any thread; nothing fails.
class LinLogConverter;

namespace NumericEditMapping
{
// lrint(v + 1e-11).
int linearPosition(double steps);
// The converter's pixel (extent 0..100) of v, rounded with a half up; a
// value of 0 or below maps to the pixel of the range's lower end side
// (log2 value 0).
int logarithmicPosition(const LinLogConverter& converter, double steps);
// The converter's value at pixel p, rounded to two significant digits.
double logarithmicValue(const LinLogConverter& converter, int position);
// c rounded to two significant digits (halves away from zero); 0 and
// negative values or non-finite ones are returned unchanged.
double roundToTwoSignificantDigits(double c);
} // namespace NumericEditMapping
