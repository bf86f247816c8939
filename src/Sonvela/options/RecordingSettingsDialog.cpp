/*
 * Builds and runs the recording page of the options sheet and the tabbed page that wraps it. The
 * constructor creates the form, fills it from the shared device options and the engine, and then
 * listens for volume changes. List handlers write their choice into the device options at once and
 * mark the page modified; OnOK hands the options and the temp folder to the device parent, and
 * OnKillActive checks that folder first. The device list, the volume slider and the polarity boxes
 * act without waiting for OnOK. Code that fills controls blocks their signals, because the same
 * signals carry the user's edits.
 */
#include "options/RecordingSettingsDialog.h"

#include "startup/CVarnikGraphApp.h"
#include "widgets/UserPrompter.h"
#include "audio/FileManager.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "foundation/FileUtils.h"
#include "foundation/PathTexts.h"
#include "foundation/StringConversions.h"
#include "foundation/StringTable.h"
#include "options/OptionsSheetServices.h"
#include "platform/PortMixerVolumeControl.h"
#include "settings/EggDisplaySettings.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/SVSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace
{
// The result can be null, so each caller here tests it and carries on without the engine: lists
// are still filled from the device options, and engine settings are neither read nor written.
AppEngine* recordingSettingsDialogEngine()
{
    return AppEngine::instance();
}

// printf-style entry with one text in place of "%s".
QString tableTextWith(int id, const QString& argument)
{
    StringTable* table = StringTable::getInstance();
    // Without a string table the bare argument is returned, so a question about a folder still
    // shows its path.
    if (!table)
        return argument;
    std::string out;
    // Held in a named variable because the formatter gets only a char pointer, which must stay
    // valid during the call; a QString cannot be passed for "%s".
    const QByteArray utf8 = argument.toUtf8();
    table->formatStdString(static_cast<StringTable::StringID>(id), out, utf8.constData());
    return QString::fromStdString(out);
}

// Fills a list with its signals blocked, so selecting runs no handler.
template <typename Fill>
void refill(QComboBox* list, int row, Fill fill)
{
    const QSignalBlocker blocker(list);
    // Adding the first item to an empty combo box makes Qt select row 0 by itself. The wanted row
    // is therefore set after filling, and a row of -1 leaves nothing selected.
    list->clear();
    fill();
    list->setCurrentIndex(row);
}

// The object name is more than a debugging aid: applyTexts finds the label by it. Most labels are
// created with empty text and get their caption there.
QLabel* gridLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The grid is created without a parent, so the caller must add it to a layout, which then owns it.
QGridLayout* formatGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setSpacing(6);
    return grid;
}
} // namespace

// ---------------------------------------------------------------------------

RecordingSettingsParent::RecordingSettingsParent(DeviceOptionsDialogParent* deviceParent,
                                                 OptionsSheetServices* services, UserPrompter* prompter)
    : OptionsPage(dynamic_cast<QWidget*>(deviceParent))
{
    setObjectName(QStringLiteral("RecordingSettingsParent"));
    resize(400, 300);
    setWindowTitle(tr("Recording"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("<html><head/><body><h2>Recording Settings</h2></body></html>"), this);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    verticalLayout->addWidget(m_tabWidget);

    // The page starts as a child of the device parent's widget; addTab then moves it into the tab
    // widget, which owns it from there on. It needs no delete here.
    m_recordingDialog = new RecordingSettingsDialog(deviceParent, services, prompter);
    m_tabWidget->addTab(m_recordingDialog, tr("Audio"));
}

// Remembers the open tab. This body runs before the QWidget base destructor deletes the children,
// so the tab widget can still be asked for its index.
RecordingSettingsParent::~RecordingSettingsParent()
{
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->getOptions().activeRecordingSettingsTab = m_tabWidget->currentIndex();
}

// Passes the setting to each tab that is an OptionsPage, skipping other widgets, and then applies
// it to this page itself.
void RecordingSettingsParent::setTrackChanges(bool track)
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (auto* page = qobject_cast<OptionsPage*>(m_tabWidget->widget(i)))
            page->setTrackChanges(track);
    OptionsPage::setTrackChanges(track);
}

// No test for changes is needed here: the inner page checks its own modified flag and returns at
// once when nothing was edited.
void RecordingSettingsParent::OnOK()
{
    m_recordingDialog->OnOK();
}

// The inner page decides: false means that the temp folder does not exist and was not created.
bool RecordingSettingsParent::OnKillActive()
{
    return m_recordingDialog->OnKillActive();
}

// ---------------------------------------------------------------------------

RecordingSettingsDialog::RecordingSettingsDialog(DeviceOptionsDialogParent* deviceParent,
                                                 OptionsSheetServices* services, UserPrompter* prompter)
    : OptionsPage(dynamic_cast<QWidget*>(deviceParent)),
      m_deviceParent(deviceParent),
      m_deviceOptions(deviceParent->getDeviceOptions()),
      m_services(services),
      m_prompter(prompter)
{
    // Gives the format defined values before OnInitDialog runs. refreshFormatControls reads
    // channels and channelView even when there is no engine to supply a real format. The device
    // parent must not be null, since the initializer list already calls it.
    m_inputFormat.set(0, 0, 0, 0);
    m_inputFormat.channelView = 0;
    // Ensures a usable prompter, because the folder button and OnKillActive call it without a null
    // test. The application's own one is preferred over the standard one.
    if (!m_prompter)
    {
        CVarnikGraphApp* application = CVarnikGraphApp::instance();
        m_prompter = application ? &application->prompter() : &UserPrompter::standard();
    }
    if (AppEngine* e = recordingSettingsDialogEngine())
        m_volumeControl = e->getInputVolumeControl();
    // Must come before OnInitDialog, which copies these names into the lists.
    loadFormatTexts();
    OnInitDialog();
    // A volume change made elsewhere (the system's own mixer) moves the slider.
    m_noticeSource = FileSessionManager::mainAppWindow();
    if (m_noticeSource)
        m_noticeSource->addVolumeListener(&m_volumeNotices);
}

RecordingSettingsDialog::~RecordingSettingsDialog()
{
    // The main window may have gone first at shut-down; only a window that
    // is still the registered one is told.
    if (m_noticeSource && m_noticeSource == FileSessionManager::mainAppWindow())
        m_noticeSource->removeVolumeListener(&m_volumeNotices);
}

// Fills name arrays that are indexed by the codes kept as item data in the lists. The two channel
// arrays differ: recording code 1 takes string 98, while display code 1 takes string 99. The bit
// depth ids are not consecutive either, so code 2 takes string 15.
void RecordingSettingsDialog::loadFormatTexts()
{
    const int channelIds[6] = {97, 98, 100, 101, 102, 103};
    for (int i = 0; i < 6; ++i)
        m_channelFormatNames[i] = StringTable::currentString(channelIds[i]);
    const int displayIds[4] = {97, 99, 100, 101};
    // String 104 is a pattern with "%1" in it. QString::replace changes its object in place, so
    // each name starts from a fresh copy of the pattern.
    const QString display = StringTable::currentString(104);
    for (int i = 0; i < 4; ++i)
        m_displayNames[i] = QString(display).replace(QLatin1String("%1"), StringTable::currentString(displayIds[i]));
    const int sizeIds[3] = {12, 13, 15};
    for (int i = 0; i < 3; ++i)
        m_bitDepthNames[i] = StringTable::currentString(sizeIds[i]);
}

// Has to run before OnInitDialog connects the signals. The placeholder rows added at the end make
// Qt select row 0, and connected handlers would then write into the device options.
void RecordingSettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("RecordingSettingsForm"));
    resize(687, 647);
    QPalette white = palette();
    // All three colour groups are set, otherwise the page would change its background when the
    // window loses focus or a control is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        white.setColor(group, QPalette::Window, Qt::white);
        white.setColor(group, QPalette::Base, Qt::white);
    }
    setPalette(white);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    formLayout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);

    auto* inputDeviceGroup = new QGroupBox(frame);
    inputDeviceGroup->setObjectName(QStringLiteral("inputDeviceGroup"));
    frameLayout->addWidget(inputDeviceGroup);
    auto* deviceRow = new QHBoxLayout(inputDeviceGroup);
    auto* deviceGrid = formatGrid();
    deviceRow->addLayout(deviceGrid);
    deviceRow->addStretch(1);
    m_inputSources = new QComboBox(inputDeviceGroup);
    m_inputSources->setObjectName(QStringLiteral("m_inputSources"));
    m_inputSources->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_inputSources->setMinimumWidth(238);
    m_inputSources->setMaximumSize(10000, 10000);
    m_inputSources->setMaxVisibleItems(20);
    deviceGrid->addWidget(gridLabel(QString(), "label_2", inputDeviceGroup), 0, 0);
    deviceGrid->addWidget(m_inputSources, 0, 1);
    m_inputVolumeSlider = new SVSlider(inputDeviceGroup);
    m_inputVolumeSlider->setObjectName(QStringLiteral("m_inputVolumeSlider"));
    m_inputVolumeSlider->setOrientation(Qt::Horizontal);
    m_recordingVolumeLabel = gridLabel(QString(), "m_recordingVolumeLabel", inputDeviceGroup);
    deviceGrid->addWidget(m_recordingVolumeLabel, 1, 0);
    deviceGrid->addWidget(m_inputVolumeSlider, 1, 1);
    m_enableSoftwarePlaythrough = new QCheckBox(inputDeviceGroup);
    m_enableSoftwarePlaythrough->setObjectName(QStringLiteral("m_enableSoftwarePlaythrough"));
    deviceGrid->addWidget(m_enableSoftwarePlaythrough, 2, 0, 1, 2);

    auto* qualityGroup = new QGroupBox(frame);
    qualityGroup->setObjectName(QStringLiteral("qualityGroup"));
    frameLayout->addWidget(qualityGroup);
    auto* qualityRow = new QHBoxLayout(qualityGroup);
    // Both quality boxes have the same shape, a group box with a grid inside an outer layout. The
    // pair gives the caller the group as parent for new widgets and the grid as the place to put
    // them.
    const auto innerGroup = [qualityGroup, qualityRow](const char* name) {
        auto* group = new QGroupBox(qualityGroup);
        group->setObjectName(QLatin1String(name));
        qualityRow->addWidget(group);
        auto* outer = new QVBoxLayout(group);
        outer->setContentsMargins(8, 8, 8, 8);
        outer->setSpacing(0);
        QGridLayout* grid = formatGrid();
        outer->addLayout(grid);
        return std::make_pair(group, grid);
    };
    auto [defaultSettingsGroup, formatGridLayout] = innerGroup("defaultSettingsGroup");
    m_inputSamplingRate = new QComboBox(defaultSettingsGroup);
    m_inputSamplingRate->setObjectName(QStringLiteral("m_inputSamplingRate"));
    m_samplingRateLabel = gridLabel(QString(), "m_samplingRateLabel", defaultSettingsGroup);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(m_inputSamplingRate);
    rateRow->addWidget(gridLabel(QString(), "label_7", defaultSettingsGroup));
    rateRow->addStretch(1);
    formatGridLayout->addWidget(m_samplingRateLabel, 0, 0);
    formatGridLayout->addLayout(rateRow, 0, 1);
    m_channels = new FontStyleComboBox(defaultSettingsGroup);
    m_channels->setObjectName(QStringLiteral("m_channels"));
    formatGridLayout->addWidget(gridLabel(QString(), "label_6", defaultSettingsGroup), 1, 0);
    formatGridLayout->addWidget(m_channels, 1, 1);
    m_inputBitDepth = new QComboBox(defaultSettingsGroup);
    m_inputBitDepth->setObjectName(QStringLiteral("m_inputBitDepth"));
    formatGridLayout->addWidget(gridLabel(QString(), "label_5", defaultSettingsGroup), 2, 0);
    formatGridLayout->addWidget(m_inputBitDepth, 2, 1);

    auto [currentSettingsGroup, currentGrid] = innerGroup("currentSettingsGroup");
    m_currentSamplingRateLabel = gridLabel(QString(), "m_currentSamplingRateLabel", currentSettingsGroup);
    currentGrid->addWidget(m_currentSamplingRateLabel, 0, 0);
    m_channelDisplay = new FontStyleComboBox(currentSettingsGroup);
    m_channelDisplay->setObjectName(QStringLiteral("m_channelDisplay"));
    currentGrid->addWidget(m_channelDisplay, 1, 0);
    m_currentSampleSizeLabel = gridLabel(QString(), "m_currentSampleSizeLabel", currentSettingsGroup);
    currentGrid->addWidget(m_currentSampleSizeLabel, 2, 0);

    auto* folderBlock = new QVBoxLayout;
    folderBlock->setSpacing(0);
    frameLayout->addLayout(folderBlock);
    auto* folderHead = new QHBoxLayout;
    // Set, not inherited from the block: the caption and the free space
    // would touch ("Temp Folder:75.2 GB").
    folderHead->setSpacing(6);
    m_tempFolderLabel = gridLabel(QString(), "m_tempFolderLabel", frame);
    m_freeSpaceControl = gridLabel(QString(), "m_freeSpaceControl", frame);
    folderHead->addWidget(m_tempFolderLabel);
    folderHead->addWidget(m_freeSpaceControl, 1);
    folderBlock->addLayout(folderHead);
    auto* folderRow = new QHBoxLayout;
    m_tempFolderControl = new QLineEdit(frame);
    m_tempFolderControl->setObjectName(QStringLiteral("m_tempFolderControl"));
    m_selectTempFolderButton = new QPushButton(frame);
    m_selectTempFolderButton->setObjectName(QStringLiteral("m_selectTempFolderButton"));
    m_selectTempFolderButton->setMaximumWidth(30);
    folderRow->addWidget(m_tempFolderControl);
    folderRow->addWidget(m_selectTempFolderButton);
    folderBlock->addLayout(folderRow);
    frameLayout->addSpacing(20);

    m_showAdvancedSettings = new QCheckBox(frame);
    m_showAdvancedSettings->setObjectName(QStringLiteral("m_showAdvancedSettings"));
    frameLayout->addWidget(m_showAdvancedSettings);
    auto* polarityRow = new QHBoxLayout;
    m_recordingPolarityGroup = new QGroupBox(frame);
    m_recordingPolarityGroup->setObjectName(QStringLiteral("m_recordingPolarityGroup"));
    auto* polarityLayout = new QVBoxLayout(m_recordingPolarityGroup);
    m_invertAudioRecordingPolarity = new QCheckBox(m_recordingPolarityGroup);
    m_invertAudioRecordingPolarity->setObjectName(QStringLiteral("m_invertAudioRecordingPolarity"));
    m_invertEGGRecordingPolarity = new QCheckBox(m_recordingPolarityGroup);
    m_invertEGGRecordingPolarity->setObjectName(QStringLiteral("m_invertEGGRecordingPolarity"));
    polarityLayout->addWidget(m_invertAudioRecordingPolarity);
    polarityLayout->addWidget(m_invertEGGRecordingPolarity);
    polarityRow->addWidget(m_recordingPolarityGroup);
    polarityRow->addStretch(1);
    frameLayout->addLayout(polarityRow);
    frameLayout->addStretch(1);

    // Placeholders of the form; loading replaces them.
    m_inputSamplingRate->addItem(QStringLiteral("192000"));
    m_channels->addItem(QCoreApplication::translate("RecordingSettingsForm", "Record right stereo channel"));
    m_inputBitDepth->addItem(QCoreApplication::translate("RecordingSettingsForm", "32 Bit Integer"));
    m_channelDisplay->addItem(QCoreApplication::translate("RecordingSettingsForm", "Display right stereo channel"));
    m_freeSpaceControl->setText(QCoreApplication::translate("RecordingSettingsForm", "4.5 GB Remaining (7 hours and 32 minutes)"));
    // Comes last, since applyTexts looks up the widgets by object name and sets tooltips through
    // the member pointers; both must exist by then.
    applyTexts();
}

// The form's own texts are translated in the context of its form.
void RecordingSettingsDialog::applyTexts()
{
    setWindowTitle(QCoreApplication::translate("RecordingSettingsForm", "Recording"));
    // Picks the setter by widget type: labels take text, group boxes a title, and check boxes and
    // push buttons share the QAbstractButton branch. A name that matches no widget is skipped
    // silently, so renaming an object in buildForm loses its caption without any error.
    const auto set = [this](const char* name, const QString& text) {
        if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
        {
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(text);
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                group->setTitle(text);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                button->setText(text);
        }
    };
    set("inputDeviceGroup", QCoreApplication::translate("RecordingSettingsForm", "Recording"));
    set("label_2", QCoreApplication::translate("RecordingSettingsForm", "Input Device:"));
    set("m_recordingVolumeLabel", QCoreApplication::translate("RecordingSettingsForm", "Recording Volume:"));
    set("m_enableSoftwarePlaythrough", QCoreApplication::translate("RecordingSettingsForm", "play back input while recording"));
    set("qualityGroup", QCoreApplication::translate("RecordingSettingsForm", "Quality"));
    set("defaultSettingsGroup", QCoreApplication::translate("RecordingSettingsForm", "default settings for new recordings"));
    set("m_samplingRateLabel", QCoreApplication::translate("RecordingSettingsForm", "Sampling Rate:"));
    set("label_7", QCoreApplication::translate("RecordingSettingsForm", "Hz"));
    set("label_6", QCoreApplication::translate("RecordingSettingsForm", "Channels:"));
    set("label_5", QCoreApplication::translate("RecordingSettingsForm", "Sample Size:"));
    set("currentSettingsGroup", QCoreApplication::translate("RecordingSettingsForm", "settings currently in use"));
    set("m_currentSamplingRateLabel", QCoreApplication::translate("RecordingSettingsForm", "Sampling Rate:"));
    set("m_currentSampleSizeLabel", QCoreApplication::translate("RecordingSettingsForm", "Sample Size:"));
    set("m_tempFolderLabel", QCoreApplication::translate("RecordingSettingsForm", "Temp Folder:"));
    set("m_selectTempFolderButton", QCoreApplication::translate("RecordingSettingsForm", "..."));
    set("m_showAdvancedSettings", QCoreApplication::translate("RecordingSettingsForm", "Show advanced settings"));
    set("m_recordingPolarityGroup", QCoreApplication::translate("RecordingSettingsForm", "Recording Polarity"));
    set("m_invertAudioRecordingPolarity", QCoreApplication::translate("RecordingSettingsForm", "invert audio polarity when recording"));
    set("m_invertEGGRecordingPolarity", QCoreApplication::translate("RecordingSettingsForm", "invert EGG polarity when recording"));
    m_inputSources->setToolTip(QCoreApplication::translate("RecordingSettingsForm", "Select the audio line from which to record the analyzer input."));
    m_inputSamplingRate->setToolTip(
        QCoreApplication::translate("RecordingSettingsForm", "<html><head/><body><p><span style=\" font-weight:600;\">Sampling Rate = Measurable Frequency "
           "Range</span><br/>The number of amplitude measurements (samples) per second taken from the recording "
           "source.<br/><br/><span style=\" font-weight:600;\">Note:</span> A digital recording will not "
           "accurately measure frequencies above half of the sampling rate.<br/>For example, if the sampling rate "
           "is 11025 samples per second, then the analyzer can measure frequencies up to around 5500 "
           "Hz.</p></body></html>"));
    m_channels->setToolTip(
        QCoreApplication::translate("RecordingSettingsForm", "<b>Channel Recording Format</b><br/>Determines if the recording is internally stored as mono or "
           "stereo.<br/>A mono signal can also be extracted from the left or right stereo channel."));
    m_inputBitDepth->setToolTip(
        QCoreApplication::translate("RecordingSettingsForm", "<b>Number of bits per sample</b><br/>16 bit is standard CD quality and is fine for direct "
           "analysis.<br/>24 and 32 bit can be used when the recording should be edited or amplified later, or "
           "when a very high dynamic range is needed."));
    m_channelDisplay->setToolTip(
        QCoreApplication::translate("RecordingSettingsForm", "<b>Displayed Channel Format</b><br/>Determines how the current recording is displayed. For stereo "
           "recordings, you can display either channel separately, both channels mixed, or display them as "
           "audio and EGG."));
    m_tempFolderControl->setToolTip(
        QCoreApplication::translate("RecordingSettingsForm", "The folder where the incoming recorded data will be saved.<br/>Make sure you have enough remaining "
           "space there."));
    m_selectTempFolderButton->setToolTip(QCoreApplication::translate("RecordingSettingsForm", "Click to select the temp folder."));
}

void RecordingSettingsDialog::onLanguageChange()
{
    applyTexts();
}

// The order matters: the form is built, signals are connected, then the lists are filled with
// signals blocked, and the modified flag is cleared at the end. The result is always true.
bool RecordingSettingsDialog::OnInitDialog()
{
    buildForm();
    m_enableSoftwarePlaythrough->hide();
    m_showAdvancedSettings->hide();
    m_recordingPolarityGroup->hide();
    if (AppEngine* e = recordingSettingsDialogEngine())
    {
        const Options::EggDisplaySettings& egg = e->getOptions().getEggDisplaySettings();
        m_invertAudioRecordingPolarity->setChecked(egg.invertRecordingAudio);
        m_invertEGGRecordingPolarity->setChecked(egg.invertRecordingEGG);
    }

    // currentIndexChanged is emitted for selections made by code as well as by the user. That is
    // why refill and selectInputDevice block signals; a new place that sets a row must decide the
    // same.
    connect(m_inputSources, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecordingSettingsDialog::OnCbnSelchangeComboInputsources);
    connect(m_inputSamplingRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecordingSettingsDialog::OnCbnSelchangeInputsamplingrate);
    connect(m_inputBitDepth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecordingSettingsDialog::OnCbnSelchangeInputbitdepth);
    connect(m_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecordingSettingsDialog::OnCbnSelchangeChannels);
    connect(m_channelDisplay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecordingSettingsDialog::OnCbnSelchangeChannelDisplay);
    connect(m_inputVolumeSlider, &QSlider::valueChanged, this, &RecordingSettingsDialog::OnHScroll);
    connect(m_selectTempFolderButton, &QPushButton::clicked, this,
            &RecordingSettingsDialog::OnBnClickedSelectTempFolder);
    // editingFinished comes on Enter or when the field loses focus, while textChanged below comes
    // with every change of the text, also one made by setText.
    connect(m_tempFolderControl, &QLineEdit::editingFinished, this,
            &RecordingSettingsDialog::OnEnKillfocusTempFolder);
    connect(m_tempFolderControl, &QLineEdit::textChanged, this, &RecordingSettingsDialog::OnEnChangeTempFolder);
    connect(m_inputVolumeSlider, &SVSlider::updateLabel, this, &RecordingSettingsDialog::updateSliderLabels);
    connect(m_showAdvancedSettings, &QAbstractButton::clicked, this,
            &RecordingSettingsDialog::onClickShowAdvancedSettings);
    connect(m_invertAudioRecordingPolarity, &QAbstractButton::clicked, this,
            &RecordingSettingsDialog::onClickInvertAudioPolarity);
    connect(m_invertEGGRecordingPolarity, &QAbstractButton::clicked, this,
            &RecordingSettingsDialog::onClickInvertEGGPolarity);

    // Set before selectInputDevice puts the volume in, because a QSlider clamps values to its
    // range.
    m_inputVolumeSlider->setRange(0, 100);
    // The devices must be listed before one can be selected. The format lists follow the
    // selection, the same order as in onPreliminaryChangeDeviceNumber.
    fillInputDevices();
    selectInputDevice();
    refreshFormatControls();
    {
        // Showing the stored folder is not an edit, so OnEnChangeTempFolder must not run for it.
        const QSignalBlocker blocker(m_tempFolderControl);
        m_tempFolderControl->setText(QString::fromStdString(m_deviceOptions->getRecordingTempFolder()));
    }

    AppEngine* e = recordingSettingsDialogEngine();
    FileManager* file = e && e->hasActiveFileSession() ? e->getActiveFileSession()->getFileManager() : nullptr;
    // A session whose file has no frames yet is treated like no session: the captions set by
    // buildForm are emptied and the display list is hidden. With frames, the labels show the
    // file's own format, which may differ from the one chosen for new recordings.
    if (file && file->getFrameCount() > 0)
    {
        m_currentSamplingRateLabel->setText(QCoreApplication::translate("RecordingSettingsForm", "%1 Hz").arg(file->getSampleRate()));
        m_channelDisplay->show();
        const int size = file->getAudioFormat()->bitDepthType;
        // The code is used as an array index, so anything outside 0 to 2 shows an empty text
        // instead of reading past the three names.
        m_currentSampleSizeLabel->setText(size >= 0 && size < 3 ? m_bitDepthNames[size] : QString());
    }
    else
    {
        m_currentSamplingRateLabel->setText(QString());
        m_currentSampleSizeLabel->setText(QString());
        m_channelDisplay->hide();
    }
    // The page starts unmodified, so OnOK does nothing until the user changes something.
    clearModified();
    // The earlier call inside refreshFormatControls found the folder field still empty and
    // returned at once. This one, made after the folder is set, can replace the placeholder text.
    updateFreeSpace();
    padLabel(m_recordingVolumeLabel);
    padLabel(m_samplingRateLabel);
    return true;
}

// Treats a control that exists but is not open like none at all, so callers need only one null
// test.
PortMixerVolumeControl* RecordingSettingsDialog::openVolumeControl() const
{
    return m_volumeControl && m_volumeControl->isOpen() ? m_volumeControl : nullptr;
}

void RecordingSettingsDialog::updateVolumeSlider()
{
    // The engine may have made its control after the page was built.
    if (!m_volumeControl)
        if (AppEngine* e = recordingSettingsDialogEngine())
            m_volumeControl = e->getInputVolumeControl();
    PortMixerVolumeControl* control = openVolumeControl();
    {
        // With signals unblocked, setValue would run OnHScroll, and showing the volume could write
        // to the mixer. Without an open control the slider is disabled and shows 0.
        const QSignalBlocker blocker(m_inputVolumeSlider);
        m_inputVolumeSlider->setEnabled(control != nullptr);
        m_inputVolumeSlider->setValue(control ? control->getVolume() : 0);
    }
    // The blocker also held back the slider's own updateLabel signal, so the label is refreshed by
    // hand, outside the blocked scope.
    updateSliderLabels();
}

// Turns the slider position into a share of its maximum; with the range 0 to 100, position 42
// gives "42%". A maximum of 0 would divide by zero and yields 0 percent instead.
void RecordingSettingsDialog::updateSliderLabels()
{
    const double percent = m_inputVolumeSlider->maximum() > 0
                               ? 100.0 * m_inputVolumeSlider->value() / m_inputVolumeSlider->maximum()
                               : 0.0;
    // The translated text serves as the printf format. Each translation must therefore keep
    // exactly one "%.0f" for the number and write the percent sign as "%%".
    const QString text =
        QString::asprintf(tr("Set the input level for recording: %.0f%%").toUtf8().constData(), percent);
    m_inputVolumeSlider->setLabelText(text);
    m_inputVolumeSlider->setToolTip(text);
}

// Rows follow the order of getInputDevices without sorting or skipping, because the selection
// handler passes the row number straight to the engine as the device index. The row stays at -1
// until selectInputDevice sets it.
void RecordingSettingsDialog::fillInputDevices()
{
    refill(m_inputSources, -1, [this] {
        for (const DeviceInfo* device : m_deviceOptions->getInputDevices())
            m_inputSources->addItem(device->name);
    });
}

// Shows the selected input without running the selection handler, then brings the volume slider
// into line, also when no input is selected.
void RecordingSettingsDialog::selectInputDevice()
{
    {
        const QSignalBlocker blocker(m_inputSources);
        // No row while the chosen input is missing: the list must not show
        // another device (the tone generator) as the one in use.
        const bool selected = m_inputSources->count() > 0 && m_deviceOptions->selectedInputDevice();
        m_inputSources->setCurrentIndex(selected ? m_deviceOptions->selectedInputIndex() : -1);
    }
    updateVolumeSlider();
}

// Refills the four format lists from the device options and the engine's input format. It is used
// at start, after a device change and after an apply, since each can alter what is offered. All
// fills run with signals blocked, so no handler writes a value back.
void RecordingSettingsDialog::refreshFormatControls()
{
    if (AppEngine* e = recordingSettingsDialogEngine())
        m_inputFormat = e->getInputFormat(false);
    refill(m_inputSamplingRate, m_deviceOptions->sampleRateRow(), [this] {
        for (int rate : m_deviceOptions->getSupportedSampleRates())
            m_inputSamplingRate->addItem(QString::fromStdString(intToString(rate)));
    });
    // The format code is kept as item data because the row number is not the code. Code 3, for
    // example, puts string 101 in place of "%1" in string 105. A code outside 0 to 5 still gets a
    // row with an empty name, so the rows stay in step with channelFormatRow.
    refill(m_channels, m_deviceOptions->channelFormatRow(), [this] {
        const QString record = StringTable::currentString(105);
        for (int format : m_deviceOptions->getSupportedChannelFormats())
        {
            const QString name = format >= 0 && format < 6 ? m_channelFormatNames[format] : QString();
            m_channels->addItem(QString(record).replace(QLatin1String("%1"), name), format);
        }
    });
    // Same scheme as the channel list: the text is for the user, and the handler reads the size
    // code back from the item data.
    refill(m_inputBitDepth, m_deviceOptions->bitDepthRow(), [this] {
        for (int size : m_deviceOptions->getSupportedBitDepthTypes())
            m_inputBitDepth->addItem(size >= 0 && size < 3 ? m_bitDepthNames[size] : QString(), size);
    });
    // The views offered depend on the channels of the current input format, so this list is worked
    // out afresh on each refresh, together with the row to select.
    std::vector<int> views;
    int viewRow = 0;
    DeviceOptionsManager::channelFormatsFor(m_inputFormat.channels, m_inputFormat.channelView, views, viewRow);
    refill(m_channelDisplay, viewRow, [this, &views] {
        for (int view : views)
            m_channelDisplay->addItem(view >= 0 && view < 4 ? m_displayNames[view] : QString(), view);
    });
    updateFreeSpace();
}

void RecordingSettingsDialog::updateFreeSpace()
{
    const QString folder = m_tempFolderControl->text();
    // An empty field leaves the last text standing; OnEnKillfocusTempFolder puts a folder back
    // when the user leaves the field.
    if (folder.isEmpty())
        return;
    AppEngine* e = recordingSettingsDialogEngine();
    const int64_t bytesPerSecond = e ? e->getInputFormat(true).getBytesPerSecond() : 0;
    StringTable* table = StringTable::getInstance();
    // The recording time is worked out from the byte rate, so a rate of 0, which is also the value
    // without an engine, leaves the label as it was.
    if (bytesPerSecond <= 0 || !table)
        return;
    QString text;
    FileManager::getRecordingTimeText(*table, folder.toUtf8().toStdString(), bytesPerSecond, text);
    m_freeSpaceControl->setText(text);
}

void RecordingSettingsDialog::OnCbnSelchangeComboInputsources()
{
    const int row = m_inputSources->currentIndex();
    // Row -1 means that nothing is selected. Choosing the device already in use must not go
    // further, as that would stop and restart audio for no change.
    if (row < 0 || row == m_deviceOptions->selectedInputIndex())
        return;
    // The engine stops audio, probes the device, reopens the mixer, tells
    // its device listeners (the sheet refills this form) and resumes.
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->changeInputDevice(row);
}

void RecordingSettingsDialog::OnHScroll(int curVal)
{
    PortMixerVolumeControl* control = openVolumeControl();
    // Only a differing value is written, so a slider move that merely follows the mixer is not
    // sent back to it.
    if (control && control->getVolume() != curVal)
        control->setVolume(curVal);
}

// Stores the row number, not the rate, so the rows must keep the order of getSupportedSampleRates.
// The option is written first, before the free space is worked out and the device parent spreads
// the news.
void RecordingSettingsDialog::OnCbnSelchangeInputsamplingrate()
{
    m_deviceOptions->setInputSampleRateRow(m_inputSamplingRate->currentIndex());
    updateFreeSpace();
    SetModified();
    m_deviceParent->notifyDeviceOptionsChanged(this);
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->requestUpdate(3);
}

void RecordingSettingsDialog::OnCbnSelchangeInputbitdepth()
{
    const QVariant size = m_inputBitDepth->currentData();
    // Item data is invalid when no row is selected; the option then keeps its value.
    if (size.isValid())
        m_deviceOptions->inputBitDepth = size.toInt();
    updateFreeSpace();
    SetModified();
}

void RecordingSettingsDialog::OnCbnSelchangeChannels()
{
    // The item data holds the format code, which can differ from the row number. The option is
    // written now, but OnOK applies it.
    const QVariant format = m_channels->currentData();
    if (format.isValid())
        m_deviceOptions->inputChannelFormatValue = format.toInt();
    SetModified();
}

// Acts on the open session at once instead of waiting for OnOK. Without a session there is nothing
// to change, and the page is not marked modified.
void RecordingSettingsDialog::OnCbnSelchangeChannelDisplay()
{
    AppEngine* e = recordingSettingsDialogEngine();
    FileSession* session = e && e->hasActiveFileSession() ? e->getActiveFileSession() : nullptr;
    if (!session)
        return;
    const QVariant view = m_channelDisplay->currentData();
    // The peak data is dropped and the display refreshed only when the session reports success for
    // the new view. The services are optional and may be null.
    if (view.isValid() && session->setChannelType(view.toInt()))
    {
        // The waveform overview shows the channels as they are displayed.
        session->attachPeakFile(nullptr);
        if (m_services)
            m_services->updateChannelDisplay();
    }
    SetModified();
}

void RecordingSettingsDialog::OnBnClickedSelectTempFolder()
{
    const QString before = m_tempFolderControl->text();
    // Native separators make the answer comparable with the field: on Windows, C:/Rec becomes
    // C:\Rec. An empty answer, as after a cancelled choice, or the same folder again changes
    // nothing.
    const QString chosen = QDir::toNativeSeparators(m_prompter->chooseFolder(this, StringTable::currentString(106), before));
    if (chosen.isEmpty() || chosen == before)
        return;
    // Setting the text runs OnEnChangeTempFolder, which also refreshes the free space.
    m_tempFolderControl->setText(chosen);
    SetModified();
}

// Runs on each keystroke and on each unblocked setText, so a folder picked by button or completed
// by OnKillActive counts as an edit too.
void RecordingSettingsDialog::OnEnChangeTempFolder()
{
    SetModified();
    updateFreeSpace();
}

// Steps in only when the field was left empty, and fills in the folder from getTempFolder. The
// setText call marks the page modified through the change handler.
void RecordingSettingsDialog::OnEnKillfocusTempFolder()
{
    if (!m_tempFolderControl->text().isEmpty())
        return;
    m_tempFolderControl->setText(QString::fromStdString(getTempFolder()));
    updateFreeSpace();
}

// The lists are refreshed after the apply, because it may have changed the options behind them.
// The flag is cleared last, so a mark set while applying, for instance by onDeviceOptionsChanged,
// does not outlast it.
void RecordingSettingsDialog::OnOK()
{
    if (!isModified())
        return;
    m_deviceParent->applyDeviceOptions(true, m_tempFolderControl->text());
    refreshFormatControls();
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->requestUpdate(2);
    clearModified();
}

// Returns true when the page may be left. A folder equal to the stored one passes without a look
// at the disk; any other must exist or be created with the user's consent.
bool RecordingSettingsDialog::OnKillActive()
{
    std::string typed = m_tempFolderControl->text().toUtf8().toStdString();
    std::string stored = m_deviceOptions->getRecordingTempFolder();
    if (pathsEqual(typed, stored))
        return true;
    // The typed path is made absolute and given a trailing slash, so that the check, the question
    // and the field all refer to the same folder.
    const std::string folder = withTrailingSlash(absoluteFilePath(m_tempFolderControl->text().toUtf8().toStdString()));
    const QString folderText = QString::fromStdString(folder);
    // Written only if different, since setText would move the cursor to the end and run the change
    // handler.
    if (m_tempFolderControl->text() != folderText)
        m_tempFolderControl->setText(folderText);
    if (fileExists(folder))
        return true;
    // Refusing keeps the user on the page with the typed folder still in the field, ready to be
    // corrected.
    if (!m_prompter->askYesNo(this, QString(), tableTextWith(107, folderText)))
        return false;
    if (createDirectoryForFile(folder.c_str()))
        return true;
    m_prompter->warn(this, tr("Error"), tableTextWith(108, folderText));
    return false;
}

// A hidden page ignores the notice. On a visible one the rate handler may send out another notice,
// but Qt signals only a real change of row, so the exchange ends once the row matches.
void RecordingSettingsDialog::onDeviceOptionsChanged()
{
    if (!isVisible())
        return;
    // Not blocked: a changed row runs the rate handler.
    m_inputSamplingRate->setCurrentIndex(m_deviceOptions->sampleRateRow());
    updateFreeSpace();
    SetModified();
}

// The device list, the selection with its volume, and the formats are rebuilt in that order. The
// lists are filled with signals blocked, so the rebuild cannot start another device change.
void RecordingSettingsDialog::onPreliminaryChangeDeviceNumber()
{
    qDebug() << "onPreliminaryChangeDeviceNumber";
    fillInputDevices();
    selectInputDevice();
    refreshFormatControls();
}

// Stores the state in the engine's options when there is an engine; the group follows the box in
// either case.
void RecordingSettingsDialog::onClickShowAdvancedSettings()
{
    const bool show = m_showAdvancedSettings->isChecked();
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->getOptions().showAdvancedRecordingSettings = show;
    m_recordingPolarityGroup->setVisible(show);
}

// Written to the engine's options at once, without marking the page modified, so OnOK plays no
// part in it. The clicked signal comes from the user's click and not from setChecked.
void RecordingSettingsDialog::onClickInvertAudioPolarity()
{
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->getOptions().getEggDisplaySettings().invertRecordingAudio = m_invertAudioRecordingPolarity->isChecked();
}

// Works like the audio handler but keeps its own flag, so either polarity can be inverted alone.
void RecordingSettingsDialog::onClickInvertEGGPolarity()
{
    if (AppEngine* e = recordingSettingsDialogEngine())
        e->getOptions().getEggDisplaySettings().invertRecordingEGG = m_invertEGGRecordingPolarity->isChecked();
}
