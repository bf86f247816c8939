#pragma once
// The mapping of a value range (hertz on frequency axes, any unit elsewhere)
// onto a pixel range, linear (scaleMode 0) or base-2 logarithmic (scaleMode
// 1), and back. Every frequency axis is one: spectrogram and spectrum views,
// scales, keyboard and staff views, the filter strength slider, and the
// analyzer's calibration axis.
//
// Axis units: log2(value / reference) on a logarithmic axis (0 for a value
// ≤ 0), the value itself on a linear one. The pixel of axis unit x is
// (x - axisCentre) × pixelsPerAxis + pixelCentre.
//
// Limits: logarithmic bounds are at least 1; scrolling stops at 1 and at
// 200000 (logarithmic) or 20000 (linear) keeping the width; zooming stops at
// 200000 and refuses to zoom in to 300 cents or less. setRange can widen the
// range to whole piano keys on the program-wide FrequencyConverter's staff
// grid.
//
// Failures never throw: NaN and infinite bounds become 0, equal bounds are
// widened by 1, a non-positive range counts as 1 when pixels change, an empty
// pixel range is widened to one pixel, refused zooms answer false and change
// nothing; pixels of NaN values are pixelMin, huge pixels are clamped.
//
// Threads: owned and changed on the GUI thread; update threads work on
// copies. `dirty` is set by every change of range or mode; the owner clears it
// after redrawing. Persisted as the element "LinLog".
#include "settings/LoadableFromXML.h"

#include <string>

class LinLogConverter : public LoadableFromXML
{
public:
    static constexpr double logUpperLimit = 200000.0;
    static constexpr double linearUpperLimit = 20000.0;
    static constexpr double lowerLimit = 1.0;
    static constexpr double minimumZoomCents = 300.0;

    LinLogConverter();
    LinLogConverter(const LinLogConverter&) = default;
    LinLogConverter& operator=(const LinLogConverter&) = default;
    ~LinLogConverter() override;

    // Sets the mode (any non-zero value is logarithmic); with recompute the
    // stored required range is applied again with piano-key widening.
    void setScaleMode(int mode, bool recompute);
    void setRange(bool adjustToPianoKeys, double minimum, double maximum);
    // Pixel range [0, max(n, 1)].
    void setPixelSize(int n);
    // Pixel range [a, b] (swapped when orderRange and a > b).
    void setPixelRange(double a, double b);

    // Rounded pixel of a value (from the far end when `reversed`).
    int valueToPixel(double value) const;
    // Unrounded, unreversed pixel of a value.
    double valueToPixelExact(double value) const;
    // The value at an (unreversed) pixel.
    double pixelToValue(double pixel) const;
    // The axis unit of a value, and the value of an axis unit.
    double valueToAxis(double value) const;
    double axisToValue(double axisUnit) const;

    // Takes the other's range and mode but keeps this pixel size and
    // `reversed`.
    void assignKeepingPixels(const LinLogConverter& other);
    // Moves the visible range by dx pixels towards higher values (negative dx
    // towards lower ones), stopping at the limits with the same width.
    // Always true.
    bool scrollByPixels(double dx);
    // Scrolls so that the value lies at the middle pixel.
    void centerOnValue(double value);
    // Zooms around the pixel by factor (> 1 zooms in). With an anchor value
    // other than 0 the range is moved so that the anchor lies under the
    // pixel. False, with nothing changed, when the zoom is refused.
    bool zoomAtPixel(int pixel, bool allowClamping, double anchorValue, double factor);

    // Rows of the required bounds on the program-wide FrequencyConverter.
    int minNoteRow() const;
    int maxNoteRow() const;

    int getScaleMode() const { return scaleMode; }
    bool isLogarithmic() const { return scaleMode != 0; }
    double getRequiredMin() const { return requiredMin; }
    double getRequiredMax() const { return requiredMax; }
    double getAxisMin() const { return axisMin; }
    double getAxisMax() const { return axisMax; }
    double getAxisRange() const { return axisRange; }
    double getAxisCentre() const { return axisCentre; }
    double getPixelSize() const { return pixelSize; }
    double getPixelMin() const { return pixelMin; }
    double getPixelMax() const { return pixelMax; }
    double getPixelCentre() const { return pixelCentre; }
    double getAxisPerPixel() const { return axisPerPixel; }
    double getPixelsPerAxis() const { return pixelsPerAxis; }
    double getReference() const { return reference; }
    double getInverseReference() const { return inverseReference; }
    // The value at pixelMin and at pixelMax.
    double getMinValue() const { return pixelToValue(pixelMin); }
    double getMaxValue() const { return pixelToValue(pixelMax); }
    bool isDirty() const { return dirty; }
    void setDirty(bool value) { dirty = value; }
    bool getAdjustPianoKeys() const { return adjustPianoKeys; }
    bool isReversed() const { return reversed; }
    void setReversed(bool value) { reversed = value; }
    bool getOrderRange() const { return orderRange; }
    void setOrderRange(bool value) { orderRange = value; }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;
    // "<note>-<note> / <min>-<max> Hz; log|lin" (string 64 of the table).
    std::string getValueSummary() const override;

private:
    void recomputeScale();

    int scaleMode = 1;
    double requiredMin = 16.0;
    double requiredMax = 4186.0;
    double axisMin = 0.0;
    double axisMax = 0.0;
    double pixelSize = 100.0;
    double pixelMin = 0.0;
    double pixelMax = 100.0;
    double axisRange = 0.0;
    double pixelCentre = 50.0;
    double axisCentre = 0.0;
    double axisPerPixel = 0.0;
    double pixelsPerAxis = 0.0;
    double reference = 16.0;
    double inverseReference = 0.0625;
    bool dirty = true;
    bool adjustPianoKeys = false;
    bool reversed = false;
    bool orderRange = true;
};
