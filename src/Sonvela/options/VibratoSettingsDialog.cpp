/*
 * Shows the vibrato settings of the global options record as a form and writes them back when
 * applied. The constructor builds the widgets, fills them, connects the signals and then runs
 * updateControls, the same refresh that a reset and customUIChanged use. Edits of the number
 * fields and the overlay boxes wait in the form for OnOK, whereas the rate and extent boxes and
 * the reset button change the record at once. Those slots write the record first and refresh the
 * form second, because the refresh reads the record and would otherwise bring back the old state.
 */
#include "options/VibratoSettingsDialog.h"

#include "engine/AppEngine.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/VibratoDisplaySettings.h"
#include "settings/WindowLayout.h"
#include "widgets/ColorPanelButton2.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>

using Options::AnalyzerDisplayType;

namespace
{
// Returns a reference into the engine's own record, so an assignment through it takes effect there
// at once, without an apply. The engine has to exist whenever the page runs.
Options::VarnikGraphOptions& vibratoSettingsDialogOptions()
{
    return AppEngine::instance()->getOptions();
}

// The vibrato view is not offered: the record reports it hidden.
bool isVibratoVisible()
{
    return false;
}

// Gives the number in the unit the field displays. A caller that stores another unit has to
// convert it, as OnOK does for the mean interval.
double value(const NumericEditWidget* field)
{
    return field->spinBox()->value();
}
} // namespace

VibratoSettingsDialog::VibratoSettingsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    buildForm();
    // Hidden, yet still in use: the box is loaded from the record and OnOK writes its state back,
    // so the stored flag survives an apply. After an explicit hide, showing the page does not
    // bring the box back.
    m_extrapolateHalfCycles->hide();
    // The font is copied, changed and set again, because font() gives read-only access and
    // changing the copy alone would not reach the box.
    QFont bold = m_displayVibratoView->font();
    bold.setWeight(75);
    m_displayVibratoView->setFont(bold);

    const Options::VibratoDisplaySettings& vibrato = vibratoSettingsDialogOptions().getVibratoDisplaySettings();
    m_rateFrom->setup(NumericEditUnitHertz, 2, true, 0.0, 100.0, vibrato.rateFrom, 0.1);
    m_rateTo->setup(NumericEditUnitHertz, 2, true, 0.0, 100.0, vibrato.rateTo, 0.1);
    // 1200 cents make one octave, the upper limit of both extent fields.
    m_extentFrom->setup(NumericEditUnitCent, 0, true, 0.0, 1200.0, vibrato.extentFrom, 1.0);
    m_extentTo->setup(NumericEditUnitCent, 0, true, 0.0, 1200.0, vibrato.extentTo, 1.0);
    // The record keeps the mean interval in seconds and the field shows milliseconds, hence the
    // factor: 0.25 is shown as 250. The limits 1 and 2000 stand for 0.001 and 2 seconds.
    // updateControls uses the same factor and OnOK divides by it, so the three places have to
    // change together.
    m_meanInterval->setup(NumericEditUnitMilliseconds, 0, false, 1.0, 2000.0, vibrato.meanInterval * 1000.0, 1.0);
    m_peakThreshold->setup(NumericEditUnitCent, 1, true, 0.0, 100.0, vibrato.peakThreshold, 0.1);

    const AnalyzerDisplayType& display = vibratoSettingsDialogOptions().getAnalyzerDisplayType();
    m_displayVibratoView->setChecked(isVibratoVisible());
    m_showRate->setChecked(vibrato.showRate);
    m_showExtent->setChecked(vibrato.showExtent);
    m_showMeanPitch->setChecked(display.getFixedFalseOption());
    m_showVibratoCycles->setChecked(display.getShowVibratoCycles());
    m_extrapolateHalfCycles->setChecked(vibrato.extrapolateHalfCycles);

    // The colour indices are fixed and set here. OnOK does not read the swatches, so colours are
    // not among the values it writes.
    m_vibratoRateColor->setColorIndex(85);
    m_vibratoExtentColor->setColorIndex(86);
    m_meanPitchColor->setColorIndex(18);
    m_cyclesColor->setColorIndex(16);
    // Called directly to give the controls in the frame their first enabled state, as no signal is
    // connected yet. The box was just set from isVibratoVisible, so the slot finds no difference
    // and does not mark the page modified.
    OnBnClickedDisplayVibratoView();

    for (NumericEditWidget* field : {m_rateFrom, m_rateTo, m_extentFrom, m_extentTo, m_meanInterval, m_peakThreshold})
        connect(field, &NumericEditWidget::valueChanged, this, &VibratoSettingsDialog::SetModified);
    // Connected to clicked, which setChecked does not emit, so a box changed by code does not mark
    // the page modified.
    for (QCheckBox* box : {m_showMeanPitch, m_showVibratoCycles, m_extrapolateHalfCycles})
        connect(box, &QCheckBox::clicked, this, &VibratoSettingsDialog::SetModified);
    connect(m_displayVibratoView, &QCheckBox::clicked, this, &VibratoSettingsDialog::OnBnClickedDisplayVibratoView);
    connect(m_showRate, &QCheckBox::clicked, this, &VibratoSettingsDialog::OnBnClickedShowRate);
    connect(m_showExtent, &QCheckBox::clicked, this, &VibratoSettingsDialog::OnBnClickedShowExtent);
    connect(m_defaultSettingsButton, &QPushButton::clicked, this, &VibratoSettingsDialog::OnBnClickedDefaultSettings);
    OnInitDialog();
}

// Builds the widgets without values. The parent matters beyond ownership: children of
// m_vibratoViewFrame are enabled and disabled together by the view box, while the overlay boxes,
// the fields below them and the reset button belong to the page and stay usable. A new control
// joins one group or the other through its parent.
void VibratoSettingsDialog::buildForm()
{
    setWindowTitle(tr("Form"));
    auto* column = new QVBoxLayout(this);
    m_vibratoViewFrame = new QFrame(this);
    m_vibratoViewFrame->setObjectName(QStringLiteral("m_vibratoViewFrame"));
    m_vibratoViewFrame->setFrameShape(QFrame::StyledPanel);
    m_vibratoViewFrame->setFrameShadow(QFrame::Plain);
    m_vibratoViewFrame->setLineWidth(1);
    auto* frameGrid = new QGridLayout(m_vibratoViewFrame);
    m_displayVibratoView = new QCheckBox(tr("Vibrato view"), m_vibratoViewFrame);
    m_displayVibratoView->setObjectName(QStringLiteral("m_displayVibratoView"));
    m_displayVibratoView->setToolTip(tr("<b>Vibrato view</b><br/>Display the vibrato view, which may contain the "
                                        "vibrato rate and/or extent."));
    // The box spans the four columns used by the rows below, which hold check box, colour, lower
    // and upper value. The two captions therefore go into columns 2 and 3.
    frameGrid->addWidget(m_displayVibratoView, 0, 0, 1, 4);
    frameGrid->addWidget(new QLabel(tr("from:"), m_vibratoViewFrame), 1, 2);
    frameGrid->addWidget(new QLabel(tr("to:"), m_vibratoViewFrame), 1, 3);
    // The parent is an argument because swatches are needed both inside the frame and directly on
    // the page.
    auto swatch = [](QWidget* parent) {
        auto* button = new ColorPanelButton2(parent);
        button->setText(QStringLiteral("col"));
        return button;
    };
    m_showRate = new QCheckBox(tr("Rate"), m_vibratoViewFrame);
    m_showRate->setObjectName(QStringLiteral("m_showRate"));
    m_vibratoRateColor = swatch(m_vibratoViewFrame);
    m_vibratoRateColor->setObjectName(QStringLiteral("m_vibratoRateColor"));
    m_rateFrom = new NumericEditWidget(m_vibratoViewFrame);
    m_rateFrom->setObjectName(QStringLiteral("m_rateFrom"));
    m_rateTo = new NumericEditWidget(m_vibratoViewFrame);
    m_rateTo->setObjectName(QStringLiteral("m_rateTo"));
    m_showExtent = new QCheckBox(tr("Extent"), m_vibratoViewFrame);
    m_showExtent->setObjectName(QStringLiteral("m_showExtent"));
    m_vibratoExtentColor = swatch(m_vibratoViewFrame);
    m_vibratoExtentColor->setObjectName(QStringLiteral("m_vibratoExtentColor"));
    m_extentFrom = new NumericEditWidget(m_vibratoViewFrame);
    m_extentFrom->setObjectName(QStringLiteral("m_extentFrom"));
    m_extentTo = new NumericEditWidget(m_vibratoViewFrame);
    m_extentTo->setObjectName(QStringLiteral("m_extentTo"));
    frameGrid->addWidget(m_showRate, 2, 0);
    frameGrid->addWidget(m_vibratoRateColor, 2, 1);
    frameGrid->addWidget(m_rateFrom, 2, 2);
    frameGrid->addWidget(m_rateTo, 2, 3);
    frameGrid->addWidget(m_showExtent, 3, 0);
    frameGrid->addWidget(m_vibratoExtentColor, 3, 1);
    frameGrid->addWidget(m_extentFrom, 3, 2);
    frameGrid->addWidget(m_extentTo, 3, 3);
    column->addWidget(m_vibratoViewFrame);

    auto* overlays = new QGridLayout;
    m_showMeanPitch = new QCheckBox(tr("Show mean pitch"), this);
    m_showMeanPitch->setObjectName(QStringLiteral("m_showMeanPitch"));
    m_meanPitchColor = swatch(this);
    m_meanPitchColor->setObjectName(QStringLiteral("m_meanPitchColor"));
    m_showVibratoCycles = new QCheckBox(tr("Show individual cycles"), this);
    m_showVibratoCycles->setObjectName(QStringLiteral("m_showVibratoCycles"));
    m_cyclesColor = swatch(this);
    m_cyclesColor->setObjectName(QStringLiteral("m_cyclesColor"));
    m_extrapolateHalfCycles = new QCheckBox(tr("Extrapolate half cycles"), this);
    m_extrapolateHalfCycles->setObjectName(QStringLiteral("m_extrapolateHalfCycles"));
    overlays->addWidget(m_showMeanPitch, 0, 0);
    overlays->addWidget(m_meanPitchColor, 0, 1);
    overlays->addWidget(m_showVibratoCycles, 1, 0);
    overlays->addWidget(m_cyclesColor, 1, 1);
    overlays->addWidget(m_extrapolateHalfCycles, 2, 0);
    column->addLayout(overlays);

    auto* fields = new QGridLayout;
    m_meanInterval = new NumericEditWidget(this);
    m_meanInterval->setObjectName(QStringLiteral("m_meanInterval"));
    m_peakThreshold = new NumericEditWidget(this);
    m_peakThreshold->setObjectName(QStringLiteral("m_peakThreshold"));
    fields->addWidget(new QLabel(tr("Mean interval:"), this), 0, 0);
    fields->addWidget(m_meanInterval, 0, 1);
    fields->addWidget(new QLabel(tr("Peak threshold:"), this), 1, 0);
    fields->addWidget(m_peakThreshold, 1, 1);
    column->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_defaultSettingsButton = new QPushButton(tr("Reset to defaults"), this);
    m_defaultSettingsButton->setObjectName(QStringLiteral("m_defaultSettingsButton"));
    buttons->addWidget(m_defaultSettingsButton);
    column->addLayout(buttons);
    column->addStretch(1);
}

bool VibratoSettingsDialog::OnInitDialog()
{
    updateControls();
    return true;
}

// Reloads the fields from the record. Values entered but not yet applied are replaced, and the
// modified mark stays as it was.
void VibratoSettingsDialog::customUIChanged()
{
    updateControls();
}

// Copies the record into the number fields and the three overlay boxes. The view, rate and extent
// boxes are not touched here; updateVibratoViewControls refreshes those.
void VibratoSettingsDialog::updateControls()
{
    const Options::VibratoDisplaySettings& vibrato = vibratoSettingsDialogOptions().getVibratoDisplaySettings();
    const AnalyzerDisplayType& display = vibratoSettingsDialogOptions().getAnalyzerDisplayType();
    // NumericEditWidget::setValue emits nothing; the boxes are blocked.
    const QSignalBlocker a(m_showMeanPitch);
    // A blocker needs a name: an unnamed one would be destroyed at the end of its own statement
    // and block nothing. The boxes get their signals back when the method returns.
    const QSignalBlocker b(m_showVibratoCycles);
    const QSignalBlocker c(m_extrapolateHalfCycles);
    m_rateFrom->setValue(vibrato.rateFrom);
    m_rateTo->setValue(vibrato.rateTo);
    m_extentFrom->setValue(vibrato.extentFrom);
    m_extentTo->setValue(vibrato.extentTo);
    m_meanInterval->setValue(vibrato.meanInterval * 1000.0);
    m_peakThreshold->setValue(vibrato.peakThreshold);
    m_showMeanPitch->setChecked(display.getFixedFalseOption());
    m_showVibratoCycles->setChecked(display.getShowVibratoCycles());
    m_extrapolateHalfCycles->setChecked(vibrato.extrapolateHalfCycles);
}

void VibratoSettingsDialog::OnBnClickedDisplayVibratoView()
{
    const bool on = m_displayVibratoView->isChecked();
    // With neither rate nor extent chosen the view would have nothing to show, so turning it on
    // ticks the rate. This changes the form alone; the record's showRate follows in OnOK, whereas
    // a user's click on the rate box is stored at once.
    if (on && !m_showRate->isChecked() && !m_showExtent->isChecked()) {
        const QSignalBlocker blocker(m_showRate);
        m_showRate->setChecked(true);
    }
    // The frame's children include its layout, which is not a widget; the cast gives null for it
    // and the loop passes over it. The view box is excepted because, once disabled, it could not
    // be clicked to enable the others again.
    for (QObject* child : m_vibratoViewFrame->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget != m_displayVibratoView)
            widget->setEnabled(on);
    // Marks the page when the box differs from the reported visibility, not on each call. Going
    // back to the reported state does not take away a mark already set.
    if (on != isVibratoVisible())
        SetModified();
}

void VibratoSettingsDialog::OnBnClickedShowRate()
{
    // Stored before the refresh, which sets the rate box from the record: with the old flag still
    // there, the click would be undone.
    vibratoSettingsDialogOptions().getVibratoDisplaySettings().showRate = m_showRate->isChecked();
    updateVibratoViewControls();
    SetModified();
}

void VibratoSettingsDialog::OnBnClickedShowExtent()
{
    // Same order as for the rate. The record holds the new flag before any apply, and SetModified
    // makes the next OnOK request the update.
    vibratoSettingsDialogOptions().getVibratoDisplaySettings().showExtent = m_showExtent->isChecked();
    updateVibratoViewControls();
    SetModified();
}

// Lets the record update its visibility first, then reads the flags, so the boxes show the state
// after that step. The closing call brings the enabled state of the frame's controls in line with
// the view box.
void VibratoSettingsDialog::updateVibratoViewControls()
{
    const QSignalBlocker a(m_displayVibratoView);
    const QSignalBlocker b(m_showRate);
    const QSignalBlocker c(m_showExtent);
    Options::VarnikGraphOptions& record = vibratoSettingsDialogOptions();
    record.updateVibratoVisibility();
    const Options::VibratoDisplaySettings& vibrato = record.getVibratoDisplaySettings();
    m_displayVibratoView->setChecked(isVibratoVisible());
    m_showRate->setChecked(vibrato.showRate);
    m_showExtent->setChecked(vibrato.showExtent);
    OnBnClickedDisplayVibratoView();
}

// Resets the record and reloads the fields from it, so no default value is repeated here. The
// reload is silent, so the page has to be marked explicitly; without that, the next OnOK would not
// request an update on account of the reset.
void VibratoSettingsDialog::OnBnClickedDefaultSettings()
{
    vibratoSettingsDialogOptions().getVibratoDisplaySettings().resetDefaults();
    updateControls();
    SetModified();
}

// Writes the form to the record with or without an edit; the modified flag decides about the
// update request alone. The rate and extent flags are written again although their slots have
// stored them, which also covers a rate tick set by the view box.
void VibratoSettingsDialog::OnOK()
{
    Options::VarnikGraphOptions& record = vibratoSettingsDialogOptions();
    Options::VibratoDisplaySettings& vibrato = record.getVibratoDisplaySettings();
    vibrato.rateFrom = value(m_rateFrom);
    vibrato.rateTo = value(m_rateTo);
    vibrato.extentFrom = value(m_extentFrom);
    vibrato.extentTo = value(m_extentTo);
    // Back from milliseconds to seconds: 250 is stored as 0.25.
    vibrato.meanInterval = value(m_meanInterval) / 1000.0;
    vibrato.peakThreshold = value(m_peakThreshold);
    record.getWindowLayout().windowVisibility.setVibratoView(m_displayVibratoView->isChecked());
    vibrato.showRate = m_showRate->isChecked();
    vibrato.showExtent = m_showExtent->isChecked();
    vibrato.extrapolateHalfCycles = m_extrapolateHalfCycles->isChecked();
    AnalyzerDisplayType& display = record.getAnalyzerDisplayType();
    display.setShowMeanPitchLine(m_showMeanPitch->isChecked());
    display.setShowVibratoCycles(m_showVibratoCycles->isChecked());
    // The flag is cleared together with the request, so a second apply without a new edit asks for
    // no update.
    if (isModified()) {
        AppEngine::instance()->requestUpdate(4);
        clearModified();
    }
}
