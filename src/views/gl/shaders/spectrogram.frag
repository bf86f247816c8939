#version 330 core
// The level of the data texture (already 0..1 for the colour map) looked up
// in row 0 (normal) or row 1 (selected time range) of the colour map, with
// the map's alpha, so the grid can show through quiet parts.
in vec2 dataCoord;
in float selectedRow;
uniform sampler2D colorMap;
uniform sampler2D spectrogramData;
out vec4 fragColor;
void main()
{
    float level = clamp(texture(spectrogramData, dataCoord).r, 0.0, 1.0);
    fragColor = texture(colorMap, vec2(level, selectedRow > 0.5 ? 0.75 : 0.25));
}
