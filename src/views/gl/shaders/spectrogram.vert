#version 330 core
// The spectrogram: one instance per visible quad of the column ring. A mesh
// point is (u along the display bins, clip coordinate along the frequency
// axis); the even copy of a point lies on the quad's start edge, the odd one
// on its end edge. quads holds five floats per instance: first and last ring
// row (0..1), clip start and end along time, selected (0 or 1). Unrotated,
// frequency runs along x and time along y; the matrix turns it as needed.
in vec2 meshPoint;
uniform float quads[20];
uniform mat4 matrix;
out vec2 dataCoord;
out float selectedRow;
void main()
{
    int base = gl_InstanceID * 5;
    bool endEdge = (gl_VertexID & 1) == 1;
    float row = endEdge ? quads[base + 1] : quads[base];
    float along = endEdge ? quads[base + 3] : quads[base + 2];
    dataCoord = vec2(meshPoint.x, row);
    selectedRow = quads[base + 4];
    gl_Position = matrix * vec4(meshPoint.y, along, 0.0, 1.0);
}
