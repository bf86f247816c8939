#version 330 core
// Colour from a colour-map texture along the framebuffer's y axis:
// u = y in device pixels * textureScale + textureOffset.
uniform sampler2D colorMap;
uniform float textureOffset;
uniform float textureScale;
out vec4 fragColor;
void main()
{
    fragColor = texture(colorMap, vec2(gl_FragCoord.y * textureScale + textureOffset, 0.5));
}
