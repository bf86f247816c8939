#pragma once
// A polygon sink filled with one colour of the live colour table: the entry
// given at construction, taken afresh by updateColor (alpha 1). Vertices in
// clip space.
#include "gl/PolygonSink.h"

class MonochromePolygonSink : public PolygonSink
{
public:
    explicit MonochromePolygonSink(int colourIndex);

    void updateColor(ColorGradientModel* colourMap) override;
    bool initProgram() override;
    void setUniforms() override;

    int getColourIndex() const { return colourIndex; }

protected:
    int colourIndex;
    float fillColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int colourLocation = -1;
};
