#version 330 core
// Line quads whose positions a view-supplied matrix takes to clip space.
in vec2 position;
in vec4 color;
uniform mat4 matrix;
out vec4 vertexColor;
void main()
{
    vertexColor = color;
    gl_Position = matrix * vec4(position, 0.0, 1.0);
}
