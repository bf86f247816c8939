#version 330 core
// A poly-line coloured from a colour-map texture along the framebuffer's
// y axis: u = y in device pixels * textureScale + textureOffset.
uniform sampler2D colorMap;
uniform float textureOffset;
uniform float textureScale;
// Where the stroke's edge lies in outer half widths (polyline.vert).
uniform float edge;
in float across;
out vec4 fragColor;
// The share of this pixel that the stroke covers: the distance of the
// pixel centre from the edge, in device pixels (the screen-space gradient
// of across turns its units into pixels, whatever the matrix and the
// device pixel ratio), gives a one-pixel ramp. A stroke narrower than a
// pixel is drawn one pixel wide and fainter in proportion.
float coverage()
{
    float perPixel = max(length(vec2(dFdx(across), dFdy(across))), 1e-6);
    float halfPixels = edge / perPixel;
    float fromCentre = abs(across) / perPixel;
    return clamp(max(halfPixels, 0.5) + 0.5 - fromCentre, 0.0, 1.0) * min(1.0, 2.0 * halfPixels);
}
void main()
{
    vec4 c = texture(colorMap, vec2(gl_FragCoord.y * textureScale + textureOffset, 0.5));
    fragColor = vec4(c.rgb, c.a * coverage());
}
