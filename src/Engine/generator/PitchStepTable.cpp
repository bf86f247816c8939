/*
 * Builds a list of pitch offsets in cents and the timing for playing them, then delivers one
 * offset per sample. build walks a step pattern up to the distance between the two frequencies,
 * optionally walks back, negates the result for a falling pitch, and divides the sound into equal
 * segments. A Cursor then alternates between holding a point and easing to the next. It keeps a
 * pointer to the table, so the table must outlive it, and reset must be called after each build.
 */
#include "generator/PitchStepTable.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// steps are cents between neighbouring points, repeated cyclically. repeatTop gives the first and
// last points two segments each and doubles the turning point on a return. endShare, read only
// without repeatTop, adds segments for the last point.
struct StepPattern
{
    std::vector<double> steps;
    bool repeatTop;
    int endShare;
};

StepPattern patternFor(int type, double distance)
{
    switch (type) {
    case 1:
        return {{distance}, false, 0};
    case 3:
        return {{200, 100, 200, 200, 100, 200, 200}, true, 1};
    case 4:
        return {{400, 300, 500}, false, 1};
    case 5:
        return {{300, 400, 500}, false, 1};
    case 8:
        return {{700, 500}, false, 1};
    case 10:
        return {{100}, true, 1};
    case 9:
        return {{}, false, 1};
    default:
        return {{200, 200, 100, 200, 200, 200, 100}, true, 1};
    }
}

// Far more than any scale over the audible range has; bounds hostile ranges.
constexpr std::size_t maximumPoints = 4096;

const double intervalPoints[] = {0, 400, 700, 1200, 1600, 1900, 1700, 1400, 1100, 700, 500, 200, 0};
} // namespace

void PitchStepTable::transitionShape(double setting, double low, double high, double& weight, double& shape)
{
    // A setting of 0 gives weight 0, 50 gives 0.75 and 66.67 reaches 1. Beyond that the weight
    // stays at 1 and the excess moves the shape: at 100 the raw weight is 1.5, which yields
    // exactly high.
    weight = 0.75 + 0.015 * (setting - 50.0);
    shape = low;
    if (weight > 1.0) {
        shape = (std::min(std::max(weight - 1.0, 0.0), 1.0) - 0.25) * 2.0 * (high - low) + (low + high) / 2.0;
        weight = 1.0;
    }
}

void PitchStepTable::build(int totalSamples, bool returnToStart, int fundamentalType, double fromHz, double toHz,
                           double transitionFraction)
{
    points.clear();
    transitionCurve.clear();
    totalLength = std::max(totalSamples, 0);

    // Non-positive or non-finite input ends up as distance 0, which leaves a single point for the
    // patterns that walk.
    double distance = fromHz > 0.0 && toHz > 0.0 ? 1200.0 * std::log2(toHz / fromHz) : 0.0;
    if (!std::isfinite(distance))
        distance = 0.0;
    const double range = std::fabs(distance);
    StepPattern pattern = patternFor(fundamentalType, range);
    // The walk always climbs and is negated later, so a falling scale needs its steps in reverse:
    // the default pattern then gives 0, -100, -300, -500 and so on.
    if (distance < 0.0)
        std::reverse(pattern.steps.begin(), pattern.steps.end());

    // The fixed list ignores returnToStart and the size of the distance; only the sign matters,
    // through the negation below.
    if (fundamentalType == 9) {
        points.assign(std::begin(intervalPoints), std::end(intervalPoints));
    } else {
        points.push_back(0.0);
        const int stepCount = static_cast<int>(pattern.steps.size());
        int position = 0;
        // Every step is positive, so the walk ends; a zero-length single step
        // (from == to) is the one pattern that would not.
        if (stepCount > 0 && pattern.steps[0] > 0.0) {
            // A step that would overshoot is not taken, so a range of 450 with the default pattern
            // stops at 0, 200, 400.
            while (points.back() + pattern.steps[position] <= range && points.size() < maximumPoints) {
                points.push_back(points.back() + pattern.steps[position]);
                position = (position + 1) % stepCount;
            }
        }
        if (returnToStart && !points.empty() && stepCount > 0) {
            if (pattern.repeatTop)
                points.push_back(points.back());
            while (std::fabs(points.back()) > 1e-11 && points.size() < 2 * maximumPoints + 1) {
                // position names the next upward step, so it moves back before subtracting. This
                // undoes the steps in reverse order and lands on the start again.
                position = (position + stepCount - 1) % stepCount;
                points.push_back(points.back() - pattern.steps[position]);
            }
        }
        // Happens when the range is smaller than the first step: the doubled top leaves 0, 0,
        // which shrinks to one point.
        if (points.size() >= 2 && points[points.size() - 1] == points[points.size() - 2])
            points.pop_back();
    }
    if (distance < 0.0) {
        for (double& point : points)
            point = -point;
    }

    double weight = 0.0;
    double shape = 0.0;
    transitionShape(transitionFraction, 0.2, 0.5, weight, shape);
    // Written as a negated comparison so that NaN, as well as a negative weight, becomes 0.
    if (!(weight >= 0.0))
        weight = 0.0;

    pointCount = static_cast<int>(points.size());
    // For points 0, 400, 700, 1200 and 1000 samples the divisor is 5 and a segment 200. A setting
    // of 50 gives transitions of 150, holds of 50, firstHold 125 and lastHold 275.
    const int divisor = pattern.repeatTop ? pointCount + 2 : pointCount + pattern.endShare;
    segmentLength = divisor > 0 ? totalLength / divisor : 0;
    transitionLength = static_cast<int>(segmentLength * weight);
    holdLength = segmentLength - transitionLength;
    const int k = pattern.repeatTop ? 2 : 1;
    // Centres the first transition on the end of segment k; later ones follow one segment apart.
    firstHold = static_cast<int>(transitionLength * 0.5 + (k * segmentLength - transitionLength));
    // Takes up the samples lost to the integer division.
    lastHold = totalLength - (divisor - 2) * segmentLength - firstHold;

    transitionCurve.resize(transitionLength);
    if (transitionLength == 1) {
        // One sample between two points: the curve's middle, not 0/0.
        transitionCurve[0] = 0.5;
    } else if (transitionLength > 1) {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(1.0 - shape, 0.0), QPointF(shape, 1.0), QPointF(1.0, 1.0));
        // Dividing by the length minus one makes the first sample exactly 0 and the last exactly 1
        // in progress.
        for (int i = 0; i < transitionLength; ++i)
            transitionCurve[i] = curve.valueForProgress(static_cast<qreal>(i) / (transitionLength - 1));
    }
}

void PitchStepTable::Cursor::reset(const PitchStepTable& table)
{
    m_table = &table;
    m_index = 0;
    m_holdCount = 0;
    m_transitionCount = 0;
    const int count = table.pointCount;
    if (count == 0) {
        m_value = m_delta = 0.0;
        m_hold = m_transition = 0;
    } else if (count == 1) {
        m_value = table.points[0];
        m_delta = 0.0;
        m_hold = table.lastHold;
        m_transition = 0;
    } else {
        m_value = table.points[0];
        m_delta = table.points[1] - table.points[0];
        m_hold = table.firstHold;
        m_transition = table.transitionLength;
    }
}

double PitchStepTable::Cursor::next()
{
    // Before the first reset there is no table to read.
    if (!m_table)
        return 0.0;
    const PitchStepTable& table = *m_table;
    // Loops rather than branching once because a point may have neither hold nor transition
    // samples, as when the sound is shorter than the divisor; such points are passed over within
    // one call.
    while (m_index < table.pointCount) {
        if (m_holdCount < m_hold) {
            ++m_holdCount;
            return m_value;
        }
        if (m_transitionCount < m_transition)
            return m_value + m_delta * table.transitionCurve[m_transitionCount++];
        m_holdCount = 0;
        m_transitionCount = 0;
        ++m_index;
        if (m_index < table.pointCount) {
            m_value = table.points[m_index];
            if (m_index < table.pointCount - 1) {
                m_delta = table.points[m_index + 1] - table.points[m_index];
                m_hold = table.holdLength;
                m_transition = table.transitionLength;
            } else {
                m_delta = 0.0;
                m_hold = table.lastHold;
                m_transition = 0;
            }
        }
    }
    // Past the last point the final value is repeated for as long as the caller goes on reading.
    return m_value;
}
