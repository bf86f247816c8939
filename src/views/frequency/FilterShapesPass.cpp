/*
 * Gathers the parent's filter shapes anew each frame and compares them with last, the copy of what
 * was uploaded before. A difference is what makes it fill the GL buffers again. The context object
 * lives until draw returns, so the batch is still open during upload and drawing.
 */
#include "frequency/FilterShapesPass.h"

#include "frequency/GLPainterParent.h"
#include "gl/GLFunctions.h"
#include "widgets/FilterDrawContextGL.h"

#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>

int64_t FilterShapesPass::draw(GLPainterParent* parent)
{
    if (!parent || !parent->hasFilterShapes())
    {
        last.clear();
        return 0;
    }
    int64_t uploaded = 0;
    // The context opens the batch (dropping the last geometry) and closes it.
    FilterDrawContextGL context(lines);
    parent->addFilterShapes(context);
    const std::vector<LineSink::Vertex>& now = lines.vertices();
    // The sizes are compared first because std::equal walks last as far as now reaches. An empty
    // last makes a first non-empty batch count as changed.
    const bool same = now.size() == last.size()
                      && std::equal(now.begin(), now.end(), last.begin(), [](const auto& a, const auto& b) {
                             return a.x == b.x && a.y == b.y && std::equal(a.rgba, a.rgba + 4, b.rgba);
                         });
    if (!same)
    {
        last = now;
        lines.uploadVertices();
        lines.uploadIndices();
        uploaded = static_cast<int64_t>(now.size() * sizeof(LineSink::Vertex)
                                        + lines.indices().size() * sizeof(GLBatchBuffers::Index));
    }
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!now.empty() && lines.indexCount() > 0 && gl)
    {
        gl->glEnable(GL_BLEND);
        gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        lines.draw();
        gl->glDisable(GL_BLEND);
    }
    return uploaded;
}
