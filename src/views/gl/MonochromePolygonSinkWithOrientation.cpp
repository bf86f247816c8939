/*
 * Fills polygons in one colour, with vertices given in clip space or taken there by a matrix. The
 * flag picks the vertex programme, and only the unset case looks up and uses a matrix.
 */
#include "gl/MonochromePolygonSinkWithOrientation.h"

#include "gl/ShaderStore.h"

MonochromePolygonSinkWithOrientation::MonochromePolygonSinkWithOrientation(int colourIndex,
                                                                           bool orientation)
    : MonochromePolygonSink(colourIndex), orientation(orientation)
{
}

bool MonochromePolygonSinkWithOrientation::supportsFillMode(int mode) const
{
    return mode == 1 || mode == 2;
}

bool MonochromePolygonSinkWithOrientation::initProgram()
{
    // Forgets the place from the previous build; with the flag set no matrix is looked up, so it
    // stays -1.
    matrixLocation = -1;
    if (!buildProgram(orientation ? 70 : 16, 67))
        return false;
    colourLocation = program.uniformLocation(shaderName(7));
    if (!orientation)
    {
        matrixLocation = program.uniformLocation(shaderName(64));
        // Identity until setTransform sends the painter's matrix.
        program.setUniformValue(matrixLocation, QMatrix4x4());
    }
    return true;
}

void MonochromePolygonSinkWithOrientation::setOrientation(bool value)
{
    if (value == orientation)
        return;
    orientation = value;
    rebuildProgram();
}

void MonochromePolygonSinkWithOrientation::setTransform(const QMatrix4x4& matrix)
{
    if (!orientation && programReady)
        program.setUniformValue(matrixLocation, matrix);
}
