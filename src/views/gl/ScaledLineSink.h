#pragma once
// A line sink whose positions a view-supplied matrix takes to clip space
// (the vertices hold the view's own coordinates). Same use as LineSink;
// setTransform between begin and end.
#include "gl/LineSink.h"

#include <QMatrix4x4>

class ScaledLineSink : public LineSink
{
public:
    ScaledLineSink();

    void setTransform(const QMatrix4x4& matrix);

protected:
    bool initProgram() override;

private:
    int matrixLocation = -1;
};
