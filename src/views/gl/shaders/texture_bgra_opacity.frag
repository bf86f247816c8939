#version 330 core
// The texture holds 32-bit QImage memory (B, G, R, A bytes) uploaded as RGBA.
in vec2 fragTexCoord;
uniform sampler2D image;
uniform float opacity;
out vec4 fragColor;
void main()
{
    vec4 c = texture(image, fragTexCoord).bgra;
    fragColor = vec4(c.rgb, c.a * opacity);
}
