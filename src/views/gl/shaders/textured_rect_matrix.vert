#version 330 core
in vec2 position;
in vec2 texCoord;
uniform mat4 matrix;
out vec2 fragTexCoord;
void main()
{
    fragTexCoord = texCoord;
    gl_Position = matrix * vec4(position, 0.0, 1.0);
}
