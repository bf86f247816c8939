#pragma once
// The "Recording" page of the options sheet: RecordingSettingsParent is the
// page the sheet holds (a heading over one tab, "Audio"); RecordingSettingsDialog
// is the form in that tab.
//
// The form edits the engine's own device options. The input device (through
// AppEngine::changeInputDevice) and the input level act at once; the sample
// rate, sample size and channel format go into the record at once and reach
// the engine when the form applies (applyDeviceOptions with the folder, then
// update level 2); the channel display changes the active file's view. The
// rate list, channel list and size list show what the engine probed for the
// selected device. Leaving checks the folder: one that does not exist is
// offered for creation through the prompter, and a refusal or a failed
// creation keeps the sheet open.
//
// With no input volume control (no mixer on the device) the level slider is
// disabled and nothing touches the missing control. The form follows volume
// changes reported to the registered main window. GUI thread only.
#include "audio/AudioFormat.h"
#include "engine/FileSessionManager.h"
#include "options/DeviceOptionsDialog.h"
#include "options/OptionsPage.h"

#include <QString>

#include <memory>

class DeviceOptionsManager;
class FontStyleComboBox;
class OptionsSheetServices;
class PortMixerVolumeControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SVSlider;
class UserPrompter;

class RecordingSettingsDialog : public OptionsPage, public DeviceOptionsDialogListener
{
    Q_OBJECT
public:
    // services and prompter may be null: no main-window notices, and the
    // application's prompter (else the standard one).
    explicit RecordingSettingsDialog(DeviceOptionsDialogParent* deviceParent, OptionsSheetServices* services = nullptr,
                                     UserPrompter* prompter = nullptr);
    ~RecordingSettingsDialog() override;

    // DeviceOptionsDialogListener
    void onDeviceOptionsChanged() override;
    void onPreliminaryChangeDeviceNumber() override;

    QComboBox* m_inputSources = nullptr;
    SVSlider* m_inputVolumeSlider = nullptr;
    QLabel* m_recordingVolumeLabel = nullptr;
    QCheckBox* m_enableSoftwarePlaythrough = nullptr;
    QComboBox* m_inputSamplingRate = nullptr;
    QLabel* m_samplingRateLabel = nullptr;
    FontStyleComboBox* m_channels = nullptr;
    QComboBox* m_inputBitDepth = nullptr;
    QLabel* m_currentSamplingRateLabel = nullptr;
    FontStyleComboBox* m_channelDisplay = nullptr;
    QLabel* m_currentSampleSizeLabel = nullptr;
    QLabel* m_tempFolderLabel = nullptr;
    QLabel* m_freeSpaceControl = nullptr;
    QLineEdit* m_tempFolderControl = nullptr;
    QPushButton* m_selectTempFolderButton = nullptr;
    QCheckBox* m_showAdvancedSettings = nullptr;
    QGroupBox* m_recordingPolarityGroup = nullptr;
    QCheckBox* m_invertAudioRecordingPolarity = nullptr;
    QCheckBox* m_invertEGGRecordingPolarity = nullptr;

    const AudioFormat& inputFormat() const { return m_inputFormat; }

public slots:
    bool OnInitDialog();
    void OnOK() override;
    void OnBnClickedSelectTempFolder();
    bool OnKillActive() override;
    void OnEnChangeTempFolder();
    void OnCbnSelchangeInputsamplingrate();
    void OnCbnSelchangeInputbitdepth();
    void OnCbnSelchangeChannels();
    void OnCbnSelchangeMidioutputdevice() { SetModified(); }
    void OnCbnSelchangeWaveoutputdevice() { SetModified(); }
    void OnEnKillfocusTempFolder();
    void OnCbnSelchangeMidiinputdevice() { SetModified(); }
    void OnCbnSelchangeChannelDisplay();
    void OnCbnSelchangeComboInputsources();
    void OnHScroll(int curVal);
    void onLanguageChange();
    void onClickShowAdvancedSettings();
    void onClickInvertAudioPolarity();
    void onClickInvertEGGPolarity();

protected slots:
    void updateSliderLabels();

public:
    void loadFormatTexts();
    void updateVolumeSlider();
    void fillInputDevices();
    void selectInputDevice();
    void refreshFormatControls();
    void updateFreeSpace();

private:
    // Hears the volume notices the main window passes on.
    class VolumeNotices : public FileSessionManager::MainAppWindow
    {
    public:
        explicit VolumeNotices(RecordingSettingsDialog& form) : form(form) {}
        void inputVolumeChanged() override { form.updateVolumeSlider(); }

    private:
        RecordingSettingsDialog& form;
    };

    void buildForm();
    void applyTexts();
    // The engine's control when it has an open mixer, else null.
    PortMixerVolumeControl* openVolumeControl() const;

    DeviceOptionsDialogParent* m_deviceParent;
    DeviceOptionsManager* m_deviceOptions;
    AudioFormat m_inputFormat;
    PortMixerVolumeControl* m_volumeControl = nullptr;
    QString m_channelFormatNames[6];
    QString m_displayNames[4];
    QString m_bitDepthNames[3];
    OptionsSheetServices* m_services;
    UserPrompter* m_prompter;
    VolumeNotices m_volumeNotices{*this};
    FileSessionManager::MainAppWindow* m_noticeSource = nullptr;
};

class RecordingSettingsParent : public OptionsPage
{
    Q_OBJECT
public:
    explicit RecordingSettingsParent(DeviceOptionsDialogParent* deviceParent, OptionsSheetServices* services = nullptr,
                                     UserPrompter* prompter = nullptr);
    ~RecordingSettingsParent() override;

    RecordingSettingsDialog* recordingDialog() const { return m_recordingDialog; }
    QTabWidget* tabWidget() const { return m_tabWidget; }

    void setTrackChanges(bool track) override;

public slots:
    void OnOK() override;
    bool OnKillActive() override;

private:
    QTabWidget* m_tabWidget = nullptr;
    RecordingSettingsDialog* m_recordingDialog = nullptr;
};
