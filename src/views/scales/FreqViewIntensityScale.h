#pragma once
// The decibel axis of the spectrum ("Intensity (dB)"). With the analyzer
// display option "normalizeSpectrum" off it shows the colour-map range below
// the colour-map top (the values that colour the spectrogram), with it on
// the normalised-spectrum range below 0 dB. A drag shifts the range, the
// wheel zooms it around the pointer, and the level under the pointer goes to
// the status bar and to the file's other views as a cursor line.
//
// Edits go through the options' clamping setters, then the options notice
// (output zoom or intensity scale) and an engine update request; the range
// shown follows when the analysis window calls updateSpectrumType from those
// notices. GUI thread only.
#include "scales/ScaleWindow.h"

namespace Options
{
class AnalyzerData;
}

class FreqViewIntensityScale : public ScaleWindow
{
    Q_OBJECT

public:
    // Decides the range shown and what an edit changes.
    class SubType
    {
    public:
        explicit SubType(FreqViewIntensityScale* scale) : scale(scale) {}
        virtual ~SubType() = default;
        virtual bool isCurrent() const = 0;
        virtual double getAnchorValue() const = 0;
        virtual void dragTo(int offset, double anchorValue) = 0;
        virtual void autoScroll(int step) = 0;
        // New top and bottom of the zoomed span.
        virtual void wheelZoom(double top, double bottom) = 0;
        virtual void applyRange() = 0;

    protected:
        FreqViewIntensityScale* scale;
    };
    class RegularSpectrumType;
    class NormalizedSpectrumType;

    FreqViewIntensityScale(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~FreqViewIntensityScale() override;

    // Chooses the sub-type after the option, applies its range and repaints.
    void updateSpectrumType();
    bool isNormalizedType() const;
    double getCurrentLevel() const { return currentLevel; }

    // ScaleWindow
    void resized(int width, int height) override;
    bool canDrag(Qt::KeyboardModifiers modifiers, const QPoint& point) override;
    void fillStatusbarInfo(StatusbarInfo& info) override;
    void trackValueAt(const QPoint& point) override;
    double getDragAnchorValue() override;
    void dragTo(Qt::KeyboardModifiers modifiers, int position, double anchorValue) override;
    void autoScroll(int distance) override;
    void wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int position) override;
    void notifyCursorLeft() override;
    void notifyCursorMoved() override;
    void uiCursorMoved(int flags, int pixel, double value, double level) override;

    Options::AnalyzerData* analyzerData() const;
    // The options notice of an edit and the engine's update request.
    void editDone(bool normalized);

private:
    void chooseSubType();

    std::unique_ptr<SubType> subType;
    double currentLevel = 0.0;
};
