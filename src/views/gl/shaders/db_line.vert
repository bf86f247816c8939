#version 330 core
// Waveform quads: x is in clip space, y carries a signed linear amplitude.
// The amplitude is shown on a dB scale: |a| * gain is mapped so that 0 dB
// reaches centre +- halfHeight and dbRange below it reaches the centre line.
in vec2 position;
in vec4 color;
uniform float centre;
uniform float halfHeight;
uniform float dbRange;
uniform float gain;
out vec4 vertexColor;
void main()
{
    vertexColor = color;
    float magnitude = abs(position.y) * gain;
    float level = 0.0;
    if (magnitude > 0.0 && dbRange > 0.0)
        level = clamp(1.0 + 20.0 * log(magnitude) / log(10.0) / dbRange, 0.0, 1.0);
    float y = centre + sign(position.y) * level * halfHeight;
    gl_Position = vec4(position.x, y, 0.0, 1.0);
}
