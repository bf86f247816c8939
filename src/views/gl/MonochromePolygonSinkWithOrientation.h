#pragma once
// A monochrome polygon sink with a choice of vertex space: with the
// orientation set the vertices are clip coordinates; unset, a painter's
// matrix (setTransform, between begin and end) takes them to clip space.
// Changing the orientation rebuilds the programme at once (context current).
#include "gl/MonochromePolygonSink.h"

class MonochromePolygonSinkWithOrientation : public MonochromePolygonSink
{
public:
    MonochromePolygonSinkWithOrientation(int colourIndex, bool orientation);

    bool supportsFillMode(int mode) const override;
    bool initProgram() override;
    void setOrientation(bool value) override;
    void setTransform(const QMatrix4x4& matrix) override;

    bool getOrientation() const { return orientation; }

private:
    bool orientation;
    int matrixLocation = -1;
};
