/*
 * Adds a matrix uniform to the line programme; it starts as the identity, so vertices count as
 * clip coordinates until setTransform is called.
 */
#include "gl/ScaledLineSink.h"

#include "gl/ShaderStore.h"

ScaledLineSink::ScaledLineSink() = default;

bool ScaledLineSink::initProgram()
{
    if (!buildProgram(68, 74))
        return false;
    matrixLocation = program.uniformLocation(shaderName(64));
    program.setUniformValue(matrixLocation, QMatrix4x4());
    return matrixLocation >= 0;
}

void ScaledLineSink::setTransform(const QMatrix4x4& matrix)
{
    if (programReady)
        program.setUniformValue(matrixLocation, matrix);
}
