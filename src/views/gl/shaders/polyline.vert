#version 330 core
// Thick poly-lines: every point comes twice with the same position and
// normal and opposite sides. halfWidth is half the stroke in clip-x units;
// aspect (clip-y units per clip-x unit of one pixel) makes the offset equal
// in both pixel directions. The stroke is widened by fringe (at least one
// device pixel, clip-x units) on each side, so that the fragment programme
// can fade its edges out itself: the surface has no multisampling.
// across runs from +1 on one outer edge to -1 on the other; in a mitred
// quad both long edges lie parallel to the segment, so the interpolated
// value is the exact distance from the centre line in outer half widths.
in vec2 position;
in vec2 normal;
in float side;
uniform mat4 matrix;
uniform float halfWidth;
uniform float aspect;
uniform float fringe;
out float across;
void main()
{
    vec4 centre = matrix * vec4(position, 0.0, 1.0);
    vec2 offset = vec2(normal.x, normal.y * aspect) * side * (halfWidth + fringe);
    gl_Position = vec4(centre.xy + offset * centre.w, centre.zw);
    across = side < 0.0 ? -1.0 : 1.0;
}
