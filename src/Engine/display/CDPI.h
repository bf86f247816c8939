#pragma once
// Display scaling: pixel sizes throughout the views are written for a 96-dpi
// display and scaled by the primary screen's physical resolution over 96,
// never by less than 1. One process-wide instance (`getInstance`, never
// destroyed before exit) measures the screen on its first query and keeps
// the values for the rest of the run; later screen changes are not followed.
//
// GUI thread only. Without a QGuiApplication or a primary screen nothing is
// measured: every query answers for 96 dpi (factor 1) and the next query
// tries again, so a query made before the application exists does not fix
// the wrong values. A screen that reports an unusable resolution (not a
// number, not above 0, or above maxPlausibleDpi) counts as 96 dpi. No
// operation fails.
class CDPI
{
public:
    static CDPI& getInstance();

    // A fixed measurement (for tests and for callers that already know the
    // resolution); it never asks the screen.
    CDPI(int dpiX, int dpiY);

    CDPI(const CDPI&) = delete;
    CDPI& operator=(const CDPI&) = delete;

    // Measures the primary screen now (the instance made with fixed values
    // keeps them).
    void measure();

    int getDpiX() const;
    int getDpiY() const;

    // lrint(value * factor + 1e-11): a half pixel rounds up.
    int scaleX(int value) const;
    int scaleY(int value) const;
    double scaleX(double value) const;
    double scaleY(double value) const;

    double getFactorX() const;
    double getFactorY() const;

    // The primary screen's size in pixels; 0 without a screen.
    static int getScreenWidth();
    static int getScreenHeight();

    // Integer part of points * dpiY / 72.
    int pointsToPixels(double points) const;
    // |lrint(pixels / (dpiY / 72) + 1e-11)|.
    int pixelsToPoints(int pixels) const;

    // max(1, dpi / 96).
    static double factorFor(int dpi);

    static constexpr int referenceDpi = 96;
    static constexpr int maxPlausibleDpi = 1200;

private:
    CDPI();
    void ensureMeasured() const;
    void store(int dpiX, int dpiY) const;

    bool m_fixed = false;
    mutable bool m_measured = false;
    mutable int m_dpiX = referenceDpi;
    mutable int m_dpiY = referenceDpi;
    mutable double m_factorX = 1.0;
    mutable double m_factorY = 1.0;
};

// Integer part of b * a / c without intermediate overflow, clamped to the int
// range; -1 when c is 0.
int mulDiv(int a, int b, int c);
