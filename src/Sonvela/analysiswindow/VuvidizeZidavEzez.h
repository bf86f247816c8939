#pragma once
// VuvidizeZidavEzez is the analysis window of one file session: it owns the child views shown for
// the session inside the main window's OpenGL surface, lays them out in the
// numbered cells of a PaneLayout with draggable grips, routes the pane's input
// to its splitter states or to the child under the pointer, answers the
// engine and the session through MainView, and saves the session's file.
//
// One window per FileSession; the constructor makes the session through the
// engine (a second view of shareWith's file when given) and attaches itself
// to it. The pane container and every child are made by the first layout
// pass; a child is created when its cell is non-empty and its presence rule
// holds, kept while both hold and deleted otherwise. Cells 0 and 1 hold the
// frequency views (owned); the other children are guarded and die with the
// pane container. Views of later kinds plug into updateChildView; until then
// their cells are laid out and stay empty.
//
// Questions and file choices go through the prompter (the standard one
// unless a test sets another); the save itself through SaveRunner. GUI
// thread only.
#include "analysiswindow/AnalysisWindowLayout.h"
#include "commands/VGViewBase.h"
#include "engine/CustomUIListener.h"
#include "engine/MainView.h"
#include "host/MultiOpenGLWindow.h"
#include "host/PaneContainerOwner.h"
#include "input/GuiControllerQt.h"
#include "layout/PaneLayout.h"
#include "scales/AmplitudeScaleWindowSizeCalculator.h"
#include "scales/ScaleWindowSizeCalculator.h"
#include "settings/OutputZoomListener.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTime>

#include <functional>
#include <map>
#include <memory>

class AmbitusViewSizeCalculator;
class BoundingRectWidget;
class FillerPanel;
class FrequencyViewBase;
class MultiOpenGLMdiParentWindow;
class OpenGLChildWindow;
class OvertoneSlider;
class QAction;
class QDialog;
class QRubberBand;
class QWidget;
class UserPrompter;
class FileProgressDialog;
class WaveViewLoadListener;

namespace VarnikGraphViewStates
{
class VGVWaitState;
class ResizeGeneric;
class DeferToChildView;
} // namespace VarnikGraphViewStates

class VuvidizeZidavEzez : public QObject,
                          public Options::OutputZoomListener,
                          public MainView,
                          public CustomUIListener,
                          public PaneContainerOwner,
                          public MultiOpenGLWindow::MultiOpenGLParentView,
                          public VGViewBase
{
    Q_OBJECT

public:
    static constexpr int waitStateIndex = 0;
    static constexpr int resizeStateIndex = 1;
    static constexpr int deferStateIndex = 2;
    // Smallest primary-view cell a grip drag may leave, in plain pixels.
    static constexpr int minimumPrimaryExtent = 36;

    VuvidizeZidavEzez(QWidget* parent, FileSession* shareWith);
    ~VuvidizeZidavEzez() override;

    // The main window's OpenGL surface that hosts every pane (null: panes
    // are laid out without one).
    static void setGLSurface(MultiOpenGLMdiParentWindow* surface);

    // Makes the child view of a cell (time ruler, waveform, scales,
    // keyboards, vocal-range views): each view kind registers its factory
    // once; a cell without one stays empty. The factory gets the window, the
    // pane container (the child's parent) and the cell (the child's id).
    using ChildFactory = std::function<OpenGLChildWindow*(VuvidizeZidavEzez& window, MultiOpenGLWindow* pane,
                                                          int cell)>;
    // keeps (optional): whether an existing child may stay in its cell; a
    // child it refuses (a keyboard of the other class after the frequency
    // axis switched between linear and logarithmic) is replaced.
    using ChildCheck = std::function<bool(OpenGLChildWindow* existing)>;
    static void registerChildFactory(int cell, ChildFactory factory, ChildCheck keeps = ChildCheck());
    static void unregisterChildFactory(int cell);
    static MultiOpenGLMdiParentWindow* getGLSurface();

    // MainView
    void invalidateLayout() override;
    void layout(bool force) override { layoutViews(force); }
    bool layoutViews(bool force);
    void activated() override;
    void refresh() override;
    void updatePlaybackStatus(int value, FileSession* session) override;
    void analyzersReinitialized() override;
    void transparencyChanged(FileSession* session) override;
    void fileEdited() override;
    void scaleChanged() override;
    void updateToolbar(FileSession* session) override;
    bool queryClose() override { return queryCloseSession(); }
    bool askSaveChanges() override { return !saveFile(false, true); }
    int getKeyboardColumnWidth(bool onlyWhenVertical) override;
    void getViewsBoundingRect(int viewSetMask, QRect& rect, QRect* localRect) override;
    // The image export's pane capture: the same union of children as
    // getViewsBoundingRect, global and with Qt's own right and bottom; empty
    // when none of the panes is shown.
    QRect getPanesScreenRect(std::uint32_t paneBits) override;
    void drawBoundingRect(const QRect& rect) override;
    void hideBoundingRect() override;
    void slidersChanged() override;
    bool closeView() override;
    VGViewBase* getViewBase() override { return this; }

    // VGViewBase: the view commands of the menus, toolbars and hot keys
    // (VuvidizeZidavEzezCommands.cpp).
#define SONVELA_WINDOW_HANDLER(id, name)
#define SONVELA_WINDOW_UPDATE(id, name)
#define SONVELA_VIEW_CALLED(id, name) void On##name() override;
#define SONVELA_VIEW_COMMAND(id, name) void On##name() override;
#define SONVELA_VIEW_UPDATE(id, name) void OnUpdate##name(QAction* action) override;
    SONVELA_FOR_EACH_ROUTE()
#include "commands/CommandRouteMacrosEnd.h"

    // The toolbar's Undo and Redo buttons: one step, and their state with
    // the step list of an UndoRedoMenu.
    virtual void undoStep();
    virtual void updateUndoButton(QAction* action);
    virtual void redoStep();
    virtual void updateRedoButton(QAction* action);
    // Loads a slider layout file; a failure is logged and shown. Ends with
    // a forced layout pass either way.
    virtual void loadLayoutFile(const QString& path);
    // Runs a modal dialog and answers its result (exec unless a test runs
    // its own).
    using DialogRunner = std::function<int(QDialog& dialog)>;
    void setDialogRunner(DialogRunner runner) { dialogRunner = std::move(runner); }
    int runDialog(QDialog& dialog);
    // Called with the progress window of each long edit (fade, normalize,
    // replace with silence) before the work starts (tests drive the window
    // through it).
    std::function<void(FileProgressDialog&)> onEditProgress;
    // A play command within this many ms of the last one is ignored.
    static constexpr int playDebounceMs = 80;
    // The clock of the play debounce (a test may set its own, in ms).
    void setClock(std::function<qint64()> clock) { playClock = std::move(clock); }
    // What a play command that passed the debounce does (AppEngine::play
    // unless a test counts it).
    void setPlayAction(std::function<void()> action) { playAction = std::move(action); }

    // Options::OutputZoomListener
    void outputZoomChanged() override;
    void frequencyScaleChanged() override {}
    void intensityScaleChanged() override;
    // CustomUIListener: the children follow customisation themselves.
    void customUIChanged() override {}
    // PaneContainerOwner
    MultiOpenGLWindow* getPaneContainer() const override { return glWindow.get(); }
    // MultiOpenGLWindow::MultiOpenGLParentView
    bool handleEvent(QEvent* event) override;
    void deferInputToChild(OpenGLChildWindow* child) override;
    // Installed by the main window on the application: reports a mouse
    // press (debug message and the main window's click hook) while no modal
    // or popup widget is up; never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fills a layout for the session's pane with the given values and
    // returns the effective visibility mask.
    int fillPaneLayout(Options::WindowLayout& values, PaneLayout& layout);
    // Save (saveAs false) or Save As, optionally after the save question;
    // true when the caller may go on (saved, answered No, nothing to save).
    bool saveFile(bool saveAs, bool askFirst);
    // The Save As answer as saved: a name without one of the saved types'
    // suffixes (wav, mp3, flac, ogg, oga) gets the first suffix of the
    // chosen filter, or ".wav" when the filter names none.
    static QString withSaveSuffix(const QString& path, const QString& filter);
    // The same folder and name with the suffix ".wav" (the format that keeps
    // everything a document holds).
    static QString withWavSuffix(const QString& path);
    // The Save As dialog, repeated after the read-only notice; false when
    // the user cancelled. Starts at `path`, which receives the choice.
    bool askSaveAsPath(QString& path);
    bool queryCloseSession();
    bool isModified() const;
    // Hidden unless width and height are above 0; pane coordinates.
    void showRubberBand(double x, double y, double width, double height);
    // Places a child in its cell (right and bottom exclusive); an empty cell
    // leaves it where it was.
    void placeChild(OpenGLChildWindow* child, int cell, const QRect& rect, bool update, bool applyCell,
                    bool enforceMinimum);
    static QRect enforceMinimumSize(const QRect& rect);

    void setPrompter(UserPrompter* prompter);
    UserPrompter& getPrompter() const;

    FileSession* getSession() const { return session; }
    QWidget* getParentWidget() const { return parentWidget; }
    const PaneLayout& getPaneLayout() const { return paneLayout; }
    GuiControllerQt& getController() { return controller; }
    FrequencyViewBase* getPrimaryView() const { return primaryView.get(); }
    FrequencyViewBase* getSecondaryView() const { return secondaryView.get(); }
    OpenGLChildWindow* childInCell(int cell) const;
    QRubberBand* getRubberBand() const { return rubberBand.get(); }
    BoundingRectWidget* getBoundingRectMarker() const { return boundingRectMarker; }
    const QImage& getGripH() const { return gripH; }
    int getLayoutPasses() const { return layoutPasses; }
    Options::WindowLayout& windowLayoutOptions() const;
    AnalysisWindowLayout::Calculators calculators();

    VarnikGraphViewStates::VGVWaitState* waitState() const { return waitStatePtr; }
    VarnikGraphViewStates::ResizeGeneric* resizeState() const { return resizeStatePtr; }
    VarnikGraphViewStates::DeferToChildView* deferState() const { return deferStatePtr; }

public slots:
    void changedToView();
    // Several steps from the toolbar's Undo and Redo lists.
    void DoUndo(int numActions);
    void DoRedo(int numActions);
    // With ID_EDIT_REDO redoes, with ID_EDIT_UNDO undoes selNum steps;
    // another identifier changes nothing.
    void DoUndoRedo(int selNum, int commandId);

private:
    int displayMode() const;
    // The command helpers.
    bool hasSelection() const;
    // Adds a marker over the selection, or at the cursor without one, with
    // the colour request (FileSession::addMarker); with askText the user
    // names it first (Cancel adds nothing). A marker already over those
    // frames, or without a selection the one whose point or edge is at the
    // cursor, takes the text instead; a thumb (FileMarker::thumbUpWord or
    // thumbDownWord) rates the marker at the cursor (markerAtCursor) and adds
    // one only where there is none. Answers
    // the marker's id, 0 when nothing was added or changed.
    int64_t addMarkerHere(int32_t colorRequest, bool askText);
    // The marker at the cursor (FileSession::markerAtCursor with the slider
    // hit tolerance in the spectrogram's frames); Delete falls back on the
    // list's current marker.
    int64_t markerAtCursor(bool orHolding = true) const;
    // Runs `edit` with the listener of a progress window titled `title`
    // (shown once the edit takes more than a second, with Cancel).
    void runUnderEditProgress(const QString& title, const std::function<void(WaveViewLoadListener*)>& edit);
    void viewsChanged(const char* reason);
    void notifyCustomUI();
    void requestUpdate(int level);
    void setDisplayMode(int mode);
    void setWaveformDisplay(bool symmetric, bool decibel);
    void markLabels();
    void refreshActions();
    void runMainWindowUpdatePass();
    void replayRulers();
    OvertoneSlider* contextSlider() const;
    void undoSteps(int steps, bool redo);
    void chooseFrequencyViews(int mode);
    void updateFillerPanels(std::uint32_t mask, bool hasSecondary);
    void updateFillerPanel(QPointer<FillerPanel>& panel, bool present, int cell, const QImage* picture);
    // The life cycle of one child: made when present and its cell is
    // non-empty, placed (with the cell's scale data when asked), deleted
    // otherwise.
    void updateChildView(int cell, bool present, bool applyCell);
    bool hasChild(int cell) const;

    PaneLayout paneLayout{AnalysisWindowLayout::cellCount};
    QWidget* parentWidget;
    // The union of the chosen children's logical rectangles (right and
    // bottom inclusive), a null rectangle when none is there.
    QRect unionOfViews(int viewSetMask);
    FileSession* session = nullptr;
    std::unique_ptr<MultiOpenGLWindow> glWindow;
    std::unique_ptr<FrequencyViewBase> primaryView;
    std::unique_ptr<FrequencyViewBase> secondaryView;
    QPointer<FillerPanel> fillerPanels[6];
    std::map<int, QPointer<OpenGLChildWindow>> children;
    ScaleWindowSizeCalculator timeCalculator;
    ScaleWindowSizeCalculator intensityCalculator;
    ScaleWindowSizeCalculator frequencyCalculator0;
    ScaleWindowSizeCalculator frequencyCalculator1;
    ScaleWindowSizeCalculator vibratoCalculator;
    AmplitudeScaleWindowSizeCalculator amplitudeCalculator;
    std::unique_ptr<AmbitusViewSizeCalculator> ambitusCalculator0;
    std::unique_ptr<AmbitusViewSizeCalculator> ambitusCalculator1;
    GuiControllerQt controller{false};
    VarnikGraphViewStates::VGVWaitState* waitStatePtr = nullptr;
    VarnikGraphViewStates::ResizeGeneric* resizeStatePtr = nullptr;
    VarnikGraphViewStates::DeferToChildView* deferStatePtr = nullptr;
    std::unique_ptr<QRubberBand> rubberBand;
    QSize lastPaneSize{-1, -1};
    QImage gripH;
    QImage gripV;
    BoundingRectWidget* boundingRectMarker = nullptr;
    std::unique_ptr<BoundingRectWidget> ownMarker;
    UserPrompter* prompter = nullptr;
    int layoutPasses = 0;
    DialogRunner dialogRunner;
    std::function<qint64()> playClock;
    std::function<void()> playAction;
    qint64 lastPlayCommand = -1;
};
