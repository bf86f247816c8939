#include "host/RangedViewBase.h"

#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FreqViewUpdateLevels.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"

#include <cmath>
#include <cstdlib>

RangedViewBase::RangedViewBase(FileSession* session, MultiOpenGLWindow* parent, int id)
    : OpenGLChildWindow(parent, id), session(session)
{
}

RangedViewBase::~RangedViewBase() = default;

int RangedViewBase::selectionEdgeTolerance()
{
    return int(std::lrint(CDPI::getInstance().scaleX(4.0) + 1e-11));
}

bool RangedViewBase::startSelectionDrag(const QPoint&, int)
{
    return false;
}

bool RangedViewBase::isTimeAxisHorizontal() const
{
    return true;
}

const ViewRange* RangedViewBase::viewRange() const
{
    TimeRulerModel* model = session ? session->getTimeRulerModel() : nullptr;
    if (!model)
        return nullptr;
    return model->getViewRange() ? model->getViewRange() : &model->getRange();
}

bool RangedViewBase::isNearSelectionEdge(const QPoint& point) const
{
    TimeRulerModel* model = session ? session->getTimeRulerModel() : nullptr;
    const ViewRange* range = viewRange();
    if (!model || !range)
        return false;
    const FrameRange& selection = model->getSelection();
    if (selection.start >= selection.end)
        return false;
    const RangeMapping& mapping = range->getMapping();
    const int startPixel = int(mapping.toTarget(double(selection.start)));
    const int endPixel = int(mapping.toTarget(double(selection.end)));
    const int coordinate = isTimeAxisHorizontal() ? point.x() : point.y();
    const int tolerance = selectionEdgeTolerance();
    return std::abs(coordinate - startPixel) < tolerance || std::abs(coordinate - endPixel) < tolerance;
}

void RangedViewBase::cursorMoved(const QPoint&, bool, bool, bool updateNow)
{
    if (session)
        session->getFreqViewModelInput()->invalidate(FreqViewUpdateLevels::HoverCursor);
    if (updateNow)
    {
        AppEngine* engine = AppEngine::instance();
        if (engine && engine->hasImplementation())
            engine->updateViews();
    }
}

void RangedViewBase::clearHover()
{
}

void RangedViewBase::startInputTimer()
{
}

void RangedViewBase::stopInputTimer()
{
}
