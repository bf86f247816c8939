#pragma once
// The vertical colour bar of the colour-map editor: the edited map from its
// low end (bottom) to its high end (top), a dB axis on the left and, unless
// a generator makes the map, one handle per colour stop labelled with the
// stop's level. Stops are selected, dragged (4-pixel threshold; Shift or the
// right button for a tenth of the mouse speed), added by a double click,
// recoloured and deleted with the mouse, the context menu and the keyboard.
//
// The editor edits its own `model`; the page assigns a map into it, sets
// axisTop/axisRange and calls update(). After every change of the map the
// listener's gradientChanged() is called, and only then: a mere selection,
// a refused deletion (end stops, nothing selected) or an unchanged colour
// tell nobody, so a page never forks a copy of a read-only map for nothing.
// A double click that adds a stop tells the listener even when its colour
// choice is cancelled (the bar shows the stop). Colours are asked through
// `prompter` (UserPrompter::standard() unless set). GUI thread only.
#include "settings/ColorGradientModel.h"
#include "settings/ColorLookupTable.h"

#include "display/RangeMapping.h"
#include "scales/AxisPainter.h"

#include <QRect>
#include <QWidget>

class QMenu;
class UserPrompter;

class ColorGradientEditor : public QWidget
{
    Q_OBJECT
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void gradientChanged() = 0;
    };

    explicit ColorGradientEditor(QWidget* parent = nullptr);
    ~ColorGradientEditor() override;

    // Recomputes the geometry (done on every resize).
    void updateLayout();
    void updateFontAndColor();

    // The gradient position (1 at the top of the bar, 0 at its bottom) at a
    // vertical pixel, and back.
    double positionAt(int y) const;
    int rowOf(double position) const;
    // The handle label of a stop at that position (the level, one decimal),
    // as the last paint laid out the axis.
    QString labelOf(double position) const;

    int getBarTop() const { return barTop; }
    int getBarBottom() const { return barBottom; }
    int getBarLeft() const { return barLeft; }
    int getBarRight() const { return barRight; }
    int getHandleLeft() const { return handleLeft; }
    int getHandleRight() const { return handleRight; }
    int getHandleHalfHeight() const { return handleHalfHeight; }
    // How many times a paint filled the lookup table.
    int tableFillCount() const { return tableFills; }
    // The open context menu of the last right click on a stop, or null.
    QMenu* contextMenu() const { return menu; }
    // Runs the actions of the context menu ("Set Color", "Delete").
    void setColorOfSelected();
    void deleteSelected();

    ColorGradientModel model;
    ColorLookupTable lookupTable;
    double axisTop = 0.0;
    double axisRange = 90.0;
    Listener* listener = nullptr;
    UserPrompter* prompter = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asks for the stop's colour; answers whether it changed.
    bool askStopColor(ColorGradientModel::Slider* slider);
    void tellListener();

    double lastDragPosition = 0.0;
    int pressY = 0;
    int handleHalfHeight;
    bool dragging = false;
    bool leftButtonDown = false;
    RangeMapping positionMapping;
    RangeMapping axisMapping;
    AxisPainter axisPainter;
    QRect bounds{0, 0, 0, 0};
    int barLeft = 0, barTop = 0, barRight = -1, barBottom = -1;
    int handleLeft = 0, handleRight = -1;
    int tableFills = 0;
    QMenu* menu = nullptr;
};
