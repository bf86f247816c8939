/*
 * Keeps one batch's vertex array, vertex buffer and index buffer together and turns lists in
 * memory into indexed draw calls. Callers create the objects once, then bind, upload, draw and
 * release. The index count recorded by the last index upload joins uploading to drawing: both draw
 * methods read it and issue no call while it is 0. The two byte sizes remember the storage
 * allocated so far, so a smaller batch reuses it.
 */
#include "gl/GLBatchBuffers.h"

#include "gl/GLFunctions.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <limits>

static_assert(GLBatchBuffers::indexType == GL_UNSIGNED_INT, "index type is 32-bit");

GLBatchBuffers::GLBatchBuffers() = default;

GLBatchBuffers::~GLBatchBuffers()
{
    indexBuffer.destroy();
    vertexBuffer.destroy();
    vertexArray.destroy();
}

bool GLBatchBuffers::create()
{
    if (vertexArray.isCreated())
        return true;
    if (!vertexArray.create())
        return false;
    vertexBuffer.setUsagePattern(QOpenGLBuffer::DynamicDraw);
    indexBuffer.setUsagePattern(QOpenGLBuffer::DynamicDraw);
    return vertexBuffer.create() && indexBuffer.create();
}

void GLBatchBuffers::bind()
{
    vertexArray.bind();
    vertexBuffer.bind();
    indexBuffer.bind();
}

void GLBatchBuffers::release()
{
    indexBuffer.release();
    vertexBuffer.release();
    vertexArray.release();
}

void GLBatchBuffers::bindWithProgram(QOpenGLShaderProgram* program)
{
    if (!isCreated())
        return;
    vertexArray.bind();
    if (program)
        program->bind();
    vertexBuffer.bind();
    indexBuffer.bind();
}

void GLBatchBuffers::releaseWithProgram(QOpenGLShaderProgram* program)
{
    if (!isCreated())
        return;
    // The vertex array is still bound here, so this also removes the index buffer from its state.
    // That is why bindWithProgram binds the index buffer again for each batch instead of relying
    // on the array.
    indexBuffer.release();
    vertexBuffer.release();
    if (program)
        program->release();
    vertexArray.release();
}

void GLBatchBuffers::uploadVertexBytes(const void* data, std::size_t bytes)
{
    if (bytes == 0 || bytes > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return;
    // allocate leaves the new storage undefined, so the write must follow it. After 1200 bytes, a
    // batch of 600 overwrites the front of the same storage.
    if (bytes > vertexBytes)
    {
        vertexBuffer.allocate(static_cast<int>(bytes));
        vertexBytes = bytes;
    }
    vertexBuffer.write(0, data, static_cast<int>(bytes));
}

int GLBatchBuffers::uploadIndices(const std::vector<Index>& indices)
{
    const std::size_t bytes = indices.size() * sizeof(Index);
    // The count must be reset here, or the draw methods would go on drawing the previous batch.
    if (bytes == 0 || bytes > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        uploadedIndexCount = 0;
        return 0;
    }
    if (bytes > indexBytes)
    {
        indexBuffer.allocate(static_cast<int>(bytes));
        indexBytes = bytes;
    }
    indexBuffer.write(0, indices.data(), static_cast<int>(bytes));
    uploadedIndexCount = static_cast<int>(indices.size());
    return uploadedIndexCount;
}

int GLBatchBuffers::uploadIndexList(const std::vector<Index>& indices)
{
    if (!isCreated())
        return 0;
    return uploadIndices(indices);
}

void GLBatchBuffers::buildQuadIndices(std::vector<Index>& indices, int quadCount,
                                      const Index (&corners)[6])
{
    indices.clear();
    if (quadCount <= 0)
        return;
    indices.reserve(static_cast<std::size_t>(quadCount) * 6);
    for (int q = 0; q < quadCount; ++q)
    {
        // With corners {0, 2, 1, 2, 3, 1}, quad 1 starts at vertex 4 and gets 4, 6, 5, 6, 7, 5.
        const auto base = static_cast<Index>(4 * q);
        for (Index corner : corners)
            indices.push_back(base + corner);
    }
}

void GLBatchBuffers::drawElements() const
{
    if (uploadedIndexCount <= 0)
        return;
    if (QOpenGLFunctions_3_3_Core* functions = currentCoreFunctions())
        functions->glDrawElements(GL_TRIANGLES, uploadedIndexCount, GL_UNSIGNED_INT, nullptr);
}

void GLBatchBuffers::drawElementRange(int firstIndex, int count, bool lines) const
{
    if (firstIndex < 0 || firstIndex >= uploadedIndexCount)
        return;
    // Subtracting avoids the overflow that firstIndex + count could give. With 12 indices
    // uploaded, firstIndex 6 and count 100 leave 6.
    count = std::min(count, uploadedIndexCount - firstIndex);
    if (count <= 0)
        return;
    // With an index buffer bound, the last argument is a byte offset: firstIndex 6 becomes 24.
    if (QOpenGLFunctions_3_3_Core* functions = currentCoreFunctions())
        functions->glDrawElements(lines ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                  reinterpret_cast<const void*>(std::size_t(firstIndex) * sizeof(Index)));
}
