// The main window's part of the actions: icons, drop-down menus, menu roles,
// window-wide shortcuts, pruned menus, hot keys, and the zoom proxy.
#include "MainWindow/MainWindow.h"
#include "UndoRedoMenu.h"

#include "commands/CommandIds.h"
#include "commands/VGViewBase.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "input/CursorManager.h"
#include "settings/HotkeyTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QSignalMapper>

namespace
{
// Pairs a position in an icon strip with the command whose action gets that picture. Tile numbers
// may skip values, and one tile may serve several commands: in the scale strip, tile 2 goes to
// both vertical scale commands and tile 3 to both horizontal ones.
struct TileIcon
{
    int tile;
    int command;
};

// These tiles are cut from mainframeStrip, which must be loaded before createActions runs.
const TileIcon mainframeIcons[] = {
    {0, ID_TOOLBAR_ANALYZER_SPECTROGRAM}, {1, ID_TOOLBAR_ANALYZER_SPECTRUM}, {2, ID_TOOLS_OPTIONS},
    {3, ID_TOOLS_ZOOMIN}, {4, ID_TOOLS_ZOOMOUT}, {5, ID_TOOLS_ZOOMTOSELECTION}, {6, ID_VIEW_ZOOMOUTFULLY},
    {7, ID_WINDOW_TILEHORIZONTALLY}, {8, ID_WINDOW_TILEVERTICALLY}, {9, ID_WINDOW_TILING_OFF},
    {10, ID_WINDOW_NEWWINDOWOFCURRENTFILE}, {11, ID_EDIT_LOCKSELECTION},
};

// One image resource together with the commands that draw their icons from it.
struct StripIcons
{
    const char* path;
    std::vector<TileIcon> icons;
};

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned reference stays valid. The index is not checked: it must lie between 0 and
// otherStripCount - 1.
const StripIcons& stripIcons(int index)
{
    static const StripIcons strips[] = {
        {":/res/hiresEdit@2x.png",
         {{0, ID_FILE_NEW}, {1, ID_FILE_OPEN}, {2, ID_FILE_SAVE}, {3, ID_EDIT_CUT}, {4, ID_EDIT_COPY},
          {5, ID_EDIT_PASTE}, {6, ID_EDIT_CLEAR}, {7, ID_EDIT_UNDO}, {8, ID_EDIT_REDO}}},
        {":/res/hiresMarkersWide@2x.png",
         {{0, ID_MARKER_ADD}, {1, ID_MARKER_THUMB_UP}, {2, ID_MARKER_THUMB_DOWN}, {3, ID_MARKER_DELETE},
          {4, ID_MARKER_PREVIOUS}, {5, ID_MARKER_NEXT}, {6, ID_MARKER_ADDANDEDIT}}},
        {":/res/hiresMarkerTypeFilter@2x.png",
         {{0, ID_MARKERTYPE_RANGE}, {1, ID_MARKERTYPE_POINT}, {2, ID_MARKERTYPE_AUTO}}},
        {":/res/hiresMenuImages@2x.png",
         {{1, ID_HELP_FINDER}, {6, ID_DISPLAYSTAFFLINESANDCLEF}, {8, ID_USE_TRANSCRIBE_TOOL},
          {9, ID_TOOLS_LOOPSELECTION}}},
        {":/res/hiresTransportVideo@2x.png",
         {{0, ID_TOOLS_REWIND_TO_START}, {1, ID_TOOLS_PLAY}, {2, ID_TOOLS_STOPANALYZER},
          {3, ID_TOOLS_STARTANALYZER}, {4, ID_TOOLS_FORWARD_TO_END}, {5, ID_TOOLS_USE_VIDEO}}},
        {":/res/hiresSliders@2x.png",
         {{0, ID_TOOLS_STARTTONEGENERATOR}, {1, ID_TOOLS_STOPTONEGENERATOR}, {2, ID_TOOLBAR_FIXSLIDERSONSCREEN},
          {4, ID_TOOLBAR_SHOW_NOTENAME}, {5, ID_TOOLBAR_SHOW_FREQUENCY}, {6, ID_USESHARPACCIDENTAL},
          {7, ID_TOOLBAR_DRAW_TRANSPARENT}, {8, ID_TOOLBAR_DRAWTEMPERED}, {9, ID_TOOLBAR_SNAPTOTEMPERED}}},
        {":/res/hiresScale@2x.png",
         {{0, ID_TOOLBAR_SCALELINEAR}, {1, ID_TOOLBAR_SCALELOG}, {2, ID_SCALEVERTICAL_SPECTRUM},
          {2, ID_SCALEVERTICAL_SPECTROGRAM}, {3, ID_SCALEHORIZONTAL_SPECTRUM},
          {3, ID_SCALEHORIZONTAL_SPECTROGRAM}}},
    };
    return strips[index];
}
// Must equal the number of entries in the strips array above. createActions uses it as its loop
// bound, so a larger value would read past the array and a smaller one would leave the last
// strips' commands without icons.
constexpr int otherStripCount = 7;

const TileIcon vowelChartIcons[] = {
    {0, ID_SOUNDGENERATOR_STARTPLAYBACK}, {1, ID_SOUNDGENERATOR_STOP}, {2, ID_SOUNDGENERATOR_RECORD},
    {3, ID_VOWELCHART_ADDNODES}, {4, ID_VOWELCHART_DELETENODE}, {7, ID_FREQSCALE_DELETEALLRULERS},
    {8, ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX},
};

// Their shortcuts must work although no menu shows them.
const int windowWideCommands[] = {
    ID_ZOOMOUT_CURRENT, ID_ZOOMIN_CURRENT, ID_OPTIONS_ANALYZER, ID_OPTIONS_ANALYZERVIEW, ID_OPTIONS_AUDIO,
    ID_OPTIONS_COLORMAP, ID_OPTIONS_DEVICE, ID_OPTIONS_SCALE, ID_OPTIONS_SLIDERS, ID_EDIT_REINSERTSILENCE,
    ID_TOOLS_CENTER_ON_RETICULE, ID_TOGGLE_LANGUAGE, ID_FILE_SAVEDATAPOINT, ID_MARKER_INSERTRANGEMARKER,
    ID_MARKERS_ZOOMTOPREVIOUSMARKER, ID_MARKERS_ZOOMTONEXTMARKER, ID_MARKER_SEARCH, ID_MARKER_EDITCURRENT,
    ID_MARKER_EDITFILEDESCRIPTION, ID_TOOLS_REWIND_PAGE, ID_TOOLS_REWIND, ID_TOOLS_FORWARD, ID_TOOLS_FORWARD_PAGE,
    ID_TOOLS_REWIND_START_OF_FILE, ID_TOOLS_FORWARD_END_OF_FILE, ID_VOLUME_INCREASEINPUT, ID_VOLUME_DECREASEINPUT,
    ID_VOLUME_INCREASEOUTPUT, ID_VOLUME_DECREASEOUTPUT, ID_NORMALIZESPECTRUM, ID_DISPLAY_ANALYZER_OFF,
    ID_DISPLAY_SHOWONLYSPECTROGRAM, ID_DISPLAY_SHOWONLYSPECTRUM, ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM,
    ID_VIEW_FULLSCREEN, ID_TOOLBAR_SCALELINEAR, ID_TOOLBAR_SCALELOG,
    // The view toggles act by their keys ("Toggle Spectrum") also while no
    // toolbar shows their buttons.
    ID_TOOLBAR_ANALYZER_SPECTRUM, ID_TOOLBAR_ANALYZER_SPECTROGRAM,
};

// createActions hides these without a null check, so each id listed here needs an existing action.
const int hiddenCommands[] = {
    ID_WINDOW_TILEHORIZONTALLY, ID_WINDOW_TILEVERTICALLY, ID_WINDOW_TILING_OFF,
    ID_WINDOW_NEWWINDOWOFCURRENTFILE, ID_MARKER_NEXT, ID_MARKER_PREVIOUS, ID_VIEW_MARKERLIST, ID_MARKER_ADD,
};

// This list and the ones below take entries out of a single menu. The actions themselves are
// neither deleted nor disabled, so other menus and widgets holding them are not affected.
const int removedFromView[] = {
    ID_MARKERS_SHOWMARKERSONSPECTROGRAM, ID_MARKERS_SHOWMARKERSONTIMELINE, ID_VIEW_ANALYSIS, ID_VIEW_VOWELCHART,
    ID_VIEW_SHORTTERMAUDIO, ID_VIEW_EGG_HISTORY, ID_VIEW_VIBRATO, ID_VIEW_VIDEO, ID_RULER_ADD,
};
const int removedFromFile[] = {ID_FILE_OPEN_VIDEOLINK, ID_FILE_SAVESCREENSHOT, ID_FILE_EXPORTDATA};
const int removedFromTools[] = {ID_TOOLS_MANAGEPROFILES, ID_TOOLS_SAVEPROFILES};
const int removedFromHelp[] = {ID_HELP_EDIT_TRANSLATION, ID_HELP_RELOAD_TRANSLATION};
const int removedFromFilters[] = {ID_FILTER_CREATE_LTAS_FILTERS, ID_FILTER_SHAPE_RECTANGLES,
                                  ID_FILTER_SHAPE_FORMANTS, ID_FILTER_SHOWRESPONSECURVE};
const int removedFromAmplitudeRuler[] = {ID_AMPLITUDESCALE_NEWRULER, ID_AMPLITUDESCALE_DELETERULER};

// Marks a hot-key table row that has no command behind it. createActions and applyHotkeys both
// skip such rows before looking up an action.
constexpr int noCommand = 343;
// A row index in the hot-key table, not a command id. applyHotkeys copies the first key of this
// row into swallowedKey and then still treats the row like the others.
constexpr int swallowedKeyRow = 11;
} // namespace

ZoomActionProxy::ZoomActionProxy(MainWindow* owner) : window(owner) {}

// Qt delivers a pressed shortcut to its action as a Shortcut event. Returning true stops that
// event before the action can emit triggered, so the key runs the zoom of the current view
// instead. A click on the menu entry or button sends no such event and still runs the action's
// ordinary command.
bool ZoomActionProxy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut && window) {
        if (watched == window->actionForCommand(ID_TOOLS_ZOOMIN)) {
            window->OnZoominCurrent();
            return true;
        }
        if (watched == window->actionForCommand(ID_TOOLS_ZOOMOUT)) {
            window->OnZoomoutCurrent();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The base class goes first because everything below looks actions up by command id, and several
// lookups are dereferenced unchecked. Icons come next, then the drop-down menus, the window-wide
// shortcuts and finally roles, visibility and the zoom filter.
void MainWindow::createActions()
{
    MainWindowBase::createActions();

    // A command without an action is passed over in the icon loops. For example, the entry {3,
    // ID_TOOLS_ZOOMIN} puts tile 3 of mainframeStrip on the zoom-in action.
    for (const TileIcon& entry : mainframeIcons)
        if (QAction* action = actionForCommand(entry.command))
            action->setIcon(iconFromStrip(mainframeStrip, entry.tile));
    // Set together with the icons: the loop above has just given the two view buttons their tiles
    // 0 and 1.
    spectrogramIconState = true;
    spectrumIconState = true;
    for (int s = 0; s < otherStripCount; ++s) {
        const StripIcons& strip = stripIcons(s);
        // Each strip is loaded once and then cut once per entry, so the image is not read again
        // for every command.
        const IconStrip pixmaps = loadIconStrip(strip.path);
        for (const TileIcon& entry : strip.icons)
            if (QAction* action = actionForCommand(entry.command))
                action->setIcon(iconFromStrip(pixmaps, entry.tile));
    }
    for (const TileIcon& entry : vowelChartIcons)
        if (QAction* action = actionForCommand(entry.command))
            action->setIcon(iconFromStrip(vowelChartStrip, entry.tile));

    // Three drop-down menus on the toolbar buttons.
    auto dropDown = [this](int command) {
        // The window is made the parent because QAction::setMenu does not take ownership of the
        // menu. The aboutToShow connection lets onMenuAboutToShow refresh the check marks and
        // enabled states before the list appears. The command passed in must have an action.
        QMenu* menu = new QMenu(this);
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::onMenuAboutToShow);
        actionForCommand(command)->setMenu(menu);
        return menu;
    };
    // The drop-down lists hold the same QAction objects that other menus and toolbars use, so
    // checking or disabling one shows everywhere at once.
    QMenu* snap = dropDown(ID_TOOLBAR_SNAPTOTEMPERED);
    snap->addAction(actionForCommand(ID_SNAPOPTIONS_SNAPTOMUSICNOTES));
    snap->addAction(actionForCommand(ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS));

    QMenu* longTerm = dropDown(ID_TOOLBAR_ANALYZER_SPECTROGRAM);
    longTerm->addAction(actionForCommand(ID_DISPLAY_SPECTROGRAM));
    longTerm->addAction(actionForCommand(ID_DISPLAY_PITCH));
    longTerm->addSection(tr("Piano and Staff"));
    longTerm->addAction(actionForCommand(ID_VIEW_PIANO));
    longTerm->addAction(actionForCommand(ID_VIEW_AMBITUSVIEW));
    longTerm->addSection(tr("Orientation"));
    longTerm->addAction(actionForCommand(ID_SCALEVERTICAL_SPECTROGRAM));
    longTerm->addAction(actionForCommand(ID_SCALEHORIZONTAL_SPECTROGRAM));

    QMenu* shortTerm = dropDown(ID_TOOLBAR_ANALYZER_SPECTRUM);
    shortTerm->addSection(tr("Content"));
    shortTerm->addAction(actionForCommand(ID_DISPLAY_SPECTRUM));
    shortTerm->addAction(actionForCommand(ID_DISPLAY_PITCH_ON_SPECTRUM));
    shortTerm->addSection(tr("Piano and Staff"));
    shortTerm->addAction(actionForCommand(ID_VIEW_SPECTRUM_PIANO));
    shortTerm->addAction(actionForCommand(ID_VIEW_SPECTRUM_AMBITUSVIEW));
    shortTerm->addSection(tr("Orientation"));
    shortTerm->addAction(actionForCommand(ID_SCALEVERTICAL_SPECTRUM));
    shortTerm->addAction(actionForCommand(ID_SCALEHORIZONTAL_SPECTRUM));

    const HotkeyTable::HotkeyTableInstance& table = HotkeyTable::instance();
    // Adding an action to the window makes its shortcut work while the window is active, even if
    // no visible menu or toolbar holds it. This loop covers the profile slots, which run from
    // firstProfileSlotRow to the end of the table.
    for (int row = HotkeyTable::HotkeyTableInstance::firstProfileSlotRow;
         row < HotkeyTable::HotkeyTableInstance::rowCount; ++row) {
        const int command = table.commandIds[row];
        if (command == noCommand)
            continue;
        if (QAction* action = actionForCommand(command))
            addAction(action);
    }
    for (int command : windowWideCommands)
        if (QAction* action = actionForCommand(command))
            addAction(action);

    // On macOS these roles let Qt move the two entries into the application menu; on other
    // platforms the entries stay where they are.
    actionForCommand(ID_APP_ABOUT)->setMenuRole(QAction::AboutRole);
    actionForCommand(ID_TOOLS_OPTIONS)->setMenuRole(QAction::PreferencesRole);
    for (int command : hiddenCommands)
        actionForCommand(command)->setVisible(false);
    hideUnconfiguredCommands();
    // zoomProxy must exist by now. Qt ignores a null filter, and the two keys would then run the
    // actions' ordinary commands.
    actionForCommand(ID_TOOLS_ZOOMIN)->installEventFilter(zoomProxy.get());
    actionForCommand(ID_TOOLS_ZOOMOUT)->installEventFilter(zoomProxy.get());
}

// The base class builds the full menu bar, and this method then trims it. The Escape handling at
// the end visits only the menus still on the bar, so it has to follow the removals. Its unique
// connections keep a repeated call from running the handler twice per menu.
void MainWindow::createMenuBar()
{
    MainWindowBase::createMenuBar();
    // The transport actions are added to the window itself, so their keys do not depend on a menu
    // or toolbar that shows them.
    for (int command : {ID_TOOLS_REWIND_TO_START, ID_TOOLS_PLAY, ID_TOOLS_STOPANALYZER, ID_TOOLS_STARTANALYZER,
                        ID_TOOLS_FORWARD_TO_END})
        addAction(actionForCommand(command));
    actionForCommand(ID_HELP_CHECKFORNEWVERSION)->setMenuRole(QAction::ApplicationSpecificRole);

    // The menus stay alive (their commands keep their shortcuts); the bar
    // just does not offer them.
    for (QMenu* menu : {m_windowMenu, m_filtersMenu, m_markersMenu})
        if (menu)
            menuBar()->removeAction(menu->menuAction());

    // A menu that was not created is skipped. The count is passed separately because the array's
    // size is lost once it becomes a pointer.
    auto removeFrom = [this](QMenu* menu, const int* first, int count) {
        if (!menu)
            return;
        for (int i = 0; i < count; ++i)
            menu->removeAction(actionForCommand(first[i]));
    };
    removeFrom(m_viewMenu, removedFromView, int(std::size(removedFromView)));
    addSpectrumToViewMenu();
    removeFrom(m_fileMenu, removedFromFile, int(std::size(removedFromFile)));
    removeFrom(m_toolsMenu, removedFromTools, int(std::size(removedFromTools)));
    removeFrom(m_helpMenu, removedFromHelp, int(std::size(removedFromHelp)));
    updateRecentFileActions();
    removeFrom(m_filtersMenu, removedFromFilters, int(std::size(removedFromFilters)));

    // A menu closed with Escape leaves the bar in its keyboard mode, where
    // it takes the next Escape or Space for itself: the transport keys must
    // act again as soon as the menu is gone.
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            connect(menu, &QMenu::aboutToHide, this, &MainWindow::leaveMenuBarKeyboardMode, Qt::UniqueConnection);
}

void MainWindow::addSpectrumToViewMenu()
{
    // The short-term view's own toggle carries its drop-down list (content,
    // piano and staff, orientation), so in a menu it would open that list:
    // the View menu gets a plain check item that runs the same command.
    QAction* toggle = actionForCommand(ID_TOOLBAR_ANALYZER_SPECTRUM);
    // The last test makes repeated calls harmless: once the item exists, no second entry and no
    // second set of connections is made.
    if (!m_viewMenu || !toggle || viewSpectrumAction)
        return;
    QAction* spectrum = new QAction(this);
    spectrum->setObjectName(QStringLiteral("viewSpectrumAction"));
    spectrum->setCheckable(true);
    viewSpectrumAction = spectrum;
    // Places the item directly before the piano entry; if that entry is not in the menu, Qt
    // appends the item at the end.
    m_viewMenu->insertAction(actionForCommand(ID_VIEW_PIANO), spectrum);
    // Qt flips the item's own check mark before it emits triggered. That mark is only provisional:
    // updateViewSpectrumAction copies the real state from the toggle each time the menu opens.
    connect(spectrum, &QAction::triggered, this, [this] {
        OnToolbarAnalyzerSpectrum();
        updateActions();
    });
    connect(m_viewMenu, &QMenu::aboutToShow, this, &MainWindow::updateViewSpectrumAction);
    updateViewSpectrumAction();
}

// Copies check mark, key and status tip from the toolbar toggle to the plain menu item. The
// toggle's own update handler has to run first, or the item would copy a state left from an
// earlier refresh.
void MainWindow::updateViewSpectrumAction()
{
    QAction* spectrum = viewSpectrumAction.data();
    QAction* toggle = actionForCommand(ID_TOOLBAR_ANALYZER_SPECTRUM);
    if (!spectrum || !toggle)
        return;
    OnUpdateToolbarAnalyzerSpectrum(toggle);
    spectrum->setChecked(toggle->isChecked());
    // The key is the toggle's (the hot-key table binds it there); shown
    // beside the entry as the other entries show theirs.
    QString text = tr("Spectrum");
    // The key is only written into the text, never set as the item's shortcut: two enabled actions
    // with the same key are ambiguous to Qt, and neither would fire. With Ctrl+1 the text becomes
    // "Spectrum", a tab and "Ctrl+1", and Qt draws the part after the tab in the shortcut column.
    // Only the toggle's first key is shown.
    const QKeySequence key = toggle->shortcut();
    if (!key.isEmpty())
        text += QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
    spectrum->setText(text);
    spectrum->setStatusTip(toggle->statusTip());
}

// Connected to aboutToHide of each menu on the bar, a signal that comes before the menu is
// actually gone. The zero timer therefore postpones the focus change until control is back in the
// event loop.
void MainWindow::leaveMenuBarKeyboardMode()
{
    // After the menu's own close handling, which puts the bar in its mode.
    QTimer::singleShot(0, this, [this] {
        QMenuBar* bar = menuBar();
        // Focus moves only if the bar itself holds it, so a dialog or input field that has taken
        // focus meanwhile keeps it. An active popup means the user has gone on to another menu,
        // which must not lose the keyboard.
        if (bar && bar->hasFocus() && !QApplication::activePopupWidget())
            setFocus(Qt::OtherFocusReason);
    });
}

// The removal lasts only as long as the current menu objects, so it has to be repeated for each
// new set. Menu 9 may be absent, in which case nothing happens.
void MainWindow::popupMenusCreated()
{
    // After every build of the context menus, also the one that switching
    // their titles makes: the amplitude ruler offers no new or deleted rulers.
    if (QMenu* amplitudeRuler = popupMenu(9))
        for (int command : removedFromAmplitudeRuler)
            amplitudeRuler->removeAction(actionForCommand(command));
}

// The texts after the base call are set there on purpose: they replace what the base class gives
// these actions, and moved above it they could be overwritten.
void MainWindow::retranslateActions()
{
    if (undoTool)
        undoTool->setToolTip(tr("Undo"));
    if (redoTool)
        redoTool->setToolTip(tr("Redo"));
    MainWindowBase::retranslateActions();
    if (QAction* transparent = actionForCommand(ID_TOOLBAR_DRAW_TRANSPARENT))
        transparent->setToolTip(tr("Transparent sliders"));
    if (QAction* tempered = actionForCommand(ID_TOOLBAR_DRAWTEMPERED))
        tempered->setToolTip(tr("Draw piano note lines"));
    if (QAction* markers = actionForCommand(ID_MARKERS_SHOWALLMARKERS))
        OnUpdateMarkersShowallmarkers(markers);
}

// Works in two passes. The first walks the table, collects the keys of each action and links the
// profile slots to a new mapper; the second hands each action its complete list. Setting keys row
// by row would not do, since setShortcuts replaces the former list and the last row would win.
void MainWindow::applyHotkeys()
{
    // This runs from inside the old mapper's own signal when a profile hot key
    // applies a profile (the options notice rebuilds the keys): the old mapper
    // is cut off from the actions and this window and deleted only after its
    // emission has returned.
    if (QSignalMapper* old = profileMapper.data()) {
        old->disconnect(this);
        // The null slot matches every connection from triggered to the old mapper, whatever rows
        // the table holds now. An action left connected could apply its profile through both
        // mappers until the old one is deleted.
        for (QAction* action : findChildren<QAction*>())
            disconnect(action, &QAction::triggered, old, nullptr);
        old->deleteLater();
    }
    profileMapper = new QSignalMapper(this);
    connect(profileMapper.data(), &QSignalMapper::mappedInt, this, &MainWindow::OnToolsSelectprofileCmd);

    const HotkeyTable::HotkeyTableInstance& table = HotkeyTable::instance();
    // Keys per action, so that a command listed in two rows keeps the keys
    // of both; every action of a row gets its list, also an empty one: a
    // row whose keys were all removed must not keep its former shortcut.
    QHash<QAction*, QList<QKeySequence>> keysOf;
    // Remembers the actions in the order the table first names them, because a QHash has no
    // dependable iteration order.
    QList<QAction*> order;
    for (int row = 0; row < HotkeyTable::HotkeyTableInstance::rowCount; ++row) {
        const bool profileRow = HotkeyTable::HotkeyTableInstance::isProfileSlotRow(row);
        // Only the key in the first place counts; if that place is empty, swallowedKey becomes
        // empty too.
        if (!profileRow && row == swallowedKeyRow)
            swallowedKey = table.keyAt(row, 0);
        const int command = table.commandIds[row];
        QAction* action = command == noCommand ? nullptr : actionForCommand(command);
        if (!action)
            continue;
        // This test must come before the lookup below, because operator[] inserts an empty list
        // for a new action and contains would then be true from the start.
        if (!keysOf.contains(action))
            order.append(action);
        QList<QKeySequence>& keys = keysOf[action];
        // A slot whose profile is gone keeps nothing of its old binding.
        const bool profileBound = profileRow && table.getProfileForSlot(row) != nullptr;
        // The jump comes after the action was given its list. If no other row adds keys, the list
        // stays empty and the last loop clears the old shortcut; without a mapping, the action
        // also no longer selects a profile.
        if (profileRow && !profileBound)
            continue;
        // The first empty place ends the row, so keys have to be stored without gaps: F5, empty,
        // F6 yields only F5.
        for (int place = 0; place < HotkeyTable::HotkeyTableInstance::keysPerRow; ++place) {
            const QKeySequence key = table.keyAt(row, place);
            if (key.isEmpty())
                break;
            // The same key may stand in two rows of one command; it is entered once.
            if (!keys.contains(key))
                keys.append(key);
        }
        // The mapper translates the action into its row number: triggering the action of row r
        // makes it emit mappedInt(r), and OnToolsSelectprofileCmd receives r. The number passed on
        // is thus a table row, not a command id or a slot counted from zero.
        if (profileBound) {
            profileMapper->setMapping(action, row);
            connect(action, &QAction::triggered, profileMapper.data(), qOverload<>(&QSignalMapper::map));
        }
    }
    for (QAction* action : order)
        action->setShortcuts(keysOf.value(action));
}

// Unique connections let this run more than once without a command being carried out twice. The
// actions named here are used unchecked and must exist.
void MainWindow::connectActions()
{
    MainWindowBase::connectActions();
    connect(actionForCommand(ID_APP_EXIT), &QAction::triggered, this, &QWidget::close, Qt::UniqueConnection);
    connect(actionForCommand(ID_FILE_SAVE), &QAction::triggered, this, &MainWindow::saveActiveFile,
            Qt::UniqueConnection);
    connect(actionForCommand(ID_FILE_SAVE_AS), &QAction::triggered, this, &MainWindow::saveActiveFileAs,
            Qt::UniqueConnection);
    connect(actionForCommand(ID_FILE_CLOSE), &QAction::triggered, this, &MainWindow::closeActiveFile,
            Qt::UniqueConnection);
    connect(actionForCommand(ID_TOOLS_SAVEPROFILES), &QAction::triggered, this, &MainWindow::onSaveProfiles,
            Qt::UniqueConnection);
    connect(actionForCommand(ID_VIEW_MARKERLIST_TWO), &QAction::triggered, this, &MainWindow::OnViewMarkerlist,
            Qt::UniqueConnection);
    // Refreshes the window after an undo or redo. Qt calls slots in the order they were connected,
    // so this runs after handlers the base class has already attached to these actions.
    for (int command : {ID_EDIT_UNDO, ID_EDIT_REDO})
        connect(actionForCommand(command), &QAction::triggered, this, &MainWindow::updateActions,
                Qt::UniqueConnection);
    actionsConnectedFlag = true;
}

// Brings the controls and actions in line with the active file. It runs often, among other times
// whenever a connected menu is about to open, so each step has to cope with no file being open.
void MainWindow::updateActions()
{
    updateNumSlidersControls();
    updateNoteRangeCombos();
    updateScaleRangeControls();
    updateDisplayRangeSliders();
    if (VuvidizeZidavEzez* window = activeAnalysisWindow()) {
        updateUndoRedoTools(window);
    } else {
        // No file, no steps: a closed file's steps must not stay offered.
        for (QAction* tool : {undoTool.data(), redoTool.data()})
            if (tool) {
                tool->setEnabled(false);
                // The cast gives null if the button has no menu or one of another type; the button
                // is then only disabled.
                if (auto* steps = qobject_cast<UndoRedoMenu*>(tool->menu()))
                    steps->setItems(QStringList());
            }
    }
    if (QAction* markerList = actionForCommand(ID_VIEW_MARKERLIST_TWO))
        OnUpdateViewMarkerlist(markerList);
    // True when no file is active or nothing is selected, as of this refresh; later selection
    // changes do not alter it until the next one.
    stateCache = selectionEmptyOrNoFile();
    updateChannelDisplay();
    MainWindowBase::updateActions();
}

// Needs to be called through a signal, since sender() identifies the menu. Context menus are
// numbered from 1 to ContextMenuCount; a menu that is not among them, or a direct call, leaves
// lastContextMenuNumber as it was. The refresh at the end still takes effect in time, because Qt
// emits aboutToShow before it displays the menu.
void MainWindow::onMenuAboutToShow()
{
    CursorManager::setCursor(CursorManager::None);
    if (QMenu* menu = qobject_cast<QMenu*>(sender()))
        for (int number = 1; number <= ContextMenuCount; ++number)
            if (popupMenu(number) == menu)
                lastContextMenuNumber = number;
    notifyMenuShown();
    updateActions();
}

// The tests run from left to right, so the session is fetched only when an engine with an
// implementation and an active file exists. A selection counts only if its start lies before its
// end: 500 to 800 gives false, while 500 to 500 and a reversed 800 to 500 both give true.
bool MainWindow::selectionEmptyOrNoFile() const
{
    AppEngine* engine = AppEngine::instance();
    if (!engine || !engine->hasImplementation() || !engine->hasActiveFileSession())
        return true;
    const FrameRange selection = engine->getActiveFileSession()->getSelection();
    return !(selection.start < selection.end);
}
