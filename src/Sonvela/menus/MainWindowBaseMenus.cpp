// The menu side of MainWindowBase: menu bar, context menus and texts.
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>

#include "menus/ActionTexts.h"
#include "menus/MainWindowBase.h"

namespace
{
// Entry codes of a menu layout besides command identifiers.
constexpr int Separator = -1;
// These codes share one int array with the command identifiers, and appendEntries tests for the
// codes first. A command whose identifier was -1, -2 or -3 could therefore not appear in a menu as
// an action.
constexpr int RecentFiles = -2; // addRecentFileActions
constexpr int WindowList = -3;  // addWindowListActions

// A pointer and a length, so that lists of different sizes fit into one row type. It owns nothing:
// the lists are namespace constants that live as long as the program.
struct Entries
{
    const int* first;
    // Has to be the real length of the list, because appendEntries reads up to first + count
    // without any end mark in the data.
    int count;
};

// N is deduced from the array itself, so a list can grow or shrink without a number to keep in
// step. A plain pointer does not compile here, as its length would be lost. For
// harmonicEditorContext the result has a count of 1.
template <int N> constexpr Entries entries(const int (&list)[N]) { return {list, N}; }

// clang-format off
constexpr int fileEntries[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_VIDEOLINK, ID_FILE_SAVE, ID_FILE_SAVE_AS,
    ID_FILE_SAVEALL, ID_FILE_CLOSE, Separator,
    ID_FILE_FILEINFO, Separator,
    ID_FILE_SAVESCREENSHOT, ID_FILE_EXPORTDATA, Separator,
    RecentFiles, Separator,
    ID_APP_EXIT};
constexpr int editEntries[] = {
    ID_EDIT_UNDO, ID_EDIT_REDO, Separator,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_EDIT_CROPTOSELECTION, Separator,
    ID_EDIT_SELECT_ALL, ID_SELECTVISIBLERANGE, ID_EDIT_SETSELECTION, ID_TOOLS_CLEARSELECTION,
    ID_EDIT_LOCKSELECTION, Separator,
    ID_EDIT_FADEIN, ID_EDIT_FADEOUT, ID_EDIT_NORMALIZEVOLUME, ID_EDIT_REPLACEWITHSILENCE,
    ID_EDIT_INSERTSILENCE, Separator,
    ID_EDIT_GENERATESOUND};
// The two marker overlay commands stand in markersEntries as well, and
// ID_FREQSCALE_DELETEALLRULERS also in frequencyScaleContext. Each list is looked up on its own,
// so removing a command here leaves it in the other menus.
constexpr int viewEntries[] = {
    ID_TOOLS_ZOOMIN, ID_TOOLS_ZOOMOUT, ID_TOOLS_ZOOMTOSELECTION, ID_VIEW_ZOOMOUTFULLY, Separator,
    ID_VIEW_TIMERULER, ID_VIEW_WAVEVIEW, ID_VIEW_VIDEO, ID_VIEW_PIANO, ID_VIEW_AMBITUSVIEW,
    ID_VIEW_STATUSBAR, Separator,
    ID_VIEW_SHORTTERMAUDIO, ID_VIEW_EGG_HISTORY, Separator,
    ID_VIEW_VIBRATO, Separator,
    ID_VIEW_MARKERLIST, ID_VIEW_VOWELCHART, ID_VIEW_ANALYSIS, Separator,
    ID_VIEW_FREQUENCYSCALE, ID_VIEW_INTENSITYSCALE, ID_VIEW_FREQVIEWSCALE,
    ID_VIEW_TIMELINETIMESCALE, ID_VIEW_SECONDARYTIMESCALES, Separator,
    ID_MARKERS_SHOWMARKERSONSPECTROGRAM, ID_MARKERS_SHOWMARKERSONTIMELINE, Separator,
    ID_DISPLAYSTAFFLINESANDCLEF, Separator,
    ID_RULER_ADD, ID_FREQSCALE_DELETEALLRULERS, Separator,
    ID_VIEW_FULLSCREEN, Separator,
    ID_VIEW_RESETWINDOWLAYOUT};
constexpr int filtersEntries[] = {
    ID_FILTER_ADD_FILTER, ID_FILTER_DELETEALL, Separator,
    ID_FILTER_FILTERPLAYBACK, ID_FILTER_APPLYFILTERS, Separator,
    ID_FILTER_ISINCLUSIVE, ID_FILTER_ISEXCLUSIVE, Separator,
    ID_FILTER_CREATE_LTAS_FILTERS, Separator,
    ID_FILTER_SHAPE_RECTANGLES, ID_FILTER_SHAPE_FORMANTS, Separator,
    ID_FILTER_SHOWRESPONSECURVE};
constexpr int markersEntries[] = {
    ID_MARKER_ADD, ID_MARKER_THUMB_UP, ID_MARKER_THUMB_DOWN, Separator,
    ID_MARKER_PREVIOUS, ID_MARKER_NEXT, ID_MARKERS_ZOOMTOCURRENTMARKER, Separator,
    ID_MARKERTYPE_AUTO, ID_MARKERTYPE_POINT, ID_MARKERTYPE_RANGE, ID_MARKERS_SHOWALLMARKERS,
    Separator,
    ID_MARKERS_SHOWMARKERSONSPECTROGRAM, ID_MARKERS_SHOWMARKERSONTIMELINE, Separator,
    ID_MARKERS_MERGE, ID_MARKER_DELETE, Separator,
    ID_MARKERS_REMOVE_ALL_OVERLAYS, Separator,
    ID_MARKERS_IMPORTFOLDERSTRUCTURE, ID_MARKERS_EXPORTMARKERS, Separator,
    ID_VIEW_MARKERLIST_TWO};
constexpr int slidersEntries[] = {
    ID_TOOLS_STARTTONEGENERATOR, ID_TOOLS_STOPTONEGENERATOR, ID_TOOLS_DESELECTALLTONES, Separator,
    ID_SLIDERS_SHOWSLIDERS, ID_TOOLBAR_FIXSLIDERSONSCREEN, Separator,
    ID_USE_TRANSCRIBE_TOOL, ID_INSERTNOTESLIDER, ID_TOOLS_DELETENOTESLIDER,
    ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION, ID_SLIDERS_SORTASCENDING,
    ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL, Separator,
    ID_FILE_LOADSLIDERLAYOUT, ID_FILE_SAVESLIDERLAYOUT, ID_FILE_EXPORTNOTESLIDERSASMIDI};
constexpr int toolsEntries[] = {
    ID_TOOLS_REWIND_TO_START, ID_TOOLS_PLAY, ID_TOOLS_STOPANALYZER, ID_TOOLS_STARTANALYZER,
    ID_TOOLS_FORWARD_TO_END, Separator,
    ID_TOOLS_LOOPSELECTION, ID_REPLAYLASTTAKE, Separator,
    ID_TOOLS_SAVEPROFILES, ID_TOOLS_MANAGEPROFILES, Separator,
    ID_TOOLS_OPTIONS};
// WindowList and RecentFiles belong in menu-bar lists only. Their hooks are called without a menu
// argument, so they cannot be told which menu to fill, and in a context menu list they would run
// again on each call of createPopupMenus.
constexpr int windowEntries[] = {
    ID_WINDOW_TILEHORIZONTALLY, ID_WINDOW_TILEVERTICALLY, ID_WINDOW_TILING_OFF,
    ID_WINDOW_MOVETABTOOTHERPANE, Separator,
    ID_WINDOW_NEWWINDOWOFCURRENTFILE, Separator,
    ID_WINDOW_CLOSE_ALL, ID_WINDOW_CLOSEALLBUTACTIVE, Separator,
    WindowList};
constexpr int helpEntries[] = {
    ID_HELP_FINDER, ID_HELP_SHOW_QUICKSTART, ID_HELP_SHOW_WELCOME_DIALOG, Separator,
    ID_HELP_EDIT_TRANSLATION, ID_HELP_RELOAD_TRANSLATION, Separator,
    ID_HELP_OPENSAMPLEFILES, Separator,
    ID_HELP_SENDSUPPORTREQUEST, ID_HELP_SUPPORT_WEBSITE, Separator,
    ID_HELP_CHECKFORNEWVERSION, ID_APP_ABOUT};

// From here on the lists are for context menus. Which number a menu gets is decided by its row in
// contextMenus, not by the order of these arrays.
constexpr int spectrumContext[] = {
    ID_DISPLAY_SPECTRUM, ID_DISPLAY_AVERAGESPECTRUM, ID_DISPLAY_PITCH_ON_SPECTRUM, Separator,
    ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM, Separator,
    ID_SPECTRUMCONTEXT_WRITEPITCHINFO, ID_SPECTRUMCONTEXT_WRITECURSORINFO, Separator,
    ID_SPECTRUMCONTEXT_SHOWNOTENAME, ID_SPECTRUMCONTEXT_SHOWCURRENTFREQUENCY,
    ID_SPECTRUMCONTEXT_SHOWCURRENTINTENSITY, Separator,
    ID_VIEW_SPECTRUM_PIANO, ID_VIEW_SPECTRUM_AMBITUSVIEW, Separator,
    ID_SCALEVERTICAL_SPECTRUM, ID_SCALEHORIZONTAL_SPECTRUM};
// Reuses commands of the Edit, View, Markers and Sliders menus. Because the entries are looked up
// by identifier, the texts set by retranslateActions need no second row for the context menu.
constexpr int frequencyViewContext[] = {
    ID_DISPLAY_SPECTROGRAM, ID_DISPLAY_PITCH, Separator,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, Separator,
    ID_MARKER_ADD, ID_INSERTNOTESLIDER, Separator,
    ID_VIEW_PIANO, ID_VIEW_AMBITUSVIEW, Separator,
    ID_SCALEVERTICAL_SPECTROGRAM, ID_SCALEHORIZONTAL_SPECTROGRAM};
constexpr int staffViewContext[] = {
    ID_USESHARPACCIDENTAL, ID_REPEATALLOCTAVES, ID_DISPLAYSTAFFLINESANDCLEF,
    ID_EDITFUNDAMENTALRANGESCHEME, Separator,
    ID_VIEW_HIDE_STAFF_VIEW};
constexpr int verticalScaleContext[] = {ID_VERTICALSCALETEXT};
constexpr int noteSliderContext[] = {
    ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL, ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER,
    ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER, ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT};
constexpr int frequencyScaleContext[] = {
    ID_FREQSCALE_NEWRULER, ID_FREQSCALE_DELETERULER, ID_FREQSCALE_DELETEALLRULERS, Separator,
    ID_VERTICALSCALETEXT, Separator,
    ID_TOOLBAR_SCALELINEAR, ID_TOOLBAR_SCALELOG};
constexpr int vowelChartContext[] = {
    ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX, ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS,
    ID_VOWELCHARTCONTEXT_LOGARITHMIC, Separator,
    ID_VOWELCHARTCONTEXT_PLAYVOWELS, Separator,
    ID_VOWELCHARTCONTEXT_CONTROLRULERS, Separator,
    ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS, ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES, Separator,
    ID_VIEW_HIDE_VOWEL_CHART};
// Repeats the marker type, merge, delete and overlay commands of markersEntries. A new marker type
// has to be entered in both lists to be offered in both places.
constexpr int markerContext[] = {
    ID_MARKERCONTEXT_EXPLORE_FOLDER, Separator,
    ID_MARKERTYPE_AUTO, ID_MARKERTYPE_POINT, ID_MARKERTYPE_RANGE, ID_MARKERS_SHOWALLMARKERS,
    Separator,
    ID_MARKERS_MERGE, ID_MARKER_DELETE, Separator,
    ID_MARKERS_REMOVE_ALL_OVERLAYS, Separator,
    ID_VIEW_HIDE_MARKERLIST};
// The four waveform styles at the end are also listed in waveformContext and timelineContext, so a
// change to the set of styles touches three lists.
constexpr int amplitudeScaleContext[] = {
    ID_AMPLITUDESCALE_NEWRULER, ID_AMPLITUDESCALE_DELETERULER, Separator,
    ID_VERTICALSCALETEXT, Separator,
    ID_WAVEFORM_SYMMETRIC_LINEAR, ID_WAVEFORM_SYMMETRIC_DECIBEL, ID_WAVEFORM_SKYLINE_LINEAR,
    ID_WAVEFORM_SKYLINE_DECIBEL};
constexpr int waveformContext[] = {
    ID_WAVEFORM_SYMMETRIC_LINEAR, ID_WAVEFORM_SYMMETRIC_DECIBEL, ID_WAVEFORM_SKYLINE_LINEAR,
    ID_WAVEFORM_SKYLINE_DECIBEL, Separator,
    ID_VIEW_HIDE_WAVEFORM};
constexpr int timelineContext[] = {
    ID_WAVEFORM_SYMMETRIC_LINEAR, ID_WAVEFORM_SYMMETRIC_DECIBEL, ID_WAVEFORM_SKYLINE_LINEAR,
    ID_WAVEFORM_SKYLINE_DECIBEL, Separator,
    ID_VIEW_HIDE_TIMELINE};
constexpr int eggContext[] = {
    ID_EGG_DISPLAY_AUDIO, ID_EGG_DISPLAY_D_AUDIO, Separator,
    ID_EGG_DISPLAY_EGG, ID_EGG_DISPLAY_D_EGG, Separator,
    ID_EGG_CL_CRITERION_LEVEL, ID_EGG_CL_DEGG_MAX_MIN, ID_EGG_CL_CL_DEGG, Separator,
    ID_VIEW_HIDE_SHORTTERM_EGG};
constexpr int eggHistoryContext[] = {
    ID_EGG_HISTORY_CQ, ID_EGG_HISTORY_DEGG_MAX_MIN, ID_EGG_HISTORY_EGG_WAVEGRAM,
    ID_EGG_HISTORY_DEGG_WAVEGRAM, Separator,
    ID_VIEW_HIDE_EGG_HISTORY};
constexpr int vibratoContext[] = {
    ID_VIBRATO_RATE, ID_VIBRATO_EXTENT, ID_VIBRATO_CYCLES, Separator,
    ID_VIEW_HIDE_VIBRATO_VIEW};
constexpr int harmonicEditorContext[] = {ID_HARMONICEDITOR_SYNCSLIDERS};
// clang-format on

struct BarMenu
{
    // Read once, when createMenuBar fills the menu.
    Entries entries;
    // Untranslated source text. The menu is created with an empty title, and retranslateActions
    // translates this text each time it runs, so a language change needs no new menu.
    const char* title;
};

// In bar order, the order of the menu pointers in MainWindowBase.
constexpr BarMenu barMenus[] = {
    {entries(fileEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&File")},
    {entries(editEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&Edit")},
    {entries(viewEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&View")},
    {entries(filtersEntries), QT_TRANSLATE_NOOP("MainWindowBase", "F&ilters")},
    {entries(markersEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&Markers")},
    {entries(slidersEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&Sliders")},
    {entries(toolsEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&Tools")},
    {entries(windowEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&Window")},
    {entries(helpEntries), QT_TRANSLATE_NOOP("MainWindowBase", "&Help")},
};

// One context menu: what it lists and the two source texts that retranslateActions translates. The
// row's position is its identity, so a row put in the middle would renumber all the menus behind
// it for the callers of popupMenu.
struct ContextMenu
{
    Entries entries;
    const char* title;
    const char* header; // null: the menu has no header label
};

// Context menu n at index n - 1.
constexpr ContextMenu contextMenus[] = {
    {entries(spectrumContext), QT_TRANSLATE_NOOP("MainWindowBase", "Spectrum Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Short-term view")},
    {entries(frequencyViewContext), QT_TRANSLATE_NOOP("MainWindowBase", "Frequency View Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Long-term view")},
    {entries(staffViewContext), QT_TRANSLATE_NOOP("MainWindowBase", "Staff View Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Staff view")},
    {entries(verticalScaleContext), QT_TRANSLATE_NOOP("MainWindowBase", "Vertical Scale Context"),
     nullptr},
    {entries(noteSliderContext), QT_TRANSLATE_NOOP("MainWindowBase", "Note Slider Context"),
     nullptr},
    {entries(frequencyScaleContext),
     QT_TRANSLATE_NOOP("MainWindowBase", "Frequency Scale Ruler Context"), nullptr},
    {entries(vowelChartContext), QT_TRANSLATE_NOOP("MainWindowBase", "Vowel Chart Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Vowel Chart")},
    {entries(markerContext), QT_TRANSLATE_NOOP("MainWindowBase", "Marker Context"), nullptr},
    {entries(amplitudeScaleContext),
     QT_TRANSLATE_NOOP("MainWindowBase", "Amplitude Scale Ruler Context"), nullptr},
    {entries(waveformContext), QT_TRANSLATE_NOOP("MainWindowBase", "Waveform Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Waveform")},
    {entries(timelineContext), QT_TRANSLATE_NOOP("MainWindowBase", "Timeline Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Timeline")},
    {entries(eggContext), QT_TRANSLATE_NOOP("MainWindowBase", "EGG Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Short-term Audio/EGG")},
    {entries(eggHistoryContext), QT_TRANSLATE_NOOP("MainWindowBase", "EGG History Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "EGG History")},
    {entries(vibratoContext), QT_TRANSLATE_NOOP("MainWindowBase", "Vibrato Context"),
     QT_TRANSLATE_NOOP("MainWindowBase", "Vibrato view")},
    {entries(harmonicEditorContext),
     QT_TRANSLATE_NOOP("MainWindowBase", "HARMONIC EDITOR Context"), nullptr},
};

// Stops the build when a row is added or dropped, since callers address the menus by number. The
// loops below run to ContextMenuCount, which must not be larger than this number of rows.
static_assert(sizeof(contextMenus) / sizeof(contextMenus[0]) == 15, "fifteen context menus");

// Looks the text up at run time, in whatever language is installed at that moment. The context has
// to be the one named in the QT_TRANSLATE_NOOP marks above, or the lookup finds nothing and Qt
// returns the source text unchanged.
QString translated(const char* sourceText)
{
    return QCoreApplication::translate("MainWindowBase", sourceText);
}
} // namespace

// Numbers start at 1, so popupMenu(7) gives index 6, the vowel chart menu. The pointer should not
// be kept: createPopupMenus deletes the menus and makes new ones when it runs again.
QMenu* MainWindowBase::popupMenu(int number) const
{
    // Unsigned arithmetic lets one comparison reject both ends: 0 wraps round to the largest
    // unsigned value, and negative numbers also become far larger than ContextMenuCount.
    const unsigned index = static_cast<unsigned>(number) - 1u;
    if (index >= static_cast<unsigned>(ContextMenuCount))
        return nullptr;
    return m_contextMenus[index].data();
}

// Turns a list into menu items in the order given. An empty list adds nothing, as the loop ends
// before its first step.
void MainWindowBase::appendEntries(QMenu* menu, const int* first, int count)
{
    for (const int* entry = first; entry != first + count; ++entry) {
        // Separators are added without regard to their neighbours. If the commands between two of
        // them are left out, QMenu by default draws the adjoining separators as one. A command
        // without an action is skipped silently, so a list may name commands that a window does
        // not provide. Adding an action does not hand it over to the menu, which is why the same
        // action can stand in several menus and outlive a deleted one.
        if (*entry == Separator)
            menu->addSeparator();
        else if (*entry == RecentFiles)
            addRecentFileActions();
        else if (*entry == WindowList)
            addWindowListActions();
        else if (QAction* action = actionForCommand(*entry))
            menu->addAction(action);
    }
}

void MainWindowBase::createMenuBar()
{
    // A second call would add all the menus to the bar again. It also returns before
    // createPopupMenus, so the context menus are rebuilt by calling that function directly.
    if (m_fileMenu)
        return;
    // Addresses of the members, so that the loop can store each new menu in its own pointer. The
    // order has to match barMenus row by row, or a menu gets the entries and title of another.
    QMenu** const menus[] = {&m_fileMenu,    &m_editMenu,  &m_viewMenu,
                             &m_filtersMenu, &m_markersMenu, &m_slidersMenu,
                             &m_toolsMenu,   &m_windowMenu,  &m_helpMenu};
    // Compares the number of rows only. Two swapped rows would still compile.
    static_assert(sizeof(menus) / sizeof(menus[0]) == sizeof(barMenus) / sizeof(barMenus[0]),
                  "one layout per menu-bar menu");
    for (size_t i = 0; i < sizeof(barMenus) / sizeof(barMenus[0]); ++i) {
        // Stored before its entries: the two list hooks append to it.
        QMenu* menu = menuBar()->addMenu(QString());
        *menus[i] = menu;
        // Connected for context menus too, so one slot hears of every menu built here before it
        // opens.
        connect(menu, &QMenu::aboutToShow, this, &MainWindowBase::onMenuAboutToShow);
        appendEntries(menu, barMenus[i].entries.first, barMenus[i].entries.count);
    }
    // Comes last, when the menu bar is complete.
    createPopupMenus();
}

// Builds all context menus, and may be called again to replace them. Existing menus are deleted
// first, slot by slot, so a slot holds at most one menu.
void MainWindowBase::createPopupMenus()
{
    for (int index = 0; index < ContextMenuCount; ++index) {
        const ContextMenu& layout = contextMenus[index];
        if (QMenu* old = m_contextMenus[index]) {
            // The header's widget action has the window as parent: left
            // alone, every rebuild would leave one more behind. Deleting it
            // after its menu is gone deletes the label it shows as well.
            QList<QWidgetAction*> headers;
            // The list has to be gathered while the old menu still exists, because its actions
            // cannot be asked for afterwards. The parent test leaves alone widget actions that
            // belong to something else.
            for (QAction* entry : old->actions())
                if (auto* header = qobject_cast<QWidgetAction*>(entry))
                    if (header->parent() == this)
                        headers.append(header);
            // Deletes the menu but not the command actions in it, which it does not own. The new
            // menu can take them up again.
            delete old;
            qDeleteAll(headers);
        }
        // The window is the parent, so the menus that still exist when it is destroyed go with it.
        QMenu* menu = new QMenu(this);
        m_contextMenus[index] = menu;
        connect(menu, &QMenu::aboutToShow, this, &MainWindowBase::onMenuAboutToShow);
        // The menu is still empty here, so the header lands above the entries. Any label still
        // held in the slot is deleted before the slot is passed on, and deleting null does
        // nothing. retranslateActions later finds the label through the same slot.
        if (layout.header) {
            delete m_contextMenuHeaders[index].data();
            addContextMenuHeader(menu, m_contextMenuHeaders[index]);
        }
        appendEntries(menu, layout.entries.first, layout.entries.count);
    }
    // Called once per build, when all slots hold their new menus, so code in it can reach any of
    // them through popupMenu.
    popupMenusCreated();
}

// Does nothing here; createPopupMenus needs no result from it.
void MainWindowBase::popupMenusCreated() {}

// Sets the texts of menus, headers and actions from the tables, without building anything. It has
// to run after createMenuBar or createPopupMenus for new menus to get their titles.
void MainWindowBase::retranslateActions()
{
    // Same order as in createMenuBar and barMenus. Pointers that are still null are passed over,
    // so a call before the menu bar exists does no harm to the rest.
    QMenu* const menus[] = {m_fileMenu,    m_editMenu,  m_viewMenu,
                            m_filtersMenu, m_markersMenu, m_slidersMenu,
                            m_toolsMenu,   m_windowMenu,  m_helpMenu};
    for (size_t i = 0; i < sizeof(barMenus) / sizeof(barMenus[0]); ++i)
        if (menus[i])
            menus[i]->setTitle(translated(barMenus[i].title));

    for (int index = 0; index < ContextMenuCount; ++index) {
        // Title and header are handled separately, since a menu such as number 4 has a title but
        // no header.
        const ContextMenu& layout = contextMenus[index];
        if (QMenu* menu = m_contextMenus[index])
            menu->setTitle(translated(layout.title));
        // Rich text: the rule draws a line under the title.
        if (QLabel* header = m_contextMenuHeaders[index]; header && layout.header)
            header->setText(translated(layout.header) + QStringLiteral("<hr>"));
    }

    // Goes by command, not by menu: setting the text of an action once changes it wherever that
    // action is shown. Rows without an action are skipped.
    for (const ActionText* row = ActionTexts::begin(); row != ActionTexts::end(); ++row) {
        QAction* action = actionForCommand(row->id);
        if (!action)
            continue;
        action->setText(translated(row->text));
        // A row without a status tip clears the tip, so none is left over from an earlier text.
        action->setStatusTip(row->statusTip ? translated(row->statusTip) : QString());
    }
}
