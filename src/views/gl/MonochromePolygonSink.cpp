/*
 * Supplies one colour from the colour table to a shader program as a uniform. updateColor only
 * stores the colour; it reaches the shader when setUniforms next runs, which needs the program
 * bound.
 */
#include "gl/MonochromePolygonSink.h"

#include "gl/ShaderStore.h"
#include "settings/ColorTable.h"

#include <cstdint>

MonochromePolygonSink::MonochromePolygonSink(int colourIndex) : colourIndex(colourIndex)
{
}

void MonochromePolygonSink::updateColor(ColorGradientModel*)
{
    // An index outside the table keeps the previous colour.
    if (colourIndex < 0 || colourIndex >= ColorTable::entryCount)
        return;
    const auto bits = static_cast<std::uint32_t>(ColorTable::getColor(static_cast<unsigned>(colourIndex)));
    // 0x0000FF80 becomes red 0.502, green 1 and blue 0; alpha is fixed at 1 whatever the table
    // holds.
    fillColour[0] = static_cast<float>(bits & 0xFFu) / 255.0f;
    fillColour[1] = static_cast<float>((bits >> 8) & 0xFFu) / 255.0f;
    fillColour[2] = static_cast<float>((bits >> 16) & 0xFFu) / 255.0f;
    fillColour[3] = 1.0f;
}

bool MonochromePolygonSink::initProgram()
{
    if (!buildProgram(70, 67))
        return false;
    colourLocation = program.uniformLocation(shaderName(7));
    return true;
}

void MonochromePolygonSink::setUniforms()
{
    if (programReady)
        program.setUniformValue(colourLocation, fillColour[0], fillColour[1], fillColour[2], fillColour[3]);
}
