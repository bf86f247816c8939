#pragma once
// The GPU side of one sink: a vertex array object, a vertex buffer and an
// index buffer whose storage only grows, and the count of the indices last
// uploaded.
//
// Indices are 32-bit (GL_UNSIGNED_INT), so a batch may hold any number of
// vertices without its indices wrapping. Owned by its sink; create, upload,
// bind and draw with the sink's context current on the GUI thread; the
// owner's context must be current when it is destroyed. Nothing throws: an
// upload of an empty list uploads nothing and answers 0, and drawElements
// does nothing then.
#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>

class QOpenGLShaderProgram;

#include <cstddef>
#include <cstdint>
#include <vector>

class GLBatchBuffers
{
public:
    using Index = std::uint32_t;
    static constexpr unsigned indexType = 0x1405; // GL_UNSIGNED_INT

    GLBatchBuffers();
    ~GLBatchBuffers();
    GLBatchBuffers(const GLBatchBuffers&) = delete;
    GLBatchBuffers& operator=(const GLBatchBuffers&) = delete;

    // Creates the three GL objects (once); false when the context cannot.
    bool create();
    bool isCreated() const { return vertexArray.isCreated(); }

    // Binds the array object, then the vertex and index buffers.
    void bind();
    void release();
    // A sink's begin and end around one batch: the array object, the
    // program (when not null), then the vertex and index buffers; released
    // in reverse order. Nothing happens before create().
    void bindWithProgram(QOpenGLShaderProgram* program);
    void releaseWithProgram(QOpenGLShaderProgram* program);

    // Writes the bytes at offset 0, growing the storage first when they do
    // not fit. The vertex buffer must be bound (bind()).
    void uploadVertexBytes(const void* data, std::size_t bytes);
    // Returns the index count.
    int uploadIndices(const std::vector<Index>& indices);

    // A sink's whole vertex list and index list, with the buffers bound.
    // Each answers the count uploaded, 0 when the list is empty or the
    // buffers are not created yet (the last upload then stays).
    template <class Vertex>
    int uploadVertexList(const std::vector<Vertex>& vertices)
    {
        if (vertices.empty() || !isCreated())
            return 0;
        uploadVertexBytes(vertices.data(), vertices.size() * sizeof(Vertex));
        return static_cast<int>(vertices.size());
    }
    int uploadIndexList(const std::vector<Index>& indices);

    // Replaces `indices` with `quadCount` quads of four vertices each, quad
    // q's two triangles being `corners` added to 4 * q.
    static void buildQuadIndices(std::vector<Index>& indices, int quadCount,
                                 const Index (&corners)[6]);

    int indexCount() const { return uploadedIndexCount; }
    std::size_t allocatedVertexBytes() const { return vertexBytes; }
    std::size_t allocatedIndexBytes() const { return indexBytes; }

    // glDrawElements(GL_TRIANGLES, indexCount(), GL_UNSIGNED_INT, 0) through
    // the current context's 3.3 core functions; with the buffers bound.
    void drawElements() const;
    // Part of the uploaded indices, from firstIndex on, as triangles or, with
    // lines, as GL_LINES; clipped to what was uploaded.
    void drawElementRange(int firstIndex, int count, bool lines) const;

    QOpenGLVertexArrayObject vertexArray;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer{QOpenGLBuffer::IndexBuffer};

private:
    std::size_t vertexBytes = 0;
    std::size_t indexBytes = 0;
    int uploadedIndexCount = 0;
};
