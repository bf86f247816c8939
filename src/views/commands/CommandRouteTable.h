/*
 * The command table below is one list of macro rows that is read in two ways.
 * SONVELA_FOR_EACH_ROUTE joins the destination and update words of a row into the name of a helper
 * macro, which passes the identifier and name on to the including code's own macros, so that
 * declarations and connections can be generated. SONVELA_ROUTE_ROW turns the same rows into the
 * constant array CommandRoutes::rows, which drops the name and serves loops. The static_asserts at
 * the end walk that array during compilation and reject a gap, a duplicate, a wrong order, a
 * misplaced Update or a changed total. Adding or rerouting a command therefore means editing its
 * row and then the totals in those checks.
 */
#pragma once
// Where each command that has an action of the main window goes when the
// action is triggered, and whether an update handler sets the action's state.
// One row per command, in identifier order: 0 to 302 without 10 (the
// recent-file list has actions of its own) and the reserved 123 and 124.
//
// SONVELA_COMMAND_ROUTES(X) calls X(identifier, Name, destination, update)
// for every row. Name is the handler's name without "On"; its update handler
// is "OnUpdate" followed by Name. destination is one of
//   Window         a pure virtual handler of MainWindowBase (the main window);
//   WindowAndView  as Window, and VGViewBase has a command operation of the
//                  same name, which only the main window's handler calls;
//   View           a forwarding operation of MainWindowBase calls the
//                  VGViewBase operation of the same name of the active view;
//   Elsewhere      the main window connects the action itself;
//   Profile        a profile slot, connected by the main window's hot keys;
//   Nowhere        has an action and texts, but triggering it does nothing.
// update is Update when the command has an update handler (Window) or an
// update operation (View), else Plain.
//
// MainWindowBase's handlers, forwarding operations, connections and update
// pass and the VGViewBase interface are all generated from these rows, so
// they cannot drift apart. Header only; the standard library is not used.
#include "commands/CommandIds.h"

// clang-format off
#define SONVELA_COMMAND_ROUTES(X) \
    X(ID_FILE_NEW, FileNew, Window, Plain) \
    X(ID_FILE_OPEN, FileOpen, Window, Plain) \
    X(ID_FILE_OPEN_VIDEOLINK, FileOpenVideolink, Window, Plain) \
    X(ID_FILE_SAVE, FileSave, Elsewhere, Plain) \
    X(ID_FILE_SAVE_AS, FileSaveAs, Elsewhere, Plain) \
    X(ID_FILE_SAVEALL, FileSaveall, Window, Plain) \
    X(ID_FILE_CLOSE, FileClose, Elsewhere, Plain) \
    X(ID_FILE_FILEINFO, FileFileinfo, View, Update) \
    X(ID_FILE_SAVESCREENSHOT, FileSavescreenshot, Window, Plain) \
    X(ID_FILE_EXPORTDATA, FileExportdata, View, Plain) \
    X(ID_APP_EXIT, AppExit, Elsewhere, Plain) \
    X(ID_EDIT_UNDO, EditUndo, View, Update) \
    X(ID_EDIT_REDO, EditRedo, View, Update) \
    X(ID_EDIT_CUT, EditCut, View, Update) \
    X(ID_EDIT_COPY, EditCopy, View, Update) \
    X(ID_EDIT_PASTE, EditPaste, View, Update) \
    X(ID_EDIT_CLEAR, EditClear, View, Update) \
    X(ID_EDIT_CROPTOSELECTION, EditCroptoselection, View, Update) \
    X(ID_EDIT_SELECT_ALL, EditSelectAll, View, Update) \
    X(ID_SELECTVISIBLERANGE, Selectvisiblerange, View, Plain) \
    X(ID_EDIT_SETSELECTION, EditSetselection, Window, Plain) \
    X(ID_TOOLS_CLEARSELECTION, ToolsClearselection, View, Plain) \
    X(ID_EDIT_LOCKSELECTION, EditLockselection, View, Update) \
    X(ID_EDIT_FADEIN, EditFadein, View, Plain) \
    X(ID_EDIT_FADEOUT, EditFadeout, View, Plain) \
    X(ID_EDIT_NORMALIZEVOLUME, EditNormalizevolume, View, Update) \
    X(ID_EDIT_REPLACEWITHSILENCE, EditReplacewithsilence, View, Update) \
    X(ID_EDIT_INSERTSILENCE, EditInsertsilence, View, Plain) \
    X(ID_EDIT_GENERATESOUND, EditGeneratesound, Window, Plain) \
    X(ID_TOOLS_ZOOMIN, ToolsZoomin, Window, Plain) \
    X(ID_TOOLS_ZOOMOUT, ToolsZoomout, Window, Plain) \
    X(ID_TOOLS_ZOOMTOSELECTION, ToolsZoomtoselection, View, Plain) \
    X(ID_VIEW_ZOOMOUTFULLY, ViewZoomoutfully, View, Plain) \
    X(ID_VIEW_TIMERULER, ViewTimeruler, View, Update) \
    X(ID_VIEW_WAVEVIEW, ViewWaveview, View, Update) \
    X(ID_VIEW_VIDEO, ViewVideo, View, Update) \
    X(ID_VIEW_PIANO, ViewPiano, Window, Update) \
    X(ID_VIEW_AMBITUSVIEW, ViewAmbitusview, Window, Update) \
    X(ID_VIEW_STATUSBAR, ViewStatusbar, Window, Update) \
    X(ID_VIEW_SHORTTERMAUDIO, ViewShorttermaudio, Window, Update) \
    X(ID_VIEW_EGG_HISTORY, ViewEggHistory, Window, Update) \
    X(ID_VIEW_VIBRATO, ViewVibrato, Window, Update) \
    X(ID_VIEW_MARKERLIST, ViewMarkerlist, Window, Update) \
    X(ID_VIEW_VOWELCHART, ViewVowelchart, Window, Update) \
    X(ID_VIEW_ANALYSIS, ViewAnalysis, Window, Update) \
    X(ID_VIEW_FREQUENCYSCALE, ViewFrequencyscale, View, Update) \
    X(ID_VIEW_INTENSITYSCALE, ViewIntensityscale, View, Update) \
    X(ID_VIEW_FREQVIEWSCALE, ViewFreqviewscale, View, Update) \
    X(ID_VIEW_TIMELINETIMESCALE, ViewTimelinetimescale, View, Update) \
    X(ID_VIEW_SECONDARYTIMESCALES, ViewSecondarytimescales, Window, Update) \
    X(ID_MARKERS_SHOWMARKERSONSPECTROGRAM, MarkersShowmarkersonspectrogram, Window, Update) \
    X(ID_MARKERS_SHOWMARKERSONTIMELINE, MarkersShowmarkersontimeline, Window, Update) \
    X(ID_DISPLAYSTAFFLINESANDCLEF, Displaystafflinesandclef, View, Update) \
    X(ID_RULER_ADD, RulerAdd, View, Plain) \
    X(ID_FREQSCALE_DELETEALLRULERS, FreqscaleDeleteallrulers, View, Plain) \
    X(ID_VIEW_FULLSCREEN, ViewFullscreen, Window, Plain) \
    X(ID_VIEW_RESETWINDOWLAYOUT, ViewResetwindowlayout, View, Plain) \
    X(ID_FILTER_ADD_FILTER, FilterAddFilter, View, Plain) \
    X(ID_FILTER_DELETEALL, FilterDeleteall, View, Plain) \
    X(ID_FILTER_FILTERPLAYBACK, FilterFilterplayback, View, Update) \
    X(ID_FILTER_APPLYFILTERS, FilterApplyfilters, View, Update) \
    X(ID_FILTER_ISINCLUSIVE, FilterIsinclusive, View, Update) \
    X(ID_FILTER_ISEXCLUSIVE, FilterIsexclusive, View, Update) \
    X(ID_FILTER_CREATE_LTAS_FILTERS, FilterCreateLtasFilters, Window, Plain) \
    X(ID_FILTER_SHAPE_RECTANGLES, FilterShapeRectangles, View, Update) \
    X(ID_FILTER_SHAPE_FORMANTS, FilterShapeFormants, View, Update) \
    X(ID_FILTER_SHOWRESPONSECURVE, FilterShowresponsecurve, View, Update) \
    X(ID_MARKER_ADD, MarkerAdd, View, Plain) \
    X(ID_MARKER_THUMB_UP, MarkerThumbUp, View, Plain) \
    X(ID_MARKER_THUMB_DOWN, MarkerThumbDown, View, Plain) \
    X(ID_MARKER_PREVIOUS, MarkerPrevious, Window, Plain) \
    X(ID_MARKER_NEXT, MarkerNext, Window, Plain) \
    X(ID_MARKERS_ZOOMTOCURRENTMARKER, MarkersZoomtocurrentmarker, Window, Plain) \
    X(ID_MARKERTYPE_AUTO, MarkertypeAuto, Window, Update) \
    X(ID_MARKERTYPE_POINT, MarkertypePoint, Window, Update) \
    X(ID_MARKERTYPE_RANGE, MarkertypeRange, Window, Update) \
    X(ID_MARKERS_SHOWALLMARKERS, MarkersShowallmarkers, Window, Update) \
    X(ID_MARKERS_MERGE, MarkersMerge, View, Update) \
    X(ID_MARKER_DELETE, MarkerDelete, View, Update) \
    X(ID_MARKERS_REMOVE_ALL_OVERLAYS, MarkersRemoveAllOverlays, Window, Plain) \
    X(ID_MARKERS_IMPORTFOLDERSTRUCTURE, MarkersImportfolderstructure, Window, Plain) \
    X(ID_MARKERS_EXPORTMARKERS, MarkersExportmarkers, View, Plain) \
    X(ID_VIEW_MARKERLIST_TWO, ViewMarkerlistTwo, Elsewhere, Plain) \
    X(ID_TOOLS_STARTTONEGENERATOR, ToolsStarttonegenerator, View, Plain) \
    X(ID_TOOLS_STOPTONEGENERATOR, ToolsStoptonegenerator, View, Plain) \
    X(ID_TOOLS_DESELECTALLTONES, ToolsDeselectalltones, View, Plain) \
    X(ID_SLIDERS_SHOWSLIDERS, SlidersShowsliders, View, Update) \
    X(ID_TOOLBAR_FIXSLIDERSONSCREEN, ToolbarFixslidersonscreen, View, Update) \
    X(ID_USE_TRANSCRIBE_TOOL, UseTranscribeTool, View, Update) \
    X(ID_INSERTNOTESLIDER, Insertnoteslider, View, Update) \
    X(ID_TOOLS_DELETENOTESLIDER, ToolsDeletenoteslider, View, Update) \
    X(ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION, ToolsSpaceslidersevenlyacrossselection, View, Update) \
    X(ID_SLIDERS_SORTASCENDING, SlidersSortascending, View, Update) \
    X(ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL, SlidersUselowestundertoneasfundamental, View, Update) \
    X(ID_FILE_LOADSLIDERLAYOUT, FileLoadsliderlayout, View, Plain) \
    X(ID_FILE_SAVESLIDERLAYOUT, FileSavesliderlayout, View, Plain) \
    X(ID_FILE_EXPORTNOTESLIDERSASMIDI, FileExportnoteslidersasmidi, View, Plain) \
    X(ID_TOOLS_REWIND_TO_START, ToolsRewindToStart, View, Plain) \
    X(ID_TOOLS_PLAY, ToolsPlay, View, Plain) \
    X(ID_TOOLS_STOPANALYZER, ToolsStopanalyzer, View, Plain) \
    X(ID_TOOLS_STARTANALYZER, ToolsStartanalyzer, WindowAndView, Plain) \
    X(ID_TOOLS_FORWARD_TO_END, ToolsForwardToEnd, View, Plain) \
    X(ID_TOOLS_LOOPSELECTION, ToolsLoopselection, View, Update) \
    X(ID_REPLAYLASTTAKE, Replaylasttake, View, Plain) \
    X(ID_TOOLS_SAVEPROFILES, ToolsSaveprofiles, Elsewhere, Plain) \
    X(ID_TOOLS_MANAGEPROFILES, ToolsManageprofiles, Window, Plain) \
    X(ID_TOOLS_OPTIONS, ToolsOptions, Window, Plain) \
    X(ID_WINDOW_TILEHORIZONTALLY, WindowTilehorizontally, Window, Update) \
    X(ID_WINDOW_TILEVERTICALLY, WindowTilevertically, Window, Update) \
    X(ID_WINDOW_TILING_OFF, WindowTilingOff, Window, Plain) \
    X(ID_WINDOW_MOVETABTOOTHERPANE, WindowMovetabtootherpane, Window, Update) \
    X(ID_WINDOW_NEWWINDOWOFCURRENTFILE, WindowNewwindowofcurrentfile, Window, Update) \
    X(ID_WINDOW_CLOSE_ALL, WindowCloseAll, Window, Plain) \
    X(ID_WINDOW_CLOSEALLBUTACTIVE, WindowCloseallbutactive, Window, Plain) \
    X(ID_HELP_FINDER, HelpFinder, Window, Plain) \
    X(ID_HELP_SHOW_QUICKSTART, HelpShowQuickstart, Window, Plain) \
    X(ID_HELP_SHOW_WELCOME_DIALOG, HelpShowWelcomeDialog, Window, Plain) \
    X(ID_HELP_EDIT_TRANSLATION, HelpEditTranslation, Window, Plain) \
    X(ID_HELP_RELOAD_TRANSLATION, HelpReloadTranslation, Window, Plain) \
    X(ID_HELP_OPENSAMPLEFILES, HelpOpensamplefiles, Window, Plain) \
    X(ID_HELP_SENDSUPPORTREQUEST, HelpSendsupportrequest, Window, Plain) \
    X(ID_HELP_SUPPORT_WEBSITE, HelpSupportWebsite, Window, Plain) \
    X(ID_HELP_CHECKFORNEWVERSION, HelpCheckfornewversion, Window, Plain) \
    X(ID_APP_ABOUT, AppAbout, Window, Plain) \
    X(ID_SNAPOPTIONS_SNAPTOMUSICNOTES, SnapoptionsSnaptomusicnotes, View, Update) \
    X(ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, SnapoptionsSnaptospectralpeaks, View, Update) \
    X(ID_DISPLAY_SPECTROGRAM, DisplaySpectrogram, View, Update) \
    X(ID_DISPLAY_PITCH, DisplayPitch, View, Update) \
    X(ID_DISPLAY_SPECTRUM, DisplaySpectrum, View, Update) \
    X(ID_DISPLAY_AVERAGESPECTRUM, DisplayAveragespectrum, View, Update) \
    X(ID_DISPLAY_PITCH_ON_SPECTRUM, DisplayPitchOnSpectrum, View, Update) \
    X(ID_TOOLBAR_SCALELINEAR, ToolbarScalelinear, Window, Update) \
    X(ID_TOOLBAR_SCALELOG, ToolbarScalelog, Window, Update) \
    X(ID_SCALEVERTICAL_SPECTRUM, ScaleVerticalSpectrum, Window, Update) \
    X(ID_SCALEHORIZONTAL_SPECTRUM, ScaleHorizontalSpectrum, Window, Update) \
    X(ID_SCALEVERTICAL_SPECTROGRAM, ScaleVerticalSpectrogram, Window, Update) \
    X(ID_SCALEHORIZONTAL_SPECTROGRAM, ScaleHorizontalSpectrogram, Window, Update) \
    X(ID_TOOLBAR_SHOW_NOTENAME, ToolbarShowNotename, View, Update) \
    X(ID_TOOLBAR_SHOW_FREQUENCY, ToolbarShowFrequency, View, Update) \
    X(ID_USESHARPACCIDENTAL, Usesharpaccidental, View, Update) \
    X(ID_TOOLBAR_DRAW_TRANSPARENT, ToolbarDrawTransparent, View, Update) \
    X(ID_TOOLBAR_DRAWTEMPERED, ToolbarDrawtempered, View, Update) \
    X(ID_TOOLBAR_ANALYZER_SPECTRUM, ToolbarAnalyzerSpectrum, Window, Update) \
    X(IDC_SPECTRUM_POINTS, SpectrumPoints, Nowhere, Plain) \
    X(IDC_SPECTRUM_LINES, SpectrumLines, Nowhere, Plain) \
    X(IDC_SPECTRUM_MONOCHROME, SpectrumMonochrome, Nowhere, Plain) \
    X(IDC_SPECTRUM_COLORED, SpectrumColored, Nowhere, Plain) \
    X(IDC_SPECTRUM_STACKED, SpectrumStacked, Nowhere, Plain) \
    X(ID_TOOLBAR_SNAPTOTEMPERED, ToolbarSnaptotempered, View, Update) \
    X(ID_TOOLBAR_ANALYZER_SPECTROGRAM, ToolbarAnalyzerSpectrogram, Window, Update) \
    X(ID_MDI_NEW_HORZ_TAB_GROUP, MdiNewHorzTabGroup, Window, Plain) \
    X(ID_MDI_NEW_VERT_GROUP, MdiNewVertGroup, Window, Plain) \
    X(ID_MARKER_ADDANDEDIT, MarkerAddandedit, View, Plain) \
    X(ID_MARKERS_SEARCH, MarkersSearch, Nowhere, Plain) \
    X(ID_ZOOMIN_CURRENT, ZoominCurrent, Window, Plain) \
    X(ID_ZOOMOUT_CURRENT, ZoomoutCurrent, Window, Plain) \
    X(ID_OPTIONS_AUDIO, OptionsAudio, Window, Plain) \
    X(ID_OPTIONS_DEVICE, OptionsDevice, Window, Plain) \
    X(ID_OPTIONS_ANALYZER, OptionsAnalyzer, Window, Plain) \
    X(ID_OPTIONS_ANALYZERVIEW, OptionsAnalyzerview, Window, Plain) \
    X(ID_OPTIONS_COLORMAP, OptionsColormap, Window, Plain) \
    X(ID_OPTIONS_SCALE, OptionsScale, Window, Plain) \
    X(ID_OPTIONS_SLIDERS, OptionsSliders, Window, Plain) \
    X(ID_EDIT_REINSERTSILENCE, EditReinsertsilence, View, Plain) \
    X(ID_TOOLS_CENTER_ON_RETICULE, ToolsCenterOnReticule, View, Plain) \
    X(ID_TOGGLE_LANGUAGE, ToggleLanguage, Window, Plain) \
    X(ID_FILE_SAVEDATAPOINT, FileSavedatapoint, View, Plain) \
    X(ID_MARKER_INSERTRANGEMARKER, MarkerInsertrangemarker, View, Plain) \
    X(ID_MARKER_SEARCH, MarkerSearch, Window, Plain) \
    X(ID_MARKER_EDITCURRENT, MarkerEditcurrent, Window, Plain) \
    X(ID_MARKER_EDITFILEDESCRIPTION, MarkerEditfiledescription, View, Plain) \
    X(ID_MARKERS_ZOOMTOPREVIOUSMARKER, MarkersZoomtopreviousmarker, Window, Plain) \
    X(ID_MARKERS_ZOOMTONEXTMARKER, MarkersZoomtonextmarker, Window, Plain) \
    X(ID_MARKER_ACTIVATEMARKER1, MarkerActivatemarker1, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER2, MarkerActivatemarker2, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER3, MarkerActivatemarker3, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER4, MarkerActivatemarker4, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER5, MarkerActivatemarker5, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER6, MarkerActivatemarker6, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER7, MarkerActivatemarker7, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER8, MarkerActivatemarker8, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER9, MarkerActivatemarker9, Nowhere, Plain) \
    X(ID_MARKER_ACTIVATEMARKER10, MarkerActivatemarker10, Nowhere, Plain) \
    X(ID_TOOLS_REWIND_PAGE, ToolsRewindPage, View, Plain) \
    X(ID_TOOLS_REWIND, ToolsRewind, View, Plain) \
    X(ID_TOOLS_FORWARD, ToolsForward, View, Plain) \
    X(ID_TOOLS_FORWARD_PAGE, ToolsForwardPage, View, Plain) \
    X(ID_TOOLS_REWIND_START_OF_FILE, ToolsRewindStartOfFile, Window, Plain) \
    X(ID_TOOLS_FORWARD_END_OF_FILE, ToolsForwardEndOfFile, Window, Plain) \
    X(ID_VOLUME_INCREASEINPUT, VolumeIncreaseinput, Window, Plain) \
    X(ID_VOLUME_DECREASEINPUT, VolumeDecreaseinput, Window, Plain) \
    X(ID_VOLUME_INCREASEOUTPUT, VolumeIncreaseoutput, Window, Plain) \
    X(ID_VOLUME_DECREASEOUTPUT, VolumeDecreaseoutput, Window, Plain) \
    X(ID_NORMALIZESPECTRUM, Normalizespectrum, View, Plain) \
    X(ID_DISPLAY_ANALYZER_OFF, DisplayAnalyzerOff, View, Plain) \
    X(ID_DISPLAY_SHOWONLYSPECTROGRAM, DisplayShowonlyspectrogram, View, Plain) \
    X(ID_DISPLAY_SHOWONLYSPECTRUM, DisplayShowonlyspectrum, View, Plain) \
    X(ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM, DisplayShowSpectrogramSpectrum, View, Plain) \
    X(ID_PROFILES_PROFILE00, ProfilesProfile00, Profile, Plain) \
    X(ID_PROFILES_PROFILE01, ProfilesProfile01, Profile, Plain) \
    X(ID_PROFILES_PROFILE02, ProfilesProfile02, Profile, Plain) \
    X(ID_PROFILES_PROFILE03, ProfilesProfile03, Profile, Plain) \
    X(ID_PROFILES_PROFILE04, ProfilesProfile04, Profile, Plain) \
    X(ID_PROFILES_PROFILE05, ProfilesProfile05, Profile, Plain) \
    X(ID_PROFILES_PROFILE06, ProfilesProfile06, Profile, Plain) \
    X(ID_PROFILES_PROFILE07, ProfilesProfile07, Profile, Plain) \
    X(ID_PROFILES_PROFILE08, ProfilesProfile08, Profile, Plain) \
    X(ID_PROFILES_PROFILE09, ProfilesProfile09, Profile, Plain) \
    X(ID_PROFILES_PROFILE10, ProfilesProfile10, Profile, Plain) \
    X(ID_PROFILES_PROFILE11, ProfilesProfile11, Profile, Plain) \
    X(ID_PROFILES_PROFILE12, ProfilesProfile12, Profile, Plain) \
    X(ID_PROFILES_PROFILE13, ProfilesProfile13, Profile, Plain) \
    X(ID_PROFILES_PROFILE14, ProfilesProfile14, Profile, Plain) \
    X(ID_PROFILES_PROFILE15, ProfilesProfile15, Profile, Plain) \
    X(ID_PROFILES_PROFILE16, ProfilesProfile16, Profile, Plain) \
    X(ID_PROFILES_PROFILE17, ProfilesProfile17, Profile, Plain) \
    X(ID_PROFILES_PROFILE18, ProfilesProfile18, Profile, Plain) \
    X(ID_PROFILES_PROFILE19, ProfilesProfile19, Profile, Plain) \
    X(ID_PROFILES_PROFILE20, ProfilesProfile20, Profile, Plain) \
    X(ID_PROFILES_PROFILE21, ProfilesProfile21, Profile, Plain) \
    X(ID_PROFILES_PROFILE22, ProfilesProfile22, Profile, Plain) \
    X(ID_PROFILES_PROFILE23, ProfilesProfile23, Profile, Plain) \
    X(ID_PROFILES_PROFILE24, ProfilesProfile24, Profile, Plain) \
    X(ID_PROFILES_PROFILE25, ProfilesProfile25, Profile, Plain) \
    X(ID_PROFILES_PROFILE26, ProfilesProfile26, Profile, Plain) \
    X(ID_PROFILES_PROFILE27, ProfilesProfile27, Profile, Plain) \
    X(ID_PROFILES_PROFILE28, ProfilesProfile28, Profile, Plain) \
    X(ID_PROFILES_PROFILE29, ProfilesProfile29, Profile, Plain) \
    X(ID_PROFILES_PROFILE30, ProfilesProfile30, Profile, Plain) \
    X(ID_PROFILES_PROFILE31, ProfilesProfile31, Profile, Plain) \
    X(ID_PROFILES_PROFILE32, ProfilesProfile32, Profile, Plain) \
    X(ID_PROFILES_PROFILE33, ProfilesProfile33, Profile, Plain) \
    X(ID_PROFILES_PROFILE34, ProfilesProfile34, Profile, Plain) \
    X(ID_PROFILES_PROFILE35, ProfilesProfile35, Profile, Plain) \
    X(ID_PROFILES_PROFILE36, ProfilesProfile36, Profile, Plain) \
    X(ID_PROFILES_PROFILE37, ProfilesProfile37, Profile, Plain) \
    X(ID_PROFILES_PROFILE38, ProfilesProfile38, Profile, Plain) \
    X(ID_PROFILES_PROFILE39, ProfilesProfile39, Profile, Plain) \
    X(ID_PROFILES_PROFILE40, ProfilesProfile40, Profile, Plain) \
    X(ID_PROFILES_PROFILE41, ProfilesProfile41, Profile, Plain) \
    X(ID_PROFILES_PROFILE42, ProfilesProfile42, Profile, Plain) \
    X(ID_TOOLS_USE_VIDEO, ToolsUseVideo, Window, Update) \
    X(ID_SOUNDGENERATOR_STARTPLAYBACK, SoundgeneratorStartplayback, Window, Update) \
    X(ID_SOUNDGENERATOR_STOP, SoundgeneratorStop, Window, Plain) \
    X(ID_SOUNDGENERATOR_RECORD, SoundgeneratorRecord, Window, Update) \
    X(ID_VOWELCHART_ADDNODES, VowelchartAddnodes, Window, Update) \
    X(ID_VOWELCHART_DELETENODE, VowelchartDeletenode, Window, Update) \
    X(ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM, SpectrumcontextNormalizespectrum, View, Update) \
    X(ID_SPECTRUMCONTEXT_WRITEPITCHINFO, SpectrumcontextWritepitchinfo, Window, Update) \
    X(ID_SPECTRUMCONTEXT_WRITECURSORINFO, SpectrumcontextWritecursorinfo, Window, Update) \
    X(ID_SPECTRUMCONTEXT_SHOWNOTENAME, SpectrumcontextShownotename, View, Update) \
    X(ID_SPECTRUMCONTEXT_SHOWCURRENTFREQUENCY, SpectrumcontextShowcurrentfrequency, View, Update) \
    X(ID_SPECTRUMCONTEXT_SHOWCURRENTINTENSITY, SpectrumcontextShowcurrentintensity, View, Update) \
    X(ID_VIEW_SPECTRUM_PIANO, ViewSpectrumPiano, Window, Update) \
    X(ID_VIEW_SPECTRUM_AMBITUSVIEW, ViewSpectrumAmbitusview, Window, Update) \
    X(ID_REPEATALLOCTAVES, Repeatalloctaves, View, Update) \
    X(ID_EDITFUNDAMENTALRANGESCHEME, Editfundamentalrangescheme, Window, Update) \
    X(ID_VIEW_HIDE_STAFF_VIEW, ViewHideStaffView, Window, Plain) \
    X(ID_VERTICALSCALETEXT, Verticalscaletext, View, Update) \
    X(ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER, NoteslidercontextSelecttimerangeofthisslider, View, Update) \
    X(ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER, NoteslidercontextDeletethisnoteslider, View, Update) \
    X(ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT, NoteslidercontextLocklabelformat, View, Update) \
    X(ID_FREQSCALE_NEWRULER, FreqscaleNewruler, View, Plain) \
    X(ID_FREQSCALE_DELETERULER, FreqscaleDeleteruler, View, Plain) \
    X(ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX, VowelchartcontextShowresonancematrix, Window, Update) \
    X(ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS, VowelchartcontextShowharmonicvowels, Window, Update) \
    X(ID_VOWELCHARTCONTEXT_LOGARITHMIC, VowelchartcontextLogarithmic, Window, Update) \
    X(ID_VOWELCHARTCONTEXT_PLAYVOWELS, VowelchartcontextPlayvowels, Window, Update) \
    X(ID_VOWELCHARTCONTEXT_CONTROLRULERS, VowelchartcontextControlrulers, Window, Update) \
    X(ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS, VowelchartcontextEditvowelpositions, Window, Update) \
    X(ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES, VowelchartcontextEditfrequencyranges, Window, Plain) \
    X(ID_VIEW_HIDE_VOWEL_CHART, ViewHideVowelChart, Window, Plain) \
    X(ID_MARKERCONTEXT_EXPLORE_FOLDER, MarkercontextExploreFolder, Window, Plain) \
    X(ID_VIEW_HIDE_MARKERLIST, ViewHideMarkerlist, Window, Plain) \
    X(ID_AMPLITUDESCALE_NEWRULER, AmplitudescaleNewruler, View, Plain) \
    X(ID_AMPLITUDESCALE_DELETERULER, AmplitudescaleDeleteruler, View, Plain) \
    X(ID_WAVEFORM_SYMMETRIC_LINEAR, WaveformSymmetricLinear, View, Update) \
    X(ID_WAVEFORM_SYMMETRIC_DECIBEL, WaveformSymmetricDecibel, View, Update) \
    X(ID_WAVEFORM_SKYLINE_LINEAR, WaveformSkylineLinear, View, Update) \
    X(ID_WAVEFORM_SKYLINE_DECIBEL, WaveformSkylineDecibel, View, Update) \
    X(ID_VIEW_HIDE_WAVEFORM, ViewHideWaveform, Window, Plain) \
    X(ID_VIEW_HIDE_TIMELINE, ViewHideTimeline, Window, Plain) \
    X(ID_EGG_DISPLAY_AUDIO, EggDisplayAudio, Window, Update) \
    X(ID_EGG_DISPLAY_D_AUDIO, EggDisplayDAudio, Window, Update) \
    X(ID_EGG_DISPLAY_EGG, EggDisplayEgg, Window, Update) \
    X(ID_EGG_DISPLAY_D_EGG, EggDisplayDEgg, Window, Update) \
    X(ID_EGG_CL_CRITERION_LEVEL, EggClCriterionLevel, Window, Update) \
    X(ID_EGG_CL_DEGG_MAX_MIN, EggClDeggMaxMin, Window, Update) \
    X(ID_EGG_CL_CL_DEGG, EggClClDegg, Window, Update) \
    X(ID_VIEW_HIDE_SHORTTERM_EGG, ViewHideShorttermEgg, Window, Plain) \
    X(ID_EGG_HISTORY_CQ, EggHistoryCq, Window, Update) \
    X(ID_EGG_HISTORY_DEGG_MAX_MIN, EggHistoryDeggMaxMin, Window, Update) \
    X(ID_EGG_HISTORY_EGG_WAVEGRAM, EggHistoryEggWavegram, Window, Update) \
    X(ID_EGG_HISTORY_DEGG_WAVEGRAM, EggHistoryDeggWavegram, Window, Update) \
    X(ID_VIEW_HIDE_EGG_HISTORY, ViewHideEggHistory, Window, Plain) \
    X(ID_VIBRATO_RATE, VibratoRate, Window, Update) \
    X(ID_VIBRATO_EXTENT, VibratoExtent, Window, Update) \
    X(ID_VIBRATO_CYCLES, VibratoCycles, Window, Update) \
    X(ID_VIEW_HIDE_VIBRATO_VIEW, ViewHideVibratoView, Window, Plain) \
    X(ID_HARMONICEDITOR_SYNCSLIDERS, HarmoniceditorSyncsliders, Nowhere, Plain)

// clang-format on

// SONVELA_FOR_EACH_ROUTE() expands, row by row, to the macros that the
// including code defines around it (all five must be defined):
//   SONVELA_WINDOW_HANDLER(id, Name)  every Window and WindowAndView row;
//   SONVELA_WINDOW_UPDATE(id, Name)   Window rows with an update handler,
//                                     directly after SONVELA_WINDOW_HANDLER;
//   SONVELA_VIEW_CALLED(id, Name)     the WindowAndView row, after its
//                                     SONVELA_WINDOW_HANDLER;
//   SONVELA_VIEW_COMMAND(id, Name)    every View row;
//   SONVELA_VIEW_UPDATE(id, Name)     View rows with an update operation,
//                                     directly after SONVELA_VIEW_COMMAND.
// The expansions come in identifier order. After the use, include
// "commands/CommandRouteMacrosEnd.h" to drop the five macros again.
#define SONVELA_FOR_EACH_ROUTE() SONVELA_COMMAND_ROUTES(SONVELA_ROUTE_DISPATCH)
// The ## operator pastes the two words as they are written in the row: X(ID_FILE_NEW, FileNew,
// Window, Plain) becomes SONVELA_ROUTE_Window_Plain(ID_FILE_NEW, FileNew). Each pair of words used
// in the table therefore needs a macro of exactly that name below. No comma or semicolon is put
// between rows, so the including code's macros must bring their own punctuation. The whole
// expansion counts as one source line, so __LINE__ cannot tell rows apart; the identifier can.
#define SONVELA_ROUTE_DISPATCH(id, name, destination, update) \
    SONVELA_ROUTE_##destination##_##update(id, name)
// SONVELA_WINDOW_HANDLER is looked up when a row is expanded, not here, so the including code may
// define it after this header and differently for each use. Defining it as empty skips these rows.
#define SONVELA_ROUTE_Window_Plain(id, name) SONVELA_WINDOW_HANDLER(id, name)
// Expands to two macros in a row, handler first. An update macro can thus rely on the handler of
// the same command having just been emitted, for example ID_VIEW_PIANO gives the handler for
// ViewPiano and then its update.
#define SONVELA_ROUTE_Window_Update(id, name) \
    SONVELA_WINDOW_HANDLER(id, name) SONVELA_WINDOW_UPDATE(id, name)
// Used by ID_TOOLS_STARTANALYZER alone. It goes through a separate SONVELA_VIEW_CALLED instead of
// SONVELA_VIEW_COMMAND, so that code which generates forwarding to the active view from
// SONVELA_VIEW_COMMAND does not produce a second entry beside the main window's handler. There is
// no Update form of this pair.
#define SONVELA_ROUTE_WindowAndView_Plain(id, name) \
    SONVELA_WINDOW_HANDLER(id, name) SONVELA_VIEW_CALLED(id, name)
// An including macro set that declares the view interface needs both this row kind and
// SONVELA_VIEW_CALLED, or the operation for ToolsStartanalyzer is left out.
#define SONVELA_ROUTE_View_Plain(id, name) SONVELA_VIEW_COMMAND(id, name)
// Same order as for the window rows: the command first, its update directly after, both with the
// same identifier and name.
#define SONVELA_ROUTE_View_Update(id, name) \
    SONVELA_VIEW_COMMAND(id, name) SONVELA_VIEW_UPDATE(id, name)
// Expands to nothing, so these rows leave no trace in generated code but still appear in
// CommandRoutes::rows. This and the next two have no Update form: a row such as "Elsewhere,
// Update" would leave the unknown name SONVELA_ROUTE_Elsewhere_Update in the output, and
// updatesOnlyWhereRouted rejects it as well.
#define SONVELA_ROUTE_Elsewhere_Plain(id, name)
// Covers the 43 rows from ProfilesProfile00 to ProfilesProfile42. They need a row although nothing
// is generated from them, because coversEveryActionOnce accepts no gap in the identifiers.
#define SONVELA_ROUTE_Profile_Plain(id, name)
// Kept apart from Elsewhere although both expand to nothing: in the array the two remain distinct,
// so a loop can tell an action that is connected by other means from one without effect.
#define SONVELA_ROUTE_Nowhere_Plain(id, name)

// The rows as constant data, for loops over them.
namespace CommandRoutes
{
// The enumerators must be spelled exactly like the destination words in the table, because
// SONVELA_ROUTE_ROW writes the word after "Destination::". A new destination needs an enumerator
// here and a SONVELA_ROUTE_ macro above for each update word it is used with; a misspelt word in a
// row fails to compile at the array.
enum class Destination { Window, WindowAndView, View, Elsewhere, Profile, Nowhere };
// Tied to the last word of each table row in the same way as Destination. Being a scoped enum, it
// does not convert to bool, so tests go through hasUpdate.
enum class UpdateKind { Plain, Update };

// One table row without its name. Code that needs the handler's name, to declare or connect it,
// has to expand SONVELA_FOR_EACH_ROUTE; a loop over rows can only work with the identifier and the
// routing. It is an aggregate filled by position, so the order of the fields must match
// SONVELA_ROUTE_ROW.
struct Row
{
    // Not the index of the row in the array. The two agree up to 9, then the left-out identifiers
    // shift them: rows[10].id is 11 and the last row, rows[299], has 302. Looking up a command
    // needs a search or a table indexed by identifier.
    int id;
    Destination destination;
    // Update occurs with the destinations Window and View only, which is checked below, so for the
    // other four this is Plain.
    UpdateKind update;
};

// The parameters destination and update differ from the type names only in case and the text after
// "::" is replaced: the first table row gives Row{ID_FILE_NEW, Destination::Window,
// UpdateKind::Plain}, and the name is dropped. The comma at the end separates the elements, and
// the one after the last row is allowed in an initialiser list.
#define SONVELA_ROUTE_ROW(id, name, destination, update) \
    Row{id, Destination::destination, UpdateKind::update},
// Being constexpr, the array can be read by the static_asserts below; being inline, it is one
// object shared by all source files that include the header. Its order is that of the table, which
// the checks tie to ascending identifiers.
inline constexpr Row rows[] = {SONVELA_COMMAND_ROUTES(SONVELA_ROUTE_ROW)};
#undef SONVELA_ROUTE_ROW

// The number of rows, 300: the identifiers 0 to 302 are 303, less the three that have no row. It
// bounds indexes into rows, while actionLimit bounds identifiers; a table indexed by identifier
// must be sized with actionLimit, or the last three identifiers fall outside it.
inline constexpr int rowCount = int(sizeof(rows) / sizeof(rows[0]));

// Identifiers 0 .. actionLimit - 1 may have an action.
inline constexpr int actionLimit = ID_HARMONICEDITOR_SYNCSLIDERS + 1;

// Counts the WindowAndView row as well, since the main window has a handler for it too. This
// matches the rows that reach SONVELA_WINDOW_HANDLER, so a loop that uses this test and code
// generated from that macro see the same commands.
constexpr bool goesToWindow(const Row& row)
{
    return row.destination == Destination::Window ||
           row.destination == Destination::WindowAndView;
}

// Leaves out WindowAndView, so that no row satisfies both this and goesToWindow and a command is
// not delivered twice. The test matches SONVELA_VIEW_COMMAND; the view operation behind
// SONVELA_VIEW_CALLED is not counted here.
constexpr bool goesToView(const Row& row) { return row.destination == Destination::View; }

// Says only that there is an update, not who provides it: for a Window row it is a handler of the
// main window, for a View row an operation of the view, so callers combine it with the
// destination.
constexpr bool hasUpdate(const Row& row) { return row.update == UpdateKind::Update; }

// Walks all rows and counts those for which the given test holds; with withUpdate set, a row must
// also carry Update. The test is a plain function pointer, so goesToWindow and goesToView can be
// passed by name, and it must be constexpr when the result is used in a static_assert. Example:
// count(goesToWindow) includes ID_FILE_NEW, whereas count(goesToWindow, true) passes over it
// because its row is Plain.
constexpr int count(bool (*matches)(const Row&), bool withUpdate = false)
{
    int found = 0;
    for (const Row& row : rows)
        if (matches(row) && (!withUpdate || hasUpdate(row)))
            ++found;
    return found;
}

// Compares the rows with the sequence of identifiers that ought to appear, in one pass. Since each
// row must equal the next expected identifier, a missing, doubled or swapped row is found at the
// first place where the two differ, without a search.
constexpr bool coversEveryActionOnce()
{
    // The identifier that the next row must have. It starts at 0, so the table has to begin with
    // the command numbered 0.
    int expected = 0;
    for (const Row& row : rows) {
        // Steps over the identifiers without a row. It has to be a loop because 123 and 124 are
        // adjacent: after the row for 122, expected goes from 123 to 125 before the comparison. An
        // identifier that loses its row must be added here, and one that gains a row must be
        // removed.
        while (expected == ID_FILE_MRU_FILE || expected == 123 || expected == 124)
            ++expected;
        // With a row left out, the next one is too high; with a row repeated, it is too low.
        // Either way the table is rejected here.
        if (row.id != expected)
            return false;
        ++expected;
    }
    // Catches rows missing at the end, which the loop cannot notice. After the row for 302
    // expected is 303, equal to actionLimit; without that row it would stay at 302. A command
    // appended after the present last one makes expected 304, so actionLimit must then be moved to
    // the new last identifier.
    return expected == actionLimit;
}

// Accepts Update with exactly the two destinations that have an Update macro above. It compares
// with Window directly instead of calling goesToWindow, which would also let a WindowAndView row
// through, and for that pair no macro exists.
constexpr bool updatesOnlyWhereRouted()
{
    for (const Row& row : rows)
        if (hasUpdate(row) && row.destination != Destination::Window &&
            row.destination != Destination::View)
            return false;
    return true;
}

// Evaluated in every source file that includes this header, so a faulty table stops the build
// before any code relies on the order of the rows or on the absence of duplicates.
static_assert(coversEveryActionOnce(), "one row per action, in identifier order");
// Gives a readable message for a wrong pair of words even where SONVELA_FOR_EACH_ROUTE is not used
// and the missing helper macro would go unnoticed.
static_assert(updatesOnlyWhereRouted(), "only routed commands have update handlers");
// The totals are written out so that a change of routing has to be made on purpose. The 123 are
// 122 Window rows and the one WindowAndView row. Turning a Window row from Plain to Update raises
// 58 to 59; moving a Plain row from Window to View lowers 123 here and raises 111 below. The
// numbers in the message have to be changed along with the condition.
static_assert(count(goesToWindow) == 123 && count(goesToWindow, true) == 58,
              "the main window handles 123 commands, 58 of them with update handlers");
// Together with the 123 above this makes 234 routed rows; the other 66 of the 300 are 6 Elsewhere,
// 43 Profile and 17 Nowhere, which no total here covers. A row that moves among those three passes
// these checks unnoticed.
static_assert(count(goesToView) == 111 && count(goesToView, true) == 64,
              "111 commands go to the active view, 64 of them with update operations");
} // namespace CommandRoutes
