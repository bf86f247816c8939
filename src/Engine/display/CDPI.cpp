/*
 * Scales sizes by the screen's resolution and converts between points and pixels. Each query goes
 * through ensureMeasured, which calls measure until a screen has been found; store then checks the
 * values and derives both factors. A fixed instance is filled by its constructor and skips
 * measuring. The members are mutable so that const queries can fill them on first use.
 */
#include "display/CDPI.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
int roundedToInt(double value)
{
    // lrint of a value outside the int range is undefined; clamp first.
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(std::lrint(value));
}

int usableDpi(double reported)
{
    // A screen without a physical size gives infinity or NaN here, and a
    // broken size report absurd values; both would scale every line width.
    if (!std::isfinite(reported) || reported < 1.0 || reported > CDPI::maxPlausibleDpi)
        return CDPI::referenceDpi;
    // Drops the fraction: a reported 109.8 counts as 109.
    return static_cast<int>(reported);
}

QScreen* primaryScreenIfAny()
{
    // The cast gives null both without an application and with one that has no GUI, so the screen
    // is not asked for in either case.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    return QGuiApplication::primaryScreen();
}
} // namespace

CDPI& CDPI::getInstance()
{
    static CDPI instance;
    return instance;
}

CDPI::CDPI() = default;

CDPI::CDPI(int dpiX, int dpiY)
    : m_fixed(true)
{
    store(dpiX, dpiY);
}

void CDPI::store(int dpiX, int dpiY) const
{
    m_dpiX = usableDpi(dpiX);
    m_dpiY = usableDpi(dpiY);
    m_factorX = factorFor(m_dpiX);
    m_factorY = factorFor(m_dpiY);
    // Ends the measuring on later queries; for a fixed instance this is already set when the
    // constructor returns.
    m_measured = true;
}

void CDPI::measure()
{
    if (m_fixed)
        return;
    QScreen* screen = primaryScreenIfAny();
    if (screen == nullptr) {
        m_dpiX = m_dpiY = referenceDpi;
        m_factorX = m_factorY = 1.0;
        // Left false so that the next query measures again instead of keeping the fallback.
        m_measured = false;
        return;
    }
    store(usableDpi(screen->physicalDotsPerInchX()), usableDpi(screen->physicalDotsPerInchY()));
}

void CDPI::ensureMeasured() const
{
    if (!m_measured)
        const_cast<CDPI*>(this)->measure();
}

int CDPI::getDpiX() const
{
    ensureMeasured();
    return m_dpiX;
}

int CDPI::getDpiY() const
{
    ensureMeasured();
    return m_dpiY;
}

double CDPI::getFactorX() const
{
    ensureMeasured();
    return m_factorX;
}

double CDPI::getFactorY() const
{
    ensureMeasured();
    return m_factorY;
}

int CDPI::scaleX(int value) const
{
    ensureMeasured();
    // The offset decides exact halves, which lrint would round to even: 3 at factor 1.5 is 4.5 and
    // becomes 5, and -3 becomes -4.
    return roundedToInt(value * m_factorX + 1e-11);
}

int CDPI::scaleY(int value) const
{
    ensureMeasured();
    return roundedToInt(value * m_factorY + 1e-11);
}

double CDPI::scaleX(double value) const
{
    ensureMeasured();
    return value * m_factorX;
}

double CDPI::scaleY(double value) const
{
    ensureMeasured();
    return value * m_factorY;
}

int CDPI::getScreenWidth()
{
    QScreen* screen = primaryScreenIfAny();
    return screen != nullptr ? screen->size().width() : 0;
}

int CDPI::getScreenHeight()
{
    QScreen* screen = primaryScreenIfAny();
    return screen != nullptr ? screen->size().height() : 0;
}

int CDPI::pointsToPixels(double points) const
{
    ensureMeasured();
    // Works from the resolution, not the factor, so a screen below 96 dpi does give smaller
    // results: 10 points are 13 pixels at 96 dpi and 10 at 72.
    const double pixels = points * m_dpiY / 72.0;
    if (!std::isfinite(pixels))
        return 0;
    // Truncating first keeps roundedToInt from rounding up.
    return roundedToInt(std::trunc(pixels));
}

int CDPI::pixelsToPoints(int pixels) const
{
    ensureMeasured();
    // store keeps m_dpiY at 1 or more, so the divisor is never 0. At 96 dpi, 13 pixels are 9.75
    // points and give 10.
    const int points = roundedToInt(pixels / (m_dpiY / 72.0) + 1e-11);
    // The absolute value of INT_MIN does not fit an int.
    return points == INT_MIN ? INT_MAX : std::abs(points);
}

double CDPI::factorFor(int dpi)
{
    const double factor = static_cast<double>(dpi) / referenceDpi;
    return factor > 1.0 ? factor : 1.0;
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // Two ints multiplied always fit 64 bits. The division drops the fraction towards zero: -7 * 1
    // / 2 gives -3.
    const std::int64_t quotient = static_cast<std::int64_t>(b) * a / c;
    if (quotient > INT_MAX)
        return INT_MAX;
    if (quotient < INT_MIN)
        return INT_MIN;
    return static_cast<int>(quotient);
}
