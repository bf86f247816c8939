#version 330 core
// Line sinks: positions already in clip space, colour per vertex.
in vec2 position;
in vec4 color;
out vec4 vertexColor;
void main()
{
    vertexColor = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
