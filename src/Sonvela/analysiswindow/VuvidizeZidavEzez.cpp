/*
 * Runs one analysis window on a file session: it arranges the pane, routes input to its states,
 * reports where its views lie on the screen, and takes the user through saving and closing.
 * layoutViews() is the centre: it computes the cell rectangles from the layout options, creates,
 * keeps or deletes the child of each cell to match, and sizes the analysis to the frequency views.
 * Those views are owned directly and chosen by display mode, while the other children come from
 * factories registered per cell. The layout options belong to the engine and the drawing surface
 * is process-wide, so both are shared between windows. Closing first settles unsaved changes, then
 * deletes the window, and lets the session go last.
 */
#include "analysiswindow/VuvidizeZidavEzez.h"

#include "MainWindow/BoundingRectWidget.h"
#include "MainWindow/MainWindowHooks.h"
#include "analysiswindow/SaveFormatCheck.h"
#include "progress/SaveRunner.h"
#include "widgets/UserPrompter.h"
#include "analysiswindow/VarnikGraphViewStates.h"
#include "ambitus/AmbitusViewSizeCalculator.h"
#include "analysis/AnalyzerDisplayModes.h"
#include "audio/FileManager.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionManagerBase.h"
#include "engine/FileSessionOperations.h"
#include "foundation/Log.h"
#include "keyboard/Keyboard.h"
#include "keyboard/KeyboardView.h"
#include "scales/FreqViewFrequencyScale.h"
#include "scales/FreqViewIntensityScale.h"
#include "scales/ScaleWindow.h"
#include "frequency/FrequencyView.h"
#include "scales/TimeScaleSizes.h"
#include "host/FillerPanel.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "input/CursorManager.h"
#include "settings/AnalyzerData.h"
#include "settings/VarnikGraphOptions.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRubberBand>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cmath>

// The grip pictures are compiled into this static library; Q_INIT_RESOURCE
// keeps them linked in and must stand outside any namespace.
static void initAnalysisWindowResources()
{
    Q_INIT_RESOURCE(analysiswindow);
}

namespace
{
// Each window builds its pane container on this one surface, so it has to be set before the first
// layout pass.
MultiOpenGLMdiParentWindow* glSurface = nullptr;

// How one cell gets its child: make builds it, and keeps, which may be empty, tells whether an
// existing child can stay.
struct RegisteredChild
{
    VuvidizeZidavEzez::ChildFactory make;
    VuvidizeZidavEzez::ChildCheck keeps;
};

std::map<int, RegisteredChild>& childFactories()
{
    // Created on first use, so registration works even from static initialisers that run before
    // this file's own.
    static std::map<int, RegisteredChild> factories;
    return factories;
}

QImage gripPicture(const char* name)
{
    // The resources must be registered before the load, otherwise the ":/" path finds nothing and
    // the picture is null.
    initAnalysisWindowResources();
    return QImage(QString::fromLatin1(name));
}

// The filler panels and their cells, in the order of fillerPanels.
constexpr int fillerCells[6] = {9, 10, 29, 23, 33, 15};

Options::WindowLayout* engineWindowLayout()
{
    AppEngine* engine = AppEngine::instance();
    return engine ? &engine->getOptions().getWindowLayout() : nullptr;
}

// The layout's right and bottom edges lie one past the last pixel, while QRect counts them in: an
// edge pair of 0 and 100 becomes 0 and 99, which Qt reads as a width of 100.
QRect inclusiveOf(const QRect& exclusive)
{
    return QRect(QPoint(exclusive.left(), exclusive.top()), QPoint(exclusive.right() - 1, exclusive.bottom() - 1));
}

} // namespace

VuvidizeZidavEzez::VuvidizeZidavEzez(QWidget* parent, FileSession* shareWith)
    : QObject(parent),
      parentWidget(parent),
      timeCalculator(AxisPainter::TimeSeconds, engineWindowLayout()),
      intensityCalculator(AxisPainter::Intensity, engineWindowLayout()),
      frequencyCalculator0(AxisPainter::Frequency, engineWindowLayout()),
      frequencyCalculator1(AxisPainter::Frequency, engineWindowLayout()),
      vibratoCalculator(AxisPainter::VibratoRate, engineWindowLayout()),
      amplitudeCalculator(engineWindowLayout()),
      gripH(gripPicture(":/res/frameH.bmp")),
      gripV(gripPicture(":/res/frameV.bmp"))
{
    // Whether ownMarker is set also tells the destructor who deletes the marker: with a parent
    // widget the destructor does it by hand, without one the smart pointer does.
    if (parentWidget)
        boundingRectMarker = new BoundingRectWidget(parentWidget);
    else
    {
        ownMarker = std::make_unique<BoundingRectWidget>(nullptr);
        boundingRectMarker = ownMarker.get();
    }
    boundingRectMarker->hide();

    AppEngine* engine = AppEngine::instance();
    // The session has to exist before the two ambitus calculators, which are built on pointers to
    // its frequency scales.
    session = engine->createFileSession(false, shareWith);
    session->setMainView(this);
    ambitusCalculator0 = std::make_unique<AmbitusViewSizeCalculator>(&session->getFrequencyScale(0),
                                                                     engineWindowLayout());
    ambitusCalculator1 = std::make_unique<AmbitusViewSizeCalculator>(&session->getFrequencyScale(1),
                                                                     engineWindowLayout());
    engine->activateFileSession(session);

    waitStatePtr = new VarnikGraphViewStates::VGVWaitState(&controller, this);
    resizeStatePtr = new VarnikGraphViewStates::ResizeGeneric(&controller, this);
    deferStatePtr = new VarnikGraphViewStates::DeferToChildView(&controller, this);
    // handleEvent() casts the controller's current state to VarnikGraphViewState without a check,
    // so no other kind of state may be added here.
    controller.addState(waitStateIndex, waitStatePtr);
    controller.addState(resizeStateIndex, resizeStatePtr);
    controller.addState(deferStateIndex, deferStatePtr);
    controller.setState(waitStateIndex);

    engine->getOptions().addOutputZoomListener(this);
    initTimeScaleSizes();
    // Has no parent and is thus a top-level window, which is why showRubberBand() converts to
    // screen coordinates.
    rubberBand = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
    rubberBand->hide();
    CursorManager::setCursor(CursorManager::None);
}

VuvidizeZidavEzez::~VuvidizeZidavEzez()
{
    // OpenGL objects can be released only while their context is current, so this comes before any
    // view is destroyed.
    if (glWindow)
        if (MultiOpenGLMdiParentWindow* host = glWindow->host())
            host->makeCurrent();
    AppEngine* engine = AppEngine::instance();
    if (engine)
    {
        // Playback stops and the listener goes while the views still exist, so neither can call
        // into a half-destroyed window.
        engine->stopAudio(false, true);
        engine->getOptions().removeOutputZoomListener(this);
    }
    if (session)
        session->setMainView(nullptr);
    // The pane may be destroyed in mid-drag; the host would otherwise be left with a grabber that
    // no longer exists.
    if (glWindow)
        if (MultiOpenGLMdiParentWindow* host = glWindow->host())
            if (host->mouseGrabber() == glWindow.get())
                host->setMouseGrabber(nullptr);
    // The frequency views were built inside the pane container, so they go before it.
    secondaryView.reset();
    primaryView.reset();
    glWindow.reset();
    if (boundingRectMarker && !ownMarker)
        delete boundingRectMarker;
}

void VuvidizeZidavEzez::setGLSurface(MultiOpenGLMdiParentWindow* surface)
{
    glSurface = surface;
}

MultiOpenGLMdiParentWindow* VuvidizeZidavEzez::getGLSurface()
{
    return glSurface;
}

// Replaces an earlier entry for the same cell. Nothing is built here; the next layout pass uses
// the entry.
void VuvidizeZidavEzez::registerChildFactory(int cell, ChildFactory factory, ChildCheck keeps)
{
    childFactories()[cell] = RegisteredChild{std::move(factory), std::move(keeps)};
}

// A child already built stays for now; the next layout pass finds no factory for the cell and
// deletes it.
void VuvidizeZidavEzez::unregisterChildFactory(int cell)
{
    childFactories().erase(cell);
}

// An entry alone is not enough: its guarded pointer is null after the child was removed or
// destroyed elsewhere.
bool VuvidizeZidavEzez::hasChild(int cell) const
{
    const auto it = children.find(cell);
    return it != children.end() && it->second;
}

void VuvidizeZidavEzez::updateChildView(int cell, bool present, bool applyCell)
{
    QPointer<OpenGLChildWindow>& child = children[cell];
    const QRect rect = paneLayout.cell(cell).rect;
    const auto factory = childFactories().find(cell);
    // A part that is switched off, a cell without area and a cell without a factory all end the
    // same way: the child is deleted, not hidden, and built anew when it returns.
    if (!present || !PaneLayout::isNonEmpty(rect) || factory == childFactories().end())
    {
        delete child.data();
        child.clear();
        return;
    }
    // Lets a factory replace a child that no longer suits, for instance after its class should
    // change; without a check the child is kept for as long as the cell is shown.
    if (child && factory->second.keeps && !factory->second.keeps(child))
    {
        delete child.data();
        child.clear();
    }
    if (!child)
        child = factory->second.make(*this, glWindow.get(), cell);
    placeChild(child, cell, rect, false, applyCell, true);
}

void VuvidizeZidavEzez::setPrompter(UserPrompter* value)
{
    prompter = value;
}

// Setting a null prompter returns to the standard one.
UserPrompter& VuvidizeZidavEzez::getPrompter() const
{
    return prompter ? *prompter : UserPrompter::standard();
}

// The engine's own object and not a copy: a change made through it reaches the other windows at
// their next layout.
Options::WindowLayout& VuvidizeZidavEzez::windowLayoutOptions() const
{
    return AppEngine::instance()->getOptions().getWindowLayout();
}

// Gathers pointers to this window's own calculators, so the result must not outlive the window.
AnalysisWindowLayout::Calculators VuvidizeZidavEzez::calculators()
{
    AnalysisWindowLayout::Calculators c;
    c.time = &timeCalculator;
    c.intensity = &intensityCalculator;
    c.frequency0 = &frequencyCalculator0;
    c.frequency1 = &frequencyCalculator1;
    c.amplitude = &amplitudeCalculator;
    c.ambitus0 = ambitusCalculator0.get();
    c.ambitus1 = ambitusCalculator1.get();
    return c;
}

// As chooseFrequencyViews() reads it, 1 is a spectrum alone, 3 a spectrogram with a second
// spectrum view, and any other value a spectrogram alone.
int VuvidizeZidavEzez::displayMode() const
{
    return getAnalyzerDisplayMode(AppEngine::instance()->getOptions()).getMode();
}

// Serves the real layout as well as the preview of a grip drag, so it fills only what it is given
// and touches no child. The result is a bit mask of the parts to show, which layoutViews() tests
// bit by bit.
int VuvidizeZidavEzez::fillPaneLayout(Options::WindowLayout& values, PaneLayout& layout)
{
    AnalysisWindowLayout::Input input;
    input.pane = session->getPaneRect();
    input.displayMode = displayMode();
    input.rulerPlacement = session->getViewLayoutKind();
    return int(AnalysisWindowLayout::fill(input, calculators(), values, layout));
}

void VuvidizeZidavEzez::invalidateLayout()
{
    // No real pane has this size, so the next layoutViews() does its work without being forced.
    lastPaneSize = QSize(-1, -1);
}

bool VuvidizeZidavEzez::layoutViews(bool force)
{
    const QRect pane = session->getPaneRect();
    // The pane rectangle is inclusive, unlike the layout's cells: 0 to 799 is 800 wide, and a
    // right edge below the left one means there is no pane yet.
    if (pane.right() < pane.left() || pane.bottom() < pane.top())
        return false;
    const QSize size(pane.right() - pane.left() + 1, pane.bottom() - pane.top() + 1);
    if (size == lastPaneSize && !force)
        return false;
    // The update threads must stand still before the views and the analysis sizes they work with
    // are changed below.
    session->stopUpdateThreads();
    lastPaneSize = size;
    ++layoutPasses;

    Options::WindowLayout& values = windowLayoutOptions();
    const int mode = displayMode();
    session->setFrequencyAxisFlags(values.spectrogramFrequencyVertical, values.spectrumFrequencyVertical);
    const std::uint32_t mask = std::uint32_t(fillPaneLayout(values, paneLayout));
    const bool spectrumOnly = mode == 1;
    const bool hasSecondary = mode == 3;
    // In mode 1 the primary view is the spectrum and so follows the spectrum's orientation.
    const bool primaryVertical = spectrumOnly ? values.spectrumFrequencyVertical : values.spectrogramFrequencyVertical;

    // Built on the first pass that has a real size; until then childInCell() answers null for the
    // cells it would look up here.
    if (!glWindow)
        glWindow = std::make_unique<MultiOpenGLWindow>(glSurface, this, session);
    glWindow->setGeometry(QRect(pane.topLeft(), size));
    glWindow->invalidateLayout();

    // Frequency views: the analysis runs at their sizes.
    const QRect c0 = paneLayout.cell(0).rect;
    // Without a second cell the first one stands in, so the analysis is not set up with an empty
    // size.
    const QRect c1 = PaneLayout::isNonEmpty(paneLayout.cell(1).rect) ? paneLayout.cell(1).rect : c0;
    const int w0 = c0.right() - c0.left(), h0 = c0.bottom() - c0.top();
    const int w1 = c1.right() - c1.left(), h1 = c1.bottom() - c1.top();
    const bool spectrumVertical = values.spectrumFrequencyVertical;
    // The extent along the frequency axis goes first. By this code that is the width when the flag
    // is set: a cell of 800 by 300 passes 800, 300 with it and 300, 800 without it.
    session->initViews(primaryVertical ? 1 : 0, primaryVertical ? w0 : h0, primaryVertical ? h0 : w0,
                       spectrumVertical ? 1 : 0, 0.0, spectrumVertical ? w1 : h1, spectrumVertical ? h1 : w1);
    const auto bit = [mask](int n) { return ((mask >> n) & 1u) != 0; };
    updateChildView(4, bit(3), false);
    // Cell 30 goes with cell 4 and appears only if that child really exists, so cell 4 is settled
    // first. Cells 45 and 46 below depend on each other in the same way.
    updateChildView(30, bit(20) && bit(3) && hasChild(4), true);
    // Leaves primaryView set in every mode, which the lines below rely on; secondaryView is set in
    // mode 3 and null otherwise.
    chooseFrequencyViews(mode);
    primaryView->labelsInvalidated(true);
    primaryView->placeView(inclusiveOf(c0));
    if (hasSecondary && secondaryView)
    {
        secondaryView->labelsInvalidated(true);
        secondaryView->placeView(inclusiveOf(c1));
        const int frequencyLength = secondaryView->isFrequencyAxisVertical() ? w1 : h1;
        session->getViewSlot(1).filterStrength.layout(frequencyLength, spectrumVertical);
    }
    // Both views get the same answer, and it is false when there is just one view.
    const bool differentOrientations = primaryView && secondaryView
                                       && primaryView->isFrequencyAxisVertical()
                                              != secondaryView->isFrequencyAxisVertical();
    primaryView->setDrawRulerLabels(differentOrientations);
    if (secondaryView)
        secondaryView->setDrawRulerLabels(differentOrientations);

    updateChildView(45, bit(7), false);
    updateChildView(3, bit(1), false);
    updateChildView(2, bit(0), false);
    updateChildView(38, bit(22), false);
    updateChildView(37, bit(21), false);
    updateFillerPanels(mask, hasSecondary);
    updateChildView(7, bit(6), true);
    // The cell may be empty or hold another class; the cast skips both.
    if (auto* scale = dynamic_cast<ScaleWindow*>(childInCell(7)))
        scale->syncWithFrequencyAxis(AnalysisWindowLayout::heightOf(paneLayout, 7));
    updateChildView(8, bit(6), true);
    if (auto* scale = dynamic_cast<ScaleWindow*>(childInCell(8)))
        scale->syncWithFrequencyAxis(0);
    updateChildView(46, hasChild(45), true);
    updateChildView(44, true, true);
    updateChildView(5, bit(2) && primaryView, true);
    updateChildView(6, bit(5), true);

    // Children come and go from pass to pass, so their order of creation depends on what was
    // switched on when; sorting by id removes that dependence.
    glWindow->sortChildrenById();
    glWindow->invalidateLayout();
    AppEngine* engine = AppEngine::instance();
    FileSessionOperations::CommitChangesAndUpdateViews commit;
    // Goes to the engine's sessions in general and not just to this window's, as the options are
    // shared.
    engine->applyToFileSessions(&commit);
    updateToolbar(session);
    return true;
}

void VuvidizeZidavEzez::chooseFrequencyViews(int mode)
{
    const auto make = [this](bool spectrum, bool secondary, int cell) {
        FrequencyView* view = nullptr;
        if (spectrum)
            view = new FrequencyViewSpectrum(session, secondary, glWindow.get(), cell);
        else
            view = new FrequencyViewSpectrogram(session, glWindow.get(), cell);
        return std::unique_ptr<FrequencyViewBase>(view);
    };
    const Options::WindowLayout& values = windowLayoutOptions();
    if (mode == 3)
    {
        // A view of the right class is kept, so a plain resize does not rebuild it.
        if (!primaryView || !primaryView->isSpectrogramView())
        {
            // Assigning alone would build the new view while the old one still occupied the cell;
            // the reset makes sure the old one is gone first.
            primaryView.reset();
            primaryView = make(false, false, 0);
        }
        if (!secondaryView || !secondaryView->isSpectrumView())
        {
            secondaryView.reset();
            secondaryView = make(true, true, 1);
        }
    }
    else if (mode == 1)
    {
        // The primary view may still point to the view deleted here until setSecondarySpectrum()
        // at the end replaces that pointer.
        secondaryView.reset();
        if (!primaryView || !primaryView->isSpectrumView())
        {
            primaryView.reset();
            primaryView = make(true, false, 0);
        }
    }
    else
    {
        secondaryView.reset();
        if (!primaryView || !primaryView->isSpectrogramView())
        {
            primaryView.reset();
            primaryView = make(false, false, 0);
        }
    }
    // Set on kept views too, because the option may have changed since they were built.
    if (auto* view = dynamic_cast<FrequencyView*>(primaryView.get()))
        view->setFrequencyAxisVertical(mode == 1 ? values.spectrumFrequencyVertical
                                                        : values.spectrogramFrequencyVertical);
    if (auto* view = dynamic_cast<FrequencyView*>(secondaryView.get()))
        view->setFrequencyAxisVertical(values.spectrumFrequencyVertical);
    // Done on every pass: outside mode 3 this hands over null, so the primary view keeps no
    // pointer to a deleted one.
    primaryView->setSecondarySpectrum(secondaryView.get());
}

void VuvidizeZidavEzez::updateFillerPanel(QPointer<FillerPanel>& panel, bool present, int cell,
                                          const QImage* picture)
{
    const QRect rect = paneLayout.cell(cell).rect;
    if (!present || !PaneLayout::isNonEmpty(rect))
    {
        delete panel.data();
        panel.clear();
        return;
    }
    if (!panel)
        panel = new FillerPanel(session, glWindow.get(), cell);
    if (picture)
        panel->setPicture(*picture);
    // No minimum size here, unlike for the other children: a filler may be as thin as its gap, and
    // stretching it would cover the neighbouring cell.
    placeChild(panel, cell, rect, picture != nullptr, false, false);
}

void VuvidizeZidavEzez::updateFillerPanels(std::uint32_t mask, bool hasSecondary)
{
    // The fillers follow the same mask bits as the children they belong to: bit 7 also shows cell
    // 45, and bit 3 cell 4.
    const bool waveform = (mask >> 7) & 1u;
    const bool ruler = (mask >> 3) & 1u;
    updateFillerPanel(fillerPanels[0], waveform, 9, nullptr);
    updateFillerPanel(fillerPanels[1], waveform, 10, nullptr);
    updateFillerPanel(fillerPanels[2], waveform, 29, &gripH);
    updateFillerPanel(fillerPanels[3], ruler, 23, &gripH);
    updateFillerPanel(fillerPanels[4], hasSecondary, 33, nullptr);
    updateFillerPanel(fillerPanels[5], false, 15, nullptr);
}

// The two frequency views are looked up through their owners, the other cells by id in the pane
// container. Null means the cell is empty, so callers check or cast the result.
OpenGLChildWindow* VuvidizeZidavEzez::childInCell(int cell) const
{
    if (cell == 0 && primaryView)
        return primaryView->asChild();
    if (cell == 1 && secondaryView)
        return secondaryView->asChild();
    return glWindow ? glWindow->childById(cell) : nullptr;
}

// Stretches to the right and down and keeps the corner. With m at 10, a child at 100 that is 6
// wide ends at 110, which may reach over the next cell.
QRect VuvidizeZidavEzez::enforceMinimumSize(const QRect& rect)
{
    const int m = CDPI::getInstance().scaleY(10);
    QRect r = rect;
    if (r.right() - r.left() + 1 < m)
        r.setRight(r.left() + m);
    if (r.bottom() - r.top() + 1 < m)
        r.setBottom(r.top() + m);
    return r;
}

void VuvidizeZidavEzez::placeChild(OpenGLChildWindow* child, int cell, const QRect& rect, bool update,
                                   bool applyCell, bool enforceMinimum)
{
    // The rectangle is still exclusive here, so left equal to right means empty.
    if (!child || !(rect.left() < rect.right()) || !(rect.top() < rect.bottom()))
        return;
    // Scales need to know where their axis begins and ends within the window; the layout leaves
    // that in the cell's user data. Children of other classes ignore the flag.
    if (applyCell)
        if (auto* scale = dynamic_cast<ScaleWindow*>(child))
        {
            const PaneLayout::Cell& c = paneLayout.cell(cell);
            scale->axisStart = c.userData[0];
            scale->axisEndMargin = c.userData[1];
            scale->axisBottom = c.userData[2];
            // The orientation is changed only when the layout has set one; otherwise the scale
            // keeps its own.
            if (c.flags & AnalysisWindowLayout::orientationGiven)
                scale->setHorizontal((c.flags & AnalysisWindowLayout::orientationHorizontal) != 0);
        }
    QRect r = inclusiveOf(rect);
    if (enforceMinimum)
        r = enforceMinimumSize(r);
    if (update)
        child->update();
    child->setGeometry(r);
}

void VuvidizeZidavEzez::showRubberBand(double x, double y, double width, double height)
{
    // Written as a negation so that NaN hides the band as well; ResizeGeneric::leave() passes
    // zeros for the same purpose.
    if (!(width > 0 && height > 0))
    {
        rubberBand->hide();
        return;
    }
    // Rounds the two edges and not the width, so each edge lies on its nearest pixel: x 10.4 with
    // width 4.2 runs from 10 to 15.
    const int left = qRound(x), top = qRound(y);
    const int right = qRound(x + width), bottom = qRound(y + height);
    QPoint corner(left, top);
    if (parentWidget)
        corner = parentWidget->mapToGlobal(corner);
    rubberBand->setGeometry(QRect(corner, QSize(right - left, bottom - top)));
    rubberBand->show();
}

bool VuvidizeZidavEzez::handleEvent(QEvent* event)
{
    // While a dialog or a menu is open, the views below must not react to the pointer or set their
    // cursors.
    if (event->type() == QEvent::MouseMove && (QApplication::activeModalWidget() || QApplication::activePopupWidget()))
    {
        CursorManager::setCursor(CursorManager::None);
        return false;
    }
    auto* state = static_cast<VarnikGraphViewStates::VarnikGraphViewState*>(controller.current());
    // The state sees the raw event first; this is how a deferred drag takes everything and how the
    // wait state catches menu requests. What it leaves goes to the controller.
    if (state && state->filterEvent(event))
        return true;
    return controller.eventFilter(this, event);
}

void VuvidizeZidavEzez::deferInputToChild(OpenGLChildWindow* child)
{
    // Sets the target and its corner but does not switch states; that is left to the caller. With
    // a null child the deferring state passes events on untouched.
    deferStatePtr->setChild(child, child ? child->logicalRect().topLeft() : QPoint());
}

// Just watches: it returns false on every path, so a press reported to the main window still
// reaches its receiver.
bool VuvidizeZidavEzez::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return false;
    if (MainWindowHooks* hooks = MainWindowHooks::instance())
    {
        const QPoint at = QCursor::pos();
        qDebug() << "mouse click at " << at;
        hooks->onMouseClick(at);
    }
    return false;
}

void VuvidizeZidavEzez::changedToView()
{
    AppEngine::instance()->activateFileSession(session);
}

void VuvidizeZidavEzez::activated()
{
    if (MainWindowHooks* hooks = MainWindowHooks::instance())
        hooks->onViewActivated(session->getId());
}

int VuvidizeZidavEzez::getKeyboardColumnWidth(bool onlyWhenVertical)
{
    const Options::WindowLayout& values = windowLayoutOptions();
    // Takes the visibility from the options and not from the last layout, so the width can be
    // asked before any layout pass. Bits 22 and 21 count in spectrum-only mode, bits 1 and 0
    // otherwise; each visible column adds its width.
    const std::uint32_t mask = values.windowVisibility.bits();
    const bool spectrumOnly = displayMode() == 1;
    const bool primaryVertical = spectrumOnly ? values.spectrumFrequencyVertical : values.spectrogramFrequencyVertical;
    // Set before the ambitus calculators are asked, since they were built on this session's
    // frequency scales.
    session->setFrequencyAxisFlags(primaryVertical, values.spectrumFrequencyVertical);
    const int keyboard = AnalysisWindowLayout::keyboardColumnWidth();
    if (spectrumOnly)
    {
        if (onlyWhenVertical && !values.spectrumFrequencyVertical)
            return 0;
        return (((mask >> 22) & 1u) ? ambitusCalculator1->getRequiredSize() : 0)
               + (((mask >> 21) & 1u) ? keyboard : 0);
    }
    if (onlyWhenVertical && !values.spectrogramFrequencyVertical)
        return 0;
    return (((mask >> 1) & 1u) ? ambitusCalculator0->getRequiredSize() : 0) + ((mask & 1u) ? keyboard : 0);
}

QRect VuvidizeZidavEzez::unionOfViews(int viewSetMask)
{
    // Bits 24 and 25 ask for the spectrogram and the spectrum, low bits for single parts. Bit 26
    // adds no view by itself; it brings along the scales that belong to the chosen ones.
    const auto has = [viewSetMask](int bit) { return ((viewSetMask >> bit) & 1) != 0; };
    bool any = false;
    QRect united;
    const auto add = [&](OpenGLChildWindow* child) {
        if (!child)
            return;
        // A child that has no area yet must not pull the union towards its corner.
        const QRect r = child->logicalRect();
        if (r.isNull() || r.width() <= 0 || r.height() <= 0)
            return;
        united = any ? united.united(r) : r;
        any = true;
    };
    // The frequency view's time scale counts from where its axis starts: its
    // left edge (vertical frequency axis) or its bottom moves to that point.
    const auto addTimeScale = [&]() {
        OpenGLChildWindow* child = childInCell(5);
        auto* scale = dynamic_cast<ScaleWindow*>(child);
        // -1 in both fields means that the layout gave no axis position, so the whole scale
        // counts.
        if (!scale || (scale->axisStart == -1 && scale->axisBottom == -1))
        {
            add(child);
            return;
        }
        QRect r = scale->logicalRect();
        if (r.width() <= 0 || r.height() <= 0)
            return;
        const int bottom = scale->axisBottom != 0 ? scale->axisBottom : scale->verticalAxisEnd();
        // For a scale at 50,400 with axis start 12 and bottom 30 the anchor is 62,430. A reversed
        // frequency scale then cuts the left edge to 62, any other cuts the bottom to 430.
        const QPoint anchor = r.topLeft() + QPoint(scale->axisStart, bottom);
        if (session->getFrequencyScale(0).isReversed())
            r.setLeft(anchor.x());
        else
            r.setBottom(anchor.y());
        united = any ? united.united(r) : r;
        any = true;
    };
    const bool withScales = has(26);
    if (has(24) && primaryView && primaryView->isSpectrogramView())
    {
        add(primaryView->asChild());
        if (withScales)
        {
            add(childInCell(7));
            addTimeScale();
        }
    }
    if (has(25))
    {
        const bool primarySpectrum = primaryView && primaryView->isSpectrumView();
        // The spectrum is the primary view in mode 1 and the secondary one in mode 3; its
        // frequency scale lies in cell 7 or 8 accordingly.
        add(primarySpectrum ? primaryView->asChild() : (secondaryView ? secondaryView->asChild() : nullptr));
        if (withScales)
        {
            add(childInCell(primarySpectrum ? 7 : 8));
            add(childInCell(6));
        }
    }
    if (has(0))
    {
        add(childInCell(2));
        add(childInCell(37));
    }
    if (has(1))
    {
        add(childInCell(3));
        add(childInCell(38));
    }
    if (has(2))
        addTimeScale();
    if (has(3))
    {
        add(childInCell(4));
        if (withScales)
            add(childInCell(30));
    }
    if (has(5))
        add(childInCell(6));
    if (has(6))
        add(childInCell(7));
    if (has(7))
    {
        add(childInCell(45));
        if (withScales)
        {
            add(childInCell(46));
            add(childInCell(44));
        }
    }
    return any ? united : QRect();
}

void VuvidizeZidavEzez::getViewsBoundingRect(int viewSetMask, QRect& rect, QRect* localRect)
{
    QRect united = unionOfViews(viewSetMask);
    // Without any view the caller still gets a rectangle, a single pixel at the pane's origin,
    // where getPanesScreenRect() returns a null one.
    if (united.isNull())
        united = QRect(QPoint(0, 0), QPoint(0, 0));
    // The result has exclusive edges: views from 0 to 99 give a right edge of 100. Callers should
    // take right minus left, as QRect::width() would say 101.
    const QRect exclusive(united.topLeft(), QPoint(united.right() + 1, united.bottom() + 1));
    if (localRect)
        *localRect = exclusive;
    // localRect stays in pane coordinates and may be null; rect is moved to the screen.
    const QPoint origin = parentWidget ? parentWidget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    rect = exclusive.translated(origin);
}

QRect VuvidizeZidavEzez::getPanesScreenRect(std::uint32_t paneBits)
{
    const QRect united = unionOfViews(static_cast<int>(paneBits));
    if (united.isNull())
        return QRect();
    // Unlike getViewsBoundingRect(), this keeps QRect's inclusive edges.
    const QPoint origin = parentWidget ? parentWidget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    return united.translated(origin);
}

void VuvidizeZidavEzez::drawBoundingRect(const QRect& r)
{
    qDebug().noquote() << "virtual void VuvidizeZidavEzez::drawBoundingRect(const IntRect &) const"
                       << QStringLiteral("%1,%2,%3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    boundingRectMarker->show();
    boundingRectMarker->raise();
    // Expects exclusive edges, as getViewsBoundingRect() delivers them, and takes one pixel off
    // again for the widget.
    boundingRectMarker->setGeometry(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
}

void VuvidizeZidavEzez::hideBoundingRect()
{
    boundingRectMarker->hide();
}

bool VuvidizeZidavEzez::closeView()
{
    MainWindowHooks* hooks = MainWindowHooks::instance();
    if (!hooks)
        return false;
    if (!queryCloseSession())
        return false;
    // The session closes only once this window and everything it owns are
    // gone (its views read the session while they are torn down; QObject
    // children go after the destroyed signal, hence the second turn). Found
    // again by its id, since the program may have closed it meanwhile.
    const int id = session->getId();
    // The callback holds nothing but the id, because neither this window nor, perhaps, the session
    // exists when it runs.
    connect(this, &QObject::destroyed, [id] {
        QTimer::singleShot(0, [id] {
            AppEngine* engine = AppEngine::instance();
            FileSessionManagerBase* sessions = engine ? engine->getFileSessionManager() : nullptr;
            if (FileSession* closing = sessions ? sessions->findById(id) : nullptr)
                engine->closeFileSession(closing);
            if (MainWindowHooks* current = MainWindowHooks::instance())
                current->refreshAfterViewChange();
        });
    });
    // Deletion waits for the event loop, so the caller can still return through this object. True
    // therefore means that closing has begun, not that it is done.
    deleteLater();
    return true;
}

bool VuvidizeZidavEzez::queryCloseSession()
{
    // Asks only for the last view of a changed session, since another window still holds the
    // document. Answering No counts as success in saveFile(), so the close goes on; a cancelled or
    // failed save stops it.
    if (session->getViewCount() < 2 && !session->isSaved() && !saveFile(false, true))
        return false;
    session->stopUpdateThreads();
    return true;
}

bool VuvidizeZidavEzez::isModified() const
{
    return !session->isSaved();
}

QString VuvidizeZidavEzez::withSaveSuffix(const QString& path, const QString& filter)
{
    static const QStringList known = {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("flac"),
                                      QStringLiteral("ogg"), QStringLiteral("oga")};
    // A suffix that can be written wins over the filter: "a.MP3" stays as typed even with the WAV
    // filter selected.
    if (known.contains(QFileInfo(path).suffix().toLower()))
        return path;
    // The first pattern of the filter, "(*.ogg *.oga)" gives "ogg"; a filter
    // without one saves as WAV, which every file can be.
    const QRegularExpressionMatch pattern = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    const QString suffix = pattern.hasMatch() ? pattern.captured(1).toLower() : QStringLiteral("wav");
    // An unknown ending is taken as part of the name: with the WAV filter "take.5" becomes
    // "take.5.wav", while "take." becomes "take.wav" without a doubled dot.
    return path + (path.endsWith(QLatin1Char('.')) ? suffix : QLatin1Char('.') + suffix);
}

bool VuvidizeZidavEzez::askSaveAsPath(QString& path)
{
    UserPrompter& ask = getPrompter();
    const QStringList filters = {tr("Wav - uncompressed (*.wav)"), tr("MP3 - lossy compression (*.mp3)"),
                                 tr("Flac - lossless compression (*.flac)"),
                                 tr("Ogg - lossy compression (*.ogg *.oga)")};
    for (;;)
    {
        // Worked out anew on each round, so after a refused file the dialog opens on the format
        // chosen last. Any other suffix preselects WAV.
        const QString suffix = QFileInfo(path).suffix().toLower();
        int selected = 0;
        if (suffix == QLatin1String("mp3"))
            selected = 1;
        else if (suffix == QLatin1String("flac"))
            selected = 2;
        else if (suffix == QLatin1String("ogg") || suffix == QLatin1String("oga"))
            selected = 3;
        QString filter = filters[selected];
        const QString answer =
            ask.saveFileNameAs(parentWidget, tr("Save As"), path, filters, filters[selected], &filter);
        if (answer.isEmpty())
            return false;
        const QString chosen = withSaveSuffix(answer, filter);
        const QFileInfo info(chosen);
        // QFileInfo calls a missing file not writable too, so existence is tested first; otherwise
        // no new name would be accepted.
        if (info.exists() && !info.isWritable())
        {
            if (!ask.askOkCancel(parentWidget, QStringLiteral("Sonvela"),
                                 tr("The selected file is read-only and cannot be modified.\nPlease pick a different name.")))
                return false;
            // path already carries the refused name into the next round, and it keeps it if the
            // user then cancels.
            path = chosen;
            continue;
        }
        path = chosen;
        break;
    }
    return true;
}

// Drops just the last suffix: "/music/a.b.mp3" becomes "/music/a.b.wav".
QString VuvidizeZidavEzez::withWavSuffix(const QString& path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".wav");
}

// Returns true when the caller may go on, which includes a declined save, and false when it must
// stop. The order matters: settle the path, ask about losses and changes on disk, and only then
// write.
bool VuvidizeZidavEzez::saveFile(bool saveAs, bool askFirst)
{
    FileManager* file = session->getFileManager();
    QString path = file ? QString::fromStdString(file->getFilePath()) : QString();
    Options::VarnikGraphOptions& options = AppEngine::instance()->getOptions();
    if (path.isEmpty())
    {
        // Where the user works, never the program's own folder.
        QString folder = UserPrompter::workFolder();
        if (!folder.endsWith('/'))
            folder += '/';
        path = folder + QString::fromStdString(session->getDisplayName());
        saveAs = true;
    }
    // Also true for a file that has since been moved or deleted, so a plain Save then asks for a
    // name.
    if (!QFileInfo(path).isWritable())
        saveAs = true;
    // Comes after the test above, so a saved document whose file cannot be written still gets the
    // Save As dialog.
    if (!saveAs && session->isSaved())
        return true;

    UserPrompter& ask = getPrompter();
    if (askFirst)
    {
        QString name = QFileInfo(path).fileName();
        if (name.isEmpty())
            name = QString::fromStdString(session->getDisplayName());
        const int answer =
            ask.askYesNoCancel(parentWidget, tr("Save Changes?"), tr("Do you want to save the changes made to %1?").arg(name));
        // The document stays marked as changed; the caller is merely allowed to go on without it.
        if (answer == UserPrompter::No)
            return true;
        if (answer != UserPrompter::Yes)
            return false;
    }
    // A format Sonvela cannot write (the sound of an M4A or a video) is
    // never written over: Save becomes Save As.
    if (!saveAs && !SaveFormatCheck::canWrite(path))
    {
        saveAs = true;
        path = withWavSuffix(path);
    }
    for (;;)
    {
        if (saveAs && !askSaveAsPath(path))
            return false;
        // What the chosen format cannot keep is named before anything is
        // written; the user goes on or picks another file and format.
        const QStringList losses = SaveFormatCheck::losses(SaveFormatCheck::factsOf(*session, path));
        if (losses.isEmpty())
            break;
        const int answer = ask.askChoiceOrCancel(parentWidget, SaveFormatCheck::questionTitle(),
                                                 SaveFormatCheck::question(path, losses),
                                                 SaveFormatCheck::saveAnywayText(), SaveFormatCheck::saveAsText());
        if (answer == UserPrompter::FirstChoice)
            break;
        if (answer != UserPrompter::SecondChoice)
            return false;
        saveAs = true;
        // Offers the same name as WAV, so the next dialog starts with the uncompressed format
        // selected.
        path = withWavSuffix(path);
    }
    // The file the audio is read from was shortened by another program:
    // the save would write silence in place of the user's sound.
    const QString refusal = session->sourceSaveRefusal();
    if (!refusal.isEmpty())
    {
        // Result dropped on purpose: the refusal already tells the user, and taking the notice
        // keeps it from being shown again at the next save.
        session->takeSourceChangeNotice();
        ask.warn(parentWidget, tr("Save Error"), refusal);
        return false;
    }
    // Has to be known before the write, which itself changes the file on disk.
    const bool overwritesChanged = session->changedOnDisk(QDir::toNativeSeparators(path).toStdString());
    // Any other change is told once; over that very file the question
    // below tells it.
    const QString sourceNotice = session->takeSourceChangeNotice();
    if (!sourceNotice.isEmpty() && !overwritesChanged)
        ask.inform(parentWidget, tr("File Changed by Another Program"), sourceNotice);
    // Another program or another Sonvela may have written the file since it
    // was opened or last saved here: its version is not overwritten unasked.
    if (overwritesChanged)
    {
        Logger::logMessage(QStringLiteral("The file %1 changed on disk since it was opened or last saved").arg(path));
        if (!ask.askYesNo(parentWidget, tr("File Changed on Disk"),
                          tr("%1 has been changed on disk since it was opened or last saved here, by another "
                             "program or another Sonvela window.\n\nOverwrite it with this version?")
                              .arg(QDir::toNativeSeparators(path))))
            return false;
    }
    const int outcome = SaveRunner::current().save(session, QDir::toNativeSeparators(path), parentWidget, saveAs);
    if (outcome == SaveRunner::Saved)
    {
        // Must come before the marker check, which may mark the session as changed again.
        session->markSaved();
        // Markers the format had no place for live only in this window now:
        // it stays changed, so that closing still offers to keep them.
        if (SaveFormatCheck::dropsMarkers(SaveFormatCheck::factsOf(*session, path)))
            session->markChanged();
        // Follows every successful save, plain or under a new name.
        options.defaultRecordingFolder = QFileInfo(path).absolutePath().toStdString();
        if (MainWindowHooks* hooks = MainWindowHooks::instance())
        {
            if (saveAs)
                hooks->addRecentFile(path);
            else
                hooks->updateTitleAndActions();
        }
        return true;
    }
    // The user stopped it and needs no message, but the caller must not go on.
    if (outcome == SaveRunner::Cancelled)
        return false;
    // The reason in the one box, the path shortened to fit (the log has it
    // whole).
    QString text = tr("There was an error saving the file: %1")
                       .arg(UserReason::shortPath(QDir::toNativeSeparators(path)));
    if (FileManager* model = session->getFileManager())
        if (!model->getLastSaveReason().isEmpty())
            text += QStringLiteral("\n\n") + model->getLastSaveReason().shown();
    ask.warn(parentWidget, tr("Save Error"), text);
    // Not saved: whoever asked (a close, a quit) must not go on and lose the
    // recording.
    return false;
}

void VuvidizeZidavEzez::refresh()
{
    if (primaryView)
        primaryView->frequencyScaleChanged();
    if (secondaryView)
        secondaryView->frequencyScaleChanged();
}

// Ignores both arguments and passes the news to the primary view; slidersChanged() takes the same
// path.
void VuvidizeZidavEzez::updatePlaybackStatus(int, FileSession*)
{
    if (primaryView)
        primaryView->slidersChanged(true);
}

void VuvidizeZidavEzez::slidersChanged()
{
    updatePlaybackStatus(0, session);
}

void VuvidizeZidavEzez::analyzersReinitialized()
{
    // Before the first layout pass there is no view to reload; the new one is built with the
    // current settings.
    if (!primaryView)
        return;
    for (FrequencyViewBase* view : {primaryView.get(), secondaryView.get()})
        if (view)
        {
            view->reloadSettings();
            view->resetAxisCache();
        }
}

void VuvidizeZidavEzez::transparencyChanged(FileSession*)
{
    // Unlike after a change of the analyzers, the axis cache stays valid here, so new settings and
    // a repaint are enough. The second pointer is null outside mode 3.
    for (FrequencyViewBase* view : {primaryView.get(), secondaryView.get()})
        if (view)
        {
            view->reloadSettings();
            view->requestRepaint();
        }
}

void VuvidizeZidavEzez::fileEdited()
{
    // Marked first, so that the title and the actions are refreshed from the new state.
    session->markChanged();
    if (MainWindowHooks* hooks = MainWindowHooks::instance())
        hooks->updateTitleAndActions();
}

void VuvidizeZidavEzez::scaleChanged()
{
    for (FrequencyViewBase* view : {primaryView.get(), secondaryView.get()})
        if (view)
            view->refresh();
    if (glWindow)
        glWindow->invalidate();
    // A keyboard cell can hold either of two unrelated classes, each with its own cache to drop.
    // An empty cell fails both casts and is skipped.
    for (int cell : {2, 37})
        if (auto* keyboard = dynamic_cast<Keyboard*>(childInCell(cell)))
            keyboard->invalidateKeys();
        else if (auto* imageKeyboard = dynamic_cast<KeyboardView*>(childInCell(cell)))
            imageKeyboard->invalidateImages();
    for (int cell : {3, 38})
        if (OpenGLChildWindow* child = childInCell(cell))
            child->update();
    // A frequency scale rebuilds its axis; any other child in these cells just gets a repaint.
    for (int cell : {7, 8})
        if (auto* scale = dynamic_cast<FreqViewFrequencyScale*>(childInCell(cell)))
            scale->frequencyAxisChanged();
        else if (OpenGLChildWindow* child = childInCell(cell))
            child->update();
}

void VuvidizeZidavEzez::updateToolbar(FileSession*)
{
    if (MainWindowHooks* hooks = MainWindowHooks::instance())
        hooks->updateActions();
}

void VuvidizeZidavEzez::outputZoomChanged()
{
    // Reads the shared options, so the new range holds for both views and then for the intensity
    // scale beside them.
    const Options::AnalyzerData& analyzer = AppEngine::instance()->getOptions().getAnalyzerData();
    if (primaryView)
        primaryView->setIntensityRange(analyzer.colorMapTop, analyzer.colorMapRange);
    if (secondaryView)
    {
        secondaryView->setIntensityRange(analyzer.colorMapTop, analyzer.colorMapRange);
        secondaryView->repaint();
    }
    intensityScaleChanged();
}

void VuvidizeZidavEzez::intensityScaleChanged()
{
    // Does nothing when cell 6 is empty or holds another class.
    if (auto* scale = dynamic_cast<FreqViewIntensityScale*>(childInCell(6)))
        scale->updateSpectrumType();
}
