/*
 * Builds the sound generator window and turns its settings into sound appended to the active
 * recording. The dialog and its two pages work on one options object that belongs to the engine:
 * loadPages copies it into the widgets, and storePages copies the widgets back on each change,
 * before a save, before generating and on close. A preset is applied to that object first and then
 * loaded into the pages. Generating prepares a session with mono input, checks the length, inserts
 * the sound under a progress window and then starts playback. One dialog exists at a time for
 * openForMainWindow, which finds it through a global pointer that the constructor sets and the
 * destructor clears.
 */
#include "ToneGeneratorDialogBase.h"

#include "ApplicationWindow.h"
#include "CVarnikGraphApp.h"
#include "QDateTimeEdit2.h"
#include "ToneGeneratorDialog.h"
#include "ToneGeneratorDialog2.h"
#include "FileProgressDialog.h"
#include "FileProgressEditScope.h"
#include "NamedWidget.h"
#include "options/OSXHelpButton.h"

#include "commands/CommandIds.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/ToneDispatcher.h"
#include "foundation/Log.h"
#include "generator/SoundGenerator.h"
#include "input/CursorManager.h"
#include "platform/WindowAnimation.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/ToneGeneratorDialogPointer.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QSettings>
#include <QSlider>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QScreen>

#include <algorithm>

#include <cmath>
#include <limits>

namespace
{
// Sets the input channel format to mono and puts the previous one back on
// every way out.
class MonoInputScope
{
public:
    // The old format is read in the initializer list, before the body changes it; read later, it
    // would already be mono and nothing could be put back.
    explicit MonoInputScope(DeviceOptionsManager& options)
        : devices(options), format(options.inputChannelFormat())
    {
        // setInputFormat takes rate, channels and depth together, so the current rate and depth
        // are passed along to stay as they are.
        devices.setInputFormat(devices.inputSampleRate(), 0, devices.inputBitDepthType());
    }
    // Rate and depth are read again here rather than remembered, so a change made to them inside
    // the scope survives; the channel format alone goes back.
    ~MonoInputScope() { devices.setInputFormat(devices.inputSampleRate(), format, devices.inputBitDepthType()); }
    // A copy would restore the format a second time, possibly after someone else had set a new
    // one.
    MonoInputScope(const MonoInputScope&) = delete;
    MonoInputScope& operator=(const MonoInputScope&) = delete;

private:
    DeviceOptionsManager& devices;
    int format;
};

// Numbers the onHasChanged lines in the debug output. It is shared by successive dialogs and is
// never reset; nothing else depends on it.
int changeCount = 0;
} // namespace

namespace Ui
{
// Creates the widgets and their layouts but connects nothing. The tab widget stays empty here: the
// constructor adds the pages, as they need the engine's options.
void ToneGeneratorDialogBase::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ToneGeneratorDialogBase"));
    dialog->resize(811, 430);
    verticalLayout_6 = named(new QVBoxLayout(dialog), "verticalLayout_6");
    verticalLayout_6->setSpacing(0);
    verticalLayout_6->setContentsMargins(10, 10, 10, 10);
    gridLayout_8 = named(new QGridLayout, "gridLayout_8");
    gridLayout_8->setSpacing(0);
    m_tabWidget = named(new QTabWidget(dialog), "m_tabWidget");
    gridLayout_8->addWidget(m_tabWidget, 0, 0);
    gridLayout_8->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    m_profilePanel = named(new QWidget(dialog), "m_profilePanel");
    m_profilePanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gridLayout_8->addWidget(m_profilePanel, 0, 2);
    verticalLayout_6->addLayout(gridLayout_8);

    m_verticalLayout_profile = named(new QVBoxLayout(m_profilePanel), "m_verticalLayout_profile");
    label_profile = named(new QLabel(m_profilePanel), "label_profile");
    schemeListCombo = named(new FontStyleComboBox(m_profilePanel), "schemeListCombo");
    schemeListCombo->setMinimumWidth(128);
    schemeListCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_verticalLayout_profile->addWidget(label_profile);
    m_verticalLayout_profile->addWidget(schemeListCombo);
    m_verticalLayoutButtons = named(new QVBoxLayout, "m_verticalLayoutButtons");
    m_verticalLayoutButtons->setSpacing(6);
    m_reloadProfileButton = named(new QPushButton(m_profilePanel), "m_reloadProfileButton");
    renameCopyButton = named(new QPushButton(m_profilePanel), "renameCopyButton");
    deleteButton = named(new QPushButton(m_profilePanel), "deleteButton");
    isReadOnlyCheckBox = named(new QCheckBox(m_profilePanel), "isReadOnlyCheckBox");
    m_verticalLayoutButtons->addWidget(m_reloadProfileButton);
    m_verticalLayoutButtons->addWidget(renameCopyButton);
    m_verticalLayoutButtons->addWidget(deleteButton);
    m_verticalLayoutButtons->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_verticalLayoutButtons->addWidget(isReadOnlyCheckBox);
    m_verticalLayoutButtons->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_verticalLayout_transparency = named(new QVBoxLayout, "m_verticalLayout_transparency");
    m_verticalLayout_transparency->setSpacing(3);
    m_enableTransparency = named(new QCheckBox(m_profilePanel), "m_enableTransparency");
    m_transparencySlider = named(new QSlider(Qt::Horizontal, m_profilePanel), "m_transparencySlider");
    // The upper end keeps the window visible: opacity is (100 - value) / 100, so 65 still leaves
    // 0.35.
    m_transparencySlider->setRange(0, 65);
    m_verticalLayout_transparency->addWidget(m_enableTransparency);
    m_verticalLayout_transparency->addWidget(m_transparencySlider);
    m_verticalLayoutButtons->addLayout(m_verticalLayout_transparency);
    m_verticalLayout_profile->addLayout(m_verticalLayoutButtons);
    m_verticalLayout_profile->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_verticalLayout_profile->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_horizontalLayout_toolbar = named(new QHBoxLayout, "m_horizontalLayout_toolbar");
    m_horizontalLayout_toolbar->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout_toolbar->setSpacing(0);
    m_verticalLayout_profile->addLayout(m_horizontalLayout_toolbar);
    m_verticalLayout_profile->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    horizontalLayout_buttons = named(new QHBoxLayout, "horizontalLayout_buttons");
    horizontalLayout_buttons->setSpacing(4);
    label = named(new QLabel(dialog), "label");
    m_duration = named(new QDateTimeEdit2(dialog), "m_duration");
    // The date part is not displayed. A duration of 3723.5 s reads 01h02m03s.500.
    m_duration->setDisplayFormat(QStringLiteral("hh'h'mm'm'ss's'.zzz"));
    m_duration->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_generateButton = named(new QPushButton(dialog), "m_generateButton");
    m_generateButton->setDefault(true);
    m_generateButton->setFocusPolicy(Qt::StrongFocus);
    // Created without a parent; it gets the dialog as parent when the button row is added to the
    // dialog's layout below.
    m_helpButtonMac = named(new OSXHelpButton, "m_helpButtonMac");
    horizontalLayout_buttons->addWidget(label);
    horizontalLayout_buttons->addWidget(m_duration);
    horizontalLayout_buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout_buttons->addWidget(m_generateButton);
    horizontalLayout_buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout_buttons->addWidget(m_helpButtonMac);
    verticalLayout_6->addLayout(horizontalLayout_buttons);

    QWidget::setTabOrder(m_tabWidget, m_duration);
    QWidget::setTabOrder(m_duration, m_generateButton);
    QWidget::setTabOrder(m_generateButton, schemeListCombo);
    // Must come last, since it sets texts on widgets that are created above.
    retranslateUi(dialog);
}

void ToneGeneratorDialogBase::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ToneGeneratorDialogBase", "Generate Sound"));
    label_profile->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Profile:"));
    m_reloadProfileButton->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Reload"));
    renameCopyButton->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Save"));
    deleteButton->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Delete"));
    isReadOnlyCheckBox->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Read-only"));
    m_enableTransparency->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Transparency:"));
    label->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Duration:"));
    m_generateButton->setText(QCoreApplication::translate("ToneGeneratorDialogBase", "Generate"));
    schemeListCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Load a predefined or saved settings profile.</p></body></html>"));
    m_reloadProfileButton->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Reload the last selected profile.</p></body></html>"));
    renameCopyButton->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Save the current settings into a profile.</p></body></html>"));
    deleteButton->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Delete the current profile.</p></body></html>"));
    isReadOnlyCheckBox->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Make the current profile read-only.</p></body></html>"));
    m_enableTransparency->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>If checked, the Sound Generator will be transparent so that the content behind it can be seen.</p></body></html>"));
    m_transparencySlider->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Set the amount of transparency for the Sound Generator.</p></body></html>"));
    m_duration->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Specify the duration of the generated sound.</p></body></html>"));
    m_generateButton->setToolTip(QCoreApplication::translate("ToneGeneratorDialogBase", "<html><head/><body><p>Generate the sound with the selected parameters and append it to the current recording.</p></body></html>"));
}
} // namespace Ui

// The order matters: pages, then widgets, preset list, option values, tabs and toolbar, then the
// window's place, and the signal connections at the very end.
ToneGeneratorDialogBase::ToneGeneratorDialogBase(QWidget* parent, AppEngine& engine, ApplicationWindow* window,
                                                 UserPrompter& prompter)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      SchemaEditorBase(toneGeneratorSchemes),
      m_engine(engine),
      m_prompter(prompter),
      m_options(&engine.getToneGeneratorOptions())
{
    // The duration edit counts from a UTC midnight: a local origin would gain
    // or lose an hour on a daylight-saving day.
    m_durationOrigin = QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    // Both pages receive the same options pointer as the dialog, so what one of them stores is at
    // once what the generator and the presets work with.
    m_fundamentalPage = new ToneGeneratorDialog(this, m_options, engine.getToneSelection());
    m_modulationPage = new ToneGeneratorDialog2(this, m_options);
    // Makes this the dialog that currentToneGeneratorDialog returns, so that a second open command
    // raises it instead of creating another.
    setToneGeneratorDialog(this);

    setupUi(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint));
    // Closing deletes the object, so a pointer from openForMainWindow must not be used after the
    // window closes.
    setAttribute(Qt::WA_DeleteOnClose);

    m_helpButtonMac->setToolTip(tr("<html><head/><body><p>Open the online help for the Sound Generator.</p></body></html>"));
    connect(m_helpButtonMac, &QAbstractButton::clicked, this, &ToneGeneratorDialogBase::onShowHelp);
    m_verticalLayout_profile->setContentsMargins(7, 0, 9, 0);
    m_verticalLayoutButtons->setContentsMargins(0, 0, 0, 0);

    // Both base classes have a member named deleteButton, hence the qualified names. The scheme
    // editor's pointers are set to the widgets made by setupUi and must be in place before
    // fillSchemeList runs.
    SchemaEditorBase::deleteButton = Ui::ToneGeneratorDialogBase::deleteButton;
    saveButton = renameCopyButton;
    readOnlyBox = isReadOnlyCheckBox;
    combo = schemeListCombo;
    manager = toneGeneratorSchemes;
    // Presets saved without a category are listed under this heading, not
    // under an empty row.
    manager.defaultCategory = SchemaEditorDetail::toStdString(QObject::tr("uncategorized"));
    manager.setCurrent(toneGeneratorSchemes.currentName);
    headingText = tr("Saved Profiles");
    // "Saved Profiles" or a category chosen: the row below, and when that is
    // a category again, the current preset applied anew (not the first one).
    headingStepsOnce = true;
    fillSchemeList(false);
    {
        // The heading row is selected with signals blocked, so that nothing listening to the combo
        // takes it for a choice by the user. The former blocking state is restored rather than
        // simply switched off.
        const bool blocked = schemeListCombo->blockSignals(true);
        schemeListCombo->setCurrentIndex(0);
        schemeListCombo->blockSignals(blocked);
    }
    // Nothing has been loaded yet that could be reloaded; loadScheme enables the button.
    m_reloadProfileButton->setEnabled(false);

    showDuration();
    Options::VarnikGraphOptions& options = engine.getOptions();
    // Set before the connections exist, so neither handler runs here; settleLayout applies the
    // resulting opacity.
    m_enableTransparency->setChecked(options.enableSoundGeneratorTransparency);
    m_transparencySlider->setValue(options.soundGeneratorTransparency);

    // Qt reads a single ampersand in a tab title as a shortcut mark; the doubled one shows as one
    // ampersand.
    m_tabWidget->addTab(m_fundamentalPage, tr("Fundamental && Overtones"));
    m_tabWidget->addTab(m_modulationPage, tr("Modulation"));
    createTransportToolbar(window);
    loadPages();

    QSettings settings;
    settings.beginGroup(QStringLiteral("toneGeneratorDialog"));
    bool placed = false;
    if (settings.contains(QStringLiteral("geometry")))
        placed = restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    settings.endGroup();
    // Of the restored geometry only the position is kept. The size is taken anew from the layout,
    // because fonts or translated texts may need another one than last time.
    resize(minimumSizeHint());
    const QRect owner = parent ? parent->window()->frameGeometry() : QRect();
    // A stored place whose center lies on no present screen, as after a monitor was unplugged,
    // counts as a first opening.
    const bool firstOpening = !placed || !QGuiApplication::screenAt(frameGeometry().center());
    // Placed already for the settling show: it maps the window, which must
    // not appear at the screen's corner first.
    if (firstOpening)
        move(firstPlace(size(), owner));
    settleLayout();
    // Placed a second time because the frame, with its title bar, and the settled layout can
    // differ from the size assumed before the window was shown.
    if (firstOpening)
        move(firstPlace(frameGeometry().size(), owner));

    // Connected only now, so that filling the widgets above does not run these handlers and write
    // half-loaded values into the engine's options.
    connect(m_generateButton, &QPushButton::clicked, this, &ToneGeneratorDialogBase::onClickGenerate);
    connect(m_reloadProfileButton, &QPushButton::clicked, this, &ToneGeneratorDialogBase::onClickApplyProfile);
    connect(renameCopyButton, &QPushButton::clicked, this, &ToneGeneratorDialogBase::OnBnClickedSaveSchemeAs);
    connect(Ui::ToneGeneratorDialogBase::deleteButton, &QPushButton::clicked, this,
            &ToneGeneratorDialogBase::OnBnClickedDeleteScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &ToneGeneratorDialogBase::OnBnClickedReadOnly);
    connect(schemeListCombo, QOverload<int>::of(&QComboBox::activated), this,
            &ToneGeneratorDialogBase::OnCbnSelchangeScheme);
    connect(m_enableTransparency, &QCheckBox::toggled, this, &ToneGeneratorDialogBase::onClickEnableTransparency);
    connect(m_transparencySlider, &QSlider::valueChanged, this, &ToneGeneratorDialogBase::setWindowTransparency);
    connect(m_duration, &QDateTimeEdit::dateTimeChanged, this, &ToneGeneratorDialogBase::onChangeDuration);
    connect(m_fundamentalPage, &ToneGeneratorDialog::hasChanged, this, &ToneGeneratorDialogBase::onHasChanged);
    connect(m_modulationPage, &ToneGeneratorDialog2::hasChanged, this, &ToneGeneratorDialogBase::onHasChanged);
    connect(m_fundamentalPage, &ToneGeneratorDialog::hasChangedFundamentalFrequency, this,
            &ToneGeneratorDialogBase::onHasChangedFundamental);
}

// Runs on each close because of WA_DeleteOnClose, and ends audio and the generator mode along with
// the window.
ToneGeneratorDialogBase::~ToneGeneratorDialogBase()
{
    // Read before the pages are deleted: their removal takes the tabs away and changes the current
    // index.
    m_engine.getOptions().activeToneGeneratorTab = m_tabWidget->currentIndex();
    // The pointer is cleared only while it still names this dialog, so that a newer registration
    // is left alone.
    if (toneGeneratorDialog() == this)
        setToneGeneratorDialog(nullptr);
    m_engine.stopAudio(true, true);
    m_engine.setToneGeneratorMode(0);
    // The pages are also children of the tab widget. A deleted QWidget leaves its parent, so Qt
    // does not delete it a second time.
    delete m_modulationPage;
    m_modulationPage = nullptr;
    delete m_fundamentalPage;
    m_fundamentalPage = nullptr;
    delete m_toolbarHost;
}

ToneGeneratorDialogBase* ToneGeneratorDialogBase::currentToneGeneratorDialog()
{
    // Gives null both when no dialog is registered and when the registered one is of another
    // class.
    return qobject_cast<ToneGeneratorDialogBase*>(toneGeneratorDialog());
}

// Gets a session ready before it touches the window, so that a cancelled question neither opens
// nor raises anything. An open dialog is reused, and then engine and window go unused for building
// one.
ToneGeneratorDialogBase* ToneGeneratorDialogBase::openForMainWindow(QWidget* mainWindow, AppEngine& engine,
                                                                    ApplicationWindow* window)
{
    FileSession* target = nullptr;
    {
        // The inner block ends the mono scope before the dialog is built, so the user's channel
        // format is back by the time the window shows.
        const MonoInputScope mono(engine.getDeviceOptions());
        target = engine.prepareRecordingSession();
    }
    // Cancelled in the save question of the document it would replace.
    if (!target)
        return nullptr;
    ToneGeneratorDialogBase* dialog = currentToneGeneratorDialog();
    if (!dialog)
        dialog = new ToneGeneratorDialogBase(mainWindow, engine, window);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// Converts a duration to a whole number of frames and refuses what does not fit. With 0.001 s per
// frame, 2.5 s gives 2500. A duration of zero succeeds with 0 frames, so callers must test for
// that themselves; on failure frames is 0 as well.
bool ToneGeneratorDialogBase::generatedFrameCount(double duration, double secondsPerFrame,
                                                  std::int64_t currentLength, std::int32_t& frames)
{
    frames = 0;
    // Written as a negated comparison so that a NaN frame length is refused too; zero would
    // otherwise divide.
    if (!(secondsPerFrame > 0.0) || !std::isfinite(duration) || duration < 0.0)
        return false;
    // The small addition lifts quotients that floating point left just under a half:
    // 2.4999999999995 rounds to 3, not 2.
    const double count = duration / secondsPerFrame + 1e-11;
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Tested before rounding, because llround has no defined result for a value beyond its range.
    // The negated form also stops infinity, which a tiny secondsPerFrame can produce.
    if (!(count < limit))
        return false;
    const std::int64_t wanted = std::llround(count);
    // The sum is formed in 64 bits, so it cannot wrap. With 2147483000 frames present, 1000 more
    // would make 2147484000, above the 32-bit limit of 2147483647, and the request is refused.
    if (wanted > SoundGenerator::maximumSamples || duration > SoundGenerator::maximumDuration
        || currentLength + wanted > std::numeric_limits<std::int32_t>::max())
        return false;
    frames = static_cast<std::int32_t>(wanted);
    return true;
}

void ToneGeneratorDialogBase::onClickGenerate()
{
    // Taking the focus makes an edit that is still being typed in finish its input before
    // storePages reads it.
    m_generateButton->setFocus();
    generateIntoFile();
}

// Returns true only if the file grew. Audio is stopped first, since the session it may be using is
// about to be prepared and changed.
bool ToneGeneratorDialogBase::generateIntoFile()
{
    m_engine.stopAudio(true, true);
    FileSession* session = nullptr;
    {
        // Covers preparation and insertion, and each early return below puts the channel format
        // back. Playback is started outside the block.
        const MonoInputScope mono(m_engine.getDeviceOptions());
        session = m_engine.prepareRecordingSession();
        if (!session)
            return false;
        // Brings m_options up to date with the widgets; the length check and the generator below
        // both read from it.
        storePages();
        session->discardRedo();
        if (!session->openRecordingTempFile())
            return false;
        // The frame length is needed for the count below; a value of zero or less means that the
        // analyzers have yet to be set up.
        if (session->getSecondsPerFrame() <= 0.0)
            session->initAnalyzers();
        session->getTimeRulerEventManager()->update(false);

        std::int32_t frames = 0;
        // Serves twice: for the limit on the total length, and after the insert to tell whether
        // anything was added.
        const int before = session->getFrameCount();
        if (!generatedFrameCount(m_options->duration, session->getSecondsPerFrame(), before, frames)) {
            Logger::logf(Logger::Error, "Generate: %.3f s is too long for one insert into the file",
                         m_options->duration);
            return false;
        }
        // A duration under half a frame rounds to 0 and inserts nothing.
        if (frames < 1)
            return false;
        // The frame count has served as a check only and is not handed on; the generator is set up
        // from the options and the file's sample rate.
        SoundGenerator generator;
        generator.setupForFile(*m_options, 0, session->getSampleRate());
        // Extreme sets (a very low fundamental with every overtone up to the
        // maximum) take long: the window shows how far it got and lets the
        // user stop; the scope closes it however the insert ends.
        FileProgressEditScope progress(window(), tr("Generate Sound"));
        // An optional hook that receives the progress window before the insert starts, as the
        // insert does not return until it has ended.
        if (onGenerateProgress && progress.dialog())
            onGenerateProgress(*progress.dialog());
        session->insertGeneratedSound(&generator, progress.listener());
        // Success is judged by growth, so an insert stopped after some frames were added still
        // counts and is played.
        if (session->getFrameCount() <= before)
            return false;
    }
    // By now the progress window is closed and the channel format restored, as both scopes have
    // ended.
    m_engine.startPlayback(false);
    return true;
}

// Shows m_options in the pages and the duration edit. While m_loading is set, storePages returns
// at once; without that, a change signal from a page being filled would write the other page's old
// values over the options just loaded.
void ToneGeneratorDialogBase::loadPages()
{
    m_loading = true;
    // Clears the flag on leaving the function, even by an exception; left set, it would stop
    // storePages from saving anything again.
    struct Clear
    {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_loading};
    m_fundamentalPage->loadData();
    m_modulationPage->loadData();
    showDuration();
}

// The reverse of loadPages: widgets to m_options. Whoever replaces m_options must call loadPages
// before the next store, or the widgets' old values win.
void ToneGeneratorDialogBase::storePages()
{
    if (m_loading)
        return;
    m_fundamentalPage->storeData();
    m_modulationPage->storeData();
    // Milliseconds since the origin, as seconds: 00h01m02s.500 is 62500 ms and gives 62.5.
    m_options->duration = m_durationOrigin.msecsTo(m_duration->dateTime()) / 1000.0;
}

// Signals are blocked so that showing a value does not come back through onChangeDuration as an
// edit.
void ToneGeneratorDialogBase::showDuration()
{
    const bool blocked = m_duration->blockSignals(true);
    m_duration->setTimeSpec(Qt::UTC);
    // The cast drops fractions of a millisecond: 1.2345 s shows as 1.234, and the next storePages
    // stores that shorter value.
    m_duration->setDateTime(m_durationOrigin.addMSecs(static_cast<qint64>(m_options->duration * 1000.0)));
    m_duration->blockSignals(blocked);
}

void ToneGeneratorDialogBase::onChangeDuration()
{
    m_options->duration = m_durationOrigin.msecsTo(m_duration->dateTime()) / 1000.0;
    onHasChanged();
}

// Both pages and the duration edit end here, and each change stores the whole set, not just the
// value that changed.
void ToneGeneratorDialogBase::onHasChanged()
{
    qDebug() << "onHasChanged" << ++changeCount;
    storePages();
}

void ToneGeneratorDialogBase::onHasChangedFundamental()
{
    storePages();
}

// Applies a preset to the shared options; null is ignored. The question is asked only if the
// formant filter is on in both the current options and the preset. If only the preset has it on,
// takeNodes stays true without asking; if the preset has it off, takeNodes is false.
void ToneGeneratorDialogBase::loadScheme(Options::ToneGeneratorOptions* preset)
{
    if (!preset)
        return;
    bool takeNodes = preset->applyFormantFilter;
    if (m_options->applyFormantFilter && preset->applyFormantFilter) {
        const QString name = QString::fromStdString(manager.currentName);
        const int answer = m_prompter.askKeepLoadCancel(
            this, tr("The profile \"%1\" contains resonances that will overwrite your current ones.").arg(name),
            QStringLiteral("What do you want to do?"), tr("Keep current"), tr("Load from profile"));
        qDebug() << "msgBox returned" << answer;
        if (answer == UserPrompter::KeepCurrent) {
            takeNodes = false;
        } else if (answer == UserPrompter::LoadFromProfile) {
            takeNodes = true;
        } else {
            qDebug() << "cancelled";
            // Cancelling leaves m_options as they were but also drops the current preset, so the
            // list goes back to its heading and onClickApplyProfile finds nothing to load.
            manager.currentName.clear();
            manager.current = nullptr;
            const bool blocked = schemeListCombo->blockSignals(true);
            schemeListCombo->setCurrentIndex(0);
            schemeListCombo->blockSignals(blocked);
            return;
        }
    }
    m_reloadProfileButton->setEnabled(true);
    m_options->applyPreset(*preset, takeNodes, true);
    // Needed straight after applyPreset: the next storePages would otherwise write the former
    // widget values over the preset.
    loadPages();
}

// Attaches the description to the preset's row under its own role; a preset without one gets no
// data.
void ToneGeneratorDialogBase::decorateItem(int row, const std::string&, const Options::ToneGeneratorOptions& preset)
{
    if (!preset.description.empty())
        schemeListCombo->setItemData(row, QString::fromStdString(preset.description), SchemeRowRoles::Description);
}

// Loads the current preset again over later edits, by way of loadScheme and so with the same
// question about resonances.
void ToneGeneratorDialogBase::onClickApplyProfile()
{
    if (manager.current)
        loadScheme(manager.current);
}

void ToneGeneratorDialogBase::OnCbnSelchangeScheme()
{
    SchemaEditorBase::OnCbnSelchangeScheme(true);
}

void ToneGeneratorDialogBase::OnBnClickedSaveSchemeAs()
{
    // The preset is copied from m_options, so the widgets must be stored first.
    storePages();
    saveCurrentPreset();
    // Copies the edited list back to the shared one, from which the next dialog fills its own.
    toneGeneratorSchemes = manager;
}

// Asks for a name, then either overwrites the current preset in place or saves under a name
// through the manager. A cancelled question, an empty name or a refused saveAs leaves without
// marking anything modified.
void ToneGeneratorDialogBase::saveCurrentPreset()
{
    // Built-in and read-only presets cannot be overwritten from here; for them a new unique name
    // is proposed and overwriting is not offered.
    const bool writable = manager.current && !manager.current->readOnly && !manager.current->isDefault;
    std::string proposed = manager.currentName;
    if (!writable && !proposed.empty())
        proposed = manager.makeUniqueName(proposed);
    SchemeNameRequest request;
    request.name = QString::fromStdString(proposed);
    if (manager.current) {
        request.description = QString::fromStdString(manager.current->description);
        request.category = QString::fromStdString(manager.getCategory(*manager.current));
    }
    request.showDescription = true;
    request.copyOnly = true;
    request.offerOverwrite = writable;
    request.exportItem = manager.current;
    const SchemeNameAnswer answer = m_prompter.askSchemeName(this, request);
    if (!answer.accepted)
        return;
    // Surrounding blanks are removed, so a name of blanks only ends up empty and is refused below.
    std::string name = answer.name.trimmed().toUtf8().toStdString();
    // In place only if the name is unchanged, the preset may be written and the user agreed to
    // overwrite. Any other combination goes through saveAs.
    if (name == proposed && writable && answer.overwrite) {
        *manager.current = *m_options;
        manager.current->readOnly = false;
        manager.current->isDefault = false;
    } else {
        if (name.empty() || !manager.saveAs(name, *m_options, answer.overwrite))
            return;
    }
    if (!manager.current)
        return;
    // Set after the copy, because assigning the whole options object also replaced the preset's
    // flags, description and category.
    manager.current->readOnly = false;
    manager.current->isDefault = false;
    manager.current->description = answer.description.toUtf8().toStdString();
    manager.current->category = answer.category.trimmed().toUtf8().toStdString();
    modified = true;
    // Rebuilds the rows, since name, category or description may have changed.
    fillSchemeList(false);
}

void ToneGeneratorDialogBase::OnBnClickedDeleteScheme()
{
    deleteScheme();
}

void ToneGeneratorDialogBase::OnBnClickedReadOnly()
{
    readOnlyChanged();
}

// Switching off shows the window opaque but keeps the stored percentage, so switching on again
// returns to it: 30 gives an opacity of 0.7.
void ToneGeneratorDialogBase::onClickEnableTransparency(bool on)
{
    Options::VarnikGraphOptions& options = m_engine.getOptions();
    options.enableSoundGeneratorTransparency = on;
    setWindowOpacity(on ? (100 - options.soundGeneratorTransparency) / 100.0 : 1.0);
}

// The percentage is stored even while transparency is off and takes effect once it is enabled.
void ToneGeneratorDialogBase::setWindowTransparency(int percent)
{
    Options::VarnikGraphOptions& options = m_engine.getOptions();
    options.soundGeneratorTransparency = percent;
    if (options.enableSoundGeneratorTransparency)
        setWindowOpacity((100 - percent) / 100.0);
}

void ToneGeneratorDialogBase::onShowHelp()
{
    if (CVarnikGraphApp* app = CVarnikGraphApp::instance())
        app->openHelpTopic("main_ui_soundgenerator.html");
}

// Only the end of a recording matters here: the button gets its usual text and the engine leaves
// the generator mode.
void ToneGeneratorDialogBase::recordingStatusChanged(bool recording)
{
    if (recording)
        return;
    m_generateButton->setText(tr("Generate"));
    m_engine.setToneGeneratorMode(0);
}

// Puts the main window's own transport actions into a small toolbar in the profile panel. Because
// the QAction objects are shared, their enabled state and icons follow the main window.
void ToneGeneratorDialogBase::createTransportToolbar(ApplicationWindow* window)
{
    m_toolbarHost = new QMainWindow(nullptr);
    m_toolbarHost->setContextMenuPolicy(Qt::NoContextMenu);
    static const int iconSizes[] = {16, 20, 24, 32, 48};
    // The stored value is an index and is held to the table: -1 gives 16 pixels, 7 gives 48.
    const int index = std::max(0, std::min(4, m_engine.getOptions().toolbarIconSize));
    m_toolbarHost->setIconSize(QSize(iconSizes[index], iconSizes[index]));
    auto* toolbar = new QToolBar(m_toolbarHost);
    toolbar->setMovable(false);
    // Without a main window the toolbar stays empty, and a command that has no action is left out.
    if (window) {
        for (int id : {ID_TOOLS_REWIND_TO_START, ID_TOOLS_PLAY, ID_TOOLS_STOPANALYZER}) {
            if (QAction* action = window->actionForCommand(id))
                toolbar->addAction(action);
        }
    }
    toolbar->setStyleSheet(QStringLiteral(
        "QToolBar { border: 0px solid black; margin: 0; padding: 0; }  QToolButton { margin: 0; padding: 0; }"));
    m_toolbarHost->addToolBar(toolbar);
    m_horizontalLayout_toolbar->addStretch();
    // A QMainWindow is a window of its own by default; the Qt::Widget flag makes it an ordinary
    // child that the layout can hold.
    m_toolbarHost->setParent(m_profilePanel, Qt::Widget);
    m_horizontalLayout_toolbar->addWidget(m_toolbarHost);
    m_horizontalLayout_toolbar->addStretch();
    // Measured last, when actions, icon size and style sheet have all had their effect on the
    // hint.
    m_toolbarHost->setFixedSize(toolbar->sizeHint());
}

QPoint ToneGeneratorDialogBase::firstPlace(const QSize& frame, const QRect& owner)
{
    // Over the middle of the main window, kept on its screen: at the
    // screen's corner it would hide the menus and toolbars it is used with.
    QScreen* screen = owner.isValid() ? QGuiApplication::screenAt(owner.center()) : nullptr;
    // Used when there is no owner or its center lies on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), frame);
    const QRect around = owner.isValid() ? owner : area;
    QPoint at = around.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // QRect::right() is left + width - 1, hence the + 1. On a screen 1920 wide, an 800 wide frame
    // around an owner centered at x = 1900 would start at 1500 and is moved to 1120. The outer max
    // wins for a frame larger than the screen, which keeps its top left corner in view.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    return at;
}

void ToneGeneratorDialogBase::reject()
{
    // Escape closes the window as its title bar's button does, so that its
    // place and pages are kept for the next time.
    close();
}

// Shows the window fully transparent and visits each tab once, so that the layouts take their
// final sizes before the user sees them. Called from the constructor, ahead of the signal
// connections.
void ToneGeneratorDialogBase::settleLayout()
{
    setWindowOpacity(0.0);
    m_tabWidget->setCurrentIndex(0);
    show();
    for (int tab = 0; tab < m_tabWidget->count(); ++tab) {
        m_tabWidget->setCurrentIndex(tab);
        // Lets the pending layout events of the tab just selected run; without it the sizes read
        // next could be those from before the layout.
        QCoreApplication::processEvents();
        // Fixes the group box at its laid-out size, so later changes on the page cannot resize it.
        // A hidden box is skipped, as it has no settled size.
        if (m_tabWidget->currentWidget() == m_fundamentalPage && m_fundamentalPage->m_scaleRange_groupBox->isVisible())
            m_fundamentalPage->m_scaleRange_groupBox->setFixedSize(m_fundamentalPage->m_scaleRange_groupBox->size());
    }
    // Returns to the tab that the destructor of the previous dialog stored.
    m_tabWidget->setCurrentIndex(m_engine.getOptions().activeToneGeneratorTab);
    const Options::VarnikGraphOptions& options = m_engine.getOptions();
    setWindowOpacity(options.enableSoundGeneratorTransparency ? (100 - options.soundGeneratorTransparency) / 100.0
                                                              : 1.0);
}

// Escape arrives here too, through reject. Pages and position are saved now, because the object is
// deleted after the close is accepted; the group and key must match those read in the constructor.
void ToneGeneratorDialogBase::closeEvent(QCloseEvent* event)
{
    storePages();
    QSettings settings;
    settings.beginGroup(QStringLiteral("toneGeneratorDialog"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.endGroup();
    event->accept();
}

bool ToneGeneratorDialogBase::event(QEvent* event)
{
    // Accepting the override makes Qt deliver Escape to this window as a normal key press, which
    // QDialog turns into reject, instead of triggering a shortcut bound to that key. Escape with a
    // modifier is left to the base class.
    if (event->type() == QEvent::ShortcutOverride)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
        {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void ToneGeneratorDialogBase::showEvent(QShowEvent* event)
{
    disableWindowAnimation(this);
    // Goes past QDialog's handler on purpose: that one may position a dialog itself on showing,
    // whereas the place here is chosen by the constructor.
    QWidget::showEvent(event);
}

void ToneGeneratorDialogBase::enterEvent(QEvent* event)
{
    CursorManager::setCursor(0);
    QDialog::enterEvent(event);
}
