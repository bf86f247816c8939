/*
 * Anchors the base class here by defining its virtual destructor out of line.
 */
#include "sliders/BaseLine.h"

BaseLine::~BaseLine() = default;
