#version 330 core
// Thick poly-lines: every point comes twice with the same position and
// normal and opposite sides. halfWidth is half the stroke in clip-x units;
// aspect (clip-y units per clip-x unit of one pixel) makes the offset equal
// in both pixel directions.
in vec2 position;
in vec2 normal;
in float side;
uniform mat4 matrix;
uniform float halfWidth;
uniform float aspect;
void main()
{
    vec4 centre = matrix * vec4(position, 0.0, 1.0);
    vec2 offset = vec2(normal.x, normal.y * aspect) * side * halfWidth;
    gl_Position = vec4(centre.xy + offset * centre.w, centre.zw);
}
