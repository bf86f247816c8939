#pragma once
// Temporary blocks for the renderer chain of one sound generator: one buffer
// per nesting depth, so that a renderer whose child itself needs a temporary
// gets a different one. Buffers are not cleared (a renderer writes its
// temporary before reading it) and keep their capacity from block to block;
// reserve sets the capacity of every buffer, so that once every depth has
// been leased (an empty block does that) nothing is allocated.
// Owned by the generator; used on its thread only.
#include <memory>
#include <vector>

class ScratchBufferPool
{
public:
    // Hands out the buffer of the current depth, with room for n values,
    // for the lifetime of the lease; leases nest strictly.
    class Lease
    {
    public:
        Lease(ScratchBufferPool& pool, int n);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        double* data() const { return m_data; }

    private:
        ScratchBufferPool& m_pool;
        double* m_data;
    };

    // Back to depth 1; the buffers and their capacity are kept.
    void clear() { m_depth = 1; }
    // Gives every buffer, present and future, room for n values.
    void reserve(int n);
    int depth() const { return m_depth; }
    int bufferCount() const { return static_cast<int>(m_buffers.size()); }

private:
    struct Buffer
    {
        std::unique_ptr<double[]> values;
        int capacity = 0;
    };
    static void grow(Buffer& buffer, int n);

    std::vector<Buffer> m_buffers;
    int m_capacity = 1;
    int m_depth = 1;
};
