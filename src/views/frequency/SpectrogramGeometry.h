#pragma once
// The CPU-side geometry of the spectrogram painter, kept apart from GL so
// that it can be checked on its own:
// - SpectrogramQuadList maps the visible columns onto the texture ring: the
//   selected part, the part before it and the part after it, each as one
//   quad of ring rows, or two when it wraps at the ring end (four at most).
// - SpectrogramMesh turns the display-bin positions into a strip of mesh
//   points (texture u along the bins, clip coordinate along the frequency
//   axis), every point doubled: the even copy lies on a quad's start edge,
//   the odd one on its end edge.
// - planColumnUploads splits a block of new columns into the row ranges of
//   the ring it lands in (one, or two when it wraps).
// - pitchColorEntry picks the colour-map entry of a pitch class.
// Pure data; any thread.
#include <array>
#include <cstdint>
#include <vector>

class SpectrogramQuadList
{
public:
    struct Quad
    {
        int32_t rowStart = 0;
        int32_t rowEnd = 0;
        int32_t screenStart = 0;
        bool selected = false;
    };
    static constexpr int maxQuads = 4;

    int32_t ringSize = 0;
    int32_t ringStart = 0;
    int32_t selection[2] = {0, 0};
    int32_t visible[2] = {0, 0};

    // Rebuilds the quads from the fields above and packs them.
    void split();
    int count() const { return quadCount; }
    const Quad& quad(int i) const { return quads[static_cast<std::size_t>(i)]; }
    // Five floats per quad: rowStart/N, rowEnd/N, 1 - 2 screenStart/N,
    // 1 - 2 (rowEnd - rowStart + screenStart)/N, selected.
    const std::array<float, 5 * maxQuads>& packed() const { return floats; }

private:
    void addPart(int32_t start, int32_t end, bool selected);

    std::array<Quad, maxQuads> quads{};
    std::array<float, 5 * maxQuads> floats{};
    int quadCount = 0;
};

class SpectrogramMesh
{
public:
    // ownVertexCount: 0 = one straight strip; < 0 = a point per bin; k > 0 =
    // points for the first k bins, then the rest one pixel apart up to the
    // last position. axisLength: pixels of the frequency axis.
    void build(const std::vector<float>& positions, int ownVertexCount, int binCount, double axisLength);
    void makeStrip();

    std::vector<float> points;   // pairs (u, y)
    std::vector<float> vertices; // pairs, each point twice
    std::vector<uint16_t> indices;
};

struct RowUpload
{
    int32_t firstRow = 0;
    int32_t rowCount = 0;
    // Columns to skip from the block's first visible column.
    int32_t columnOffset = 0;
};

// Block columns [start, end) against the first visible column, ring start S
// and ring size N; answers 0, 1 or 2 uploads.
int planColumnUploads(int32_t start, int32_t end, int32_t firstVisible, int32_t ringStart, int32_t ringSize,
                      RowUpload (&out)[2]);

// Entry 0..4095 of the pitch-class colour map: f folded into [110, 220],
// 110 Hz the lowest entry, 220 Hz the top one. A frequency that is not a
// positive finite number takes entry 0.
int pitchColorEntry(double hertz);
