#pragma once
// The spectrogram view (cell 0; time against frequency with the pitch track)
// and the spectrum views (cell 0 in spectrum-only mode, the secondary
// spectrum in cell 1) of an analysis window. Each owns its OpenGL painter,
// made for its kind and frequency-axis orientation and replaced when those
// change, and registers with the session's update manager for its lifetime:
// the spectrogram as column listener (its view-present flag makes the
// manager run the spectrogram thread), the spectrum as spectrum listener.
//
// The update threads only emit a queued signal here; everything else runs
// on the GUI thread. A frame draws at most twice (the painter answers true
// while another batch waits); when more waits after that, the view asks the
// host for another frame.
//
// The pointer over a view is the session's frequency cursor: its lines are
// drawn in this view and announced to the session's other views, which draw
// the frequency line at the same frequency. Arrow keys act on presses only.
// The session must outlive the view. GUI thread only.
#include <functional>
#include "audio/FrameRange.h"
#include "display/RangeMapping.h"
#include "drawing/DeviceContextQt.h"
#include "engine/FreqViewRangeThreadListener.h"
#include "engine/MidiInputSource.h"
#include "engine/SpectrumUpdateListener.h"
#include "engine/UICursorListener.h"
#include "engine/CustomUIListener.h"
#include "engine/PlaybackCursorListener.h"
#include "drawing/FileMarkerLines.h"
#include "engine/FileMarkerListener.h"
#include "frequency/FrequencyViewBase.h"
#include "frequency/GLPainterParent.h"
#include "host/RangedViewBase.h"
#include "input/GuiControllerQt.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderLineRef.h"
#include "sliders/RulerLabelCache.h"
#include "settings/StatusbarSource.h"

#include <QBasicTimer>
#include <QImage>

#include <memory>

class AnalyzerDisplayMode;
class FilterStrengthSliderGeometry;
class FreqViewGLPainterBase;
class FrequencyFilter;
class FrequencyFilterData;
class LinLogConverter;
class SliderData;
class ToneDispatcher;
class ToneSelectionOwner;
class QMouseEvent;
class QWheelEvent;
class TimeRulerEventManager;

class FrequencyView : public RangedViewBase,
                      public FrequencyViewBase,
                      public GLPainterParent,
                      public UICursorListener,
                      public CustomUIListener,
                      public MidiInputSource,
                      public StatusbarSource
{
    Q_OBJECT

public:
    // axisIndex: 0 the spectrogram's frequency axis, 1 the spectrum's.
    FrequencyView(FileSession* session, int axisIndex, bool secondary, MultiOpenGLWindow* parent, int id);
    ~FrequencyView() override;

    OpenGLChildWindow* asChild() override { return this; }
    void setLinkedObject(void* object) override { linkedObject = object; }
    void* getLinkedObject() const { return linkedObject; }
    // The drawing context, the frequency pixels, the filter bands and the
    // cursor follow the new axis; refresh then repaints.
    void setFrequencyAxisIndex(int index) override;
    int frequencyAxisIndex() const override { return axisIndex; }
    void setSecondarySpectrum(FrequencyViewBase* view) override { secondarySpectrum = view; }
    void labelsInvalidated(bool) override {}
    void placeView(const QRect& rect) override { setGeometry(rect); }
    void setDrawRulerLabels(bool draw) override { drawRulerLabels = draw; }
    bool isFrequencyAxisVertical() const override { return frequencyVertical; }
    // The axis or the slider transparency changed: the axis is marked
    // changed, the slider alpha is read again, the labels are stale, the
    // view repaints.
    void frequencyScaleChanged() override;
    void slidersChanged(bool) override { update(); }
    void reloadSettings() override;
    // The level axis shows top - range .. top dB (spectrum views with
    // "normalizeSpectrum" on: 0 - the normalised range .. 0); lowers the
    // request's update level to 0.
    void setIntensityRange(double top, double range) override;
    void requestRepaint() override { update(); }
    // A spectrum view repaints (a spectrogram's picture comes from its
    // update thread); either way the analysis recomputes from the lowest
    // update level.
    void refresh() override;
    void repaint() override { update(); }

    // OpenGLChildWindow.
    bool backgroundColor(int* colour) const override;
    int rulerOverlayAxisIndex() const override { return isSpectrumView() ? 1 : -1; }
    void renderGL() override;
    void resized(int width, int height) override;
    bool handleInput(QEvent* event) override;
    bool event(QEvent* event) override;
    // Sets the engine's mouse frame to the pointer's time and asks the main
    // application for the menu of contextMenuKind.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The ruler labels ("f" with subscript "R" and the ruler's number) along
    // the bottom of a view whose frequency axis runs horizontally: the
    // primary view, or a secondary spectrum whose ruler-label flag is set.
    bool wantsPaintOver() const override { return true; }
    void paintOver(QPainter* painter) override;
    // Where paintOver puts each label (top-left), in ruler order.
    std::vector<QPoint> rulerLabelPositions() const;
    // The file's markers across the time axis of a spectrogram whose window
    // shows markers on the spectrogram (lines in the overlay pass, flags and
    // names in paintOver); empty in spectrum views.
    std::vector<FileMarkerLine> fileMarkerLinesOfView() const;
    // 1 (spectrum) for spectrum views; in the primary time view 2 (frequency
    // view), or 5 (note slider, kept as the context slider line) over a
    // slider's label, line, grip or limit handle.
    int contextMenuKind(const QPoint& point);

    // GLPainterParent. The cursor lines as the cursor options ask, the
    // time-range crosshair, the playback cursor (not in the spectrum pass)
    // and the pitch line; in the spectrum pass the cursor or pitch texts are
    // queued for the host's paint-over pass.
    void addOverlayLines(LineSinkPen& pen, bool spectrumPass, float pitchHz, float pitchLevel) override;
    // One stacked text of the spectrum pass: its centre and text.
    struct InfoText
    {
        QPoint centre;
        QString text;
    };
    // The cursor texts while the pointer is over the view and
    // "writeCursorInfo" is on, else the pitch texts with "writePitchInfo"
    // (pitch in Hz, its peak amplitude as a linear level), one lineHeight
    // apart, starting half a line below the top, in the corner of the high
    // frequencies and high levels, where a voice's spectrum has no peaks:
    // the block ends half a line before the right edge, its rows measured
    // with textWidth (none: width 0). Numbers in the C form.
    std::vector<InfoText> infoTexts(float pitchHz, float pitchLevel, int lineHeight,
                                    const std::function<int(const QString&)>& textWidth = {}) const;
    // The hosting window's line height of the pitch-display texts (0
    // without a host).
    int overlayLineHeight() const;

    // StatusbarSource: time, frequency and note of the cursor while the
    // pointer is over the view.
    StatusbarInfo& getStatusbarInfo() override;
    void fillStatusbarInfo(StatusbarInfo& info) override;
    QPoint viewportOrigin() const override { return deviceRect().topLeft(); }
    bool hasFilterShapes() const override;
    // The bands, and the selected band's controls while it is hovered or
    // dragged or the edit handles show.
    void addFilterShapes(FilterDrawContext& context) override;

    // UICursorListener: another view of the session moved its cursor.
    void uiCursorMoved(int flags, int pixel, double value, double level) override;
    // CustomUIListener: the drawing context takes the slider-label font
    // again, the painter its colours and line widths, and the view repaints,
    // so that an edited colour or font shows at the next frame. The view
    // starts with these too.
    void customUIChanged() override;

    // MidiInputSource: the view is a tone source of its file. Offered group
    // 1 of its file, it fills it with the sliders' tones as they are now.
    // tonesChanged may arrive on the MIDI input thread: it only queues the
    // repaint (doUpdateToneStatus) to the GUI thread.
    bool takeTones(int group, const ToneList& tones, ToneSelectionOwner* owner) override;
    void tonesChanged(ToneSelectionOwner* owner, int group) override;
    // Repaints for a change of the file's slider tones (group 1) or of all
    // groups; counts those repaints.
    void doUpdateToneStatus(ToneSelectionOwner* owner, int group);
    int getToneStatusUpdates() const { return toneStatusUpdates; }

    void setFrequencyAxisVertical(bool on);
    bool isSecondary() const { return secondary; }
    FrequencyViewBase* getSecondarySpectrum() const { return secondarySpectrum; }
    bool drawsRulerLabels() const { return drawRulerLabels; }
    FreqViewGLPainterBase* getPainter() const { return painter.get(); }
    DeviceContextQt& deviceContext() override { return drawContext; }
    // The cursor: frequency in Hz (0 = none) and its pixel along the
    // frequency axis (-1 = none); the position pixel along the other axis.
    double getCursorFrequency() const { return cursorFrequency; }
    int getCursorFrequencyPixel() const { return cursorFrequencyPixel; }
    int getCursorPositionPixel() const { return cursorPositionPixel; }
    // The level of the spectrum under the cursor (dB) and whether it is
    // known; the mapping of dB onto the level axis (x from the left with a
    // vertical frequency axis, else y from the bottom).
    float getCursorLevel() const { return cursorLevel; }
    bool isCursorLevelValid() const { return cursorLevelValid; }
    const RangeMapping& intensityMapping() const { return intensity; }
    // The level pixel of a level in dB (rounded).
    int levelPixel(double level) const;
    int getDrawCount() const { return drawCount; }
    // The text of the cursor (frequency and note) in the C numeric form.
    QString cursorText() const;

    // --- what the input states (FreqViewStates) ask of the view ---
    GuiControllerQt& getController() { return controller; }
    int currentStateIndex() const { return controller.currentIndex(); }
    SliderData* sliders() const;
    // The display mode of the view: the spectrum mode for the secondary
    // spectrum, else the session's.
    const AnalyzerDisplayMode& displayMode() const;
    bool allowsSelection() const;
    // The file has sliders this view shows (temporal ones only where time
    // runs) and the slider data shows them.
    bool showsSliders() const;
    OvertoneSlider::HitContext hitContext() const;
    // The slider hit test of the wait state (hover margins, the selection
    // end as kind 9, cursor shapes); answers the hit kind, kept in lastHit.
    int hoverTest(Qt::KeyboardModifiers modifiers, const QPoint& point);
    SliderLineRef& hit() { return lastHit; }
    int hitKind() const { return lastHit.slider || lastHitKind == 9 || lastHitKind == 10 ? lastHitKind : 0; }
    // --- frequency filters (hit kind 10) ---
    // The file's filters; null without a session.
    FrequencyFilterData* frequencyFilters() const;
    // The filter-strength slider of this view's slot, laid out for the
    // view's extent across the frequency axis.
    FilterStrengthSliderGeometry* filterStrengthGeometry() const;
    // The view's frequency axis over its own pixels along the frequency
    // axis, counted from the low end.
    LinLogConverter viewFrequencyAxis() const;
    // The pixel of a point along the frequency axis from its low end.
    int frequencyPixelFromLow(const QPoint& point) const;
    // The filter part under the point (FrequencyFilterData::Part, 0 none)
    // and its filter; the last hover test's are kept below.
    int filterHitTest(const QPoint& point, FrequencyFilter*& filter) const;
    FrequencyFilter* hitFilter() const { return lastHitKind == 10 ? lastFilter : nullptr; }
    int hitFilterPart() const { return lastHitKind == 10 ? lastFilterPart : 0; }
    // Re-applies the file's filters after an edit and repaints.
    void frequencyFiltersEdited();
    SliderLineRef& contextSliderLine() { return contextLine; }
    // The frequency under a point (rows from the bottom when the axis is
    // vertical) and the point's time fraction (0..1; mirrored for a
    // horizontal spectrum).
    double frequencyAtPoint(const QPoint& point) const;
    double timeFraction(const QPoint& point) const;
    int timeAxisLength() const override;
    int frequencyAxisLength() const { return frequencyVertical ? height : width; }
    // Edit handles: shown on pointer moves over the sliders, hidden 1000 ms
    // after the last move that was not over a slider element.
    void setEditHandles(bool show, bool hideLater);
    void hideEditHandles() { hoverTimer.stop(); }
    bool showsEditHandles() const override { return editHandles; }
    // Flashes the lines matching the selected one for 2000 ms.
    void flashSelectedLine();
    bool isFlashing() const { return flashTimer.isActive(); }
    bool isHoverTimerActive() const { return hoverTimer.isActive(); }
    // A timer of the view (hover, flash); false for any other id.
    bool viewTimer(int timerId);
    bool wheelAt(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point);
    // Spectrum views: follows the spectrum from the cursor at the point.
    void traceCursor(const QPoint& point, bool notify, bool refreshStatus);
    int getTraceFlag() const { return traceFlag; }
    void setTraceFlag(int flag) { traceFlag = flag; }
    ToneDispatcher* toneSelection() const;
    ToneSelectionOwner* toneOwner() const;
    // Re-collects tone group 1 of the file while a slider moves.
    void reannounceSliderTones();
    void toggleTranscribeTool();
    bool isTranscribeToolActive() const;
    void setCursorShape(int type);

    // RangedViewBase.
    bool isTimeAxisHorizontal() const override { return frequencyVertical; }
    void cursorMoved(const QPoint& point, bool showPosition, bool showFrequency, bool notify) override;
    void clearHover() override { clearCursor(true); }
    void startInputTimer() override;
    void stopInputTimer() override;
    bool startSelectionDrag(const QPoint& point, int mode) override;
    bool isDragTimer(int timerId) const { return timerId == dragTimer.timerId(); }

    // GLPainterParent: the slider layer's images.
    bool paintSliderImage() override;
    bool prepareSliderImages(bool buildAtlas) override;
    const QImage* sliderImage() const override { return &sliders_image; }
    const QImage* handleAtlas() const override { return &handle_atlas; }
    // The atlas of handle icon edge s: five cells of upward and downward
    // triangle and circle (normal, hover, active, selected, selected hover)
    // and the dash column 0.
    static QImage makeHandleAtlas(int s, double ratio);
    // The icon edge of the atlas: 13 pixels scaled for the screen, odd.
    static int handleIconEdge();
    bool isDragTimerActive() const { return dragTimer.isActive(); }

protected:
    virtual std::unique_ptr<FreqViewGLPainterBase> makePainter() = 0;
    TimeRulerEventManager* manager() const;
    void createPainter();
    // The frequency of a pixel along the frequency axis (rows from the top
    // when the axis is vertical) and back.
    double frequencyAt(int pixel) const;
    int pixelOfFrequency(double hertz) const;
    // Unrounded; -1 for no pixel.
    double exactPixelOfFrequency(double hertz) const;

private:
    // The view's kind, orientation, size and slider alpha into the drawing
    // context; spectrum: the view shows a spectrum.
    void updateDeviceContext();
    void updateDeviceContext(bool spectrum);
    // The option "sliderTransparencyValue" (0 without options).
    double sliderTransparency() const;
    void trackCursor(const QPoint& point);
    // Hands the cursor to the display mode's tracker (a new cursor, or the
    // next step of a trace) and takes back its frequency, level and trace
    // flag; the level pixel follows a level the tracker set.
    void runCursorTracker(bool continuing);
    // The intensity mapping from the analyzer data's colour-map range.
    void updateIntensityMapping();
    void setIntensityMapping(double top, double range);
    void clearCursor(bool notify);
    // The status bar from this view while the sessions use the hover cursor.
    void refreshStatus();
    // The frame under a time-axis pixel (-1 without a model).
    int frameAt(int timePixel) const;
    bool isAtSelectionEnd(const QPoint& point) const;
    // The hover cursor into the view's request (its pixel when setPixel),
    // a repaint and, with notify, the engine's view update; false while the
    // sessions do not use the hover cursor (the request only learns that
    // the cursor moved).
    bool publishHover(bool setPixel, bool notify);

    int axisIndex;
    bool secondary;
    void* linkedObject = nullptr;
    bool frequencyVertical = true;
    bool drawRulerLabels = false;
    FrequencyViewBase* secondarySpectrum = nullptr;
    std::unique_ptr<FreqViewGLPainterBase> painter;
    DeviceContextQt drawContext;
    int width = 0;
    int height = 0;
    double cursorFrequency = 0.0;
    int cursorFrequencyPixel = -1;
    int cursorPositionPixel = -1;
    float cursorLevel = 0.0f;
    bool cursorLevelValid = false;
    RangeMapping intensity;
    bool cursorInside = false;
    int drawCount = 0;
    bool showPositionLine = false;
    bool showFrequencyLine = false;
    int traceFlag = 0;
    bool editHandles = false;
    SliderLineRef lastHit;
    int lastHitKind = 0;
    FrequencyFilter* lastFilter = nullptr;
    int lastFilterPart = 0;
    int toneStatusUpdates = 0;
    SliderLineRef contextLine;
    QBasicTimer hoverTimer;
    QBasicTimer flashTimer;
    QBasicTimer dragTimer;
    // The slider labels, lines and handles as the view paints them (the
    // view's device size, transparent where nothing is), and the atlas of
    // the handle icons with the dash pattern in column 0.
    QImage sliders_image;
    QImage handle_atlas;
    // The edge of one handle icon of the atlas (logical pixels).
    int handle_icon_edge = 0;
    RulerLabelCache rulerLabels;
    // Last: its states hold the view.
    GuiControllerQt controller{false};
};

class FrequencyViewSpectrogram : public FrequencyView,
                                  public FreqViewRangeThreadListener,
                                  public PlaybackCursorListener,
                                  public FileMarkerListener
{
    Q_OBJECT

public:
    FrequencyViewSpectrogram(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~FrequencyViewSpectrogram() override;

    bool isSpectrogramView() const override { return true; }
    bool isSpectrumView() const override { return false; }
    // Update thread: only emits updatedSpectrogramBitmap.
    void columnsComputed(const FrameRange& frames) override;
    // The time model's cursor moved (a click, a key, the playback): the
    // cursor line is drawn at its new place in the next frame.
    void playbackCursorMoved() override;
    // FileMarkerListener (registered with the engine for the view's
    // lifetime): every marker notice repaints the view; a notice from
    // another thread is queued to the view's thread first.
    void fileMarkersChanged(const FileMarkerData* markers) override;
    void singleMarkerChanged(const FileMarker* marker) override;
    void singleMarkerSelected(const FileMarker* marker) override;
    // Marker notices taken so far.
    int getMarkerNotices() const { return markerNotices; }
    const FrameRange& getLastRange() const { return lastRange; }
    // Batches of columns announced to this view so far.
    int getDeliveries() const { return deliveries; }

signals:
    void updatedSpectrogramBitmap(FrameRange frames);

private slots:
    void onUpdateSpectrogramBitmap(FrameRange frames);

protected:
    std::unique_ptr<FreqViewGLPainterBase> makePainter() override;

private:
    void markersNoticed();

    FrameRange lastRange;
    int deliveries = 0;
    int markerNotices = 0;
};

class FrequencyViewSpectrum : public FrequencyView, public SpectrumUpdateListener
{
    Q_OBJECT

public:
    FrequencyViewSpectrum(FileSession* session, bool secondary, MultiOpenGLWindow* parent, int id);
    ~FrequencyViewSpectrum() override;

    bool isSpectrogramView() const override { return false; }
    bool isSpectrumView() const override { return true; }
    // Update thread: only emits updatedSpectrum.
    void spectrumComputed() override;
    // Spectra announced to this view so far.
    int getDeliveries() const { return deliveries; }

signals:
    void updatedSpectrum();

private slots:
    void onUpdateSpectrum();

protected:
    std::unique_ptr<FreqViewGLPainterBase> makePainter() override;

private:
    int deliveries = 0;
};
