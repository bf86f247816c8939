/*
 * Evaluates both coordinates by repeated linear interpolation between neighbouring control values,
 * with the end values fixed at 0 and 1.
 */
#include "foundation/CubicBezierEasing.h"

namespace
{
double lerp(double a, double b, double u)
{
    return a + (b - a) * u;
}

// One coordinate of the curve with end values 0 and 1.
double deCasteljau(double p1, double p2, double u)
{
    // Three rounds of blending: p1 = 0, p2 = 1, u = 0.5 give 0, 0.5, 1, then 0.25, 0.75, then 0.5.
    const double a = lerp(0.0, p1, u);
    const double b = lerp(p1, p2, u);
    const double c = lerp(p2, 1.0, u);
    const double d = lerp(a, b, u);
    const double e = lerp(b, c, u);
    return lerp(d, e, u);
}
}

CubicBezierEasing::CubicBezierEasing(double x1, double y1, double x2, double y2)
    : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
}

QPointF CubicBezierEasing::point(double t) const
{
    return QPointF(deCasteljau(m_x1, m_x2, t), deCasteljau(m_y1, m_y2, t));
}

double CubicBezierEasing::value(double t) const
{
    return deCasteljau(m_y1, m_y2, t);
}
