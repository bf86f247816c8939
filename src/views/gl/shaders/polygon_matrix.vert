#version 330 core
// Filled areas whose positions a painter-supplied matrix takes to clip space.
in vec2 position;
uniform mat4 matrix;
void main()
{
    gl_Position = matrix * vec4(position, 0.0, 1.0);
}
