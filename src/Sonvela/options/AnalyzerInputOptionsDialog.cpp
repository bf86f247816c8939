/*
 * Builds and runs the options page for the spectrum and pitch analysis. The constructor lays out
 * the form, lists the transform sizes and loads the controls; after that, the slots keep the
 * working settings, the two size indexes and the figures beside the controls in step. Most of the
 * texts depend on the sampling rate, so updateDerivedControls rebuilds them together whenever a
 * size, the rate or the language changes. The choices reach the engine's options in OnOK, which
 * stops the audio, writes the record, restarts the analyzers and reloads the page from what was
 * stored.
 */
#include "options/AnalyzerInputOptionsDialog.h"

#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerEventManager.h"
#include "foundation/CountedText.h"
#include "foundation/ReadoutText.h"
#include "foundation/StringTable.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"
#include "widgets/WidgetTreeOperations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// The table's "Hz (%i points per transform)" and "updates/s (%.0f ms, %i
// samples)" as numerus texts: the count decides the noun's form.
QString pointsText(int points)
{
    // The count is needed twice: translate uses it for %n and to pick the plural form, and
    // englishCount receives it as well. Without a loaded translation Qt fills in the number but
    // leaves "point(s)" as it stands.
    return englishCount(
        QCoreApplication::translate("AnalyzerInputOptionsDialog", "Hz (%n point(s) per transform)", nullptr, points),
        points);
}

QString timingText(double milliseconds, int samples)
{
    // translate replaces %n before it returns, so the arg call only has %1 left to fill. The
    // milliseconds are written without decimals.
    return englishCount(QCoreApplication::translate("AnalyzerInputOptionsDialog", "updates/s (%1 ms, %n sample(s))",
                                                    nullptr, samples)
                            .arg(readoutNumber(milliseconds, 0)),
                        samples);
}

// One row of the window function list. The row number is the position in the combo box, while
// value travels as item data, so rows can be reordered without changing what is stored.
struct WindowEntry
{
    int value;
    // Key for StringTable, looked up again in retranslateUi so that the names follow the language.
    int textId;
};

// Combo-box order: by the window's shape, not by the stored value.
const WindowEntry windowFunctions[] = {
    {Options::AnalyzerData::RectangleWindow, 112}, {Options::AnalyzerData::BartlettWindow, 118},
    {Options::AnalyzerData::HammingWindow, 113},   {Options::AnalyzerData::HannWindow, 114},
    {Options::AnalyzerData::BlackmanWindow, 115},  {Options::AnalyzerData::NuttallWindow, 116},
    {Options::AnalyzerData::BlackmanNuttallWindow, 117},
};

// Dereferences the instance without a test, so the engine has to exist before a page is created.
AppEngine& analyzerInputOptionsDialogEngine()
{
    return *AppEngine::instance();
}
} // namespace

// The parent is an interface, so dynamic_cast finds the widget behind it; if there is none, the
// page has no parent widget. Without a parent, the engine's own device options supply the sampling
// rate. Members are initialised in the order of their declaration, so options has to be declared
// before settings, which reads it.
AnalyzerInputOptionsDialog::AnalyzerInputOptionsDialog(DeviceOptionsDialogParent* parent)
    : OptionsPage(dynamic_cast<QWidget*>(parent))
    , deviceParent(parent)
    , options(&analyzerInputOptionsDialogEngine().getOptions())
    , settings(options->getAnalyzerData())
    , deviceOptions(parent ? parent->getDeviceOptions() : &analyzerInputOptionsDialogEngine().getDeviceOptions())
{
    // Has to come first, since the lines below use the layouts and the combo box it creates.
    buildForm();
    verticalLayout_2->setSpacing(2);
    verticalLayout_5->setSpacing(0);
    gridLayout_3->setVerticalSpacing(2);
    gridLayout->setVerticalSpacing(2);
    gridLayout_2->setVerticalSpacing(2);
    // The combo box shares its grid cell with the sampling rate and is never shown. Its size is
    // retained so that it still counts in the layout of that row.
    setRetainSizeWhenHidden(m_spacerCombo1, true);
    m_spacerCombo1->hide();
    int lo = 0;
    int hi = 0;
    // Both ends of the range are included. With 10 and 13, for example, the list becomes 1024,
    // 2048, 4096 and 8192. It is in rising order, which fillResolutionCombo and the slots rely on
    // when they treat a lower index as a coarser resolution.
    settings.getTransformSizeExponentRange(lo, hi);
    for (int e = lo; e <= hi; ++e)
        sizes.push_back(1 << e);
    // Needs the finished list of sizes, because loadControls turns the stored sizes into indexes.
    OnInitDialog();
    // retranslateUi sets the fixed texts only. The labels with figures in them are put together in
    // updateDerivedControls, so that has to run as well.
    connect(this, &OptionsPage::languageChanged, this, [this] {
        retranslateUi();
        updateDerivedControls();
    });
}

// Creates widgets and layouts but loads no settings. Widgets are given their parent here and are
// deleted with it.
void AnalyzerInputOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("AnalyzerInputOptionsForm"));
    // Without this, the window colour set below would not be painted behind the page when it sits
    // inside another widget.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    verticalLayout_5 = new QVBoxLayout(this);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    auto* headingFrame = new QFrame(this);
    headingFrame->setFrameShape(QFrame::StyledPanel);
    auto* headingLayout = new QVBoxLayout(headingFrame);
    headingLabel = new QLabel(headingFrame);
    headingLayout->addWidget(headingLabel);
    verticalLayout_5->addWidget(headingFrame);

    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_5->addLayout(verticalLayout_2);

    // Sets the object name, by which widgets can be found or styled. The callers ignore the
    // returned pointer.
    auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };

    gridLayout_3 = new QGridLayout;
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    samplingRateCaption = new QLabel(this);
    m_samplingRate = new QLabel(this);
    named(m_samplingRate, "m_samplingRate");
    m_samplingRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // OnInitDialog overwrites this with the rate in use.
    m_samplingRate->setText(QStringLiteral("48000"));
    samplingRateUnit = new QLabel(this);
    m_spacerCombo1 = new QComboBox(this);
    named(m_spacerCombo1, "m_spacerCombo1");
    frequencyResolutionCaption = new QLabel(this);
    m_frequencyResolution = new FontStyleComboBox(this);
    named(m_frequencyResolution, "m_frequencyResolution");
    m_pointsPerTransform = new QLabel(this);
    named(m_pointsPerTransform, "m_pointsPerTransform");
    frequencyResolutionHDCaption = new QLabel(this);
    m_frequencyResolutionHD = new FontStyleComboBox(this);
    named(m_frequencyResolutionHD, "m_frequencyResolutionHD");
    m_pointsPerTransformHDCtrl = new QLabel(this);
    named(m_pointsPerTransformHDCtrl, "m_pointsPerTransformHDCtrl");
    // Both labels are rewritten by fillResolutionCombo as soon as the combo boxes are filled.
    m_pointsPerTransform->setText(QStringLiteral("(8192 points per transform)"));
    m_pointsPerTransformHDCtrl->setText(QStringLiteral("(8192 points per transform)"));
    gridLayout_3->addWidget(samplingRateCaption, 0, 0);
    gridLayout_3->addWidget(m_samplingRate, 0, 1);
    // Same cell as the sampling rate, on purpose: the constructor hides the combo box, so only the
    // number is seen.
    gridLayout_3->addWidget(m_spacerCombo1, 0, 1);
    gridLayout_3->addWidget(samplingRateUnit, 0, 2);
    gridLayout_3->addWidget(frequencyResolutionCaption, 1, 0);
    gridLayout_3->addWidget(m_frequencyResolution, 1, 1);
    gridLayout_3->addWidget(m_pointsPerTransform, 1, 2);
    gridLayout_3->addWidget(frequencyResolutionHDCaption, 2, 0);
    gridLayout_3->addWidget(m_frequencyResolutionHD, 2, 1);
    gridLayout_3->addWidget(m_pointsPerTransformHDCtrl, 2, 2);
    verticalLayout_2->addLayout(gridLayout_3);

    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    updatesCaption = new QLabel(this);
    m_updatesPerSecondCtrl = new NumericEditWidget(this);
    named(m_updatesPerSecondCtrl, "m_updatesPerSecondCtrl");
    m_samplesPerBufferCtrl = new QLabel(this);
    named(m_samplesPerBufferCtrl, "m_samplesPerBufferCtrl");
    m_samplesPerBufferCtrl->setText(QStringLiteral("updates / second (83 ms, 3680 samples) "));
    m_useMaxFreqResolution = new QCheckBox(this);
    named(m_useMaxFreqResolution, "m_useMaxFreqResolution");
    m_avgSpectrumLeftLabel = new QLabel(this);
    named(m_avgSpectrumLeftLabel, "m_avgSpectrumLeftLabel");
    m_avgSpectrumPitchDuration = new NumericEditWidget(this);
    named(m_avgSpectrumPitchDuration, "m_avgSpectrumPitchDuration");
    gridLayout->addWidget(updatesCaption, 0, 0);
    gridLayout->addWidget(m_updatesPerSecondCtrl, 0, 1);
    gridLayout->addWidget(m_samplesPerBufferCtrl, 0, 2);
    gridLayout->addWidget(m_useMaxFreqResolution, 1, 0, 1, 3);
    gridLayout->addWidget(m_avgSpectrumLeftLabel, 2, 0);
    gridLayout->addWidget(m_avgSpectrumPitchDuration, 2, 1);

    groupBox = new QGroupBox(this);
    named(groupBox, "groupBox");
    // The group has a grid of its own with four columns, as its third row holds two captions with
    // their controls. That is why the label of the first row spans two columns and the check box
    // all four.
    gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    m_pitchLabel = new QLabel(groupBox);
    named(m_pitchLabel, "m_pitchLabel");
    m_pitchUpdatesPerSecondCtrl = new NumericEditWidget(groupBox);
    named(m_pitchUpdatesPerSecondCtrl, "m_pitchUpdatesPerSecondCtrl");
    m_pitchSamplesPerBufferCtrl = new QLabel(groupBox);
    named(m_pitchSamplesPerBufferCtrl, "m_pitchSamplesPerBufferCtrl");
    m_pitchSamplesPerBufferCtrl->setText(QStringLiteral("updates  / second "));
    lowestFrequencyCaption = new QLabel(groupBox);
    m_lowestFrequency = new NumericEditWidget(groupBox);
    named(m_lowestFrequency, "m_lowestFrequency");
    minimumClarityCaption = new QLabel(groupBox);
    m_minimumClarity = new NumericEditWidget(groupBox);
    named(m_minimumClarity, "m_minimumClarity");
    minimumIntensityCaption = new QLabel(groupBox);
    m_minimumIntensity = new NumericEditWidget(groupBox);
    named(m_minimumIntensity, "m_minimumIntensity");
    m_preferHarmonicFundamental = new QCheckBox(groupBox);
    named(m_preferHarmonicFundamental, "m_preferHarmonicFundamental");
    gridLayout_2->addWidget(m_pitchLabel, 0, 0);
    gridLayout_2->addWidget(m_pitchUpdatesPerSecondCtrl, 0, 1);
    gridLayout_2->addWidget(m_pitchSamplesPerBufferCtrl, 0, 2, 1, 2);
    gridLayout_2->addWidget(lowestFrequencyCaption, 1, 0);
    gridLayout_2->addWidget(m_lowestFrequency, 1, 1);
    gridLayout_2->addWidget(minimumClarityCaption, 2, 0);
    gridLayout_2->addWidget(m_minimumClarity, 2, 1);
    gridLayout_2->addWidget(minimumIntensityCaption, 2, 2);
    gridLayout_2->addWidget(m_minimumIntensity, 2, 3);
    gridLayout_2->addWidget(m_preferHarmonicFundamental, 3, 0, 1, 4);
    gridLayout->addWidget(groupBox, 3, 0, 1, 3);

    m_wf_type = new QLabel(this);
    named(m_wf_type, "m_wf_type");
    m_windowFunction = new QComboBox(this);
    named(m_windowFunction, "m_windowFunction");
    m_windowFunction->setMinimumWidth(75);
    gridLayout->addWidget(m_wf_type, 4, 0);
    // The names are longer than the numbers in this column: the list may
    // reach into the column of figures rather than be cut.
    gridLayout->addWidget(m_windowFunction, 4, 1, 1, 2, Qt::AlignLeft);
    m_defaultSettingsButton = new QPushButton(this);
    named(m_defaultSettingsButton, "m_defaultSettingsButton");
    gridLayout->addWidget(m_defaultSettingsButton, 5, 2, Qt::AlignRight);
    verticalLayout_2->addLayout(gridLayout);
    // Takes up the spare height, so the rows stay together at the top when the page is larger than
    // its contents.
    verticalLayout_5->addStretch();
    // Fills in the captions. The window function list is still empty at this point and gets its
    // names in OnInitDialog.
    retranslateUi();
}

// Sets texts only and leaves values and selections alone, so it can be called at any time after
// the widgets exist.
void AnalyzerInputOptionsDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("AnalyzerInputOptionsForm", "Analyzer Settings"));
    headingLabel->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "<html><head/><body><h2>Analyzer Settings</h2></body></html>"));
    samplingRateCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Sampling Rate:"));
    samplingRateUnit->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "samples per second"));
    frequencyResolutionCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Spectrogram Resolution:"));
    m_frequencyResolution->setToolTip(QCoreApplication::translate("AnalyzerInputOptionsForm", 
        "<b>Frequency Resolution = Analyzer Accuracy</b><br/>Difference in Hertz between two frequencies that the "
        "analyzer can distinguish.<br/><font color=\"red\"><b>Caution:</b></font> High accuracy requires more "
        "processing power and can slow down your computer."));
    frequencyResolutionHDCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Spectrum Resolution:"));
    m_frequencyResolutionHD->setToolTip(QCoreApplication::translate("AnalyzerInputOptionsForm", 
        "<b>Spectrum Frequency Resolution</b><br/>The spectrum on the short-term view can use a higher frequency "
        "resolution<br/>than the spectrogram to enable very high precision measurements without<br/>slowing down "
        "the computer too much."));
    updatesCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Spectrum Time Resolution:"));
    m_useMaxFreqResolution->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Use longest available duration for best frequency accuracy"));
    m_useMaxFreqResolution->setToolTip(
        QCoreApplication::translate("AnalyzerInputOptionsForm", "If checked, set the time resolution such that the entire FFT is filled with data for each update."));
    m_avgSpectrumLeftLabel->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Average Duration for Spectrum and Pitch:"));
    groupBox->setTitle(QCoreApplication::translate("AnalyzerInputOptionsForm", "Pitch Detection"));
    m_pitchLabel->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Pitch Detection Time Resolution:"));
    lowestFrequencyCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Lowest Frequency to detect:"));
    minimumClarityCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Minimum Clarity:"));
    minimumIntensityCaption->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Minimum Intensity:"));
    m_preferHarmonicFundamental->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "prefer harmonic fundamental"));
    m_wf_type->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "FFT-Window Function:"));
    m_windowFunction->setToolTip(QCoreApplication::translate("AnalyzerInputOptionsForm", "The window function is applied to each buffer to reduce frequency "
                                          "leakage.<br/>Refer to the documentation for more details."));
    m_defaultSettingsButton->setText(QCoreApplication::translate("AnalyzerInputOptionsForm", "Reset to defaults"));
    m_defaultSettingsButton->setToolTip(QCoreApplication::translate("AnalyzerInputOptionsForm", "Reset all options on this dialog to the factory settings."));
    // Relies on item i having been added from row i of windowFunctions. Only the text is replaced,
    // so the selection and the item data stay. On the first call, from buildForm, the count is 0
    // and nothing happens.
    for (int i = 0; i < m_windowFunction->count() && i < int(std::size(windowFunctions)); ++i)
        m_windowFunction->setItemText(i, StringTable::currentString(windowFunctions[i].textId));
}

// The rate on which all figures of the page are based. A file's rate goes before the device's:
// with a file at 44100 and a device at 48000 the result is 44100. The result is 0 if there is
// neither a file rate nor device options, and resolutionText allows for that.
int AnalyzerInputOptionsDialog::sampleRateInUse() const
{
    return fileSampleRate != 0 ? fileSampleRate : (deviceOptions ? deviceOptions->inputSampleRate() : 0);
}

int AnalyzerInputOptionsDialog::sizeIndexOf(int points) const
{
    // A size from a settings file may be no power of two: the nearest listed
    // size stands for it (the larger one on a tie).
    int best = 0;
    // 6000 points lie 1904 from 4096 and 2192 from 8192, so 4096 is chosen. For 3072, which is
    // 1024 from both 2048 and 4096, the <= together with the rising order lets the later, larger
    // size win.
    for (int i = 0; i < int(sizes.size()); ++i)
        if (std::abs(long(sizes[i]) - points) <= std::abs(long(sizes[best]) - points))
            best = i;
    // Also 0 for an empty list, in which case it is no valid index.
    return best;
}

// Prepares the controls once, in a fixed order: rate, limits, list entries, stored values, derived
// texts, and finally the connections.
void AnalyzerInputOptionsDialog::OnInitDialog()
{
    AppEngine& app = analyzerInputOptionsDialogEngine();
    // 0 stands for "no file rate" in sampleRateInUse. A session without frames leaves it at 0, so
    // the device rate is used for an empty file.
    fileSampleRate = 0;
    if (app.hasActiveFileSession())
    {
        FileSession* session = app.getActiveFileSession();
        if (session->getFrameCount() > 0)
            fileSampleRate = session->getSampleRate();
    }
    m_samplingRate->setText(QStringLiteral("%1").arg(sampleRateInUse()));

    m_updatesPerSecondCtrl->setup(NumericEditUnitNone, 2, true, 0.01, 1000.0, settings.updatesPerSecond, 1.0);
    m_pitchUpdatesPerSecondCtrl->setup(NumericEditUnitNone, 2, true, 0.01, 1000.0, settings.pitchUpdatesPerSecond,
                                       1.0);
    // The stored values of this and the next three controls come from loadControls. Duration is
    // shown in milliseconds and clarity in percent, while the settings hold seconds and a fraction
    // of 1.
    m_avgSpectrumPitchDuration->setup(NumericEditUnitMilliseconds, 0, true, 0.0, 2000.0, 0.0, 1.0);
    m_lowestFrequency->setup(NumericEditUnitHertz, 0, true, 0.0, 200.0, 0.0, 1.0);
    m_minimumClarity->setup(NumericEditUnitPercent, 1, false, 0.0, 100.0, 0.0, 1.0);
    m_minimumIntensity->setup(NumericEditUnitDecibel, 1, false, -100.0, 0.0, -50.0, 1.0);

    // Has to be done before loadControls, which searches the item data for the stored window
    // function.
    for (const WindowEntry& entry : windowFunctions)
        m_windowFunction->addItem(StringTable::currentString(entry.textId), entry.value);

    loadControls();
    // Set just before the next call, because updateDerivedControls returns at once while this is
    // false.
    initialised = true;
    updateDerivedControls();
    m_useMaxFreqResolution->hide();

    // Connected only now, so that filling and loading the controls above does not run the slots.
    // Adding the first item to a combo box already changes its index. SIGNAL and SLOT are matched
    // by text at run time: after renaming a slot, the code still compiles but the connection fails
    // with a warning.
    connect(m_windowFunction, SIGNAL(currentIndexChanged(int)), this, SLOT(OnCbnSelchangeWindowfunction()));
    connect(m_frequencyResolution, SIGNAL(currentIndexChanged(int)), this,
            SLOT(OnCbnSelchangeFrequencyresolution()));
    connect(m_updatesPerSecondCtrl, SIGNAL(valueChanged(double)), this, SLOT(OnSpinBoxChanged()));
    connect(m_pitchUpdatesPerSecondCtrl, SIGNAL(valueChanged(double)), this, SLOT(OnSpinBoxChanged()));
    connect(m_frequencyResolutionHD, SIGNAL(currentIndexChanged(int)), this,
            SLOT(OnCbnSelchangeFrequencyresolutionHd()));
    connect(m_useMaxFreqResolution, SIGNAL(toggled(bool)), this, SLOT(OnBnClickedUseMaxFreqResolution()));
    connect(m_lowestFrequency, SIGNAL(valueChanged(double)), this, SLOT(onChangeLowestFrequency()));
    connect(m_avgSpectrumPitchDuration, SIGNAL(valueChanged(double)), this, SLOT(onChangeValueSetModified()));
    connect(m_preferHarmonicFundamental, SIGNAL(toggled(bool)), this, SLOT(onChangeValueSetModified()));
    connect(m_defaultSettingsButton, SIGNAL(clicked()), this, SLOT(onClickResetToDefaults()));
    // Clarity and intensity go straight to SetModified, since no figure on the page depends on
    // them.
    connect(m_minimumClarity, SIGNAL(valueChanged(double)), this, SLOT(SetModified()));
    connect(m_minimumIntensity, SIGNAL(valueChanged(double)), this, SLOT(SetModified()));
}

// Copies the working settings into the controls. It is used for the first display, for the
// defaults and again after OnOK has stored the record.
void AnalyzerInputOptionsDialog::loadControls()
{
    m_useMaxFreqResolution->setChecked(settings.getFixedFalseOption());
    // Only the index members are set here. The combo boxes show them once updateDerivedControls
    // has filled the lists.
    spectrogramSizeIndex = sizeIndexOf(settings.numPointsPerTransform);
    spectrumSizeIndex = sizeIndexOf(settings.numPointsPerHDTransform);
    // findData gives -1 for a value that is not in the list, and the selection then stays as it
    // is.
    const int window = m_windowFunction->findData(settings.windowFunction2);
    if (window >= 0)
    {
        // Keeps a selection made by the program from being taken for a change by the user.
        const QSignalBlocker block(m_windowFunction);
        m_windowFunction->setCurrentIndex(window);
    }
    m_updatesPerSecondCtrl->setValue(settings.updatesPerSecond);
    m_pitchUpdatesPerSecondCtrl->setValue(settings.pitchUpdatesPerSecond);
    // Seconds to whole milliseconds: 0.25 becomes 250. The tiny addend makes up for a product that
    // falls just short of a half through floating-point error, which would otherwise be rounded
    // down.
    m_avgSpectrumPitchDuration->setValue(std::round(settings.ltasDuration * 1000.0 + 1e-11));
    m_lowestFrequency->setValue(settings.lowestFrequency);
    // A fraction of 0.9 is shown as 90 percent; OnOK divides by 100 again.
    m_minimumClarity->setValue(settings.minimumClarity * 100.0);
    m_minimumIntensity->setValue(settings.minimumIntensity);
    // This blocker lasts until the end of the function, so it covers the setChecked call below.
    const QSignalBlocker block(m_preferHarmonicFundamental);
    m_preferHarmonicFundamental->setChecked(settings.preferHarmonicFundamental);
}

// Fills one of the two lists from the sizes and the current rate, selects index and describes its
// size in the label. Entries below greyLimit are shown but cannot be chosen; a limit of 0 leaves
// them all open.
void AnalyzerInputOptionsDialog::fillResolutionCombo(QComboBox* combo, QLabel* pointsLabel, int index, int greyLimit)
{
    // clear and addItem change the current index. Without the block, the selection slots would run
    // in the middle of the refill and take over an index nobody chose.
    const bool wasBlocked = combo->blockSignals(true);
    combo->clear();
    const double rate = sampleRateInUse();
    // Figures up to 3000 Hz read better without a group separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int size : sizes)
    {
        // The distance between two frequency lines is the rate divided by the transform size. At
        // 48000, 8192 points give 5.86 and are listed as "5.9 Hz", while 65536 points give "0.73
        // Hz", because steps of 1 Hz or less get a second decimal.
        const double step = rate / size;
        combo->addItem(QStringLiteral("%1 Hz").arg(locale.toString(step, 'f', step > 1.0 ? 1 : 2)));
    }
    // The cast gives null for any other kind of model. The entries are then still coloured grey,
    // but not disabled.
    auto* items = qobject_cast<QStandardItemModel*>(combo->model());
    // With a limit of 2, entries 0 and 1 are greyed and entry 2 is the first to stay open.
    for (int i = 0; i < greyLimit && i < combo->count(); ++i)
    {
        combo->setItemData(i, true, FontStyleComboBox::HeadingRole);
        combo->setItemData(i, QColor(Qt::gray), Qt::ForegroundRole);
        // A spectrum coarser than the spectrogram is not offered: neither a
        // click nor the keys nor the wheel may pick it.
        if (QStandardItem* item = items ? items->item(i) : nullptr)
            item->setEnabled(false);
    }
    // Selects by program, which works for a disabled entry too. An index outside the list leaves
    // the label with its previous text.
    combo->setCurrentIndex(index);
    if (index >= 0 && index < int(sizes.size()))
        pointsLabel->setText(pointsText(sizes[static_cast<std::size_t>(index)]));
    // Puts back the state found on entry instead of plain false, since updateDerivedControls
    // blocks the same combo box around this call.
    combo->blockSignals(wasBlocked);
}

// Describes how often the analysis updates, given the rate asked for and the block size really
// used. The short form appears when the two agree closely enough, the "in use" form otherwise.
QString AnalyzerInputOptionsDialog::resolutionText(double requested, int rate, int samples)
{
    // Guards the divisions below: without a rate or a block there is nothing to compute, and the
    // text shows zeros.
    if (rate <= 0 || samples <= 0)
        return timingText(0.0, 0);
    const double inUse = double(rate) / samples;
    // The analysis takes a block of whole samples (a multiple of 16 for the
    // spectrum, a power of two for pitch) and no more than the transform
    // holds: when that block is not what the rate asked for, the figures
    // name the rate it really gives, so that rate, time and samples agree.
    // Within 5 % the rate asked for still reads true (a power-of-two pitch
    // window is rarely the exact block).
    const int asked = int(std::lrint(rate / requested + 1e-11));
    // At 48000 with 13 updates requested, 3692 samples are asked for; a block of 3680 is only 12
    // away, so the short form is used with 77 ms. With 10 requested and a block of 4096, 4800 are
    // asked for and the real rate of 11.72 is more than 5 % off, so the text reads "in use: 11.72
    // updates/s, 85 ms, 4096 samples".
    if (requested > 0.0 && (std::abs(samples - asked) < 16 || std::abs(inUse - requested) <= 0.05 * requested))
        return timingText(samples * (1000.0 / rate), samples);
    // Counts as the figure beside it writes them: without group separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr("updates/s (in use: %1 updates/s, %2 ms, %3 samples)")
        .arg(locale.toString(inUse, 'f', 2), locale.toString(samples * (1000.0 / rate), 'f', 0),
             locale.toString(samples));
}

void AnalyzerInputOptionsDialog::updateTimeResolutionText()
{
    // Goes first, as the block size and the text below are both taken from settings.
    settings.setUpdatesPerSecond(m_updatesPerSecondCtrl->spinBox()->value());
    const int rate = sampleRateInUse();
    // Asks for the block with the size of the spectrum, not of the spectrogram, so a new spectrum
    // size can change this text as well.
    const int points = settings.getPointsPerTransform(rate, settings.numPointsPerHDTransform);
    m_samplesPerBufferCtrl->setText(resolutionText(settings.updatesPerSecond, rate, points));
}

// Unlike its counterpart for the spectrum, this leaves settings alone: the pitch rate stays in its
// control until OnOK reads it.
void AnalyzerInputOptionsDialog::updatePitchResolutionText()
{
    const int rate = sampleRateInUse();
    const double updates = m_pitchUpdatesPerSecondCtrl->spinBox()->value();
    // The window size is asked for only after init has been given the current rates.
    pitchDetector.init(0, updates, rate, 0.95);
    m_pitchSamplesPerBufferCtrl->setText(resolutionText(updates, rate, pitchDetector.windowSize()));
}

// Rebuilds everything that follows from the sizes, the time resolution and the sampling rate, and
// marks the page as changed.
void AnalyzerInputOptionsDialog::updateDerivedControls()
{
    // The first test holds until OnInitDialog has loaded the controls. The second ends a nested
    // call, should a control changed below lead back here through its signal.
    if (!initialised || refreshing)
        return;
    refreshing = true;
    // The earlier block states are kept and put back at the end, so a caller that had already
    // blocked the signals finds them still blocked.
    const bool spectrogramBlocked = m_frequencyResolution->blockSignals(true);
    const bool spectrumBlocked = m_frequencyResolutionHD->blockSignals(true);
    updateTimeResolutionText();
    m_updatesPerSecondCtrl->setEnabled(!settings.getFixedFalseOption());
    // The limit of 0 offers every size for the spectrogram.
    fillResolutionCombo(m_frequencyResolution, m_pointsPerTransform, spectrogramSizeIndex, 0);
    // The spectrogram's index is the limit here: if it is 3, the spectrum entries 0 to 2 are
    // greyed, so the spectrum can be as fine as the spectrogram or finer.
    fillResolutionCombo(m_frequencyResolutionHD, m_pointsPerTransformHDCtrl, spectrumSizeIndex,
                        spectrogramSizeIndex);
    updatePitchResolutionText();
    SetModified();
    refreshing = false;
    m_frequencyResolution->blockSignals(spectrogramBlocked);
    m_frequencyResolutionHD->blockSignals(spectrumBlocked);
}

void AnalyzerInputOptionsDialog::onDeviceOptionsChanged()
{
    // With a file rate set, the number stays the same, since that rate goes before the device's.
    m_samplingRate->setText(QStringLiteral("%1").arg(sampleRateInUse()));
    // The same transform sizes give other steps in hertz and other durations at a new rate, so the
    // lists and texts are built again.
    updateDerivedControls();
}

void AnalyzerInputOptionsDialog::OnCbnSelchangeWindowfunction()
{
    // The choice itself is not stored here; OnOK reads it from the combo box.
    SetModified();
}

void AnalyzerInputOptionsDialog::OnCbnSelchangeFrequencyresolution()
{
    spectrogramSizeIndex = m_frequencyResolution->currentIndex();
    // An index of -1, for no selection, leaves the stored size as it is.
    if (spectrogramSizeIndex >= 0 && spectrogramSizeIndex < int(sizes.size()))
        settings.setNumPointsPerTransform(sizes[static_cast<std::size_t>(spectrogramSizeIndex)]);
    // Derived again from settings, so that the list shows the spectrum size that holds after the
    // setter call, whether or not that call changed it.
    spectrumSizeIndex = sizeIndexOf(settings.numPointsPerHDTransform);
    updateDerivedControls();
    SetModified();
}

void AnalyzerInputOptionsDialog::OnSpinBoxChanged()
{
    // sender is only set while a signal is being delivered. In a direct call it is null, and the
    // spectrum branch would run.
    if (sender() == m_pitchUpdatesPerSecondCtrl)
        updatePitchResolutionText();
    else
        updateTimeResolutionText();
    SetModified();
}

void AnalyzerInputOptionsDialog::OnCbnSelchangeFrequencyresolutionHd()
{
    // Example: with the spectrogram at index 3, a choice of 1 becomes 3, and the size stored below
    // is the spectrogram's.
    spectrumSizeIndex = m_frequencyResolutionHD->currentIndex();
    // A greyed entry (coarser than the spectrogram) that got chosen anyway
    // (set from outside the list) gives the spectrogram's size.
    if (spectrumSizeIndex >= 0 && spectrumSizeIndex < spectrogramSizeIndex)
        spectrumSizeIndex = spectrogramSizeIndex;
    if (spectrumSizeIndex >= 0 && spectrumSizeIndex < int(sizes.size()))
        settings.setNumPointsPerHDTransform(sizes[static_cast<std::size_t>(spectrumSizeIndex)]);
    // Refills both lists, which also brings the combo box back to a corrected index.
    updateDerivedControls();
    SetModified();
}

void AnalyzerInputOptionsDialog::OnBnClickedUseMaxFreqResolution()
{
    settings.clearUseMaximumFreqResolution(false);
    updateTimeResolutionText();
    m_updatesPerSecondCtrl->setEnabled(true);
    SetModified();
}

void AnalyzerInputOptionsDialog::onChangeLowestFrequency()
{
    SetModified();
}

void AnalyzerInputOptionsDialog::onChangeValueSetModified()
{
    SetModified();
}

void AnalyzerInputOptionsDialog::onClickResetToDefaults()
{
    settings.setDefaults();
    loadControls();
    SetModified();
}

void AnalyzerInputOptionsDialog::OnOK()
{
    // An unchanged page leaves the audio and the analyzers running.
    if (!isModified())
        return;
    AppEngine& app = analyzerInputOptionsDialogEngine();
    // Fetched before the audio is stopped, so that the state of that moment can be set again at
    // the end.
    AppEngineState* state = app.getCurrentState();
    app.stopAudio(false, false);

    Options::AnalyzerData& record = options->getAnalyzerData();
    // Both indexes have to lie within sizes, as they are used without a test.
    record.setNumPointsPerTransform(sizes[static_cast<std::size_t>(spectrogramSizeIndex)]);
    record.setNumPointsPerHDTransform(sizes[static_cast<std::size_t>(spectrumSizeIndex)]);
    // From here on the values are read from the controls, because several of them, such as clarity
    // and intensity, are not written to settings when they are edited.
    record.setUpdatesPerSecond(m_updatesPerSecondCtrl->spinBox()->value());
    record.clearUseMaximumFreqResolution(false);
    record.setPitchUpdatesPerSecond(m_pitchUpdatesPerSecondCtrl->spinBox()->value());
    // Back to seconds: 250 ms are stored as 0.25.
    record.ltasDuration = m_avgSpectrumPitchDuration->spinBox()->value() / 1000.0;
    record.preferHarmonicFundamental = m_preferHarmonicFundamental->isChecked();
    bool valid = false;
    // Without a selected item the data is invalid, toInt reports failure and the stored window
    // function is kept. The same goes for a value outside 0 to 6.
    const int window = m_windowFunction->currentData().toInt(&valid);
    if (valid && window >= 0 && window <= 6)
        record.windowFunction2 = window;
    record.lowestFrequency = m_lowestFrequency->spinBox()->value();
    record.minimumClarity = m_minimumClarity->spinBox()->value() / 100.0;
    record.minimumIntensity = m_minimumIntensity->spinBox()->value();

    // Stopped before the analyzers are set up again. Both a missing session and a missing manager
    // are allowed.
    if (app.hasActiveFileSession())
        if (TimeRulerEventManager* manager = app.getActiveFileSession()->getTimeRulerEventManager())
            manager->stopThreads();
    // Comes after the last change to the record, so the analyzers start from the complete set of
    // values.
    app.reinitializeAnalyzers();
    app.commitScaleChange();

    // Takes back what the record holds after its setters have run, and the two calls below show
    // that instead of what was typed.
    settings = record;
    loadControls();
    updateDerivedControls();
    // Has to follow updateDerivedControls, which calls SetModified. In the other order the page
    // would count as changed right after being stored.
    clearModified();
    // Last of all, when analyzers and page both have the new values.
    app.setState(state);
}
