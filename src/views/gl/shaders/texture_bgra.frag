#version 330 core
// The texture holds 32-bit QImage memory (B, G, R, A bytes) uploaded as RGBA.
in vec2 fragTexCoord;
uniform sampler2D image;
out vec4 fragColor;
void main()
{
    fragColor = texture(image, fragTexCoord).bgra;
}
