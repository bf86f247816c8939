/*
 * Turns the live options into editable rows and writes edited rows back. buildProperties reads the
 * records and keeps a pointer to each value row; OnPropertyChanged collects the rows that were
 * edited in m_changed; applyToOptions walks the rows, stores those in the set and then empties it.
 * Some rows hold a position or another unit instead of the stored value, so the conversions in the
 * build and in the apply must mirror each other. Costly follow-ups, such as rebuilding toolbars,
 * compare the stored value before and after, because an edited row may end where it began.
 */
#include "customize/CustomizeOtherOptionsCtrl.h"

#include "startup/LanguageManager.h"
#include "widgets/UserPrompter.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "foundation/Log.h"
#include "menus/MainWindowBase.h"
#include "options/OptionsSheetServices.h"
#include "propertygrid/BrowserItem.h"
#include "settings/AnalyzerData.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"

#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace
{
using Options::VarnikGraphOptions;

// Lets the build name its texts by plain number. The cast checks nothing, so a wrong number shows
// up only as a wrong or missing text.
StringTable::StringID customizeOtherOptionsCtrlText(int id)
{
    return static_cast<StringTable::StringID>(id);
}

// The bounds the options record keeps (read bounds and setters).
constexpr double minimumDecibelLineStep = 0.1;
} // namespace

CustomizeOtherOptionsCtrl::CustomizeOtherOptionsCtrl(QWidget* parent) : CustomizeUIPropertyCtrl(parent) {}

CustomizeOtherOptionsCtrl::~CustomizeOtherOptionsCtrl() = default;

CustomizeUIPropertyCtrl::Property* CustomizeOtherOptionsCtrl::addBoolProperty(Property* group,
                                                                              StringTable::StringID textId, bool value)
{
    return addValueProperty(group, textId, value);
}

// For rows whose name comes from tr() instead of the string table.
CustomizeUIPropertyCtrl::Property* CustomizeOtherOptionsCtrl::addBoolProperty(Property* group, const QString& name,
                                                                              bool value)
{
    return addValueProperty(group, name, value);
}

// The bounds are attached as attributes after the row is made, so the starting value is handed
// over as it stands and is not clamped here.
CustomizeUIPropertyCtrl::Property* CustomizeOtherOptionsCtrl::addIntProperty(Property* group,
                                                                             StringTable::StringID textId, int value,
                                                                             int minimum, int maximum)
{
    Property* property = addValueProperty(group, textId, value);
    property->setAttribute(QStringLiteral("minimum"), minimum);
    property->setAttribute(QStringLiteral("maximum"), maximum);
    return property;
}

CustomizeUIPropertyCtrl::Property* CustomizeOtherOptionsCtrl::addDoubleProperty(Property* group,
                                                                                StringTable::StringID textId,
                                                                                double value, double minimum,
                                                                                double maximum)
{
    Property* property = addValueProperty(group, textId, value);
    property->setAttribute(QStringLiteral("minimum"), minimum);
    property->setAttribute(QStringLiteral("maximum"), maximum);
    return property;
}

// Can be called again: the old rows, bindings and order are dropped first, and each row pointer is
// then set anew. Pointers to rows taken before the call must not be used after it.
void CustomizeOtherOptionsCtrl::buildProperties()
{
    // Adding rows must not look like user edits. The earlier setting is kept and put back at the
    // end, so a caller that had already suppressed notifications still has them suppressed.
    const bool wasSuppressed = setSuppressNotifications(true);
    deleteBindings();
    clearAll();
    clearUserData();
    clearPropertyOrder();
    // The set holds pointers to rows of the old tree. One left behind could match a new row
    // created at the same address and have it written back unedited.
    m_changed.clear();

    AppEngine& engine = *AppEngine::instance();
    VarnikGraphOptions& options = engine.getOptions();
    const Options::WindowLayout& layout = options.getWindowLayout();
    const DeviceOptionsManager& devices = engine.getDeviceOptions();
    LanguageManager* languages = LanguageManager::instance();

    Property* system = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(172));
    m_reopenLastSession = addBoolProperty(system, customizeOtherOptionsCtrlText(173), options.reopenLastSession);
    m_numCachedFiles = addIntProperty(system, customizeOtherOptionsCtrlText(174), options.numCachedConvertedFiles, 0, 25);
    // The row position is the logger's threshold itself, in both directions, so the order of these
    // names is part of the meaning: "None" is 0 and "Debug" is 5.
    m_logLevel = addEnumProperty(system, customizeOtherOptionsCtrlText(176),
                                 {tr("None"), tr("Errors"), tr("Warnings"), tr("Messages"), tr("Events"), tr("Debug")},
                                 Logger::Log::getInstance().getThreshold());
    // Without a language manager the first name is shown, and applyToOptions then ignores the row.
    m_language = addEnumProperty(system, tr("Language"), LanguageManager::languageNames(),
                                 languages ? languages->currentLanguage() : 0);

    Property* encoders = addGroupProperty(nullptr, tr("Encoders"));
    // Runs parallel to the names below: position 0, "Insane", stands for mode 4 and position 3,
    // "Medium", for mode 1. Change the two lists together.
    m_mp3PresetValues = {4, 3, 2, 1};
    // indexOf gives -1 for a mode outside the list. The row then shows position 2, "Standard", but
    // the stored mode stays until the user edits the row.
    const int mp3Position = m_mp3PresetValues.indexOf(options.mp3PresetMode);
    m_mp3Quality = addEnumProperty(encoders, tr("MP3 Compression Quality"),
                                   {tr("Insane (320kbps)"), tr("Extreme (200-240kbps)"), tr("Standard (170-210kbps)"),
                                    tr("Medium (150-180kbps)")},
                                   mp3Position >= 0 ? mp3Position : 2);

    Property* display = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(124));
    // This group and the scales group hang under the display group, while groups made with a null
    // parent stand at the top level.
    Property* waveform = addGroupProperty(display, customizeOtherOptionsCtrlText(125));
    m_waveformUseDB = addBoolProperty(waveform, customizeOtherOptionsCtrlText(126), layout.waveformUseDB);
    m_symmetricWaveform = addBoolProperty(waveform, customizeOtherOptionsCtrlText(127), layout.symmetricWaveform);
    Property* scales = addGroupProperty(display, customizeOtherOptionsCtrlText(128));
    m_verticalScaleText = addBoolProperty(scales, customizeOtherOptionsCtrlText(129), layout.useVerticalScaleText);
    m_hideScaleLabels = addBoolProperty(scales, customizeOtherOptionsCtrlText(130), layout.hideScaleLabels);
    // Shown from a single visibility bit, but written back through setSecondaryTimeScalesVisible
    // instead of by setting that bit here.
    m_secondaryTimeScales = addBoolProperty(scales, tr("Show all secondary time scales (for Waveform, EGG, Vibrato)"),
                                            layout.windowVisibility.isSet(Options::WindowVisibility::LayoutBit23));
    m_initialTimeRange = addIntProperty(display, customizeOtherOptionsCtrlText(134), options.initialTimeRangeSeconds, 1, 60);
    // Shown in minutes and stored in seconds, so the upper bound is divided by 60 here and the
    // value is multiplied by 60 in applyToOptions.
    m_fixedTimelineRange = addDoubleProperty(display, customizeOtherOptionsCtrlText(135), options.getFixedTimelineRangeMinutes(), 0.0,
                                             VarnikGraphOptions::maximumFixedTimelineRangeSeconds / 60.0);
    m_initialNumSliders = addIntProperty(display, customizeOtherOptionsCtrlText(136), options.initialNumSliders, 0, 12);
    m_timeRulerOnTop = addBoolProperty(display, customizeOtherOptionsCtrlText(137), layout.timeRulerOnTop);
    // The position is stored as it is: 0 for scrolling, 1 for paging. Reordering the names would
    // change the meaning of saved options.
    m_scrollType = addEnumProperty(display, tr("Spectrogram Scroll Mode"), {tr("Scrolling"), tr("Paging")},
                                   options.scrollType);
    m_decibelLines = addDoubleProperty(display, customizeOtherOptionsCtrlText(138), options.drawDecibelLines, minimumDecibelLineStep,
                                       Options::AnalyzerData::maximumLevelRange);
    m_normalizedRange = addDoubleProperty(display, customizeOtherOptionsCtrlText(139), options.getAnalyzerData().normalizedSpectrumRange,
                                          Options::AnalyzerData::minimumLevelRange,
                                          Options::AnalyzerData::maximumLevelRange);
    // Positions 0 to 4 are the stored sizes, so the order must stay from smallest to largest.
    m_toolbarIconSize = addEnumProperty(display, tr("Toolbar Icon Size"),
                                        {tr("Extra Small"), tr("Small"), tr("Normal"), tr("Large"), tr("Extra Large")},
                                        options.toolbarIconSize);
    m_contextMenuTitles = addBoolProperty(display, tr("Show context menu titles"), options.showContextMenuTitles);

    Property* recording = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(140));
    m_silenceAfterTake = addDoubleProperty(recording, customizeOtherOptionsCtrlText(141), options.insertSilenceAfterTake, 0.0,
                                           VarnikGraphOptions::maximumInsertSilenceAfterTake);
    m_autoStartRecording = addBoolProperty(recording, customizeOtherOptionsCtrlText(142), options.autoStartRecording);
    m_clearRecordingTime = addDoubleProperty(recording, customizeOtherOptionsCtrlText(143), options.clearRecordingTimeM, 0.0,
                                             VarnikGraphOptions::maximumClearRecordingTimeM);

    Property* cursors = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(149));
    m_playbackCursor = addBoolProperty(cursors, customizeOtherOptionsCtrlText(151), options.showPlaybackCursor);
    m_timeCursor = addBoolProperty(cursors, customizeOtherOptionsCtrlText(150), options.showTimeCursor);
    m_frequencyCursor = addBoolProperty(cursors, customizeOtherOptionsCtrlText(152), options.showFrequencyCursor);
    m_intensityCursor = addBoolProperty(cursors, customizeOtherOptionsCtrlText(153), options.showIntensityCursor);
    m_timeRangeCrosshair = addBoolProperty(cursors, customizeOtherOptionsCtrlText(154), options.showTimeRangeCrosshair);

    Property* audio = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(164));
    m_audioBackend = addEnumProperty(audio, tr("Audio Backend"), {tr("Backend P"), tr("Backend R")}, devices.audioApi);
    m_recordingLatency = addIntProperty(audio, customizeOtherOptionsCtrlText(166), devices.inputLatencyMs, 1, 400);
    m_playbackLatency = addIntProperty(audio, customizeOtherOptionsCtrlText(167), devices.outputLatencyMs, 1, 400);
    m_fadeDuration = addIntProperty(audio, customizeOtherOptionsCtrlText(168), options.fadeInOutTimeMs2, 0, 500);

    Property* generator = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(169));
    // The row holds a position in this list, not a rate in hertz. The device options translate
    // between the two, so the names must keep the order of standardSampleRates.
    QStringList rates;
    for (int rate : DeviceOptionsManager::standardSampleRates())
        rates.append(QString::number(rate));
    m_generatorRate = addEnumProperty(generator, customizeOtherOptionsCtrlText(170), rates, devices.generatorSampleRateRow());
    m_generatorLatency = addIntProperty(generator, customizeOtherOptionsCtrlText(171), devices.generatorLatencyMs, 1, 400);

    Property* meter = addGroupProperty(nullptr, customizeOtherOptionsCtrlText(177));
    m_enableLevelMeter = addBoolProperty(meter, customizeOtherOptionsCtrlText(178), options.enableLevelMeter);
    m_levelMeterRange = addIntProperty(meter, customizeOtherOptionsCtrlText(179), options.levelMeterRange, 1, 100);
    m_levelMeterUpdates = addIntProperty(meter, customizeOtherOptionsCtrlText(180), options.levelMeterUpdateFreq,
                                         VarnikGraphOptions::minimumLevelMeterUpdateFreq,
                                         VarnikGraphOptions::maximumLevelMeterUpdateFreq);
    m_peakHistory = addIntProperty(meter, customizeOtherOptionsCtrlText(181), options.levelPeakHistorySecs, 1, 60);

    // The vowel chart's ranges are set in the chart itself: this tree has
    // no group for them, and the start code that asks for it finds none.

    setSuppressNotifications(wasSuppressed);
}

// Keeps a note of which rows were edited. A row edited twice is held once, and one set back to its
// old value still counts as changed.
void CustomizeOtherOptionsCtrl::OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value)
{
    if (m_suppressNotifications)
        return;
    // Recorded before the base class handles the change, so whatever that handling sets off
    // already finds the row in the set.
    m_changed.insert(property);
    CustomizeUIPropertyCtrl::OnPropertyChanged(property, value);
}

// Stores plain values first, then those with follow-ups, so that a rebuild or rescan runs with the
// other display and level options in place. Rows not in m_changed leave their records untouched.
void CustomizeOtherOptionsCtrl::applyToOptions(OptionsSheetServices& services)
{
    AppEngine& engine = *AppEngine::instance();
    VarnikGraphOptions& options = engine.getOptions();
    Options::WindowLayout& layout = options.getWindowLayout();
    DeviceOptionsManager& devices = engine.getDeviceOptions();
    // The three helpers leave the target alone unless the row was edited. They suit rows that hold
    // the stored value unconverted; the others are handled one by one below.
    const auto setBool = [this](Property* property, bool& target) {
        if (changed(property))
            target = property->value().toBool();
    };
    const auto setInt = [this](Property* property, int& target) {
        if (changed(property))
            target = property->value().toInt();
    };
    const auto setDouble = [this](Property* property, double& target) {
        if (changed(property))
            target = property->value().toDouble();
    };

    setBool(m_verticalScaleText, layout.useVerticalScaleText);
    setBool(m_hideScaleLabels, layout.hideScaleLabels);
    if (changed(m_secondaryTimeScales))
        layout.windowVisibility.setSecondaryTimeScalesVisible(m_secondaryTimeScales->value().toBool());
    setBool(m_timeRulerOnTop, layout.timeRulerOnTop);
    setBool(m_reopenLastSession, options.reopenLastSession);
    setInt(m_numCachedFiles, options.numCachedConvertedFiles);
    setBool(m_enableLevelMeter, options.enableLevelMeter);
    setInt(m_levelMeterRange, options.levelMeterRange);
    // Goes through the record's setter instead of setInt, so the record has the last word on the
    // value.
    if (changed(m_levelMeterUpdates))
        options.setLevelMeterUpdateFreq(m_levelMeterUpdates->value().toInt());
    setInt(m_peakHistory, options.levelPeakHistorySecs);
    if (changed(m_logLevel))
        Logger::Log::getInstance().setThreshold(m_logLevel->value().toInt());
    setBool(m_frequencyCursor, options.showFrequencyCursor);
    setBool(m_playbackCursor, options.showPlaybackCursor);
    setBool(m_timeCursor, options.showTimeCursor);
    setBool(m_timeRangeCrosshair, options.showTimeRangeCrosshair);
    setBool(m_intensityCursor, options.showIntensityCursor);
    setInt(m_initialTimeRange, options.initialTimeRangeSeconds);
    // Minutes back to seconds: 1.5 in the row is stored as 90.0.
    if (changed(m_fixedTimelineRange))
        options.fixedTimelineRangeSeconds = m_fixedTimelineRange->value().toDouble() * 60.0;
    setInt(m_initialNumSliders, options.initialNumSliders);
    setInt(m_scrollType, options.scrollType);
    setBool(m_symmetricWaveform, layout.symmetricWaveform);
    setBool(m_waveformUseDB, layout.waveformUseDB);
    setDouble(m_silenceAfterTake, options.insertSilenceAfterTake);
    setBool(m_autoStartRecording, options.autoStartRecording);
    setDouble(m_clearRecordingTime, options.clearRecordingTimeM);
    setDouble(m_decibelLines, options.drawDecibelLines);
    // Also written through a setter, as the analyzer data keeps its own limits for this range.
    if (changed(m_normalizedRange))
        options.getAnalyzerData().setNormalizedSpectrumRange(m_normalizedRange->value().toDouble());

    // May be null. The options are then still stored, and only the rebuilding of toolbars and
    // menus is left out.
    MainWindowBase* window = services.mainWindow();
    // The row can be in the set without a real change: going from Normal to Large and back gives
    // 2, 3, 2. Comparing with the earlier size spares a needless toolbar rebuild.
    if (changed(m_toolbarIconSize)) {
        const int before = options.toolbarIconSize;
        options.toolbarIconSize = m_toolbarIconSize->value().toInt();
        if (options.toolbarIconSize != before && window)
            window->createToolBars();
    }
    // Same comparison as for the icon size. The menus are made first and the action texts set
    // afterwards.
    if (changed(m_contextMenuTitles)) {
        const bool before = options.showContextMenuTitles;
        options.showContextMenuTitles = m_contextMenuTitles->value().toBool();
        if (options.showContextMenuTitles != before && window) {
            window->createPopupMenus();
            window->retranslateActions();
        }
    }

    // Gathers the outcome of the two generator rows, so that MIDI is reopened at most once when
    // both change.
    bool toneGeneratorChanged = false;
    setInt(m_recordingLatency, devices.inputLatencyMs);
    setInt(m_playbackLatency, devices.outputLatencyMs);
    // Compares rates, not positions, because the row holds a position while the record holds the
    // rate that setGeneratorSampleRateRow puts there.
    if (changed(m_generatorRate)) {
        const int before = devices.generatorSampleRate;
        devices.setGeneratorSampleRateRow(m_generatorRate->value().toInt());
        toneGeneratorChanged = devices.generatorSampleRate != before;
    }
    // The earlier result is combined, not replaced, so an unchanged latency cannot hide a changed
    // rate.
    if (changed(m_generatorLatency)) {
        const int before = devices.generatorLatencyMs;
        devices.generatorLatencyMs = m_generatorLatency->value().toInt();
        toneGeneratorChanged = toneGeneratorChanged || devices.generatorLatencyMs != before;
    }
    setInt(m_fadeDuration, options.fadeInOutTimeMs2);

    // Translates the position back through the list from the build: 1, "Extreme", becomes mode 3.
    // A position outside the list leaves the mode alone.
    if (changed(m_mp3Quality)) {
        const int position = m_mp3Quality->value().toInt();
        if (position >= 0 && position < m_mp3PresetValues.size())
            options.mp3PresetMode = m_mp3PresetValues.at(position);
    }

    // Picking another language and then returning to the current one neither sets it nor shows the
    // notice.
    if (changed(m_language)) {
        LanguageManager* languages = LanguageManager::instance();
        const int chosen = m_language->value().toInt();
        if (languages && chosen != languages->currentLanguage()) {
            languages->setLanguage(chosen);
            prompter().inform(this, QStringLiteral("Sonvela"),
                              tr("You have changed the display language.\nPlease restart the application for all "
                                 "changes to take effect."));
        }
    }

    // Compared before storing, as the rescan should run only for a different back end. The choice
    // is stored first, so the rescan works with the new one.
    if (changed(m_audioBackend)) {
        const int chosen = m_audioBackend->value().toInt();
        if (chosen != devices.audioApi && chosen >= 0 && chosen <= 2) {
            devices.setAudioApi(chosen);
            services.rescanAudioDevices();
        }
    }

    // Comes after the generator's values are stored and after a possible device rescan, so
    // reopening sees the final settings.
    if (toneGeneratorChanged)
        services.reopenMidi();
    // Empties the set so that a second apply without new edits writes nothing and starts no
    // follow-up.
    m_changed.clear();
}

// A zero timer runs the scroll from the event loop, after the current call has returned. The timer
// is tied to this object, so the call is dropped if the tree is destroyed first.
void CustomizeOtherOptionsCtrl::requestScrollToVowelChartOptions()
{
    QTimer::singleShot(0, this, &CustomizeOtherOptionsCtrl::onScrollToVowelChartOptions);
}

// Looks the group up only when it runs, not when it is requested, and returns quietly if there is
// no group or no item for it.
void CustomizeOtherOptionsCtrl::onScrollToVowelChartOptions()
{
    PropertyGrid::BrowserItem* item = m_vowelChartGroup ? topLevelItem(m_vowelChartGroup) : nullptr;
    if (!item)
        return;
    treeWidget()->scrollToItem(item->treeItem(), QAbstractItemView::PositionAtTop);
    treeWidget()->setCurrentItem(item->treeItem());
    // The Qt tree widget and the browser are each told the current item, so that both agree on the
    // selection.
    setCurrentItem(item);
    treeWidget()->setFocus();
}
