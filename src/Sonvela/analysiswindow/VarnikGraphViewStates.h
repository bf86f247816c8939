#pragma once
// VarnikGraphViewStates are the input states of an analysis window's pane: waiting (motion, wheel and
// context menus to the child under the pointer, split cursors over grips, a
// left press starts a grip drag or a drag in a child), resizing (one grip
// drag with a private preview layout, a rubber band, and one stored size
// written on release) and deferring (every event to one child, in its
// coordinates, until the left button is released). The resize kinds turn a
// dragged size into one value of the window layout.
//
// Positions are pane coordinates (the main window's OpenGL surface), as the
// layout's rectangles. The window owns the states through its controller;
// the kinds are process-wide and hold no data. GUI thread only.
#include "input/GuiState.h"
#include "layout/PaneLayout.h"
#include "settings/WindowLayout.h"

#include <QPointer>
#include <QRect>

class OpenGLChildWindow;
class QEvent;
class VuvidizeZidavEzez;

namespace VarnikGraphViewStates
{
class StateInfo;

class VarnikGraphViewState : public GuiState
{
public:
    VarnikGraphViewState(GuiControllerQt* controller, VuvidizeZidavEzez* window)
        : GuiState(controller), window(window)
    {
    }
    void enter() override {}
    void leave(int) override {}
    bool leftButtonDown(Qt::KeyboardModifiers, const QPoint&) override { return false; }
    bool leftButtonUp(Qt::KeyboardModifiers, const QPoint&) override { return false; }
    bool mouseMove(Qt::KeyboardModifiers, const QPoint&) override { return false; }

    virtual void setup(int splitterId, int splitKey, bool fromFar, StateInfo* kind)
    {
        (void)splitterId;
        (void)splitKey;
        (void)fromFar;
        (void)kind;
    }
    // Offered every pane event before the controller; true consumes it.
    virtual bool filterEvent(QEvent* event)
    {
        (void)event;
        return false;
    }

protected:
    VuvidizeZidavEzez* window;
};

class VGVWaitState : public VarnikGraphViewState
{
public:
    using VarnikGraphViewState::VarnikGraphViewState;
    void enter() override;
    bool leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point) override;
    bool mouseLeave() override;
    bool filterEvent(QEvent* event) override;

    OpenGLChildWindow* getHoveredChild() const;

private:
    QPointer<OpenGLChildWindow> hoveredChild;
};

class ResizeGeneric : public VarnikGraphViewState
{
public:
    ResizeGeneric(GuiControllerQt* controller, VuvidizeZidavEzez* window);
    void enter() override;
    void leave(int newStateIndex) override;
    bool leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    bool mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    void setup(int splitterId, int splitKey, bool fromFar, StateInfo* kind) override;

    bool isAlongY() const { return alongY; }
    const QRect& getDragBounds() const { return dragBounds; }
    bool hasChanged() const { return changed; }
    const Options::WindowLayout& getLayoutValues() const { return layoutValues; }
    const PaneLayout& getPreview() const { return preview; }

private:
    bool alongY = true;
    bool fromNear = true;
    QRect dragBounds = PaneLayout::zeroRect();
    bool changed = false;
    StateInfo* resizeKind = nullptr;
    PaneLayout preview{65};
    Options::WindowLayout layoutValues;
};

class DeferToChildView : public VarnikGraphViewState
{
public:
    using VarnikGraphViewState::VarnikGraphViewState;
    void leave(int newStateIndex) override;
    bool filterEvent(QEvent* event) override;

    void setChild(OpenGLChildWindow* target, const QPoint& corner)
    {
        child = target;
        offset = corner;
    }
    OpenGLChildWindow* getChild() const { return child; }
    QPoint getOffset() const { return offset; }

private:
    QPointer<OpenGLChildWindow> child;
    QPoint offset;
};

// How a grip drag becomes a stored size. limit reads the window's current
// layout; apply reads the layout it is given (the preview, or the current
// layout on the first move of a drag).
class StateInfo
{
public:
    StateInfo();
    virtual ~StateInfo() = default;
    virtual int limit(VuvidizeZidavEzez* window, int size);
    virtual void apply(const PaneLayout& layout, Options::WindowLayout& values, int size);

    // (int) CDPI::scaleY(4.0): what a stored fraction adds for the grip.
    static int gripAllowance();
};

#define SONVELA_RESIZE_KIND(Name)                                                                               \
    class Name : public StateInfo                                                                               \
    {                                                                                                           \
    public:                                                                                                     \
        int limit(VuvidizeZidavEzez* window, int size) override;                                                \
        void apply(const PaneLayout& layout, Options::WindowLayout& values, int size) override;                 \
        static Name& instance()                                                                                 \
        {                                                                                                       \
            static Name kind;                                                                                   \
            return kind;                                                                                        \
        }                                                                                                       \
    };

SONVELA_RESIZE_KIND(ResizeTimeRulerHeightInfo)
SONVELA_RESIZE_KIND(ResizeWaveViewHeightXTimeYFreqInfo)
SONVELA_RESIZE_KIND(ResizeAmbitusViewWidthInfo)
SONVELA_RESIZE_KIND(ResizeAmbitusViewHeightInfo)
SONVELA_RESIZE_KIND(ResizeSecondarySpectrumWidthInfo)
SONVELA_RESIZE_KIND(ResizeSecondarySpectrumHeightInfo)
SONVELA_RESIZE_KIND(ResizeSecondarySpectrumWidthHorzInfo)

#undef SONVELA_RESIZE_KIND
} // namespace VarnikGraphViewStates
