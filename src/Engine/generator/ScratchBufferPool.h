#pragma once
// Temporary blocks for the renderer chain of one sound generator: one buffer
// per nesting depth, so that a renderer whose child itself needs a temporary
// gets a different one. Buffers keep their capacity from block to block, so
// that once every depth has seen the largest block nothing is allocated.
// Owned by the generator; used on its thread only.
#include <memory>
#include <vector>

class ScratchBufferPool
{
public:
    // Hands out the buffer of the current depth, sized to n values, for the
    // lifetime of the lease; leases nest strictly.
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
    int depth() const { return m_depth; }
    int bufferCount() const { return static_cast<int>(m_buffers.size()); }

private:
    std::vector<std::unique_ptr<std::vector<double>>> m_buffers;
    int m_depth = 1;
};
