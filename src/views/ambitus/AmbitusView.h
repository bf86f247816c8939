#pragma once
// The vocal-range strip beside a keyboard: the ranges of the current range
// scheme as coloured bars aligned with a frequency axis (columns on a
// vertical axis, rows on a horizontal one), solid over their inner part and
// fading to the background over their outer borders, with their names, and
// behind them the music staff. Moving the mouse over it shows a floating
// scheme selector and transparency slider; pressing on a range plays its
// tone in group 0 of the engine's ToneDispatcher while the button is held;
// the status bar shows the range under the mouse.
//
// Choosing a scheme here makes it the application's current range scheme.
// Threads: GUI thread, except tonesChanged (possibly the MIDI input thread),
// which only queues a repaint.
#include "ambitus/AmbitusViewSizeCalculator.h"
#include "engine/CustomUIListener.h"
#include "engine/FileSessionManager.h"
#include "engine/MidiInputSource.h"
#include "host/OpenGLBitmapChildWindow.h"
#include "host/TopLevelWidgetContainer.h"
#include "settings/AmbitusData.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/OptionsChangeListener.h"
#include "settings/StatusbarSource.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/SVSlider.h"
#include "widgets/SchemaEditorBase.h"

#include <QPointer>
#include <QTimer>

#include <functional>

class FileSession;
class QMouseEvent;

class AmbitusView : public OpenGLBitmapChildWindow,
                    public MidiInputSource,
                    public CustomUIListener,
                    public SchemaEditorBase<Options::AmbitusData, FontStyleComboBox, AmbitusDataSchemaManager>,
                    public StatusbarSource,
                    public AmbitusViewSizeCalculator,
                    public Options::OptionsChangeListener,
                    public FileSessionManager::MainWindowListener
{
    Q_OBJECT

public:
    static constexpr int trackMouseInterval = 100;
    static constexpr int hideToolbarDelay = 2500;
    enum State
    {
        WaitState = 0,
        PlayActiveRangeTone = 1
    };

    AmbitusView(FileSession* session, int axisIndex, MultiOpenGLWindow* parent, int cell);
    ~AmbitusView() override;

    // OpenGLChildWindow
    bool wantsPaintOver() const override { return true; }
    int rulerOverlayAxisIndex() const override { return 0; }
    void paintOver(QPainter* painter) override;
    void resized(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void customUIChanged() override;
    void tonesChanged(ToneSelectionOwner* owner, int group) override;
    void optionsChanged() override { update(); }
    StatusbarInfo& getStatusbarInfo() override;
    void fillStatusbarInfo(StatusbarInfo& info) override;
    void mainWindowMoved() override { placeToolbar(); }
    void applicationDeactivated() override { hideToolbar(); }
    void mainWindowMenuShown() override { hideToolbar(); }

    // Scheme editor part: the selected scheme becomes the current range data.
    void loadScheme(Options::AmbitusData* scheme) override;
    void schemeListChanged() override {}
    void decorateItem(int row, const std::string& name, const Options::AmbitusData& scheme) override;

    // Cursor type 10 on a range (hitFrequency and hitRangeName set), else 0.
    int hitTestRanges(const QPoint& point);
    void placeToolbar();
    void showToolbar();
    void hideToolbar();

    // The rows of a horizontal view: range index of list position k in
    // reverse order, and its row (its track when given, else k).
    int rowOf(int reverseIndex) const;
    int rowHeight() const;
    int columnWidth() const;
    // The centres of the octave copies a range gets with "repeatAllOctaves"
    // (none without a positive centre).
    std::vector<double> octaveCentres(double centre) const;

    State getState() const { return state; }
    double getHitFrequency() const { return hitFrequency; }
    const QString& getHitRangeName() const { return hitRangeName; }
    double getPlayingFrequency() const { return toneFrequency; }
    QTimer& trackTimer() { return trackMouseTimer; }
    QTimer& hideTimer() { return hideToolbarTimer; }
    TopLevelWidgetContainer* getSchemeBar() const { return schemeBar.data(); }
    TopLevelWidgetContainer* getSliderBar() const { return sliderBar.data(); }
    SVSlider* getTransparencySlider() const { return transparencySlider.data(); }
    FontStyleComboBox* getSchemeCombo() const { return schemeCombo.data(); }
    // Where the pointer is in view coordinates (the global mouse position
    // unless a test sets its own source).
    void setPointerSource(std::function<QPoint()> source) { pointerSource = std::move(source); }

public slots:
    void doUpdateToneStatus() { update(); }
    void onTrackMouseTimer();
    void onHideToolbarTimer();
    void transparencySliderChanged(int value);
    void OnCbnSelchangeScheme();

protected:
    void paintBitmap(QImage& image) override;

private:
    struct Bar
    {
        double outerStart, innerStart, innerEnd, outerEnd;
    };
    const Options::AmbitusData& data() const;
    double pixelOf(double frequency) const;
    void paintRangeBar(QPainter& painter, const QRect& band, const Bar& bar, const QColor& colour) const;
    void paintColumns(QPainter& painter, int t);
    void paintRows(QPainter& painter, int t);
    void paintLabels(QPainter& painter, const QColor& labelColour, int t);
    bool pointerInside() const;
    void setState(State next, const QPoint& at);
    void startTone(double frequency);
    void stopTone();

    FileSession* session;
    int staffSpacing = 3;
    QColor backgroundColour;
    QColor textColour;
    QColor textColour2;
    int labelFontHeight = 12;
    QTimer trackMouseTimer;
    QTimer hideToolbarTimer;
    QPointer<FontStyleComboBox> schemeCombo;
    QPointer<TopLevelWidgetContainer> schemeBar;
    QPointer<TopLevelWidgetContainer> sliderBar;
    QPointer<SVSlider> transparencySlider;
    double hitFrequency = 0.0;
    QString hitRangeName;
    State state = WaitState;
    double toneFrequency = 0.0;
    bool toneSounding = false;
    std::function<QPoint()> pointerSource;
};
