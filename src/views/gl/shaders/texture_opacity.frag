#version 330 core
in vec2 fragTexCoord;
uniform sampler2D image;
uniform float opacity;
out vec4 fragColor;
void main()
{
    vec4 c = texture(image, fragTexCoord);
    fragColor = vec4(c.rgb, c.a * opacity);
}
