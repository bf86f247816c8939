/*
 * Builds the frequency scale page of the options sheet and carries its edits to the engine. Range
 * and scale mode are edited on the page's own axis through the scale controller and handed over in
 * OnOK. Concert pitch and notation go straight into the shared frequency converter, and the two
 * label boxes act at once through showLabelPart. The remaining controls just mark the page
 * modified, and OnOK reads them. The constructor needs its order: build the widgets, attach the
 * colour model, create the controller, then let OnInitDialog fill in values and connect signals.
 */
#include "options/ScaleOptionsDialog.h"

#include "analysis/FrequencyConverter.h"
#include "customize/ColorSchemeCombo.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "foundation/StringTable.h"
#include "options/OptionsSheetServices.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/FughettaLabel.h"
#include "widgets/IconStrip.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/ScaleWidgetController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using Options::AnalyzerDisplayType;

namespace
{
// The instance pointer is dereferenced unchecked, so the engine must exist before a page is
// constructed; the constructor's initializer list already calls this to obtain the axis.
AppEngine& scaleOptionsDialogEngine()
{
    return *AppEngine::instance();
}

// The concert pitch as its field shows it: two decimals.
double twoDecimals(double hz)
{
    // For example, 442.126 becomes 44212.6, rounds to 44213 and returns 442.13. Passing both sides
    // of a comparison through this makes an exact == on the results meaningful.
    return std::round(hz * 100.0) / 100.0;
}

// Without a string table, or when the converter gives a negative id, the number itself is the
// text, so notation 2 appears as "2" and the list still gets an entry for it.
QString notationName(int n)
{
    StringTable* strings = StringTable::getInstance();
    const int id = FrequencyConverter::notationNameStringId(n);
    return strings && id >= 0 ? strings->getString(static_cast<StringTable::StringID>(id)) : QString::number(n);
}
} // namespace

// The axis member is the page's working range: edits stay in it until OnOK passes it to the
// engine. The services reference is kept for showLabelPart, so the services must outlive the page.
ScaleOptionsDialog::ScaleOptionsDialog(QWidget* parent, OptionsSheetServices& services)
    : OptionsPage(parent)
    , services(services)
    , axis(scaleOptionsDialogEngine().getFrequencyAxis())
    , colorMaps(std::make_unique<ColorSchemeComboModel>())
{
    buildForm();
    m_pitchFrequencyColormap->setMinimumWidth(CDPI::getInstance().scaleX(300));
    const AnalyzerDisplayType& display = scaleOptionsDialogEngine().getOptions().getAnalyzerDisplayType();
    // The combo is attached with the stored colour map before OnInitDialog connects
    // currentSchemeChanged, so showing the stored choice does not mark the page modified.
    colorMaps->attachCombo(m_pitchFrequencyColormap, display.pitchFrequencyColorMap);
    m_colorPitchByFrequency->setChecked(display.colorPitchByFrequency);
    // These controls are built with the form but not offered. An explicit hide() on a child
    // persists when its parent is shown, so they stay out of sight while their pointers remain
    // valid.
    for (QWidget* unused : std::initializer_list<QWidget*>{m_colorPianoLabels, m_colorStaffViewNotes,
                                                          m_colorSliderLabels, m_octaveStartLabel, m_octaveStartCombo})
        unused->hide();
    delete scaleController;
    // The controller is given the range widgets, so it cannot be created before buildForm has set
    // those pointers, and it must exist before OnInitDialog, which calls it without a null check.
    scaleController = new ScaleWidgetController(this, m_minNoteCombo, m_maxNoteCombo, m_editSpinScaleMin,
                                                m_editSpinScaleMinBtn, m_editSpinScaleMax, m_editSpinScaleMaxBtn);
    connect(scaleController, &ScaleWidgetController::commitScaleChange, this, &ScaleOptionsDialog::commitScaleChange);
    OnInitDialog();
}

ScaleOptionsDialog::~ScaleOptionsDialog()
{
    // This runs before the base class destroys the child widgets, and while axis still exists, so
    // the controller never outlives the widgets and the axis it was given pointers to.
    delete scaleController;
}

// Creates and lays out the widgets and sets the member pointers, but loads no engine values and
// connects no signals; OnInitDialog does both afterwards and relies on the pointers set here.
void ScaleOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("ScaleOptionsForm"));
    setWindowTitle(tr("Frequency Scale"));
    QPalette white = palette();
    // Each colour group has its own entry, so all three are set; with Active alone, the background
    // would change when the window loses focus or a control is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        white.setColor(group, QPalette::Window, Qt::white);
        white.setColor(group, QPalette::Base, Qt::white);
    }
    setPalette(white);
    // Returns the widget with its own type, so a widget can be created, named and stored or added
    // to a layout in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(6);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Raised);
    pageLayout->addWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(10);
    boxLayout->addWidget(named(new QLabel(tr("<html><head/><body><h2>Frequency Scale</h2></body></html>"), box), "label"));

    auto* topRow = new QHBoxLayout;
    auto* range = named(new QGroupBox(tr("Scale Range"), box), "groupBox");
    auto* rangeGrid = new QGridLayout(range);
    rangeGrid->setVerticalSpacing(0);
    rangeGrid->addWidget(named(new QLabel(tr("from:"), range), "label_2"), 0, 0);
    rangeGrid->addWidget(named(new QLabel(tr("to:"), range), "label_3"), 0, 3);
    m_minNoteCombo = named(new FontStyleComboBox(range), "m_minNoteCombo");
    m_minNoteCombo->setToolTip(tr("Set lowest displayed note."));
    m_maxNoteCombo = named(new FontStyleComboBox(range), "m_maxNoteCombo");
    m_maxNoteCombo->setToolTip(tr("Set highest displayed note."));
    rangeGrid->addWidget(m_minNoteCombo, 1, 0);
    rangeGrid->addWidget(m_maxNoteCombo, 1, 3);
    // The spin box and button parameters are references to pointers, so the call fills in the
    // members themselves. Both widgets get the same tip because they edit one value.
    auto makeField = [&](QWidget* parent, NumericEditSpinBox*& spin, NumericEditButton*& button, const char* spinName,
                         const char* buttonName, const QString& tip) {
        spin = named(new NumericEditSpinBox(parent), spinName);
        spin->setToolTip(tip);
        button = named(new NumericEditButton(parent), buttonName);
        button->setText(QStringLiteral("..."));
        button->setToolTip(tip);
        // With click focus only, the Tab key passes over the button, so keyboard users move on
        // from the number box directly.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setArrowType(Qt::DownArrow);
    };
    makeField(range, m_editSpinScaleMin, m_editSpinScaleMinBtn, "m_editSpinScaleMin", "m_editSpinScaleMinBtn",
              tr("Lowest displayed frequency"));
    makeField(range, m_editSpinScaleMax, m_editSpinScaleMaxBtn, "m_editSpinScaleMax", "m_editSpinScaleMaxBtn",
              tr("Highest displayed frequency"));
    m_editSpinScaleMin->setDecimals(0);
    m_editSpinScaleMax->setDecimals(0);
    rangeGrid->addWidget(m_editSpinScaleMin, 3, 0);
    rangeGrid->addWidget(m_editSpinScaleMinBtn, 3, 1);
    rangeGrid->addWidget(m_editSpinScaleMax, 3, 3);
    rangeGrid->addWidget(m_editSpinScaleMaxBtn, 3, 4);
    topRow->addWidget(range);

    auto* display = named(new QGroupBox(tr("Frequency Display"), box), "groupBox_2");
    auto* displayLayout = new QVBoxLayout(display);
    m_scaleLinearButton = named(new QRadioButton(tr("linear"), display), "m_scaleLinearButton");
    m_scaleLinearButton->setToolTip(tr("Use the linear scale for frequencies and notes.<br/>All harmonics will have "
                                       "the same distance to each other."));
    m_scaleLogButton = named(new QRadioButton(tr("logarithmic"), display), "m_scaleLogButton");
    m_scaleLogButton->setToolTip(
        tr("Use the log scale for frequencies and notes.<br/>All keys on the piano will have the same size.\""));
    displayLayout->addWidget(m_scaleLinearButton);
    displayLayout->addWidget(m_scaleLogButton);
    topRow->addWidget(display);
    boxLayout->addLayout(topRow);
    boxLayout->addSpacing(6);

    auto* notes = named(new QGroupBox(tr("Musical Notes"), box), "groupBox_4");
    auto* notesGrid = new QGridLayout(notes);
    notesGrid->setHorizontalSpacing(0);
    notesGrid->setVerticalSpacing(8);
    m_displayNote = named(new QCheckBox(tr("show note name"), notes), "m_displayNote");
    m_displayFrequency = named(new QCheckBox(tr("show frequency"), notes), "m_displayFrequency");
    notesGrid->addWidget(m_displayNote, 0, 0);
    notesGrid->addWidget(m_displayFrequency, 0, 2);
    notesGrid->addWidget(named(new QLabel(tr("Accidental:"), notes), "label_4"), 1, 0);
    auto* accidentals = new QHBoxLayout;
    m_sharpButton = named(new QRadioButton(notes), "m_sharpButton");
    m_sharpButton->setToolTip(tr("Use the sharp symbol as accidental."));
    m_sharpLabel = named(new FughettaLabel(notes), "m_sharpLabel");
    m_flatButton = named(new QRadioButton(notes), "m_flatButton");
    m_flatButton->setToolTip(tr("Use the flat symbol as accidental."));
    m_flatLabel = named(new FughettaLabel(notes), "m_flatLabel");
    accidentals->addWidget(m_sharpButton);
    accidentals->addWidget(m_sharpLabel);
    accidentals->addWidget(m_flatButton);
    accidentals->addWidget(m_flatLabel);
    accidentals->addStretch(1);
    notesGrid->addLayout(accidentals, 1, 2);
    notesGrid->addWidget(named(new QLabel(tr("Concert Pitch A:"), notes), "label_5"), 2, 0);
    const QString pitchTip = tr("Set the concert pitch that is used to calculate all note frequencies.");
    makeField(notes, m_editSpinConcertPitch, m_editSpinConcertPitchBtn, "m_editSpinConcertPitch",
              "m_editSpinConcertPitchBtn", pitchTip);
    notesGrid->addWidget(m_editSpinConcertPitch, 2, 2, 1, 2);
    notesGrid->addWidget(m_editSpinConcertPitchBtn, 2, 4);
    notesGrid->addWidget(named(new QLabel(tr("Notation System:"), notes), "label_6"), 3, 0);
    m_pitchNotationList = named(new QComboBox(notes), "m_pitchNotationList");
    m_pitchNotationList->setToolTip(tr("Select the notation system for the piano keys and note names."));
    notesGrid->addWidget(m_pitchNotationList, 3, 2, 1, 2);
    m_drawTemperedButton =
        named(new QCheckBox(tr("draw note frequencies on analyzer view background"), notes), "m_drawTemperedButton");
    m_drawTemperedButton->setToolTip(tr("Display lines that correspond to each well-tempered tone."));
    notesGrid->addWidget(m_drawTemperedButton, 4, 0, 2, 5);
    boxLayout->addWidget(notes);
    boxLayout->addSpacing(6);

    auto* colours = named(new QGroupBox(tr("Color by Frequency"), box), "m_colorByFrequencyGroup");
    auto* coloursGrid = new QGridLayout(colours);
    m_colorPitchByFrequency = named(new QCheckBox(tr("Pitch Line"), colours), "m_colorPitchByFrequency");
    m_colorPianoLabels = named(new QCheckBox(tr("Piano Labels"), colours), "m_colorPianoLabels");
    m_colorStaffViewNotes = named(new QCheckBox(tr("Staff View Notes"), colours), "m_colorStaffViewNotes");
    m_colorSliderLabels = named(new QCheckBox(tr("Sliders"), colours), "m_colorSliderLabels");
    coloursGrid->addWidget(m_colorPitchByFrequency, 0, 0);
    coloursGrid->addWidget(m_colorPianoLabels, 0, 1);
    coloursGrid->addWidget(m_colorStaffViewNotes, 0, 2);
    coloursGrid->addWidget(m_colorSliderLabels, 0, 3);
    coloursGrid->addWidget(named(new QLabel(tr("Frequency Colormap:"), colours), "label_7"), 1, 0);
    m_pitchFrequencyColormap = named(new ColorSchemeCombo(colours), "m_pitchFrequencyColormap");
    coloursGrid->addWidget(m_pitchFrequencyColormap, 1, 1, 1, 2);
    m_octaveStartLabel = named(new QLabel(tr("Octave Start:"), colours), "m_octaveStartLabel");
    m_octaveStartCombo = named(new QComboBox(colours), "m_octaveStartCombo");
    m_octaveStartCombo->setToolTip(tr("Set lowest displayed note."));
    coloursGrid->addWidget(m_octaveStartLabel, 2, 0);
    coloursGrid->addWidget(m_octaveStartCombo, 2, 1);
    boxLayout->addWidget(colours);
    boxLayout->addStretch(1);

    // Each call starts from the widget that ended the one before, which links the pairs into one
    // chain; keep that order when inserting a control.
    setTabOrder(m_scaleLinearButton, m_scaleLogButton);
    setTabOrder(m_scaleLogButton, m_sharpButton);
    setTabOrder(m_sharpButton, m_pitchNotationList);
    setTabOrder(m_pitchNotationList, m_drawTemperedButton);
}

// Loads the controls from the engine and then connects them. For controls whose signals also fire
// on programmatic changes, the value has to be set before the connect, or opening the page would
// run the edit slots. It appends to the notation list without clearing it, so it is meant to run
// once per page.
bool ScaleOptionsDialog::OnInitDialog()
{
    AppEngine& app = scaleOptionsDialogEngine();
    FrequencyConverter& notes = frequencyConverter();
    // Both characters lie in Unicode's private use area, so what they look like depends on the
    // font; an ordinary label would not be a drop-in replacement here.
    m_sharpLabel->setText(QString(QChar(0xF023)));
    m_flatLabel->setText(QString(QChar(0xF062)));
    (notes.getUseSharpAccidental() ? m_sharpButton : m_flatButton)->setChecked(true);
    m_drawTemperedButton->setChecked(app.getOptions().drawTempered);

    // The controller works on the page's axis rather than the engine's, which keeps range edits
    // local until OnOK. It has to know the axis before init() runs. Below, scale mode 0 selects
    // linear and any other value logarithmic.
    scaleController->setConverter(&axis);
    scaleController->init();
    (axis.getScaleMode() != 0 ? m_scaleLogButton : m_scaleLinearButton)->setChecked(true);

    NumericEditSpinBox::setup(m_editSpinConcertPitch, m_editSpinConcertPitchBtn, NumericEditUnitHertz, 2, false,
                              340.0, 540.0, notes.getA1Freq(), 0.1);
    m_editSpinConcertPitch->setSuffix(tr(" Hz"));

    // Entries are added in notation order, so the list index is the notation number, which
    // OnCbnSelchangePitchNotation depends on. Adding the first entry also makes index 0 current;
    // no slot is connected yet, so that does not reach the converter.
    for (int n = 0; n < 3; ++n)
        m_pitchNotationList->addItem(notationName(n));
    m_pitchNotationList->setCurrentIndex(notes.getNotation());

    // Only the linear button is connected. The two radio buttons share a parent and exclude each
    // other, so every switch toggles this one exactly once; connecting both would apply the scale
    // twice.
    connect(m_scaleLinearButton, &QRadioButton::toggled, this, &ScaleOptionsDialog::OnChangeScaleMode);
    connect(m_drawTemperedButton, &QCheckBox::toggled, this, &ScaleOptionsDialog::OnBnClicked);
    // clicked is emitted for user actions and not for setChecked, so only a click on an accidental
    // marks the page.
    connect(m_sharpButton, &QRadioButton::clicked, this, &ScaleOptionsDialog::OnBnClickedAccidentalSharp);
    connect(m_flatButton, &QRadioButton::clicked, this, &ScaleOptionsDialog::OnBnClickedAccidentalFlat);
    connect(m_pitchNotationList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ScaleOptionsDialog::OnCbnSelchangePitchNotation);
    // The button's value reaches its box (NumericEditSpinBox::setup) before
    // this slot runs.
    connect(m_editSpinConcertPitchBtn, &NumericEditButton::valueChanged, this,
            &ScaleOptionsDialog::OnConcertPitchChanged);
    // Typing in the field and using its button both lead to the same slot. If both signals arrive
    // for one edit, the second finds the converter already at that value and returns.
    connect(m_editSpinConcertPitch, &QAbstractSpinBox::editingFinished, this,
            &ScaleOptionsDialog::OnConcertPitchChanged);

    const SliderData& defaults = app.getSliderData();
    m_displayNote->setChecked(defaults.showNoteName);
    m_displayFrequency->setChecked(defaults.showFrequency);
    connect(m_displayNote, &QCheckBox::toggled, this, &ScaleOptionsDialog::OnBnClickedDisplayNoteName);
    connect(m_displayFrequency, &QCheckBox::toggled, this, &ScaleOptionsDialog::OnBnClickedDisplayFrequency);

    const IconStrip strip = loadIconStrip(QStringLiteral(":/res/hiresSliders@2x.png"));
    m_displayNote->setIcon(iconFromStrip(strip, 4));
    m_displayFrequency->setIcon(iconFromStrip(strip, 5));
    m_drawTemperedButton->setIcon(iconFromStrip(strip, 8));

    connect(colorMaps.get(), &ColorSchemeComboModel::currentSchemeChanged, this, &ScaleOptionsDialog::OnBnClicked);
    connect(m_colorPitchByFrequency, &QCheckBox::clicked, this, &ScaleOptionsDialog::OnBnClicked);
    return true;
}

// Applies the page. The converter's settings are written first, then its tables are rebuilt, and
// only then are note names shown or announced; a different order would show names from the old
// settings.
void ScaleOptionsDialog::OnOK()
{
    AppEngine& app = scaleOptionsDialogEngine();
    FrequencyConverter& notes = frequencyConverter();
    // Read once at the start, so the range transfer and the update request below follow the same
    // decision even if something called in between marks the page.
    const bool modified = isModified();
    // An apply without a range edit leaves the engine's range alone: the
    // toolbar may have changed it since the copy was taken.
    if (modified)
        app.setFrequencyRange(axis);
    // These settings are written on every apply, modified or not. The concert pitch is written
    // only after an edit, because the field holds two decimals: an untouched 442.126 would
    // otherwise turn into 442.13.
    app.getOptions().drawTempered = m_drawTemperedButton->isChecked();
    notes.setUseSharpAccidental(m_sharpButton->isChecked());
    if (concertPitchEdited)
        notes.setA1Freq(twoDecimals(m_editSpinConcertPitch->value()));
    notes.rebuildTables();
    // The rows come from the engine's axis, not the page's, so after an apply the boxes show the
    // range actually in force. Refilling also picks up a changed accidental.
    ScaleWidgetController::fillNoteCombo(m_minNoteCombo, app.getFrequencyAxis().minNoteRow());
    ScaleWidgetController::fillNoteCombo(m_maxNoteCombo, app.getFrequencyAxis().maxNoteRow());
    // Every note list and note label (the toolbar's range boxes, the sound
    // generator's notes, the views) names the notes anew.
    if (notes.getNotation() != announcedNotation || notes.getUseSharpAccidental() != announcedSharps) {
        // The comparison is with what was last announced, because a new notation reaches the
        // converter as soon as it is selected. Going from 0 to 2, the converter already holds 2 at
        // apply time while the announced value is still 0, so listeners are told; a second apply
        // finds 2 on both sides and stays quiet.
        announcedNotation = notes.getNotation();
        announcedSharps = notes.getUseSharpAccidental();
        if (CustomUIListenerRegistry* listeners = app.getCustomUIListeners())
            listeners->notifyAll();
    }

    // This is a reference into the engine's options, so the assignments take effect directly, and
    // they come before the update request so that the update finds the new colours.
    AnalyzerDisplayType& display = app.getOptions().getAnalyzerDisplayType();
    display.pitchFrequencyColorMap = colorMaps->currentSchemeName();
    display.colorPitchByFrequency = m_colorPitchByFrequency->isChecked();
    if (modified)
        app.requestUpdate(4);
    // Cleared last, so any mark set by the refills or listeners during the apply is dropped as
    // well.
    clearModified();
}

// If this changes the index, the selection slot runs, finds the index equal to the converter's
// notation and returns, so following an outside change neither marks the page nor sets the
// notation again.
void ScaleOptionsDialog::customUIChanged()
{
    m_pitchNotationList->setCurrentIndex(frequencyConverter().getNotation());
}

// Runs when the linear button goes on or off, so the mode is read from its state: clicking
// logarithmic unchecks it and gives mode 1. Only the page's axis changes here; the controller is
// then handed it again and told to apply the scale, and OnOK brings it to the engine.
void ScaleOptionsDialog::OnChangeScaleMode()
{
    axis.setScaleMode(m_scaleLinearButton->isChecked() ? 0 : 1, true);
    scaleController->setConverter(&axis);
    scaleController->applyScale(true, true);
    SetModified();
}

// Puts an edited pitch into the shared converter at once, without waiting for OnOK. Both sides of
// the comparison are rounded, so a stored 442.126 shown as 442.13 does not count as an edit when
// the field is merely left.
void ScaleOptionsDialog::OnConcertPitchChanged()
{
    FrequencyConverter& notes = frequencyConverter();
    const double hz = twoDecimals(m_editSpinConcertPitch->value());
    // Leaving the field without an edit changes nothing.
    if (hz == twoDecimals(notes.getA1Freq()))
        return;
    // Lets OnOK write the pitch again; without this flag it leaves the converter's more precise
    // value untouched.
    concertPitchEdited = true;
    notes.setA1Freq(hz);
    notes.rebuildTables();
    // Called after the rebuild, so the controller handles the range fields with the new pitch
    // already in the tables.
    scaleController->onChangeScaleText(true, true);
}

// Takes the selected notation into the converter at once, while telling the listeners waits for
// OnOK. An index equal to the current notation is ignored, which ends the round trip from
// customUIChanged, and so is -1, which a combo box reports when nothing is selected.
void ScaleOptionsDialog::OnCbnSelchangePitchNotation()
{
    FrequencyConverter& notes = frequencyConverter();
    const int index = m_pitchNotationList->currentIndex();
    if (index == notes.getNotation() || index < 0 || index > 2)
        return;
    notes.setNotation(index);
    notes.rebuildTables();
    // Unlike OnOK, this takes the rows from the page's axis, so a range edit not yet applied stays
    // selected while the names change.
    ScaleWidgetController::fillNoteCombo(m_minNoteCombo, axis.minNoteRow());
    ScaleWidgetController::fillNoteCombo(m_maxNoteCombo, axis.maxNoteRow());
    SetModified();
}

// Shared by the background lines box, the pitch line box and the colour map. It passes no value
// on, because OnOK reads the controls themselves.
void ScaleOptionsDialog::OnBnClicked()
{
    SetModified();
}

void ScaleOptionsDialog::OnBnClickedAccidentalSharp()
{
    SetModified();
}

void ScaleOptionsDialog::OnBnClickedAccidentalFlat()
{
    SetModified();
}

// The controller reports range edits here. The mark matters beyond the sheet's state: OnOK hands
// the axis to the engine only when the page is modified.
void ScaleOptionsDialog::commitScaleChange()
{
    SetModified();
}

// Switches one part of the slider labels at once, without marking the page modified. The member
// pointer selects the flag, so one routine serves both boxes. With an active file session and an
// action of that name, the action does all the work and the value in "on" is not used; otherwise
// the flag is written directly.
void ScaleOptionsDialog::showLabelPart(const char* commandName, bool SliderData::*flag, bool on)
{
    AppEngine& app = scaleOptionsDialogEngine();
    QAction* action = app.hasActiveFileSession() ? services.mainWindowAction(QLatin1String(commandName)) : nullptr;
    if (action) {
        action->activate(QAction::Trigger);
        return;
    }
    // Without a view to take the command the page does what the command
    // would: the defaults the box shows, and the active file's own sliders.
    app.getSliderData().*flag = on;
    // Both records need the value: the first holds the defaults that OnInitDialog reads for the
    // boxes, the second belongs to the current sliders. The update is requested after both are
    // set.
    app.getCurrentSliderData().*flag = on;
    app.requestUpdate(1);
}

// The box has already changed when toggled arrives, so isChecked() gives the new state. The
// command name and the flag must refer to the same label part, since either may be the one used.
void ScaleOptionsDialog::OnBnClickedDisplayNoteName()
{
    showLabelPart("ID_TOOLBAR_SHOW_NOTENAME", &SliderData::showNoteName, m_displayNote->isChecked());
}

void ScaleOptionsDialog::OnBnClickedDisplayFrequency()
{
    showLabelPart("ID_TOOLBAR_SHOW_FREQUENCY", &SliderData::showFrequency, m_displayFrequency->isChecked());
}
