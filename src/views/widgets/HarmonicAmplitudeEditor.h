#pragma once
// The frame of the bar editor for the amplitudes of harmonics 1 … 12 in the
// tone-generator dialog (which builds it hidden): it lays out and paints an
// empty plot with a harmonic-number axis and opens an assigned menu on a
// right click. Amplitude bars are neither drawn nor edited. Mouse moves,
// double clicks and key presses are swallowed. GUI thread only; the menu is
// not owned.
#include <QRect>
#include <QWidget>

class QMenu;

class HarmonicAmplitudeEditor : public QWidget
{
    Q_OBJECT
public:
    explicit HarmonicAmplitudeEditor(QWidget* parent = nullptr);

    void setContextMenu(QMenu* menu) { contextMenu = menu; }
    const QRect& plotRect() const { return plot; }
    int getMargin() const { return margin; }

    // The y of an amplitude (1 at the plot's top, 0 at its bottom) and the
    // x of a harmonic number (1 … 12 onto 0 … width - 20).
    double amplitudeToY(double amplitude) const;
    double harmonicToX(double harmonic) const;

    static constexpr int harmonicCount = 12;

public slots:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Width the axis needs at the left of the plot (its labels).
    int axisWidth() const;
    QFont axisFont() const;
    void layoutPlot();

    QMenu* contextMenu = nullptr;
    int margin;
    QRect plot;
};
