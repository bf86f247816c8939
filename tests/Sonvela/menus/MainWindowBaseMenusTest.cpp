// The menu bar, the context menus and the texts of the main window's base,
// against layouts and texts written out from the design's lists (not from
// the production tables): an entry missing, out of place or made as a second
// action, a menu left behind by a rebuild, or a text outside the catalogue
// shows here.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTranslator>
#include <QWidgetAction>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CommandIdTable.h"
#include "menus/MainWindowBase.h"

#include "RecordingMainWindow.h"

namespace
{
// One menu and the entries expected in it from top to bottom. The tests compare the whole vector
// with what describe() makes of the live menu, so a surplus entry, a missing one and a swapped
// pair all fail.
struct MenuLayout
{
    // A label for the reader and for failure messages. The tests pick a layout by its index, not
    // by this name.
    std::string menu;
    // Strings in the form that describe() returns. The "header" entry is left out here because it
    // depends on the titles option; the context menu test puts it in front itself.
    std::vector<std::string> entries;
};

// Command names; "-" a separator; recentN / windowN the lists' actions.
// clang-format off
const std::vector<MenuLayout> barLayouts = {
    {"File", {
         "ID_FILE_NEW", "ID_FILE_OPEN", "ID_FILE_OPEN_VIDEOLINK", "ID_FILE_SAVE",
         "ID_FILE_SAVE_AS", "ID_FILE_SAVEALL", "ID_FILE_CLOSE", "-", "ID_FILE_FILEINFO", "-",
         "ID_FILE_SAVESCREENSHOT", "ID_FILE_EXPORTDATA", "-", "recent0", "recent1", "recent2",
         "recent3", "recent4", "recent5", "recent6", "recent7", "recent8", "recent9", "-",
         "ID_APP_EXIT"}},
    {"Edit", {
         "ID_EDIT_UNDO", "ID_EDIT_REDO", "-", "ID_EDIT_CUT", "ID_EDIT_COPY", "ID_EDIT_PASTE",
         "ID_EDIT_CLEAR", "ID_EDIT_CROPTOSELECTION", "-", "ID_EDIT_SELECT_ALL",
         "ID_SELECTVISIBLERANGE", "ID_EDIT_SETSELECTION", "ID_TOOLS_CLEARSELECTION",
         "ID_EDIT_LOCKSELECTION", "-", "ID_EDIT_FADEIN", "ID_EDIT_FADEOUT",
         "ID_EDIT_NORMALIZEVOLUME", "ID_EDIT_REPLACEWITHSILENCE", "ID_EDIT_INSERTSILENCE", "-",
         "ID_EDIT_GENERATESOUND"}},
    {"View", {
         "ID_TOOLS_ZOOMIN", "ID_TOOLS_ZOOMOUT", "ID_TOOLS_ZOOMTOSELECTION",
         "ID_VIEW_ZOOMOUTFULLY", "-", "ID_VIEW_TIMERULER", "ID_VIEW_WAVEVIEW", "ID_VIEW_VIDEO",
         "ID_VIEW_PIANO", "ID_VIEW_AMBITUSVIEW", "ID_VIEW_STATUSBAR", "-",
         "ID_VIEW_SHORTTERMAUDIO", "ID_VIEW_EGG_HISTORY", "-", "ID_VIEW_VIBRATO", "-",
         "ID_VIEW_MARKERLIST", "ID_VIEW_VOWELCHART", "ID_VIEW_ANALYSIS", "-",
         "ID_VIEW_FREQUENCYSCALE", "ID_VIEW_INTENSITYSCALE", "ID_VIEW_FREQVIEWSCALE",
         "ID_VIEW_TIMELINETIMESCALE", "ID_VIEW_SECONDARYTIMESCALES", "-",
         "ID_MARKERS_SHOWMARKERSONSPECTROGRAM", "ID_MARKERS_SHOWMARKERSONTIMELINE", "-",
         "ID_DISPLAYSTAFFLINESANDCLEF", "-", "ID_RULER_ADD", "ID_FREQSCALE_DELETEALLRULERS", "-",
         "ID_VIEW_FULLSCREEN", "-", "ID_VIEW_RESETWINDOWLAYOUT"}},
    {"Filters", {
         "ID_FILTER_ADD_FILTER", "ID_FILTER_DELETEALL", "-", "ID_FILTER_FILTERPLAYBACK",
         "ID_FILTER_APPLYFILTERS", "-", "ID_FILTER_ISINCLUSIVE", "ID_FILTER_ISEXCLUSIVE", "-",
         "ID_FILTER_CREATE_LTAS_FILTERS", "-", "ID_FILTER_SHAPE_RECTANGLES",
         "ID_FILTER_SHAPE_FORMANTS", "-", "ID_FILTER_SHOWRESPONSECURVE"}},
    {"Markers", {
         "ID_MARKER_ADD", "ID_MARKER_THUMB_UP", "ID_MARKER_THUMB_DOWN", "-",
         "ID_MARKER_PREVIOUS", "ID_MARKER_NEXT", "ID_MARKERS_ZOOMTOCURRENTMARKER", "-",
         "ID_MARKERTYPE_AUTO", "ID_MARKERTYPE_POINT", "ID_MARKERTYPE_RANGE",
         "ID_MARKERS_SHOWALLMARKERS", "-", "ID_MARKERS_SHOWMARKERSONSPECTROGRAM",
         "ID_MARKERS_SHOWMARKERSONTIMELINE", "-", "ID_MARKERS_MERGE", "ID_MARKER_DELETE", "-",
         "ID_MARKERS_REMOVE_ALL_OVERLAYS", "-", "ID_MARKERS_IMPORTFOLDERSTRUCTURE",
         "ID_MARKERS_EXPORTMARKERS", "-", "ID_VIEW_MARKERLIST_TWO"}},
    {"Sliders", {
         "ID_TOOLS_STARTTONEGENERATOR", "ID_TOOLS_STOPTONEGENERATOR",
         "ID_TOOLS_DESELECTALLTONES", "-", "ID_SLIDERS_SHOWSLIDERS",
         "ID_TOOLBAR_FIXSLIDERSONSCREEN", "-", "ID_USE_TRANSCRIBE_TOOL", "ID_INSERTNOTESLIDER",
         "ID_TOOLS_DELETENOTESLIDER", "ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION",
         "ID_SLIDERS_SORTASCENDING", "ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL", "-",
         "ID_FILE_LOADSLIDERLAYOUT", "ID_FILE_SAVESLIDERLAYOUT",
         "ID_FILE_EXPORTNOTESLIDERSASMIDI"}},
    {"Tools", {
         "ID_TOOLS_REWIND_TO_START", "ID_TOOLS_PLAY", "ID_TOOLS_STOPANALYZER",
         "ID_TOOLS_STARTANALYZER", "ID_TOOLS_FORWARD_TO_END", "-", "ID_TOOLS_LOOPSELECTION",
         "ID_REPLAYLASTTAKE", "-", "ID_TOOLS_SAVEPROFILES", "ID_TOOLS_MANAGEPROFILES", "-",
         "ID_TOOLS_OPTIONS"}},
    {"Window", {
         "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_TILEVERTICALLY", "ID_WINDOW_TILING_OFF",
         "ID_WINDOW_MOVETABTOOTHERPANE", "-", "ID_WINDOW_NEWWINDOWOFCURRENTFILE", "-",
         "ID_WINDOW_CLOSE_ALL", "ID_WINDOW_CLOSEALLBUTACTIVE", "-", "window0", "window1",
         "window2", "window3", "window4", "window5", "window6", "window7", "window8", "window9"}},
    {"Help", {
         "ID_HELP_FINDER", "ID_HELP_SHOW_QUICKSTART", "ID_HELP_SHOW_WELCOME_DIALOG", "-",
         "ID_HELP_EDIT_TRANSLATION", "ID_HELP_RELOAD_TRANSLATION", "-",
         "ID_HELP_OPENSAMPLEFILES", "-", "ID_HELP_SENDSUPPORTREQUEST", "ID_HELP_SUPPORT_WEBSITE",
         "-", "ID_HELP_CHECKFORNEWVERSION", "ID_APP_ABOUT"}},
};

// The index is the menu number less one: popupMenu(9) is checked against contextLayouts[8], so the
// order of the rows matters. A command may stand in several rows, as ID_VERTICALSCALETEXT does in
// 4, 6 and 9; the same action is then expected in all of them.
const std::vector<MenuLayout> contextLayouts = {
    {"1", {
         "ID_DISPLAY_SPECTRUM", "ID_DISPLAY_AVERAGESPECTRUM", "ID_DISPLAY_PITCH_ON_SPECTRUM",
         "-", "ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM", "-", "ID_SPECTRUMCONTEXT_WRITEPITCHINFO",
         "ID_SPECTRUMCONTEXT_WRITECURSORINFO", "-", "ID_SPECTRUMCONTEXT_SHOWNOTENAME",
         "ID_SPECTRUMCONTEXT_SHOWCURRENTFREQUENCY", "ID_SPECTRUMCONTEXT_SHOWCURRENTINTENSITY",
         "-", "ID_VIEW_SPECTRUM_PIANO", "ID_VIEW_SPECTRUM_AMBITUSVIEW", "-",
         "ID_SCALEVERTICAL_SPECTRUM", "ID_SCALEHORIZONTAL_SPECTRUM"}},
    {"2", {
         "ID_DISPLAY_SPECTROGRAM", "ID_DISPLAY_PITCH", "-", "ID_EDIT_CUT", "ID_EDIT_COPY",
         "ID_EDIT_PASTE", "ID_EDIT_CLEAR", "-", "ID_MARKER_ADD", "ID_INSERTNOTESLIDER", "-",
         "ID_VIEW_PIANO", "ID_VIEW_AMBITUSVIEW", "-", "ID_SCALEVERTICAL_SPECTROGRAM",
         "ID_SCALEHORIZONTAL_SPECTROGRAM"}},
    {"3", {
         "ID_USESHARPACCIDENTAL", "ID_REPEATALLOCTAVES", "ID_DISPLAYSTAFFLINESANDCLEF",
         "ID_EDITFUNDAMENTALRANGESCHEME", "-", "ID_VIEW_HIDE_STAFF_VIEW"}},
    {"4", {
         "ID_VERTICALSCALETEXT"}},
    {"5", {
         "ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL",
         "ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER",
         "ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER", "ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT"}},
    {"6", {
         "ID_FREQSCALE_NEWRULER", "ID_FREQSCALE_DELETERULER", "ID_FREQSCALE_DELETEALLRULERS",
         "-", "ID_VERTICALSCALETEXT", "-", "ID_TOOLBAR_SCALELINEAR", "ID_TOOLBAR_SCALELOG"}},
    {"7", {
         "ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX", "ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS",
         "ID_VOWELCHARTCONTEXT_LOGARITHMIC", "-", "ID_VOWELCHARTCONTEXT_PLAYVOWELS", "-",
         "ID_VOWELCHARTCONTEXT_CONTROLRULERS", "-", "ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS",
         "ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES", "-", "ID_VIEW_HIDE_VOWEL_CHART"}},
    {"8", {
         "ID_MARKERCONTEXT_EXPLORE_FOLDER", "-", "ID_MARKERTYPE_AUTO", "ID_MARKERTYPE_POINT",
         "ID_MARKERTYPE_RANGE", "ID_MARKERS_SHOWALLMARKERS", "-", "ID_MARKERS_MERGE",
         "ID_MARKER_DELETE", "-", "ID_MARKERS_REMOVE_ALL_OVERLAYS", "-",
         "ID_VIEW_HIDE_MARKERLIST"}},
    {"9", {
         "ID_AMPLITUDESCALE_NEWRULER", "ID_AMPLITUDESCALE_DELETERULER", "-",
         "ID_VERTICALSCALETEXT", "-", "ID_WAVEFORM_SYMMETRIC_LINEAR",
         "ID_WAVEFORM_SYMMETRIC_DECIBEL", "ID_WAVEFORM_SKYLINE_LINEAR",
         "ID_WAVEFORM_SKYLINE_DECIBEL"}},
    {"10", {
         "ID_WAVEFORM_SYMMETRIC_LINEAR", "ID_WAVEFORM_SYMMETRIC_DECIBEL",
         "ID_WAVEFORM_SKYLINE_LINEAR", "ID_WAVEFORM_SKYLINE_DECIBEL", "-",
         "ID_VIEW_HIDE_WAVEFORM"}},
    {"11", {
         "ID_WAVEFORM_SYMMETRIC_LINEAR", "ID_WAVEFORM_SYMMETRIC_DECIBEL",
         "ID_WAVEFORM_SKYLINE_LINEAR", "ID_WAVEFORM_SKYLINE_DECIBEL", "-",
         "ID_VIEW_HIDE_TIMELINE"}},
    {"12", {
         "ID_EGG_DISPLAY_AUDIO", "ID_EGG_DISPLAY_D_AUDIO", "-", "ID_EGG_DISPLAY_EGG",
         "ID_EGG_DISPLAY_D_EGG", "-", "ID_EGG_CL_CRITERION_LEVEL", "ID_EGG_CL_DEGG_MAX_MIN",
         "ID_EGG_CL_CL_DEGG", "-", "ID_VIEW_HIDE_SHORTTERM_EGG"}},
    {"13", {
         "ID_EGG_HISTORY_CQ", "ID_EGG_HISTORY_DEGG_MAX_MIN", "ID_EGG_HISTORY_EGG_WAVEGRAM",
         "ID_EGG_HISTORY_DEGG_WAVEGRAM", "-", "ID_VIEW_HIDE_EGG_HISTORY"}},
    {"14", {
         "ID_VIBRATO_RATE", "ID_VIBRATO_EXTENT", "ID_VIBRATO_CYCLES", "-",
         "ID_VIEW_HIDE_VIBRATO_VIEW"}},
    {"15", {
         "ID_HARMONICEDITOR_SYNCSLIDERS"}},
};

// The commands whose status tip is a sentence without short name, and those
// without status tip; every other action has sentence, line feed, short name.
const std::vector<std::string> statusTextOnly = {
         "ID_FILE_EXPORTDATA", "ID_EDIT_FADEIN", "ID_EDIT_FADEOUT", "ID_EDIT_GENERATESOUND",
         "ID_VIEW_SECONDARYTIMESCALES", "ID_MARKERS_SHOWMARKERSONSPECTROGRAM",
         "ID_MARKERS_SHOWMARKERSONTIMELINE", "ID_RULER_ADD", "ID_FREQSCALE_DELETEALLRULERS",
         "ID_FILTER_ADD_FILTER", "ID_FILTER_DELETEALL", "ID_FILTER_FILTERPLAYBACK",
         "ID_FILTER_APPLYFILTERS", "ID_FILTER_ISINCLUSIVE", "ID_FILTER_ISEXCLUSIVE",
         "ID_FILTER_SHAPE_RECTANGLES", "ID_FILTER_SHAPE_FORMANTS",
         "ID_MARKERS_ZOOMTOCURRENTMARKER", "ID_MARKERS_REMOVE_ALL_OVERLAYS",
         "ID_SLIDERS_SORTASCENDING", "ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL",
         "ID_FILE_EXPORTNOTESLIDERSASMIDI", "ID_REPLAYLASTTAKE", "ID_TOOLS_SAVEPROFILES",
         "ID_TOOLS_MANAGEPROFILES", "ID_HELP_SHOW_WELCOME_DIALOG", "ID_HELP_OPENSAMPLEFILES",
         "ID_HELP_SUPPORT_WEBSITE", "ID_SNAPOPTIONS_SNAPTOMUSICNOTES",
         "ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS", "ID_DISPLAY_SPECTRUM",
         "ID_DISPLAY_AVERAGESPECTRUM", "ID_DISPLAY_PITCH_ON_SPECTRUM", "IDC_SPECTRUM_POINTS",
         "IDC_SPECTRUM_LINES", "IDC_SPECTRUM_MONOCHROME", "IDC_SPECTRUM_COLORED",
         "IDC_SPECTRUM_STACKED", "ID_MDI_NEW_HORZ_TAB_GROUP", "ID_MDI_NEW_VERT_GROUP",
         "ID_OPTIONS_DEVICE", "ID_FILE_SAVEDATAPOINT", "ID_MARKER_EDITCURRENT",
         "ID_SOUNDGENERATOR_STARTPLAYBACK", "ID_SOUNDGENERATOR_STOP", "ID_SOUNDGENERATOR_RECORD",
         "ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM", "ID_SPECTRUMCONTEXT_SHOWNOTENAME",
         "ID_SPECTRUMCONTEXT_SHOWCURRENTFREQUENCY", "ID_SPECTRUMCONTEXT_SHOWCURRENTINTENSITY",
         "ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER",
         "ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX", "ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS",
         "ID_VOWELCHARTCONTEXT_LOGARITHMIC", "ID_VOWELCHARTCONTEXT_PLAYVOWELS",
         "ID_VOWELCHARTCONTEXT_CONTROLRULERS", "ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS",
         "ID_WAVEFORM_SYMMETRIC_LINEAR", "ID_WAVEFORM_SYMMETRIC_DECIBEL",
         "ID_WAVEFORM_SKYLINE_LINEAR", "ID_WAVEFORM_SKYLINE_DECIBEL", "ID_EGG_DISPLAY_AUDIO",
         "ID_EGG_DISPLAY_D_AUDIO", "ID_EGG_DISPLAY_EGG", "ID_EGG_DISPLAY_D_EGG"};

// This list and the one above must hold 105 and 65 distinct names, which
// statusTipsHaveTheirCommandsForm checks. A command that is given a status tip has to leave this
// list, and join the one above if the tip has no short name. The totals in that test and in the
// translator test change with it.
const std::vector<std::string> emptyStatusTip = {
         "ID_FILE_OPEN_VIDEOLINK", "ID_VIEW_STATUSBAR", "ID_VIEW_VIBRATO", "ID_VIEW_ANALYSIS",
         "ID_FILTER_CREATE_LTAS_FILTERS", "ID_FILTER_SHOWRESPONSECURVE",
         "ID_VIEW_MARKERLIST_TWO", "ID_WINDOW_MOVETABTOOTHERPANE", "ID_HELP_EDIT_TRANSLATION",
         "ID_HELP_RELOAD_TRANSLATION", "ID_OPTIONS_AUDIO", "ID_OPTIONS_ANALYZER",
         "ID_OPTIONS_ANALYZERVIEW", "ID_OPTIONS_COLORMAP", "ID_OPTIONS_SCALE",
         "ID_OPTIONS_SLIDERS", "ID_EDIT_REINSERTSILENCE", "ID_TOOLS_CENTER_ON_RETICULE",
         "ID_MARKER_INSERTRANGEMARKER", "ID_MARKER_EDITFILEDESCRIPTION",
         "ID_MARKER_ACTIVATEMARKER1", "ID_MARKER_ACTIVATEMARKER2", "ID_MARKER_ACTIVATEMARKER3",
         "ID_MARKER_ACTIVATEMARKER4", "ID_MARKER_ACTIVATEMARKER5", "ID_MARKER_ACTIVATEMARKER6",
         "ID_MARKER_ACTIVATEMARKER7", "ID_MARKER_ACTIVATEMARKER8", "ID_MARKER_ACTIVATEMARKER9",
         "ID_MARKER_ACTIVATEMARKER10", "ID_TOOLS_REWIND_PAGE", "ID_TOOLS_FORWARD_PAGE",
         "ID_VOLUME_INCREASEINPUT", "ID_VOLUME_DECREASEINPUT", "ID_VOLUME_INCREASEOUTPUT",
         "ID_VOLUME_DECREASEOUTPUT", "ID_DISPLAY_ANALYZER_OFF",
         "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM", "ID_PROFILES_PROFILE00",
         "ID_PROFILES_PROFILE01", "ID_PROFILES_PROFILE02", "ID_PROFILES_PROFILE03",
         "ID_PROFILES_PROFILE04", "ID_PROFILES_PROFILE05", "ID_PROFILES_PROFILE06",
         "ID_PROFILES_PROFILE07", "ID_PROFILES_PROFILE08", "ID_PROFILES_PROFILE09",
         "ID_PROFILES_PROFILE10", "ID_PROFILES_PROFILE11", "ID_PROFILES_PROFILE12",
         "ID_PROFILES_PROFILE13", "ID_PROFILES_PROFILE14", "ID_PROFILES_PROFILE15",
         "ID_PROFILES_PROFILE16", "ID_PROFILES_PROFILE17", "ID_PROFILES_PROFILE18",
         "ID_PROFILES_PROFILE19", "ID_PROFILES_PROFILE20", "ID_PROFILES_PROFILE21",
         "ID_PROFILES_PROFILE22", "ID_PROFILES_PROFILE23", "ID_PROFILES_PROFILE24",
         "ID_PROFILES_PROFILE25", "ID_PROFILES_PROFILE26", "ID_PROFILES_PROFILE27",
         "ID_PROFILES_PROFILE28", "ID_PROFILES_PROFILE29", "ID_PROFILES_PROFILE30",
         "ID_PROFILES_PROFILE31", "ID_PROFILES_PROFILE32", "ID_PROFILES_PROFILE33",
         "ID_PROFILES_PROFILE34", "ID_PROFILES_PROFILE35", "ID_PROFILES_PROFILE36",
         "ID_PROFILES_PROFILE37", "ID_PROFILES_PROFILE38", "ID_PROFILES_PROFILE39",
         "ID_PROFILES_PROFILE40", "ID_PROFILES_PROFILE41", "ID_PROFILES_PROFILE42",
         "ID_SPECTRUMCONTEXT_WRITEPITCHINFO", "ID_SPECTRUMCONTEXT_WRITECURSORINFO",
         "ID_VIEW_SPECTRUM_PIANO", "ID_VIEW_SPECTRUM_AMBITUSVIEW", "ID_VIEW_HIDE_STAFF_VIEW",
         "ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT", "ID_VIEW_HIDE_VOWEL_CHART",
         "ID_VIEW_HIDE_MARKERLIST", "ID_VIEW_HIDE_WAVEFORM", "ID_VIEW_HIDE_TIMELINE",
         "ID_EGG_CL_CRITERION_LEVEL", "ID_EGG_CL_DEGG_MAX_MIN", "ID_EGG_CL_CL_DEGG",
         "ID_VIEW_HIDE_SHORTTERM_EGG", "ID_EGG_HISTORY_CQ", "ID_EGG_HISTORY_DEGG_MAX_MIN",
         "ID_EGG_HISTORY_EGG_WAVEGRAM", "ID_EGG_HISTORY_DEGG_WAVEGRAM",
         "ID_VIEW_HIDE_EGG_HISTORY", "ID_VIBRATO_RATE", "ID_VIBRATO_EXTENT", "ID_VIBRATO_CYCLES",
         "ID_VIEW_HIDE_VIBRATO_VIEW", "ID_HARMONICEDITOR_SYNCSLIDERS"};
// clang-format on

struct QuotedText
{
    // A name from the command id table. idOf() turns it into an id and fails the test if the table
    // does not know it.
    const char* command;
    // Compared as a whole, with the "&" that marks the mnemonic.
    const char* text;
    // The three rows with null still have the form of their tip checked, because their commands
    // are in statusTextOnly. A tip that is given is compared as a whole, line feed included.
    const char* statusTip; // null: only the text is given
};

// clang-format off
const QuotedText quotedTexts[] = {
    {"ID_FILE_OPEN", "&Open Local File...", "Open an existing document\nOpen"},
    {"ID_FILE_OPEN_VIDEOLINK", "Open &Video Link...", ""},
    {"ID_FILE_FILEINFO", "Loaded File &Info...", "Show information about the current file\nLoaded File Info"},
    {"ID_FILE_SAVESCREENSHOT", "Export Sc&reenshot", "Save a screenshot\nExport Screenshot"},
    {"ID_FILE_EXPORTDATA", "Export &Data", "Export selected analysis output to spreadsheet file."},
    {"ID_APP_EXIT", "E&xit", "Quit the application; prompts to save documents\nExit"},
    {"ID_EDIT_CLEAR", "&Delete", "Erase the selection\nErase"},
    {"ID_EDIT_CROPTOSELECTION", "Crop to selection", "Crop recording to current selection\nCrop"},
    {"ID_TOOLS_CLEARSELECTION", "Reset se&lection", "Remove the highlighting of the current selection, so that nothing is selected.\nReset Selection"},
    {"ID_EDIT_LOCKSELECTION", "Loc&k selection", "If checked, a single-click won't reset the current selection.\nLock selection"},
    {"ID_EDIT_GENERATESOUND", "Open Sound &Generator...", "Generate synthetic tone or sound."},
    {"ID_VIEW_TIMERULER", "Time&line", "Show or hide the Timeline View\nToggle Timeline"},
    {"ID_VIEW_AMBITUSVIEW", "Staff &View", "Show or hide the Staff View\nToggle Staff View"},
    {"ID_VIEW_SHORTTERMAUDIO", "Short-term Audio / &EGG", "Show or hide the Short Term Audio and EGG Window\nToggle Short Term Audio / EGG"},
    {"ID_VIEW_MARKERLIST", "File / &Marker List", "Show or hide the Marker List\nMarker List"},
    {"ID_VIEW_ANALYSIS", "&Analysis", ""},
    {"ID_VIEW_SECONDARYTIMESCALES", "Secondary Time Scales", "Show or hide the time scales for Waveform, EGG History, and Vibrato"},
    {"ID_RULER_ADD", "Add frequency r&uler", "Add a new ruler (a visual guide to mark a frequency)"},
    {"ID_FILTER_ISINCLUSIVE", "&Keep only filtered frequencies (+)", "Keep only the frequencies in the filtered ranges and mute everything else"},
    {"ID_FILTER_ISEXCLUSIVE", "&Mute filtered frequencies (-)", "Mute the frequencies in the filtered ranges and keep everything else"},
    {"ID_FILTER_CREATE_LTAS_FILTERS", "Create filters from Average Spectrum", ""},
    {"ID_MARKERS_SHOWALLMARKERS", "Show a&ll markers", "Show markers of all types\nShow all markers"},
    {"ID_MARKERS_REMOVE_ALL_OVERLAYS", "Uncheck all markers", "Uncheck all markers selected for comparison"},
    {"ID_MARKERS_IMPORTFOLDERSTRUCTURE", "&Import folder structure", "Add all media files in a folder and its subfolders to the search index\nImport folder"},
    {"ID_VIEW_MARKERLIST_TWO", "Show &File / Marker List", ""},
    {"ID_TOOLS_STARTTONEGENERATOR", "&Play selected tones", "Start playing all tones that have been selected with Ctrl-Click\nStart playing selected tones"},
    {"ID_TOOLS_DESELECTALLTONES", "&Deselect all tones", "Deselect all tones on the piano keyboard and on the overtone sliders.\nDeselect all tones."},
    {"ID_TOOLBAR_FIXSLIDERSONSCREEN", "&Fix overtone sliders on screen", "Fix sliders on screen. If this is not checked, sliders are fixed to a specific time of the recording\nFix Sliders on Screen"},
    {"ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL", "Swap &undertone with fundamental", "If the slider has undertones, change the slider so that the lowest undertone becomes the new fundamental"},
    {"ID_TOOLS_STOPANALYZER", "&Stop", "Stop recording and playback\nStop"},
    {"ID_TOOLS_STARTANALYZER", "&Record", "Start recording and analyzing\nRecord"},
    {"ID_REPLAYLASTTAKE", "Repla&y last take", "Replay the last recorded segment"},
    {"ID_WINDOW_TILING_OFF", "&Maximize current window", "Turn off tiling and maximize the current window\nNo Tiling"},
    {"ID_WINDOW_NEWWINDOWOFCURRENTFILE", "&Store contents in second window", "Create new window for current selection to compare different sections of the same file\nNew window of current selection"},
    {"ID_WINDOW_CLOSE_ALL", "&Close all", "Close all files\nClose all files"},
    {"ID_HELP_FINDER", "&Help Topics", "List Help topics\nHelp Topics"},
    {"ID_HELP_SHOW_WELCOME_DIALOG", "Select &Window Layout", "Switch between the Modern and Classic Quennel Window Layouts."},
    {"ID_HELP_EDIT_TRANSLATION", "Edit Translation", ""},
    {"ID_HELP_RELOAD_TRANSLATION", "Reload Translation", ""},
    {"ID_HELP_SENDSUPPORTREQUEST", "Send support &request...", "Send an email to Talvik Software with the logfiles of the latest program run attached\nSend support request"},
    {"ID_HELP_SUPPORT_WEBSITE", "Technical &Support Website", "Visit our website for technical support."},
    {"ID_HELP_CHECKFORNEWVERSION", "Check for &Updates", "Check if a new version is available\nCheck new version"},
    {"ID_APP_ABOUT", "&About Sonvela", "Display program information, version number and copyright\nAbout"},
    {"ID_SNAPOPTIONS_SNAPTOMUSICNOTES", "Snap to music notes", "Snap to the frequencies of the keys on the piano."},
    {"ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS", "Snap to spectral peaks", "Snap to the nearest peak in the spectrum of the actual recording."},
    {"ID_TOOLBAR_ANALYZER_SPECTRUM", "Toggle Short-term view", "Show or hide the Short-term view, which contains the Spectrum.\nToggle Short-term view"},
    {"ID_TOOLBAR_ANALYZER_SPECTROGRAM", "Toggle Long-term view", "Show or hide the Long-term view, which contains the Spectrogram.\nToggle Long-term view"},
    {"IDC_SPECTRUM_POINTS", "Points", "Points"},
    {"ID_TOOLBAR_SNAPTOTEMPERED", "Toggle Slider Snapping", "If set, sliders can only be moved to the nearest spectral peak or piano note. Click on the arrow to choose the snap target.\nToggle Slider Snapping"},
    {"ID_MDI_NEW_HORZ_TAB_GROUP", "Create a new horizontal tab group", "Create a new horizontal tab group"},
    {"ID_OPTIONS_AUDIO", "Audio Options", ""},
    {"ID_OPTIONS_DEVICE", "Device Options", "Open the Device Options Dialog"},
    {"ID_MARKER_ACTIVATEMARKER1", "Activate Marker 1", ""},
    {"ID_TOOLS_REWIND", "Rewind", "Rewind\nRewind"},
    {"ID_NORMALIZESPECTRUM", "Toggle Normalize Spectrum", "Toggle between normalized and unnormalized spectrum display\nNormalize Spectrum"},
    {"ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM", "Display Show Spectrogram Spectrum", ""},
    {"ID_PROFILES_PROFILE00", "SelectProfile00", ""},
    {"ID_SOUNDGENERATOR_STOP", "Stop", "Stop sound generator playback."},
    {"ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM", "Normalize Spectrum", "Normalize spectrum to the loudest intensity"},
    {"ID_SPECTRUMCONTEXT_SHOWNOTENAME", "Note name", "Show the note name of the current pitch"},
    {"ID_SPECTRUMCONTEXT_SHOWCURRENTFREQUENCY", "Frequency", "Show the frequency of the current pitch"},
    {"ID_SPECTRUMCONTEXT_SHOWCURRENTINTENSITY", "Intensity", "Show the intensity in dB at the cursor position"},
    {"ID_VIEW_SPECTRUM_PIANO", "Pi&ano", ""},
    {"ID_VIEW_SPECTRUM_AMBITUSVIEW", "Staff &View", ""},
    {"ID_VIEW_HIDE_STAFF_VIEW", "hide Staff view", ""},
    {"ID_FREQSCALE_NEWRULER", "Insert new ruler here", "Insert a new ruler line at this frequency\nInsert new ruler"},
    {"ID_FREQSCALE_DELETERULER", "Delete this ruler", "Delete this ruler\nDelete ruler"},
    {"ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES", "Open vowel chart options...", "Edit frequency ranges of the vowel chart.\nEdit frequency ranges"},
    {"ID_MARKERCONTEXT_EXPLORE_FOLDER", "Open containing folder", "Open the folder that contains this file in the file manager.\nOpen in file manager"},
    {"ID_AMPLITUDESCALE_NEWRULER", "Insert new ruler here", "Insert a new ruler line at this amplitude\nInsert new ruler"},
    {"ID_WAVEFORM_SYMMETRIC_LINEAR", "Symmetric Layout + Linear Amplitude", "Waveform has a symmetric layout. Amplitude is linear."},
    {"ID_EGG_CL_CL_DEGG", "CQ Method: Close: dEGG, Open: Criterion Level", ""},
    {"ID_EGG_HISTORY_CQ", "Display Contact Quotient", ""},
    {"ID_HARMONICEDITOR_SYNCSLIDERS", "Synchronize with Rovarezi Sliders", ""},
    {"IDC_SPECTRUM_LINES", "Lines", "Lines"},
    {"IDC_SPECTRUM_MONOCHROME", "Monochrome Area", "Monochrome Area"},
    {"IDC_SPECTRUM_COLORED", "Colored Area", "Colored Area"},
    {"IDC_SPECTRUM_STACKED", "Stacked Colors", "Stacked Colors"},
    {"ID_MDI_NEW_VERT_GROUP", "Create a new vertical tab group", "Create a new vertical tab group"},
    {"ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS", "Edit vowel positions", "Edit vowel positions"},
    {"ID_VIEW_HIDE_VOWEL_CHART", "hide Vowel Chart", ""},
    {"ID_VIEW_HIDE_MARKERLIST", "hide File / Marker List", ""},
    {"ID_VIEW_HIDE_WAVEFORM", "hide Waveform", ""},
    {"ID_VIEW_HIDE_TIMELINE", "hide Timeline", ""},
    {"ID_VIEW_HIDE_SHORTTERM_EGG", "hide Short-term Audio/EGG", ""},
    {"ID_VIEW_HIDE_EGG_HISTORY", "hide EGG History", ""},
    {"ID_VIEW_HIDE_VIBRATO_VIEW", "hide Vibrato view", ""},
    {"ID_WAVEFORM_SYMMETRIC_DECIBEL", "Symmetric Layout + Decibel Amplitude", nullptr},
    {"ID_WAVEFORM_SKYLINE_LINEAR", "Skyline Layout + Linear Amplitude", nullptr},
    {"ID_WAVEFORM_SKYLINE_DECIBEL", "Skyline Layout + Decibel Amplitude", nullptr},
    {"ID_EGG_CL_CRITERION_LEVEL", "CQ Method: Criterion Level", ""},
    {"ID_EGG_CL_DEGG_MAX_MIN", "CQ Method: dEGG Max Min", ""},
    {"ID_EGG_HISTORY_DEGG_MAX_MIN", "Display dEGG Max Min", ""},
    {"ID_EGG_HISTORY_EGG_WAVEGRAM", "Display EGG Wavegram", ""},
    {"ID_EGG_HISTORY_DEGG_WAVEGRAM", "Display dEGG Wavegram", ""},
};
// clang-format on

// Status tips whose status text and short name are the same words.
const char* const equalHalves[] = {
    "ID_TOOLS_STOPTONEGENERATOR", "ID_WINDOW_CLOSE_ALL", "ID_MARKER_SEARCH",
    "ID_TOOLS_REWIND", "ID_TOOLS_FORWARD", "ID_VOWELCHART_ADDNODES",
    "ID_VOWELCHART_DELETENODE", "ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER"};

// Indexed like window.barMenu() and barLayouts, from 0 for File to 8 for Help. These are the
// untranslated source texts, so the translator test can mark them and compare the result.
const char* const barTitles[] = {"&File",    "&Edit",  "&View",   "F&ilters", "&Markers",
                                 "&Sliders", "&Tools", "&Window", "&Help"};

// What a context menu is called and what stands over its entries. The two are separate texts: menu
// 1 is titled "Spectrum Context", but its label reads "Short-term view".
struct ContextTitle
{
    // Expected from the menu's title() with the titles option on and off alike; the option governs
    // the label, not this text.
    const char* title;
    // Given without the "<hr>" that ends the label's text; the tests append it themselves.
    const char* header; // null: no header label
};

// Fifteen rows with the menu number less one as index. Nine of them have a header: 1, 2, 3, 7 and
// 10 to 14. The literal 9 in the child counts and in the check of headerCalls rests on that, so a
// header added or dropped here changes those numbers too.
const ContextTitle contextTitles[] = {
    {"Spectrum Context", "Short-term view"},
    {"Frequency View Context", "Long-term view"},
    {"Staff View Context", "Staff view"},
    {"Vertical Scale Context", nullptr},
    {"Note Slider Context", nullptr},
    {"Frequency Scale Ruler Context", nullptr},
    {"Vowel Chart Context", "Vowel Chart"},
    {"Marker Context", nullptr},
    {"Amplitude Scale Ruler Context", nullptr},
    {"Waveform Context", "Waveform"},
    {"Timeline Context", "Timeline"},
    {"EGG Context", "Short-term Audio/EGG"},
    {"EGG History Context", "EGG History"},
    {"Vibrato Context", "Vibrato view"},
    {"HARMONIC EDITOR Context", nullptr},
};

// Takes a menu number from 1 to 15 and does not check it. The answer says whether the menu has a
// header while titles are on; callers must test the option themselves.
bool hasHeader(int number) { return contextTitles[number - 1].header != nullptr; }

// CommandIdCount is taken as the table's answer for a name it does not know. The check is an
// EXPECT because an ASSERT macro returns without a value and cannot stand in a function that
// returns int, so the id is handed back even after a failure.
int idOf(const std::string& name)
{
    const int id = CommandIdTable::idOf(name);
    EXPECT_NE(id, CommandIdCount) << name;
    return id;
}

// Answers for the menu system's context only, with a mark on every text.
class MarkingTranslator : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no answer. Texts from other contexts, with
    // a disambiguation or with a plural count (n other than -1) therefore keep their wording. A
    // menu text looked up under another context comes out unmarked and fails the translator test.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        // Counted before the filter, so the number tells that Qt consulted the translator, not
        // that a text was marked.
        ++lookups;
        if (qstrcmp(context, "MainWindowBase") != 0 || disambiguation || n != -1)
            return QString();
        return mark(QString::fromUtf8(sourceText));
    }
    // The base class calls itself empty while no translation file is loaded, and
    // installTranslator() then returns false, which the test's ASSERT_TRUE would not accept.
    bool isEmpty() const override { return false; }

    // Used both by the translator and by the expectations, so the two sides mark a text by the
    // same rule. "Show or hide\nToggle" becomes "[pl] Show or hide\n[pl] Toggle".
    static QString mark(const QString& text)
    {
        // A marked status tip keeps its line feed, so its form stays.
        QStringList halves = text.split('\n');
        for (QString& half : halves)
            half = QStringLiteral("[pl] ") + half;
        return halves.join('\n');
    }

    // Mutable because translate() is const in QTranslator and has to count all the same.
    mutable int lookups = 0;
};

// Gives each test a fresh window with its actions, menu bar and context menus built and its texts
// set. The helpers read the menus back through Qt, as names to compare with the layouts or as
// pointers to compare for identity, so a test needs no knowledge of how the window fills them.
class MainWindowBaseMenusTest : public ::testing::Test
{
protected:
    // The order matters: the menus take in the actions, and the texts go last, onto actions and
    // menus that exist by then. createMenuBar() also makes the context menus, which is why
    // createPopupMenus() is not called here and the build count stands at 1 afterwards.
    void SetUp() override
    {
        window.createActions();
        window.connectActions();
        window.createMenuBar();
        window.retranslateActions();
    }

    // An entry as the layouts name it.
    std::string describe(QAction* entry) const
    {
        // Separators are asked for first, since they stand for no command and would otherwise fall
        // through to "unknown".
        if (entry->isSeparator())
            return "-";
        // Compared by pointer and not by text: a second action made for the same command matches
        // nothing here and ends as "unknown". 302 is the last id looked at, in this loop and in
        // the others of its kind, so an id added beyond it needs all of them changed.
        for (int id = 0; id <= 302; ++id)
            if (window.actionForCommand(id) == entry)
                return CommandIdTable::nameOf(id);
        // The actions of the two lists are named by their slot in the window's own vectors:
        // recentFileActions[3] is "recent3". A list entry in the wrong place thus shows as a wrong
        // number.
        for (size_t i = 0; i < window.recentFileActions.size(); ++i)
            if (window.recentFileActions[i] == entry)
                return "recent" + std::to_string(i);
        for (size_t i = 0; i < window.windowListActions.size(); ++i)
            if (window.windowListActions[i] == entry)
                return "window" + std::to_string(i);
        // A context menu's title label sits in a QWidgetAction. Since commands and list actions
        // have been ruled out by now, a widget action that stood for one of them would not be
        // called a header.
        if (qobject_cast<QWidgetAction*>(entry))
            return "header";
        // No layout contains this name, so the comparison fails and the printed list shows where
        // the foreign entry stands.
        return "unknown";
    }

    // Keeps the order of actions(), which is the order in which the menu shows its entries. A menu
    // without entries gives an empty vector.
    std::vector<std::string> entriesOf(QMenu* menu) const
    {
        std::vector<std::string> names;
        for (QAction* entry : menu->actions())
            names.push_back(describe(entry));
        return names;
    }

    // Goes through the menu bar's own actions, so the result has the order on screen and does not
    // depend on the pointers that barMenu() hands out. An entry without a submenu gives a null
    // pointer.
    std::vector<QMenu*> barMenus() const
    {
        std::vector<QMenu*> menus;
        for (QAction* entry : window.menuBar()->actions())
            menus.push_back(entry->menu());
        return menus;
    }

    // QPointer because a rebuild deletes the menus: it turns null when its object dies. A raw
    // pointer could not tell, and a new menu may even be given the address of an old one.
    std::vector<QPointer<QMenu>> contextMenus() const
    {
        std::vector<QPointer<QMenu>> menus;
        for (int number = 1; number <= 15; ++number)
            menus.emplace_back(window.popupMenu(number));
        return menus;
    }

    // Rebuilds as the advanced-settings page does when the option changed.
    void switchTitles(bool on)
    {
        // The option has to be set before the build, which decides by it whether to make the
        // headers. The text pass comes last, as in SetUp(), so that titles and labels are filled
        // in before a test compares them.
        window.showContextMenuTitles = on;
        window.createPopupMenus();
        window.retranslateActions();
    }

    // Counts descendants at any depth whose class is exactly the given one.
    // findChildren<QLabel*>() would take in derived classes too; comparing the meta objects leaves
    // them out and lets the tests ask for exact numbers.
    int windowChildren(const QMetaObject& type) const
    {
        int found = 0;
        for (QObject* child : window.findChildren<QObject*>())
            if (child->metaObject() == &type)
                ++found;
        return found;
    }

    // Goes through idOf(), so a misspelt command is reported by its name and not just as an action
    // that could not be found.
    QAction* action(const std::string& name) const
    {
        return window.actionForCommand(idOf(name));
    }

    // Stands before window and view because members are constructed in the order of declaration
    // and destroyed in reverse: the log exists before the two receive it and outlives them.
    CallLog log;
    RecordingWindow window{log};
    RecordingView view{log};
};

// Compares the menus as the bar shows them with the pointers that barMenu() returns, then calls
// createMenuBar() again and expects the same objects in the same places.
TEST_F(MainWindowBaseMenusTest, menuBarHasNineTitledMenusInBarOrder)
{
    const std::vector<QMenu*> menus = barMenus();
    // An ASSERT, since the loop below reads menus[0] to menus[8].
    ASSERT_EQ(menus.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(barTitles[i]);
        ASSERT_NE(menus[i], nullptr);
        EXPECT_EQ(menus[i], window.barMenu(i)) << "stored in its own pointer";
        EXPECT_EQ(menus[i]->title(), QString::fromUtf8(barTitles[i]));
        EXPECT_EQ(menus[i]->menuAction()->text(), QString::fromUtf8(barTitles[i]));
    }

    // The bar is built once: a second call adds no menus and no context menus.
    const std::vector<QPointer<QMenu>> context = contextMenus();
    window.createMenuBar();
    EXPECT_EQ(barMenus(), menus);
    // The same menu objects could still have been filled a second time, so the entries of the File
    // menu are compared once more.
    EXPECT_EQ(entriesOf(window.barMenu(0)), barLayouts[0].entries);
    // data() would be null if the second call had deleted a context menu, and would differ from
    // the window's pointer if it had replaced one.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(window.popupMenu(i + 1), context[i].data()) << i + 1;
}

// barMenu(i) and barLayouts[i] share the index, so the number of rows is asserted before the loop
// reads nine of them. On a failure gtest prints both lists, and the trace adds the menu's name.
TEST_F(MainWindowBaseMenusTest, everyMenuBarMenuListsItsEntriesInOrder)
{
    ASSERT_EQ(barLayouts.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(barLayouts[i].menu);
        EXPECT_EQ(entriesOf(window.barMenu(i)), barLayouts[i].entries);
    }
}

// Rebuilds the menus with titles on and then off. The entries have to be the same both times,
// apart from the "header" in front of the nine menus that have one. Menu 4, with its single
// command and no header, has the same list in both rounds.
TEST_F(MainWindowBaseMenusTest, everyContextMenuListsItsEntriesInOrder)
{
    for (bool titles : {true, false}) {
        switchTitles(titles);
        for (int number = 1; number <= 15; ++number) {
            SCOPED_TRACE("context menu " + std::to_string(number) +
                         (titles ? " with titles" : " without titles"));
            std::vector<std::string> expected = contextLayouts[number - 1].entries;
            // Works on a copy, so contextLayouts stays as it is for the next round. Menu 3 has six
            // entries in its layout: seven are expected with titles on and six with titles off.
            if (titles && hasHeader(number))
                expected.insert(expected.begin(), "header");
            EXPECT_EQ(entriesOf(window.popupMenu(number)), expected);
        }
    }
}

// ID_SNAPOPTIONS_SNAPTOMUSICNOTES divides the ids: a command below it has to be in some menu of
// the bar, and one from there on in none. The value of a new command's id thus decides which of
// the two rules it must meet.
TEST_F(MainWindowBaseMenusTest, everyCommandBelowTheSnapOptionsStandsInTheMenuBar)
{
    // A set, because the two commands that show markers stand in both the View and the Markers
    // menu. Separators and list actions get in as well but do no harm, since the set is asked for
    // commands' actions.
    std::set<QAction*> inBar;
    for (QMenu* menu : barMenus())
        for (QAction* entry : menu->actions())
            inBar.insert(entry);
    // Ids that have no action are passed over here and in the second loop.
    for (int id = 0; id < ID_SNAPOPTIONS_SNAPTOMUSICNOTES; ++id)
        if (QAction* a = window.actionForCommand(id)) {
            EXPECT_TRUE(inBar.count(a)) << CommandIdTable::nameOf(id);
        }
    for (int id = ID_SNAPOPTIONS_SNAPTOMUSICNOTES; id <= 302; ++id)
        if (QAction* a = window.actionForCommand(id)) {
            EXPECT_FALSE(inBar.count(a)) << CommandIdTable::nameOf(id);
        }
}

// With one QAction in several menus, the checked and enabled state, the text and the tip cannot
// differ between the places. The test looks for the same pointer in each menu named; a separate
// action with equal text does not pass.
TEST_F(MainWindowBaseMenusTest, aCommandInTwoPlacesIsOneActionWithOneState)
{
    const struct
    {
        const char* command;
        // Taken from the window when the table is set up. The pointers hold because this test does
        // not rebuild the context menus; after a switchTitles() they would have to be fetched
        // again.
        std::vector<QMenu*> menus;
    } cases[] = {
        {"ID_MARKERS_SHOWMARKERSONSPECTROGRAM", {window.barMenu(2), window.barMenu(4)}},
        {"ID_MARKERS_SHOWMARKERSONTIMELINE", {window.barMenu(2), window.barMenu(4)}},
        {"ID_VERTICALSCALETEXT",
         {window.popupMenu(4), window.popupMenu(6), window.popupMenu(9)}},
        {"ID_WAVEFORM_SKYLINE_DECIBEL",
         {window.popupMenu(9), window.popupMenu(10), window.popupMenu(11)}},
        {"ID_EDIT_CUT", {window.barMenu(1), window.popupMenu(2)}},
        {"ID_MARKERS_SHOWALLMARKERS", {window.barMenu(4), window.popupMenu(8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* shared = action(c.command);
        for (QMenu* menu : c.menus)
            EXPECT_TRUE(menu->actions().contains(shared)) << menu->title().toStdString();
    }
}

// Counts the update passes around a single opening. No pass would mean that the menu is not
// connected, and two that it is connected twice, which a difference of exactly one rules out.
TEST_F(MainWindowBaseMenusTest, openingAnyMenuRunsTheUpdatePassOnce)
{
    auto expectOnePass = [this](QMenu* menu, const std::string& what) {
        const int before = window.passes;
        // The signal is emitted directly, so no menu has to pop up and wait for input.
        emit menu->aboutToShow();
        EXPECT_EQ(window.passes - before, 1) << what;
    };
    for (int i = 0; i < 9; ++i)
        expectOnePass(window.barMenu(i), barLayouts[i].menu);
    // Round 0 opens the context menus made by SetUp(), round 1 those made by the rebuild with
    // titles off, so new menus have to be connected just as the first were. With the nine bar
    // menus that makes 9 + 2 * 15 = 39 openings.
    for (int round = 0; round < 2; ++round) {
        for (int number = 1; number <= 15; ++number)
            expectOnePass(window.popupMenu(number),
                          "context menu " + std::to_string(number) +
                              (round ? " after a rebuild" : ""));
        switchTitles(round == 0 ? false : true);
    }
}

// Context menus are numbered from 1, unlike barMenu(), which counts from 0. A number outside 1 to
// 15 has to give null and not a neighbouring menu.
TEST_F(MainWindowBaseMenusTest, popupMenuGivesFifteenDistinctMenusAndNullOutside)
{
    // 0 and 16 are the nearest wrong numbers on either side. The extremes cover a range check made
    // after a subtraction, as number - 1 overflows for INT_MIN.
    for (int number : {INT_MIN, -1, 0, 16, 17, 255, INT_MAX})
        EXPECT_EQ(window.popupMenu(number), nullptr) << number;
    std::set<QMenu*> distinct;
    for (int number = 1; number <= 15; ++number) {
        QMenu* menu = window.popupMenu(number);
        ASSERT_NE(menu, nullptr) << number;
        // With the window as parent, Qt deletes the menu together with it, and windowChildren()
        // can find it.
        EXPECT_EQ(menu->parent(), &window) << number;
        EXPECT_EQ(menu->title(), QString::fromUtf8(contextTitles[number - 1].title)) << number;
        distinct.insert(menu);
    }
    // One menu handed out under two numbers would leave fewer than 15 in the set.
    EXPECT_EQ(distinct.size(), 15u);
    for (QMenu* menu : barMenus())
        EXPECT_EQ(distinct.count(menu), 0u) << "a context menu is no menu-bar menu";
}

// Keeps QPointers to the menus and labels, rebuilds, and expects the old objects to be dead and
// the new ones to match the option. Together with expectHeaders this covers both halves of a
// rebuild: what has to go and what has to come.
TEST_F(MainWindowBaseMenusTest, switchingTitlesReplacesTheMenusAndTheirHeaders)
{
    // Checks all fifteen menus against one setting of the option. An ASSERT that fails in here
    // ends the lambda and not the test, so the steps after the call still run.
    auto expectHeaders = [this](bool on) {
        for (int number = 1; number <= 15; ++number) {
            SCOPED_TRACE("context menu " + std::to_string(number));
            QMenu* menu = window.popupMenu(number);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->title(), QString::fromUtf8(contextTitles[number - 1].title));
            QLabel* label = window.headerLabel(number);
            // There is no label for either of two reasons: titles are off, or the menu has no
            // header. The menu itself has to agree, with no widget action in first place.
            // isEmpty() is asked before first(), which must not be called on an empty list.
            if (!on || !hasHeader(number)) {
                EXPECT_EQ(label, nullptr);
                EXPECT_TRUE(menu->actions().isEmpty() ||
                            !qobject_cast<QWidgetAction*>(menu->actions().first()));
                continue;
            }
            ASSERT_NE(label, nullptr);
            // For menu 10 this is "Waveform<hr>": the header's text and then the tag that draws a
            // line under it.
            EXPECT_EQ(label->text(),
                      QString::fromUtf8(contextTitles[number - 1].header) + "<hr>");
            EXPECT_TRUE(label->font().bold());
            auto* first = qobject_cast<QWidgetAction*>(menu->actions().first());
            ASSERT_NE(first, nullptr) << "the header is the first entry";
            // Ties the label that headerLabel() returns to the one the menu shows. A label
            // remembered from an earlier build could have the right text and still not be the one
            // on display.
            EXPECT_EQ(first->defaultWidget(), label);
        }
    };
    // SetUp() does not touch the option, so this also checks that the test window starts with
    // titles on.
    expectHeaders(true);

    // Starting from on, the steps are on to off, off to on, on to on and on to off. A rebuild
    // without a change of the option is thus covered too.
    for (bool on : {false, true, true, false}) {
        SCOPED_TRACE(on ? "titles on" : "titles off");
        // Has to be taken before the switch, as the window hands out the new menus afterwards.
        const std::vector<QPointer<QMenu>> old = contextMenus();
        std::vector<QPointer<QLabel>> oldLabels;
        // Null for the six menus without a header, and for all fifteen when titles were off before
        // the step. The isNull() check on these says nothing; it counts for labels that did exist.
        for (int number = 1; number <= 15; ++number)
            oldLabels.emplace_back(window.headerLabel(number));
        switchTitles(on);
        for (int i = 0; i < 15; ++i) {
            // Checked straight after the rebuild, and the test runs no event loop in between. The
            // old menus have to be deleted at once: one merely handed to deleteLater() would
            // normally still exist here.
            EXPECT_TRUE(old[i].isNull()) << "old menu " << i + 1 << " is gone";
            EXPECT_TRUE(oldLabels[i].isNull()) << "old header " << i + 1 << " is gone";
        }
        expectHeaders(on);
    }
}

// The counts take in the window's whole object tree. A header action or label that outlived its
// menu would still hang there and raise the number, even though no menu shows it.
TEST_F(MainWindowBaseMenusTest, rebuildsLeaveNoHeaderActionsOrLabelsBehind)
{
    // After each rebuild the window holds the headers of the menus it has
    // now: nine while titles are on, none while off.
    const QMetaObject& widgetAction = QWidgetAction::staticMetaObject;
    const QMetaObject& label = QLabel::staticMetaObject;
    EXPECT_EQ(windowChildren(widgetAction), 9);
    // Two rebuilds in a row with titles on would give 18 headers instead of 9 if the old ones
    // stayed. The last step is on because the check at the end of the test counts on a header.
    for (bool on : {true, true, false, true, false, false, true}) {
        switchTitles(on);
        EXPECT_EQ(windowChildren(widgetAction), on ? 9 : 0) << (on ? "on" : "off");
        EXPECT_EQ(windowChildren(label), on ? 9 : 0) << (on ? "on" : "off");
        // Nine menus of the bar and fifteen context menus, whatever the option says.
        EXPECT_EQ(windowChildren(QMenu::staticMetaObject), 9 + 15);
    }
    // The commands' actions are only referenced by the menus: all still there.
    for (int id = 0; id <= 302; ++id)
        if (id != 10 && id != 123 && id != 124) {
            // Ids 10, 123 and 124 are left out. That agrees with the 300 commands which
            // statusTipsHaveTheirCommandsForm adds up from the 303 ids.
            EXPECT_NE(window.actionForCommand(id), nullptr) << id;
        }
    // Titles are on after the last step, so menu 2 has its header and the sixteen entries of its
    // layout, seventeen in all.
    EXPECT_EQ(entriesOf(window.popupMenu(2)).size(), 1 + contextLayouts[1].entries.size());
}

// The build asks for the headers of the nine menus whether or not titles are shown: the second
// build runs with titles off, and the count still goes from 9 to 18. Asking for a header and
// making a label for it are thus two separate steps.
TEST_F(MainWindowBaseMenusTest, headersAskedForOnlyByTheNineMenusOnEveryBuild)
{
    // SetUp() made one build, through createMenuBar(). Its text pass came after that and is not
    // allowed to add to the count.
    EXPECT_EQ(window.headerCalls, 9);
    EXPECT_EQ(window.builds, 1);
    switchTitles(false);
    EXPECT_EQ(window.headerCalls, 18);
    EXPECT_EQ(window.builds, 2);
    // A pass with titles off creates no label.
    window.retranslateActions();
    EXPECT_EQ(windowChildren(QLabel::staticMetaObject), 0);
}

// Uses a second window, because the flag has to be set before the first build, and the fixture's
// window is already built when a test's body runs.
TEST_F(MainWindowBaseMenusTest, theAfterBuildHookKeepsMenuNineWithoutAmplitudeRulers)
{
    // The window takes the two entries out after every build: a rebuilt
    // menu 9 lacks them just as the first.
    CallLog otherLog;
    RecordingWindow other{otherLog};
    other.removeAmplitudeRulerEntries = true;
    other.createActions();
    other.createMenuBar();
    std::vector<std::string> expected = contextLayouts[8].entries;
    // Takes the first two of the nine entries away, so the separator that followed them now leads
    // the menu. Menu 9 has no header, which is why one expected list serves with titles on and
    // off.
    expected.erase(expected.begin(), expected.begin() + 2);
    // describe() cannot be used here, since it looks the actions up in the fixture's window. This
    // does the same for the other window, as far as separators and commands go.
    auto entries = [&other, this] {
        std::vector<std::string> names;
        for (QAction* entry : other.popupMenu(9)->actions()) {
            if (entry->isSeparator()) {
                names.push_back("-");
                continue;
            }
            for (int id = 0; id <= 302; ++id)
                if (other.actionForCommand(id) == entry)
                    names.push_back(CommandIdTable::nameOf(id));
        }
        return names;
    };
    EXPECT_EQ(entries(), expected);
    for (bool on : {false, true}) {
        other.showContextMenuTitles = on;
        other.createPopupMenus();
        EXPECT_EQ(entries(), expected) << (on ? "rebuilt with titles" : "rebuilt without");
    }
    // One build by createMenuBar() and two by the loop.
    EXPECT_EQ(other.builds, 3);
}

// Runs one text pass with the translator installed and expects its mark on titles, header labels,
// texts and tips. A text that is set without being looked up stays unmarked and fails.
TEST_F(MainWindowBaseMenusTest, aTranslatorChangesEveryTitleTextAndTip)
{
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    window.retranslateActions();
    // Taken out before the checks, which read what the pass has stored in menus and actions. Later
    // lookups, such as those of the second pass below, get no marks any more.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_GT(translator.lookups, 0);

    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(window.barMenu(i)->title(),
                  MarkingTranslator::mark(QString::fromUtf8(barTitles[i])));
    for (int number = 1; number <= 15; ++number) {
        const ContextTitle& t = contextTitles[number - 1];
        EXPECT_EQ(window.popupMenu(number)->title(),
                  MarkingTranslator::mark(QString::fromUtf8(t.title)));
        if (t.header) {
            // The "<hr>" stands behind the marked text and bears no mark: it is added after
            // translation, so a catalogue holds the words without the tag. Menu 1 reads "[pl]
            // Short-term view<hr>".
            EXPECT_EQ(window.headerLabel(number)->text(),
                      MarkingTranslator::mark(QString::fromUtf8(t.header)) + "<hr>");
        }
    }
    int tips = 0;
    for (int id = 0; id <= 302; ++id) {
        QAction* a = window.actionForCommand(id);
        if (!a)
            continue;
        SCOPED_TRACE(CommandIdTable::nameOf(id));
        EXPECT_TRUE(a->text().startsWith("[pl] ")) << a->text().toStdString();
        if (!a->statusTip().isEmpty()) {
            ++tips;
            // A tip with a short name is split again, because a mark at the start of the whole tip
            // would say nothing about its second half.
            for (const QString& half : a->statusTip().split('\n'))
                EXPECT_TRUE(half.startsWith("[pl] ")) << a->statusTip().toStdString();
        }
    }
    // The 130 tips with a short name and the 65 without. A command that has no tip must stay
    // without one under a translator; a bare mark in its place would raise this count.
    EXPECT_EQ(tips, 130 + 65);

    // Without the translator the next pass brings the English texts back.
    window.retranslateActions();
    EXPECT_EQ(window.barMenu(0)->title(), "&File");
    EXPECT_EQ(action("ID_FILE_OPEN")->text(), "&Open Local File...");
    // This test does no rebuild, so the pass has to write the new text to a label that already
    // exists. A change of language therefore needs retranslateActions() and not
    // createPopupMenus().
    EXPECT_EQ(window.headerLabel(1)->text(), "Short-term view<hr>");
}

// Sorts the commands by name into three groups and checks the form of the tip for each. A command
// in neither list has to have both a sentence and a short name, so a new command falls under that
// rule until it is listed.
TEST_F(MainWindowBaseMenusTest, statusTipsHaveTheirCommandsForm)
{
    const std::set<std::string> only(statusTextOnly.begin(), statusTextOnly.end());
    const std::set<std::string> empty(emptyStatusTip.begin(), emptyStatusTip.end());
    // A set drops repeated names, so a name listed twice shows here as a size that is too small.
    ASSERT_EQ(only.size(), 65u);
    ASSERT_EQ(empty.size(), 105u);
    std::map<std::string, int> counts;
    for (int id = 0; id <= 302; ++id) {
        QAction* a = window.actionForCommand(id);
        if (!a)
            continue;
        const std::string name = CommandIdTable::nameOf(id);
        SCOPED_TRACE(name);
        const QString tip = a->statusTip();
        const QString text = a->text();
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains('\n'));
        // At most one mnemonic, never at the end.
        EXPECT_LE(text.count('&'), 1) << text.toStdString();
        EXPECT_FALSE(text.endsWith('&'));
        // The empty list is asked first: a name that stood in both lists would be counted here and
        // be missing from the 65.
        if (empty.count(name)) {
            ++counts["empty"];
            EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
        } else if (only.count(name)) {
            ++counts["text only"];
            EXPECT_FALSE(tip.isEmpty());
            EXPECT_FALSE(tip.contains('\n')) << tip.toStdString();
        } else {
            ++counts["text and short name"];
            const QStringList halves = tip.split('\n');
            // Exactly one line feed is allowed. The check is an ASSERT because halves[1] is read
            // further down.
            ASSERT_EQ(halves.size(), 2) << tip.toStdString();
            EXPECT_FALSE(halves[0].trimmed().isEmpty());
            EXPECT_FALSE(halves[1].trimmed().isEmpty());
        }
    }
    // 130 + 65 + 105 = 300, which is the 303 ids from 0 to 302 less the three that have no action.
    // The counts also catch a misspelt name in a list: the list keeps its size, but the group
    // comes out one short.
    EXPECT_EQ(counts["text and short name"], 130);
    EXPECT_EQ(counts["text only"], 65);
    EXPECT_EQ(counts["empty"], 105);

    // For these commands the repetition belongs to the text: "Rewind\nRewind" must keep both
    // halves, although one of them looks superfluous.
    for (const char* name : equalHalves) {
        const QStringList halves = action(name)->statusTip().split('\n');
        ASSERT_EQ(halves.size(), 2) << name;
        EXPECT_EQ(halves[0], halves[1]) << name;
    }
}

// Compares a selection of the commands letter by letter. The markers and profiles, whose texts
// differ only in their number, are checked by pattern after the table.
TEST_F(MainWindowBaseMenusTest, theQuotedTextsStandAsWritten)
{
    for (const QuotedText& q : quotedTexts) {
        SCOPED_TRACE(q.command);
        QAction* a = action(q.command);
        // Stops the test before a missing action is dereferenced; the trace names the command.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), q.text);
        if (q.statusTip) {
            EXPECT_EQ(a->statusTip().toStdString(), q.statusTip);
        }
    }
    // Relies on the ten ids being consecutive: marker 4 is ID_MARKER_ACTIVATEMARKER1 + 3 and has
    // to read "Activate Marker 4".
    for (int marker = 1; marker <= 10; ++marker)
        EXPECT_EQ(window.actionForCommand(ID_MARKER_ACTIVATEMARKER1 + marker - 1)->text(),
                  QString("Activate Marker %1").arg(marker));
    // Slots 0 to 42, again with consecutive ids. arg(slot, 2, 10, '0') pads the number to two
    // digits, so slot 7 has to read "SelectProfile07".
    for (int slot = 0; slot < 43; ++slot)
        EXPECT_EQ(window.actionForCommand(ID_PROFILES_PROFILE00 + slot)->text(),
                  QString("SelectProfile%1").arg(slot, 2, 10, QChar('0')));

    // On this desktop there is no Explorer to name.
    for (int id = 0; id <= 302; ++id)
        if (QAction* a = window.actionForCommand(id)) {
            // Asked of the tips of all commands and not just of ID_MARKERCONTEXT_EXPLORE_FOLDER,
            // whose tip in the table above speaks of the "file manager".
            EXPECT_FALSE(a->statusTip().contains("Explorer")) << CommandIdTable::nameOf(id);
        }
}
} // namespace

