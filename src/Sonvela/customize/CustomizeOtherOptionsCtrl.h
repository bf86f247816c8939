#pragma once
// The tree of the "Advanced Settings" page: options without a page of their
// own (start-up and logging, language, MP3 quality, display details,
// recording, cursor lines, audio performance, the tone generator, the input
// level meter: eight groups; the vowel chart's group is never made), filled straight from the live records
// (options record, device options, the log, the language manager) and read
// straight back into them; no copy, no bindings.
//
// Only rows the user changed since the last apply are written back, so a
// value the tree cannot show exactly (a tone-generator rate or an MP3 mode
// outside its list, a number beyond a row's bounds) stays as stored. The
// follow-ups run only for their rows and only when the stored value really
// changes: toolbar rebuild (icon size), context menus and action texts
// (menu titles), device rescan (audio back end), MIDI reopening (tone
// generator rate and latency), and the restart notice (language), which goes
// through the browser's prompter. Number rows carry the bounds the records
// keep, so the tree never shows what cannot be stored.
//
// Needs the process-wide AppEngine. GUI thread only.
#include "customize/CustomizeUIPropertyCtrl.h"

#include <QList>
#include <QSet>

class OptionsSheetServices;

class CustomizeOtherOptionsCtrl : public CustomizeUIPropertyCtrl
{
    Q_OBJECT

public:
    explicit CustomizeOtherOptionsCtrl(QWidget* parent = nullptr);
    ~CustomizeOtherOptionsCtrl() override;

    // Builds the whole tree from the live records; nothing counts as changed.
    void buildProperties();
    // Writes the changed rows and runs their follow-ups; afterwards nothing
    // counts as changed.
    void applyToOptions(OptionsSheetServices& services);
    // Scrolls to the vowel-chart group once the tree is laid out; there is
    // none, so nothing happens (start code 12 asks for it).
    void requestScrollToVowelChartOptions();
    Property* vowelChartGroup() const { return m_vowelChartGroup; }

public slots:
    void OnPropertyChanged(PropertyGrid::Property* property, const QVariant& value) override;
    void onScrollToVowelChartOptions();

private:
    Property* addBoolProperty(Property* group, StringTable::StringID textId, bool value);
    Property* addBoolProperty(Property* group, const QString& name, bool value);
    Property* addIntProperty(Property* group, StringTable::StringID textId, int value, int minimum, int maximum);
    Property* addDoubleProperty(Property* group, StringTable::StringID textId, double value, double minimum,
                                double maximum);
    // True for a row the user changed since the last apply.
    bool changed(Property* property) const { return property && m_changed.contains(property); }

    QSet<Property*> m_changed;
    QList<int> m_mp3PresetValues;

    Property* m_reopenLastSession = nullptr;
    Property* m_numCachedFiles = nullptr;
    Property* m_logLevel = nullptr;
    Property* m_language = nullptr;
    Property* m_mp3Quality = nullptr;
    Property* m_waveformUseDB = nullptr;
    Property* m_symmetricWaveform = nullptr;
    Property* m_verticalScaleText = nullptr;
    Property* m_hideScaleLabels = nullptr;
    Property* m_secondaryTimeScales = nullptr;
    Property* m_initialTimeRange = nullptr;
    Property* m_fixedTimelineRange = nullptr;
    Property* m_initialNumSliders = nullptr;
    Property* m_timeRulerOnTop = nullptr;
    Property* m_scrollType = nullptr;
    Property* m_decibelLines = nullptr;
    Property* m_normalizedRange = nullptr;
    Property* m_toolbarIconSize = nullptr;
    Property* m_contextMenuTitles = nullptr;
    Property* m_silenceAfterTake = nullptr;
    Property* m_autoStartRecording = nullptr;
    Property* m_clearRecordingTime = nullptr;
    Property* m_playbackCursor = nullptr;
    Property* m_timeCursor = nullptr;
    Property* m_frequencyCursor = nullptr;
    Property* m_intensityCursor = nullptr;
    Property* m_timeRangeCrosshair = nullptr;
    Property* m_audioBackend = nullptr;
    Property* m_recordingLatency = nullptr;
    Property* m_playbackLatency = nullptr;
    Property* m_fadeDuration = nullptr;
    Property* m_generatorRate = nullptr;
    Property* m_generatorLatency = nullptr;
    Property* m_enableLevelMeter = nullptr;
    Property* m_levelMeterRange = nullptr;
    Property* m_levelMeterUpdates = nullptr;
    Property* m_peakHistory = nullptr;
    Property* m_vowelChartGroup = nullptr;
};
