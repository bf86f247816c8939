#pragma once
// The "Playback" page of the options sheet: the instruments of the piano
// keyboard and of the overtone sliders (with previews), the tone-generator
// and master volumes, looping, the wave output device and the MIDI devices,
// and the speaker and press-and-hold MIDI tests.
//
// It edits the engine's own device options: volumes and devices act at once
// (the master volume reaches running playback and tones through the engine);
// instruments and looping are applied by OnOK, which re-opens MIDI only when
// one of them changed since the last apply. Switching the output device
// always restores the engine's state, also when the switch throws. Preview
// and test tones stop when the page is hidden or destroyed. GUI thread only.
#include "devices/MidiTonePlayer2.h"
#include "engine/SineTonePlayer.h"
#include "options/DeviceOptionsDialog.h"
#include "options/MidiInstrumentCombo.h"
#include "options/OptionsPage.h"

class CircularButton;
class DeviceOptionsManager;
class QCheckBox;
class QComboBox;
class QLabel;
class SVSlider;

class PlaybackSettingsDialog : public OptionsPage, public MidiInstrumentComboParent, public DeviceOptionsDialogListener
{
    Q_OBJECT
public:
    static constexpr int masterSteps = 500;
    static constexpr int velocitySteps = 127;

    explicit PlaybackSettingsDialog(DeviceOptionsDialogParent* deviceParent, QWidget* parentWidget = nullptr);
    ~PlaybackSettingsDialog() override;

    // MidiInstrumentComboParent
    void setModified() override;
    void stopPlaying(bool stopImmediately = false) override;
    void setInstrument(bool useMidi, int midiInstrument) override;
    void playTone(float frequency) override;
    float playFrequency() override;

    // DeviceOptionsDialogListener
    void onDeviceOptionsChanged() override {}
    void onPreliminaryChangeDeviceNumber() override;

    MidiInstrumentCombo* m_midiOutInstrument = nullptr;
    MidiInstrumentCombo* m_overtoneInstrument = nullptr;
    SVSlider* m_midiVolume = nullptr;
    SVSlider* m_masterVolume = nullptr;
    QCheckBox* m_loopSelection = nullptr;
    QComboBox* m_waveOutputDevice = nullptr;
    CircularButton* m_testWaveOutputButton = nullptr;
    QComboBox* m_midiOutputDevice = nullptr;
    CircularButton* m_testMidiOutputButton = nullptr;
    QComboBox* m_midiInputDevice = nullptr;
    QLabel* m_overtoneInstrumentLabel = nullptr;
    QLabel* m_waveOutputDeviceLabel = nullptr;

    bool usesMidi() const { return m_useMidi; }
    const MidiTonePlayer2& tonePlayer() const { return m_tonePlayer; }

public slots:
    bool OnInitDialog();
    void OnMidiVolumeChanged();
    void OnMasterVolumeChanged();
    void OnCbnSelchangeInstrument();
    void OnCbnSelchangeOvertoneInstrument();
    void OnToolsLoopselection();
    void commitDeviceChange();
    void OnOK() override;
    void OnCbnSelchangeMidioutputdevice();
    void OnCbnSelchangeMidiinputdevice();
    void fillDeviceCombos();
    void fillOutputDevices();
    void OnCbnSelchangeWaveoutputdevice();
    void OnBnClickedTestWaveoutput();
    void OnBnPressedTestMidioutput();
    void OnBnReleasedTestMidioutput();

protected slots:
    void onOutputDeviceChange();
    void setOutputDevice(int displayDeviceIndex);
    void updateSliderLabels();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    void markInstrumentsEdited();
    void attachTonePlayer();

    DeviceOptionsDialogParent* m_deviceParent;
    DeviceOptionsManager* m_deviceOptions;
    bool m_useMidi = true;
    MidiTonePlayer2 m_tonePlayer;
    // Sine previews go to the engine's sine-wave output through this player.
    SineTonePlayer m_sinePlayer;
    // An instrument or the loop flag changed since the last apply.
    bool m_instrumentsEdited = false;
};
