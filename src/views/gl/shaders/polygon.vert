#version 330 core
// Filled areas written directly in clip space.
in vec2 position;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
}
