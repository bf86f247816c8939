#pragma once
// A cubic Bezier easing curve from (0, 0) to (1, 1) with two control points
// given at construction. The parameter t is used directly as the curve
// parameter (x is not inverted), so value() depends on y1 and y2 only.
// Immutable after construction; any thread.
#include <QPointF>

class CubicBezierEasing
{
public:
    CubicBezierEasing(double x1, double y1, double x2, double y2);

    // (x(t), y(t)) by de Casteljau's construction.
    QPointF point(double t) const;
    // y(t) only.
    double value(double t) const;

private:
    double m_x1;
    double m_y1;
    double m_x2;
    double m_y2;
};
