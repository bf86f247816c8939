/*
 * Builds a line programme with four scale uniforms, so that a change of centre, range or gain
 * needs new uniforms but no new vertices.
 */
#include "gl/ScaledDBLineSink.h"

#include "gl/ShaderStore.h"

ScaledDBLineSink::ScaledDBLineSink() = default;

bool ScaledDBLineSink::initProgram()
{
    if (!buildProgram(30, 74))
        return false;
    // The order is that of the values array in setParameters, which pairs name and value by index.
    const int names[4] = {55, 44, 28, 50};
    bool found = true;
    for (int i = 0; i < 4; ++i)
    {
        parameterLocations[i] = program.uniformLocation(shaderName(names[i]));
        found = found && parameterLocations[i] >= 0;
    }
    return found;
}

void ScaledDBLineSink::setParameters(float centre, float halfHeight, float dbRange, float gain)
{
    if (!programReady)
        return;
    const float values[4] = {centre, halfHeight, dbRange, gain};
    for (int i = 0; i < 4; ++i)
        program.setUniformValue(parameterLocations[i], values[i]);
}

void ScaledDBLineSink::addValueQuad(float clipX1, float clipX2, float value1, float value2, int colour)
{
    // Corners 0 and 1 lie at clipX1, 2 and 3 at clipX2; the two triangles share the diagonal from
    // 1 to 2.
    appendQuad(makeVertex(clipX1, value1, colour), makeVertex(clipX1, value2, colour),
               makeVertex(clipX2, value1, colour), makeVertex(clipX2, value2, colour),
               {0, 2, 1, 2, 3, 1});
}
