/*
 * Treats Qt's stack of override cursors as a single slot: a type number is turned into a cursor,
 * which fills the slot, replaces its content or empties it. The last accepted number and the wait
 * depth are shared by all callers. A positive depth makes setCursor return at once, so the wait
 * functions have to order their own steps around that guard.
 */
#include "input/CursorManager.h"

#include "foundation/Log.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

// The cursor image is compiled into this static library; Q_INIT_RESOURCE
// must stand outside any namespace, and calling it keeps the linker from
// dropping the resource.
static void registerCursorImages()
{
    Q_INIT_RESOURCE(input);
}

namespace
{
int lastType = 0;
int nestedWaits = 0;

// Leaves shape untouched when it answers false. Types 0 and 12 are missing here because setCursor
// handles them first.
bool shapeFor(int type, Qt::CursorShape& shape)
{
    switch (type)
    {
    case 1: shape = Qt::SizeVerCursor; return true;
    case 2: shape = Qt::SizeHorCursor; return true;
    case 3:
    case 11: shape = Qt::SizeAllCursor; return true;
    case 4: shape = Qt::SplitVCursor; return true;
    case 5: shape = Qt::SplitHCursor; return true;
    case 6:
    case 7: shape = Qt::OpenHandCursor; return true;
    case 8:
    case 9:
    case 13: shape = Qt::ClosedHandCursor; return true;
    case 10: shape = Qt::PointingHandCursor; return true;
    case 14: shape = Qt::ForbiddenCursor; return true;
    case 15: shape = Qt::WaitCursor; return true;
    default: return false;
    }
}

const QCursor& transcribeCursor()
{
    // Kept for the rest of the run once made.
    static const QCursor cursor = [] {
        registerCursorImages();
        const QPixmap image(QStringLiteral(":/images/transcribecursor32.png"));
        if (image.isNull())
            return QCursor(Qt::CrossCursor);
        return QCursor(image, 0, 0);
    }();
    return cursor;
}

void removeOverride()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// setOverrideCursor pushes a level, so it is used only while there is none; otherwise one restore
// would no longer bring back the normal cursor.
void applyOverride(const QCursor& cursor)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}
} // namespace

void CursorManager::setCursor(int type)
{
    if (nestedWaits > 0)
        return;
    // Stored before the number is checked, so currentType also reports unknown types.
    lastType = type;
    if (type == 0)
    {
        removeOverride();
        return;
    }
    if (type == 12)
    {
        applyOverride(transcribeCursor());
        return;
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (!shapeFor(type, shape))
    {
        Logger::logDebug("CursorManager::setCursor(): Unknown Cursor type passed in");
        removeOverride();
        return;
    }
    // Repeated hover calls with the same shape end here. The pixmap cursor has the shape
    // Qt::BitmapCursor, which shapeFor never yields, so leaving type 12 always gets through.
    const QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() == shape)
        return;
    applyOverride(QCursor(shape));
}

void CursorManager::beginWaitCursor()
{
    if (nestedWaits == 0)
    {
        Logger::logDebug("activating wait cursor");
        // Has to come before the increment, since setCursor ignores calls once the depth is
        // positive.
        setCursor(Wait);
        // The cursor shows before the work starts only if the event loop sees it once.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    ++nestedWaits;
}

void CursorManager::endWaitCursor()
{
    // Holds the depth before the decrement: 2 leaves one wait running, 1 ends the last. An
    // unmatched call finds 0 and would leave -1, hence the reset below.
    const int depth = nestedWaits--;
    if (depth <= 1)
    {
        Logger::logDebug("removing wait cursor");
        nestedWaits = 0;
        lastType = 0;
        removeOverride();
    }
}

int CursorManager::currentType()
{
    return lastType;
}

int CursorManager::waitDepth()
{
    return nestedWaits;
}
