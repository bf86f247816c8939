#pragma once
// The ordinary widget that takes the OpenGL host window's place in the main
// window's layout (its central widget): it keeps the hosted window's geometry
// equal to its own rectangle, mapped into the reference widget (the main
// window). While the user resizes, the geometry follows 100 ms after the last
// resize event; when the widget is first shown it follows at once. Neither
// window is owned. GUI thread only.
#include <QBasicTimer>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class MdiChildWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int geometryDelayMs = 100;

    explicit MdiChildWidget(QWidget* parent = nullptr);
    ~MdiChildWidget() override;

    void setReferenceWidget(QWidget* widget) { referenceWidget = widget; }
    // Shown becomes false again: the next setShown(true) acts.
    void setHostedWindow(QWindow* window);
    // Only false → true acts: shows the hosted window and places it now.
    void setShown(bool on);
    // Asks the hosted window for a repaint and repaints the widget.
    void updateContents();
    // Places the hosted window now when shown.
    void updateGeometryNow();

    bool isShownFlag() const { return shown; }
    bool isGeometryPending() const { return geometryTimer.isActive(); }
    QWindow* hostedWindow() const { return hosted.data(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void applyGeometry();

    bool shown = false;
    QPointer<QWidget> referenceWidget;
    QPointer<QWindow> hosted;
    QBasicTimer geometryTimer;
};
