/*
 * Builds the playback page in code and ties its controls to the device options. OnInitDialog()
 * copies the stored options into the controls and only then connects the signals. Volumes and
 * device choices act at once, whereas the instruments and the loop flag wait for OnOK(), which
 * applies them only if m_instrumentsEdited is set. Test tones go through two players that borrow
 * the engine's MIDI output and sine wave player. Whenever the engine has reopened or reset MIDI,
 * attachTonePlayer() must run so that the players hold its current devices.
 */
#include "options/PlaybackSettingsDialog.h"

#include "options/OptionsResources.h"

#include "analysis/FrequencyConverter.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/FileSessionManager.h"
#include "devices/ToneEntry.h"
#include "foundation/Log.h"
#include "generator/SpeakerTest.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/CircularButton.h"
#include "widgets/SVSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace
{
// Callers test the result for null and then leave out the engine's part, so the page can also be
// built and edited on its device options alone.
AppEngine* playbackSettingsDialogEngine()
{
    return AppEngine::instance();
}

// Replaces the list's names and selects the given row; -1 leaves nothing selected. Signals are
// blocked because clearing, filling and selecting would each look like a user's choice, and the
// device slots would then select and commit a device.
void fillNames(QComboBox* list, const std::vector<std::string>& names, int row)
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& name : names)
        list->addItem(QString::fromStdString(name));
    list->setCurrentIndex(row);
}

// Divides the value by the span of the range, so the result is the slider's position only for a
// range that starts at 0, as both ranges set in OnInitDialog() do. With 0 to 200 a value of 50
// gives 0.25. An empty range gives 0 instead of a division by zero.
float sliderFraction(const SVSlider* slider)
{
    const int span = slider->maximum() - slider->minimum();
    return span > 0 ? static_cast<float>(slider->value()) / static_cast<float>(span) : 0.0f;
}

void setSliderFraction(SVSlider* slider, float fraction)
{
    slider->setValue(static_cast<int>(
        std::lround(slider->minimum() + fraction * static_cast<float>(slider->maximum() - slider->minimum()))));
}
} // namespace

// deviceParent must not be null, as its options are fetched in the initializer list. The page
// keeps that pointer, so the options have to outlive it. buildForm() comes first because the later
// steps use the widgets it creates.
PlaybackSettingsDialog::PlaybackSettingsDialog(DeviceOptionsDialogParent* deviceParent, QWidget* parentWidget)
    : OptionsPage(parentWidget),
      m_deviceParent(deviceParent),
      m_deviceOptions(deviceParent->getDeviceOptions()),
      m_tonePlayer(playbackSettingsDialogEngine() ? playbackSettingsDialogEngine()->getMidiOutDevice() : nullptr),
      m_sinePlayer(playbackSettingsDialogEngine() ? playbackSettingsDialogEngine()->getSineWavePlayer() : nullptr)
{
    buildForm();
    for (MidiInstrumentCombo* list : {m_midiOutInstrument, m_overtoneInstrument})
    {
        // Set before OnInitDialog() calls fillInstruments(), so that the lists are already
        // configured when they are filled.
        list->m_showSineWave = true;
        list->m_parent = this;
        list->setMaxVisibleItems(100);
    }
    OnInitDialog();
}

// The instrument lists are child widgets, deleted by the base class destructor after this class's
// part of the page is gone. Their pointer back to the page is cleared first so that they cannot
// call into it then.
PlaybackSettingsDialog::~PlaybackSettingsDialog()
{
    // A preview or a held test note must not outlive the page.
    for (MidiInstrumentCombo* list : {m_midiOutInstrument, m_overtoneInstrument})
        list->m_parent = nullptr;
    stopPlaying(false);
    // Detaching has to follow stopPlaying(), which attaches both players to the engine's devices
    // again.
    m_tonePlayer.setDevice(nullptr);
    m_sinePlayer.setAdapter(nullptr);
}

// Creates the widgets and layouts only; values, ranges and signal connections belong to
// OnInitDialog(). Each widget has a parent within the page, so Qt deletes it with the page and the
// member pointers do not own anything.
void PlaybackSettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("PlaybackSettingsForm"));
    setWindowTitle(tr("Playback"));
    resize(407, 407);
    // The colours are set for all three groups, so the page does not change its ground when the
    // window loses the focus or the page is disabled.
    QPalette white = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        white.setColor(group, QPalette::Window, Qt::white);
        white.setColor(group, QPalette::Base, Qt::white);
    }
    setPalette(white);

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(6);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Raised);
    pageLayout->addWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    auto* heading = new QLabel(tr("<html><head/><body><h2>Playback Settings</h2></body></html>"), box);
    heading->setObjectName(QStringLiteral("label"));
    boxLayout->addWidget(heading);

    auto* group = new QGroupBox(tr("Playback"), box);
    group->setObjectName(QStringLiteral("groupBox"));
    boxLayout->addWidget(group);
    auto* groupLayout = new QHBoxLayout(group);
    auto* upper = new QGridLayout;
    groupLayout->addLayout(upper);
    groupLayout->addStretch(1);

    m_midiOutInstrument = new MidiInstrumentCombo(group);
    m_midiOutInstrument->setObjectName(QStringLiteral("m_midiOutInstrument"));
    m_midiOutInstrument->setToolTip(tr("Select the instrument used by the Piano Keyboard."));
    m_midiOutInstrument->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* label2 = new QLabel(tr("Piano Instrument:"), group);
    label2->setObjectName(QStringLiteral("label_2"));
    upper->addWidget(label2, 0, 0);
    upper->addWidget(m_midiOutInstrument, 0, 1);

    m_overtoneInstrument = new MidiInstrumentCombo(group);
    m_overtoneInstrument->setObjectName(QStringLiteral("m_overtoneInstrument"));
    m_overtoneInstrument->setToolTip(
        tr("Set the instrument used to play the Rovarezi Sliders.<br/>This can be one of the MIDI Instruments, or "
           "the Sine Wave Generator (the first entry in the list)."));
    m_overtoneInstrument->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_overtoneInstrumentLabel = new QLabel(tr("Rovarezi Instrument:"), group);
    m_overtoneInstrumentLabel->setObjectName(QStringLiteral("m_overtoneInstrumentLabel"));
    upper->addWidget(m_overtoneInstrumentLabel, 1, 0);
    upper->addWidget(m_overtoneInstrument, 1, 1);

    m_midiVolume = new SVSlider(group);
    m_midiVolume->setObjectName(QStringLiteral("m_midiVolume"));
    m_midiVolume->setOrientation(Qt::Horizontal);
    auto* label4 = new QLabel(tr("Tone Generator Volume:"), group);
    label4->setObjectName(QStringLiteral("label_4"));
    upper->addWidget(label4, 3, 0);
    upper->addWidget(m_midiVolume, 3, 1);

    m_masterVolume = new SVSlider(group);
    m_masterVolume->setObjectName(QStringLiteral("m_masterVolume"));
    m_masterVolume->setOrientation(Qt::Horizontal);
    auto* label5 = new QLabel(tr("Master Volume:"), group);
    label5->setObjectName(QStringLiteral("label_5"));
    upper->addWidget(label5, 4, 0);
    upper->addWidget(m_masterVolume, 4, 1);

    m_loopSelection = new QCheckBox(tr("Loop playback"), group);
    m_loopSelection->setObjectName(QStringLiteral("m_loopSelection"));
    m_loopSelection->setToolTip(tr("During playback, repeat the current selection or file in a loop."));
    upper->addWidget(m_loopSelection, 6, 0);

    auto* frame = new QFrame(box);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::NoFrame);
    boxLayout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* lower = new QGridLayout;
    lower->setHorizontalSpacing(2);
    frameLayout->addLayout(lower);
    frameLayout->addStretch(1);
    // The icon below is loaded from a Qt resource path, so the resources are registered first.
    registerOptionsResources();
    const QIcon previewIcon(QStringLiteral(":/res/icohd_previewPlayback@2x.png"));

    m_waveOutputDevice = new QComboBox(frame);
    m_waveOutputDevice->setObjectName(QStringLiteral("m_waveOutputDevice"));
    m_waveOutputDevice->setMinimumWidth(275);
    m_waveOutputDevice->setMaximumSize(10000, 10000);
    m_waveOutputDevice->setMaxVisibleItems(20);
    m_waveOutputDevice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_waveOutputDevice->setToolTip(
        tr("Select the wave device for playing back your recordings and for the Sine Wave Generator."));
    m_waveOutputDeviceLabel = new QLabel(tr("Wave Output Device:"), frame);
    m_waveOutputDeviceLabel->setObjectName(QStringLiteral("m_waveOutputDeviceLabel"));
    m_testWaveOutputButton = new CircularButton(frame);
    m_testWaveOutputButton->setObjectName(QStringLiteral("m_testWaveOutputButton"));
    m_testWaveOutputButton->setIcon(previewIcon);
    m_testWaveOutputButton->setText(QStringLiteral("..."));
    m_testWaveOutputButton->setToolTip(tr("Test Wave Playback"));
    lower->addWidget(m_waveOutputDeviceLabel, 1, 0);
    lower->addWidget(m_waveOutputDevice, 1, 1);
    lower->addWidget(m_testWaveOutputButton, 1, 2);

    m_midiOutputDevice = new QComboBox(frame);
    m_midiOutputDevice->setObjectName(QStringLiteral("m_midiOutputDevice"));
    m_midiOutputDevice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_midiOutputDevice->setToolTip(
        tr("Select the MIDI device for playing the instrument associated with the piano keyboard."));
    m_testMidiOutputButton = new CircularButton(frame);
    m_testMidiOutputButton->setObjectName(QStringLiteral("m_testMidiOutputButton"));
    m_testMidiOutputButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_testMidiOutputButton->setIcon(previewIcon);
    m_testMidiOutputButton->setText(QStringLiteral("..."));
    m_testMidiOutputButton->setToolTip(tr("Test MIDI Playback"));
    auto* label7 = new QLabel(tr("MIDI Output Device:"), frame);
    label7->setObjectName(QStringLiteral("label_7"));
    lower->addWidget(label7, 3, 0);
    lower->addWidget(m_midiOutputDevice, 3, 1);
    lower->addWidget(m_testMidiOutputButton, 3, 2);

    m_midiInputDevice = new QComboBox(frame);
    m_midiInputDevice->setObjectName(QStringLiteral("m_midiInputDevice"));
    m_midiInputDevice->setToolTip(tr("Select an external MIDI keyboard for driving the piano keys."));
    auto* label8 = new QLabel(tr("MIDI Input Device:"), frame);
    label8->setObjectName(QStringLiteral("label_8"));
    lower->addWidget(label8, 4, 0);
    lower->addWidget(m_midiInputDevice, 4, 1);

    // Each call puts its second widget directly behind its first, so the calls must run from the
    // front of the chain to its end. A new control needs both its neighbours' calls adjusted.
    setTabOrder(m_midiOutInstrument, m_overtoneInstrument);
    setTabOrder(m_overtoneInstrument, m_midiVolume);
    setTabOrder(m_midiVolume, m_masterVolume);
    setTabOrder(m_masterVolume, m_loopSelection);
    setTabOrder(m_loopSelection, m_waveOutputDevice);
    setTabOrder(m_waveOutputDevice, m_midiOutputDevice);
    setTabOrder(m_midiOutputDevice, m_midiInputDevice);
}

// Loads the options into the controls and connects the signals afterwards. Connected earlier, the
// loading itself would run the slots, which mark the page modified, pass volumes to the engine and
// commit devices.
bool PlaybackSettingsDialog::OnInitDialog()
{
    // The range goes before the value: a slider bounds each value to its current range, so a
    // stored value could be cut down by the default one.
    m_masterVolume->setRange(0, masterSteps);
    setSliderFraction(m_masterVolume, m_deviceOptions->playbackVolume);
    fillNames(m_midiOutputDevice, m_deviceOptions->getMidiOutDevices(), m_deviceOptions->midiOutDeviceIndex);
    fillNames(m_midiInputDevice, m_deviceOptions->getMidiInDevices(), m_deviceOptions->midiInDeviceIndex);
    fillOutputDevices();
    // Filling an empty QComboBox selects its first row, so the stored device's row is set
    // explicitly after the fill.
    m_waveOutputDevice->setCurrentIndex(m_deviceOptions->outputDeviceIndex);
    m_midiVolume->setRange(0, velocitySteps);
    m_midiVolume->setValue(m_deviceOptions->midiVelocity);
    m_midiOutInstrument->fillInstruments(m_deviceOptions->midiOutInstrument);
    m_overtoneInstrument->fillInstruments(m_deviceOptions->tonePlayerInstrument);
    if (AppEngine* e = playbackSettingsDialogEngine())
        m_loopSelection->setChecked(e->getOptions().loopSelection);

    // From here on a change of a control counts as an edit by the user.
    connect(m_midiOutInstrument, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaybackSettingsDialog::OnCbnSelchangeInstrument);
    connect(m_overtoneInstrument, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaybackSettingsDialog::OnCbnSelchangeOvertoneInstrument);
    connect(m_midiVolume, &QSlider::valueChanged, this, &PlaybackSettingsDialog::OnMidiVolumeChanged);
    connect(m_masterVolume, &QSlider::valueChanged, this, &PlaybackSettingsDialog::OnMasterVolumeChanged);
    connect(m_loopSelection, &QCheckBox::toggled, this, &PlaybackSettingsDialog::OnToolsLoopselection);
    connect(m_waveOutputDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaybackSettingsDialog::OnCbnSelchangeWaveoutputdevice);
    connect(m_midiOutputDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaybackSettingsDialog::OnCbnSelchangeMidioutputdevice);
    connect(m_midiInputDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaybackSettingsDialog::OnCbnSelchangeMidiinputdevice);
    connect(m_testWaveOutputButton, &QAbstractButton::clicked, this, &PlaybackSettingsDialog::OnBnClickedTestWaveoutput);
    connect(m_midiVolume, &SVSlider::updateLabel, this, &PlaybackSettingsDialog::updateSliderLabels);
    connect(m_masterVolume, &SVSlider::updateLabel, this, &PlaybackSettingsDialog::updateSliderLabels);
    // The MIDI test uses pressed and released instead of clicked, because its tone is to sound for
    // as long as the button is held.
    connect(m_testMidiOutputButton, &QAbstractButton::pressed, this, &PlaybackSettingsDialog::OnBnPressedTestMidioutput);
    connect(m_testMidiOutputButton, &QAbstractButton::released, this,
            &PlaybackSettingsDialog::OnBnReleasedTestMidioutput);

    updateSliderLabels();
    padLabel(m_overtoneInstrumentLabel);
    padLabel(m_waveOutputDeviceLabel);
    return true;
}

// Shows each slider's value as a percentage of its maximum, in the tool tip and in the slider's
// own label: 50 of 200 gives 25%. A maximum of 0 gives 0%. The translated text is itself the
// format string, so every translation must keep one %.0f and the doubled percent sign.
void PlaybackSettingsDialog::updateSliderLabels()
{
    const auto percent = [](const SVSlider* slider) {
        return slider->maximum() > 0 ? 100.0 * slider->value() / slider->maximum() : 0.0;
    };
    const QString midi =
        QString::asprintf(tr("Set the volume for Tone Generator Playback: %.0f%%").toUtf8().constData(),
                          percent(m_midiVolume));
    m_midiVolume->setToolTip(midi);
    m_midiVolume->setLabelText(midi);
    const QString master = QString::asprintf(
        tr("Set the Master Volume for all audio playback: %.0f%%").toUtf8().constData(), percent(m_masterVolume));
    m_masterVolume->setToolTip(master);
    m_masterVolume->setLabelText(master);
}

// Stores the slider's value as the velocity in the device options. What the engine receives here
// is the master slider's fraction, which this change leaves as it was, not the velocity.
void PlaybackSettingsDialog::OnMidiVolumeChanged()
{
    m_deviceOptions->midiVelocity = m_midiVolume->value();
    if (AppEngine* e = playbackSettingsDialogEngine())
        e->setMasterVolume(sliderFraction(m_masterVolume));
    SetModified();
}

// Stores the fraction and passes it on at once. The page is not marked modified, since nothing is
// left for OnOK() to do.
void PlaybackSettingsDialog::OnMasterVolumeChanged()
{
    const float master = sliderFraction(m_masterVolume);
    m_deviceOptions->playbackVolume = master;
    // The engine applies it to running playback and tones at once.
    if (AppEngine* e = playbackSettingsDialogEngine())
        e->setMasterVolume(master);
    if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
        window->broadcastVolumeChanged(false);
}

// Sets the flag that OnOK() tests as well as the page's modified state. With SetModified() alone,
// OnOK() would clear the modified state without applying the instruments or the loop flag.
void PlaybackSettingsDialog::markInstrumentsEdited()
{
    m_instrumentsEdited = true;
    SetModified();
}

// Marks the page modified but leaves m_instrumentsEdited alone, so after this call by itself
// OnOK() does not reopen MIDI.
void PlaybackSettingsDialog::setModified()
{
    SetModified();
}

// The new instrument is not stored here; OnOK() reads the selection from the list.
void PlaybackSettingsDialog::OnCbnSelchangeInstrument()
{
    markInstrumentsEdited();
}

void PlaybackSettingsDialog::OnCbnSelchangeOvertoneInstrument()
{
    markInstrumentsEdited();
}

// The loop flag shares the instruments' mark because OnOK() writes all three together.
void PlaybackSettingsDialog::OnToolsLoopselection()
{
    markInstrumentsEdited();
}

// Applies the instruments and the loop flag, then reopens MIDI with them. A second call without a
// new edit returns early and leaves MIDI open as it is.
void PlaybackSettingsDialog::OnOK()
{
    // Re-opening MIDI clears the selected tones, so it happens only when an
    // instrument or the loop flag changed since the last apply.
    if (!m_instrumentsEdited)
    {
        clearModified();
        return;
    }
    m_instrumentsEdited = false;
    AppEngine* e = playbackSettingsDialogEngine();
    // With an engine the instruments go to the engine's own options; without one they go to the
    // options the page was given.
    DeviceOptionsManager& options = e ? e->getDeviceOptions() : *m_deviceOptions;
    options.setMidiOutInstrument(m_midiOutInstrument->selectedInstrument());
    options.setTonePlayerInstrument(m_overtoneInstrument->selectedInstrument());
    if (e)
    {
        // The flag is stored before the notice goes out, so whoever reacts to the notice reads the
        // new value. The MIDI reopening comes after the instruments are stored, and the players
        // are attached last, to the devices that are then open.
        e->getOptions().loopSelection = m_loopSelection->isChecked();
        e->getOptions().notifyOptionsChanged();
        e->openMidi(false);
        attachTonePlayer();
    }
    clearModified();
}

// Adds the devices in index order, so a row number is also the device index that setOutputDevice()
// expects. The count must not exceed the length of the device list. The fill does not restore the
// stored selection; the caller does that.
void PlaybackSettingsDialog::fillOutputDevices()
{
    const QSignalBlocker blocker(m_waveOutputDevice);
    m_waveOutputDevice->clear();
    const std::vector<DeviceInfo*>& devices = m_deviceOptions->getOutputDevices();
    for (int i = 0; i < m_deviceOptions->outputDeviceCount(); ++i)
        m_waveOutputDevice->addItem(devices[static_cast<std::size_t>(i)]->name);
}

// Restores the selected rows of the two MIDI lists but not that of the wave output list, which
// needs onOutputDeviceChange() afterwards.
void PlaybackSettingsDialog::fillDeviceCombos()
{
    fillNames(m_midiOutputDevice, m_deviceOptions->getMidiOutDevices(), m_deviceOptions->midiOutDeviceIndex);
    fillNames(m_midiInputDevice, m_deviceOptions->getMidiInDevices(), m_deviceOptions->midiInDeviceIndex);
    fillOutputDevices();
}

// Refilling can change what a row stands for, so the stored output device is selected again only
// after the lists are rebuilt.
void PlaybackSettingsDialog::onPreliminaryChangeDeviceNumber()
{
    fillDeviceCombos();
    onOutputDeviceChange();
}

// Shows a device that the options already hold. Signals are blocked because this is no new choice.
void PlaybackSettingsDialog::onOutputDeviceChange()
{
    const QSignalBlocker blocker(m_waveOutputDevice);
    m_waveOutputDevice->setCurrentIndex(m_deviceOptions->outputDeviceIndex);
}

void PlaybackSettingsDialog::OnCbnSelchangeWaveoutputdevice()
{
    setOutputDevice(m_waveOutputDevice->currentIndex());
}

// Switches playback to the device of that row. An index of -1 (no selection) and the current
// device are ignored: with device 2 in use, row 2 returns at once and row 0 goes on. Resetting
// MIDI affects the tone player's device, so the player is detached before it and attached after
// it.
void PlaybackSettingsDialog::setOutputDevice(int displayDeviceIndex)
{
    if (displayDeviceIndex < 0 || displayDeviceIndex == m_deviceOptions->outputDeviceIndex)
        return;
    AppEngine* e = playbackSettingsDialogEngine();
    // Taken before the switch, so that the engine can be put back into this state at the end.
    AppEngineState* previous = e ? e->getCurrentState() : nullptr;
    try
    {
        m_deviceOptions->selectOutputDevice(displayDeviceIndex);
        onOutputDeviceChange();
        if (e)
        {
            // The tone player's device goes with the MIDI reset.
            m_tonePlayer.setDevice(nullptr);
            e->resetMidi();
        }
    }
    catch (const std::exception& error)
    {
        // An exception must not leave this slot: Qt would end the program.
        Logger::logErrorf("Switching the output device failed: %s", error.what());
    }
    catch (...)
    {
        Logger::logError("Switching the output device failed.");
    }
    // This and the restoring of the state stand behind the try block so that they also run after a
    // failed switch, when the tone player may already be detached.
    attachTonePlayer();
    if (e && previous)
        e->setState(previous);
}

// The choice is stored in the options first, because commitDeviceChange() applies and opens what
// the options hold. It takes effect at once; as m_instrumentsEdited is not set here, OnOK() does
// not open MIDI a second time for it.
void PlaybackSettingsDialog::OnCbnSelchangeMidioutputdevice()
{
    m_deviceOptions->selectMidiOutDevice(m_midiOutputDevice->currentIndex());
    commitDeviceChange();
    SetModified();
}

// Works like the output choice: store the index, then commit. The input goes through the same
// reopening, so sounding test tones are stopped here too.
void PlaybackSettingsDialog::OnCbnSelchangeMidiinputdevice()
{
    m_deviceOptions->selectMidiInDevice(m_midiInputDevice->currentIndex());
    commitDeviceChange();
    SetModified();
}

// The order matters: tones are stopped while their device is still open, the player lets go of it,
// the options are applied and MIDI is reopened, and only then is the player attached again.
// Detaching must come after stopPlaying(), which attaches the players itself.
void PlaybackSettingsDialog::commitDeviceChange()
{
    stopPlaying(true);
    m_tonePlayer.setDevice(nullptr);
    m_deviceParent->applyDeviceOptions(false);
    if (AppEngine* e = playbackSettingsDialogEngine())
        e->openMidi(false);
    attachTonePlayer();
}

// Fetches both devices from the engine anew, or null without an engine. The players keep what they
// are given, so this has to be called again after each step that may replace the engine's devices.
void PlaybackSettingsDialog::attachTonePlayer()
{
    AppEngine* e = playbackSettingsDialogEngine();
    m_tonePlayer.setDevice(e ? e->getMidiOutDevice() : nullptr);
    m_sinePlayer.setAdapter(e ? e->getSineWavePlayer() : nullptr);
}

// Stops the engine's selected frequencies and then the page's own test tones. The players are
// attached first so that the stop reaches the current devices, and they are still attached on
// return. stopImmediately concerns only the page's two players; the engine is passed false in
// either case.
void PlaybackSettingsDialog::stopPlaying(bool stopImmediately)
{
    if (AppEngine* e = playbackSettingsDialogEngine())
        e->stopPlayingSelectedFrequencies(false);
    attachTonePlayer();
    m_tonePlayer.stopAll(stopImmediately);
    if (m_sinePlayer.getAdapter())
        m_sinePlayer.stopAll(stopImmediately);
}

// Stops what is sounding before the switch, because afterwards playTone() uses the other player or
// another instrument. midiInstrument is used only if useMidi is true.
void PlaybackSettingsDialog::setInstrument(bool useMidi, int midiInstrument)
{
    stopPlaying(false);
    m_useMidi = useMidi;
    if (useMidi)
        m_tonePlayer.setInstrument(midiInstrument);
}

// Plays a group of one tone on the player that setInstrument() chose. If the sine wave is chosen
// but there is no adapter, nothing sounds.
void PlaybackSettingsDialog::playTone(float frequency)
{
    const TonePlayer::ToneGroup group{ToneEntry(1, frequency)};
    if (m_useMidi)
        m_tonePlayer.playTones(group);
    else if (m_sinePlayer.getAdapter())
        m_sinePlayer.playTones(group);
}

// Index 53 requires the table to hold at least 54 frequencies.
float PlaybackSettingsDialog::playFrequency()
{
    return static_cast<float>(frequencyConverter().getSemitoneFrequencies()[53]);
}

void PlaybackSettingsDialog::OnBnClickedTestWaveoutput()
{
    speakerTest(m_deviceOptions);
}

// Takes the instrument from the list, not from the stored options, so a choice can be heard before
// OnOK() applies it. A selection of -1 goes to the sine wave player; any other, such as 40, is set
// as the MIDI instrument. The tone lasts until the button is released.
void PlaybackSettingsDialog::OnBnPressedTestMidioutput()
{
    const int instrument = m_midiOutInstrument->selectedInstrument();
    setInstrument(instrument != -1, instrument);
    stopPlaying(false);
    playTone(playFrequency());
}

// Ends the tone begun by the press and, as stopPlaying() does, the engine's selected frequencies
// as well.
void PlaybackSettingsDialog::OnBnReleasedTestMidioutput()
{
    stopPlaying(false);
}

// Also runs when the user moves to another page, since a QStackedWidget hides the page it leaves,
// so a test tone ends there too.
void PlaybackSettingsDialog::hideEvent(QHideEvent* event)
{
    // Closing the sheet with a preview sounding or the test button held
    // would leave the tone sounding.
    OptionsPage::hideEvent(event);
    stopPlaying(false);
}
