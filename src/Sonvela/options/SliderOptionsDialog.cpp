/*
 * Builds the slider options form in code, fills it from the engine and writes it back when
 * applied. OnInitDialog loads the widgets first and connects their change signals afterwards,
 * which keeps a freshly opened page unmodified. A user edit marks the page modified, while the new
 * value stays in its widget until OnOK copies the form into the global options record and the
 * current slider data. That copy is made with or without an edit; marking the session and
 * requesting an update depend on the modified flag.
 */
#include "options/SliderOptionsDialog.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "widgets/IconStrip.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// Asks for the engine on each call, so no reference is kept between filling the page and applying
// it. The instance pointer is dereferenced as it comes: the engine has to exist before the page is
// constructed and still exist when OnOK runs.
AppEngine& sliderOptionsDialogEngine()
{
    return *AppEngine::instance();
}

// The leading colon makes this a path into Qt's resource system instead of the file system. The
// image is loaded when OnInitDialog asks for it, not when this constant is initialised.
const QString slidersStrip = QStringLiteral(":/res/hiresSliders@2x.png");
} // namespace

SliderOptionsDialog::SliderOptionsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    // Has to come first: the widget members start as null pointers, and OnInitDialog dereferences
    // them without a test.
    buildForm();
    OnInitDialog();
}

// Creates the widgets and leaves them without values; ranges, numbers and checks come from
// OnInitDialog. Ownership follows Qt's parent links: a widget gets the page, the frame or a group
// box as its parent and is deleted with it, so the member pointers have nothing to free.
void SliderOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("SliderOptionsForm"));
    setWindowTitle(tr("Rovarezi Sliders"));
    // Starts from the page's current palette so that the other colour roles, such as the text, are
    // kept. Both background roles are set for the active, inactive and disabled groups alike; with
    // a group left out, the background could change when the window loses focus or the page is
    // disabled.
    QPalette white = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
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
    boxLayout->setSpacing(15);
    auto* heading = new QLabel(tr("<html><head/><body><h2>Rovarezi Sliders</h2></body></html>"), box);
    heading->setObjectName(QStringLiteral("label"));
    boxLayout->addWidget(heading);

    // Sets the object name, by which findChild or a style sheet can reach the widget. Taking a
    // plain QWidget lets one helper serve labels, boxes and buttons, but the returned pointer has
    // lost the concrete type, so the members are assigned before the call and not from its result.
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // Created without a parent; addLayout below makes it a child of the frame's layout, which then
    // owns it.
    auto* top = new QGridLayout;
    m_showSliders = new QCheckBox(tr("show sliders"), box);
    named(m_showSliders, "m_showSliders");
    m_showSliders->setToolTip(tr("If checked, sliders will be shown on top of the spectrogram and spectrum.<br/>If "
                                 "unchecked, the sliders still exist, but won't be displayed."));
    m_slidersSpatial = new QCheckBox(tr("fixate sliders on screen"), box);
    named(m_slidersSpatial, "m_slidersSpatial");
    m_slidersSpatial->setToolTip(tr("If enabled, sliders will be fixated on the screen, even while the recording is "
                                    "scrolled.<br/>If disabled, sliders will be placed at specific times in the "
                                    "recording."));
    auto* countLabel = new QLabel(tr("Number of overtone sliders:"), box);
    named(countLabel, "label_2");
    m_editSpinNumSliders = new NumericEditSpinBox(box);
    named(m_editSpinNumSliders, "m_editSpinNumSliders");
    m_editSpinNumSliders->setToolTip(tr("Number of overtone sliders"));
    m_editSpinNumSlidersBtn = new NumericEditButton(box);
    named(m_editSpinNumSlidersBtn, "m_editSpinNumSlidersBtn");
    m_editSpinNumSlidersBtn->setText(QStringLiteral("..."));
    m_editSpinNumSlidersBtn->setArrowType(Qt::DownArrow);
    top->addWidget(m_showSliders, 0, 0);
    top->addWidget(m_slidersSpatial, 1, 0);
    // The empty column 1 takes the spare width, which pushes the count label, its field and the
    // button to the right while the two boxes stay on the left.
    top->setColumnStretch(1, 1);
    top->addWidget(countLabel, 1, 2);
    top->addWidget(m_editSpinNumSliders, 1, 3);
    top->addWidget(m_editSpinNumSlidersBtn, 1, 4);
    boxLayout->addLayout(top);

    auto* labels = new QGroupBox(tr("Rovarezi Slider Labels"), box);
    named(labels, "groupBox");
    auto* labelsGrid = new QGridLayout(labels);
    m_hideMiddleLabels = new QCheckBox(tr("hide middle labels"), labels);
    named(m_hideMiddleLabels, "m_hideMiddleLabels");
    m_hideMiddleLabels->setToolTip(tr("If checked, only the fundamental and highest harmonic of a slider will be "
                                      "shown with notename and frequency.<br/>The other harmonics will only have "
                                      "their number shown."));
    // One text for three widgets: the check box, the number field and its button show the same
    // tip, so a change here reaches them together.
    const QString transparencyTip =
        tr("If set, the sliders in the analyzer view will be made transparent so that the spectrogram underneath can "
           "shine through.<br/><span style=\"color:red\"><b>Caution:</b> this can be slow on older computers.</span>");
    m_transparentSliders = new QCheckBox(tr("Transparency:"), labels);
    named(m_transparentSliders, "m_transparentSliders");
    m_transparentSliders->setToolTip(transparencyTip);
    m_editSpinSliderTransparency = new NumericEditSpinBox(labels);
    named(m_editSpinSliderTransparency, "m_editSpinSliderTransparency");
    m_editSpinSliderTransparency->setToolTip(transparencyTip);
    m_editSpinSliderTransparencyBtn = new NumericEditButton(labels);
    named(m_editSpinSliderTransparencyBtn, "m_editSpinSliderTransparencyBtn");
    m_editSpinSliderTransparencyBtn->setText(QStringLiteral("..."));
    m_editSpinSliderTransparencyBtn->setArrowType(Qt::DownArrow);
    m_editSpinSliderTransparencyBtn->setToolTip(transparencyTip);
    m_onlyUndertoneOctaves = new QCheckBox(tr("undertone octaves only"), labels);
    named(m_onlyUndertoneOctaves, "m_onlyUndertoneOctaves");
    m_onlyUndertoneOctaves->setToolTip(
        tr("When set, show only those undertones that are an octave of the fundamental."));
    labelsGrid->addWidget(m_hideMiddleLabels, 1, 1);
    labelsGrid->addWidget(m_transparentSliders, 1, 3);
    labelsGrid->addWidget(m_editSpinSliderTransparency, 1, 4);
    labelsGrid->addWidget(m_editSpinSliderTransparencyBtn, 1, 5);
    labelsGrid->addWidget(m_onlyUndertoneOctaves, 2, 1);
    boxLayout->addWidget(labels);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(15);
    auto* left = new QVBoxLayout;
    left->setSpacing(15);
    auto* snapping = new QGroupBox(tr("Snapping"), box);
    named(snapping, "groupBox_2");
    auto* snappingLayout = new QVBoxLayout(snapping);
    // Radio buttons with the same parent exclude each other by Qt's default, and the group box is
    // the parent of these three. Giving one of them another parent would take it out of the group;
    // two could then be checked, and OnOK would act on the first it tests.
    m_snapModeNone = new QRadioButton(tr("no snapping"), snapping);
    named(m_snapModeNone, "m_snapModeNone");
    m_snapModeNone->setToolTip(tr("Disable all snapping when moving sliders."));
    m_snapModeTempered = new QRadioButton(tr("snap to nearest musical note"), snapping);
    named(m_snapModeTempered, "m_snapModeTempered");
    m_snapModeTempered->setToolTip(tr("If set, sliders can only be moved on well-tempered tones.<br/>Hold ALT while "
                                      "moving sliders to reverse snapping behavior temporarily."));
    m_snapModePeak = new QRadioButton(tr("snap to nearest peak in spectrum"), snapping);
    named(m_snapModePeak, "m_snapModePeak");
    m_snapModePeak->setToolTip(tr("When moving sliders, snap to the nearest spectral peak in the current recording "
                                  "at the current cursor pos."));
    snappingLayout->addWidget(m_snapModeNone);
    snappingLayout->addWidget(m_snapModeTempered);
    snappingLayout->addWidget(m_snapModePeak);
    left->addWidget(snapping);
    auto* editing = new QGroupBox(tr("Editing"), box);
    named(editing, "groupBox_3");
    auto* editingLayout = new QVBoxLayout(editing);
    m_highlightNoteBoundaries = new QCheckBox(tr("highlight note borders"), editing);
    named(m_highlightNoteBoundaries, "m_highlightNoteBoundaries");
    m_highlightNoteBoundaries->setToolTip(
        tr("Draw the borders between notes in a brighter color for better visibility during editing."));
    editingLayout->addWidget(m_highlightNoteBoundaries);
    left->addWidget(editing);
    columns->addLayout(left);

    auto* playback = new QGroupBox(tr("Playback"), box);
    named(playback, "groupBox_4");
    auto* playbackLayout = new QVBoxLayout(playback);
    m_playbackPlaySliders = new QCheckBox(tr("play sliders during playback"), playback);
    named(m_playbackPlaySliders, "m_playbackPlaySliders");
    m_playbackPlaySliders->setToolTip(
        tr("<b>Slider Playback</b><br/>Play sliders during playback of the recording.<br/>This only works for "
           "sliders that are bound to the recording, and not for sliders that are fixated on the "
           "screen.<br/><br/>Select top labels (highest overtone) and fundamental label to be played with the "
           "checkboxes below."));
    m_playTopLabels = new QCheckBox(tr("play top labels"), playback);
    named(m_playTopLabels, "m_playTopLabels");
    m_playTopLabels->setToolTip(tr("If enabled, when clicking on the fundamental tone of an overtone slider, the "
                                   "highest tone will be played together with the fundmental."));
    m_playBottomLabels = new QCheckBox(tr("play bottom labels"), playback);
    named(m_playBottomLabels, "m_playBottomLabels");
    m_playBottomLabels->setToolTip(
        tr("If enabled, play the slider of the first harmonic (the fundamental) during slider playback."));
    m_playStereo = new QCheckBox(tr("play multiple sliders in stereo"), playback);
    named(m_playStereo, "m_playStereo");
    m_playStereo->setToolTip(tr("If enabled, play multiple slider in stereo. For example, if there are four "
                                "sliders, the left two sliders will be played by the left channel, and the right "
                                "two sliders will be played by the right channel.<br/>\nIf not enabled, all sliders "
                                "will be played together in mono."));
    playbackLayout->addWidget(m_playbackPlaySliders);
    playbackLayout->addWidget(m_playTopLabels);
    playbackLayout->addWidget(m_playBottomLabels);
    playbackLayout->addWidget(m_playStereo);
    columns->addWidget(playback);
    boxLayout->addLayout(columns);

    auto* practice = new QGroupBox(tr("Practice"), box);
    named(practice, "groupBox_5");
    auto* practiceLayout = new QVBoxLayout(practice);
    m_remoteControlSingleSlider = new QCheckBox(tr("set single slider when playing tones in other view"), practice);
    named(m_remoteControlSingleSlider, "m_remoteControlSingleSlider");
    m_remoteControlSingleSlider->setToolTip(
        tr("This allows to practice single tones taken from a longer piece.<br/> When two views are active, and one "
           "view has only a single slider, clicking on a slider in the other view, or on the piano, will set the "
           "fundamental for the single slider."));
    practiceLayout->addWidget(m_remoteControlSingleSlider);
    boxLayout->addWidget(practice);
    // Takes up surplus height, so the groups keep to the top when the page is taller than its
    // contents.
    boxLayout->addStretch(1);
}

// Loads the widgets, then connects them. The check boxes report through toggled, which setChecked
// emits too, so connecting first would mark the page modified while it is being filled. The
// constructor makes the one call needed; another would connect each signal a second time.
bool SliderOptionsDialog::OnInitDialog()
{
    const Options::VarnikGraphOptions& options = sliderOptionsDialogEngine().getOptions();
    const SliderData& sliders = sliderOptionsDialogEngine().getCurrentSliderData();

    // Transparency runs from 20 to 90 percent in steps of 1, so neither 0 nor 100 percent can be
    // entered.
    NumericEditSpinBox::setup(m_editSpinSliderTransparency, m_editSpinSliderTransparencyBtn, NumericEditUnitPercent,
                              0, false, 20.0, 90.0, options.sliderTransparencyValue, 1.0);
    // The upper limit comes from the slider data and not from a constant here, so the field
    // follows the maximum of the set it edits. Zero is a permitted number.
    NumericEditSpinBox::setup(m_editSpinNumSliders, m_editSpinNumSlidersBtn, NumericEditUnitNone, 0, false, 0.0,
                              sliders.maximumSliders, sliders.numSliders, 1.0);
    m_hideMiddleLabels->setChecked(sliders.hideMiddleLabels);
    m_playTopLabels->setChecked(sliders.playTopLabels);
    m_playBottomLabels->setChecked(sliders.playBottomLabels);
    m_playbackPlaySliders->setChecked(sliders.playbackPlay);
    m_showSliders->setChecked(sliders.showSliders);
    m_onlyUndertoneOctaves->setChecked(sliders.drawOnlyUndertoneOctaves);
    m_highlightNoteBoundaries->setChecked(sliders.highlightNoteBoundaries);
    m_playStereo->setChecked(options.playSlidersInStereo);

    // Modes 0 and 3 share the "no snapping" button, so the page shows less than the record holds:
    // after loading, the two modes look the same.
    switch (options.snapMode) {
    case 1: m_snapModeTempered->setChecked(true); break;
    case 2: m_snapModePeak->setChecked(true); break;
    case 0:
    case 3: m_snapModeNone->setChecked(true); break;
    default: break; // an unknown mode shows no choice and stays until one is picked
    }

    // The box is the inverse of the stored flag: temporal true leaves it unchecked and the number
    // field disabled, temporal false checks it and enables the field. The field is switched by
    // hand here because the connection that does so later is not made yet.
    m_slidersSpatial->setChecked(!sliders.temporal);
    m_editSpinNumSliders->setEnabled(m_slidersSpatial->isChecked());
    m_remoteControlSingleSlider->setChecked(options.remoteControlSingleSlider);
    m_transparentSliders->setChecked(options.drawTransparentSliders);

    // A choice emits clicked once, on the button the user picked. With toggled the slot would run
    // twice, for the button gaining the check and for the one losing it.
    for (QRadioButton* button : {m_snapModeNone, m_snapModeTempered, m_snapModePeak})
        connect(button, &QRadioButton::clicked, this, &SliderOptionsDialog::OnBnClicked);
    // The box for fixed sliders is left out of this list: it has its own slot, connected below,
    // which also switches the number field.
    for (QCheckBox* box : {m_transparentSliders, m_hideMiddleLabels, m_highlightNoteBoundaries, m_playTopLabels,
                           m_playBottomLabels, m_playStereo, m_onlyUndertoneOctaves, m_playbackPlaySliders,
                           m_showSliders, m_remoteControlSingleSlider})
        connect(box, &QCheckBox::toggled, this, &SliderOptionsDialog::OnBnClicked);
    // qOverload picks the double form of valueChanged, which can be overloaded in Qt. The slot
    // takes no argument, so the value is dropped here and read from the field in OnOK.
    connect(m_editSpinNumSliders, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SliderOptionsDialog::OnEditSpinChange);
    connect(m_editSpinSliderTransparency, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SliderOptionsDialog::OnEditSpinChange);
    connect(m_slidersSpatial, &QCheckBox::toggled, this, &SliderOptionsDialog::OnBnClickedSlidersSpatial);

    // The strip is loaded once and both icons are taken from it by index. Setting an icon does not
    // emit toggled, so doing this after the connections leaves the page unmodified.
    const IconStrip strip = loadIconStrip(slidersStrip);
    m_slidersSpatial->setIcon(iconFromStrip(strip, 2));
    m_transparentSliders->setIcon(iconFromStrip(strip, 7));
    return true;
}

// Shared by the snap buttons and the plain check boxes. It need not know which one was changed, as
// OnOK reads them all.
void SliderOptionsDialog::OnBnClicked()
{
    SetModified();
}

void SliderOptionsDialog::OnEditSpinChange()
{
    // The old value is not compared: stepping from 50 to 51 and back to 50 still leaves the page
    // modified until the next apply.
    SetModified();
}

// Keeps the number field in line with the box. A disabled field keeps its value: with 5 entered,
// unchecking and checking the box shows 5 again, and OnOK passes the 5 on even while the field is
// disabled.
void SliderOptionsDialog::OnBnClickedSlidersSpatial()
{
    m_editSpinNumSliders->setEnabled(m_slidersSpatial->isChecked());
    SetModified();
}

void SliderOptionsDialog::OnOK()
{
    // The slider data is looked up again through the engine, so the values go to the set that is
    // current at the time of the apply.
    AppEngine& app = sliderOptionsDialogEngine();
    Options::VarnikGraphOptions& options = app.getOptions();
    SliderData& sliders = app.getCurrentSliderData();

    sliders.hideMiddleLabels = m_hideMiddleLabels->isChecked();
    sliders.playTopLabels = m_playTopLabels->isChecked();
    sliders.playBottomLabels = m_playBottomLabels->isChecked();
    sliders.playbackPlay = m_playbackPlaySliders->isChecked();
    sliders.showSliders = m_showSliders->isChecked();
    sliders.drawOnlyUndertoneOctaves = m_onlyUndertoneOctaves->isChecked();
    sliders.highlightNoteBoundaries = m_highlightNoteBoundaries->isChecked();
    // The switch first: the number is ignored while sliders are time-bound.
    sliders.setTemporal(!m_slidersSpatial->isChecked());
    // The field holds a double and the cast cuts off any fraction; 6.0 becomes 6.
    sliders.setNumSliders(static_cast<int>(m_editSpinNumSliders->value()), false);

    // The counterpart of the switch in OnInitDialog: a loaded 1 checks the tempered button, which
    // writes 1 back. For the first button the record's own method decides, because the button
    // cannot tell mode 0 from mode 3. If an unknown mode such as 7 left the buttons unchecked, no
    // branch runs and the stored mode stays.
    if (m_snapModeNone->isChecked())
        options.snapToBothOrNone();
    else if (m_snapModeTempered->isChecked())
        options.snapMode = 1;
    else if (m_snapModePeak->isChecked())
        options.snapMode = 2;

    options.drawTransparentSliders = m_transparentSliders->isChecked();
    options.sliderTransparencyValue = static_cast<int>(m_editSpinSliderTransparency->value());
    options.remoteControlSingleSlider = m_remoteControlSingleSlider->isChecked();
    options.playSlidersInStereo = m_playStereo->isChecked();

    // With a file open, its session is marked changed. Without one there is nothing to mark, but
    // the update is still requested, since the edit has reached the default slider data or the
    // global record.
    if (isModified()) {
        if (app.hasActiveFileSession())
            app.getActiveFileSession()->markChanged();
        app.requestUpdate(4);
    }
    // Has to follow the test above, which needs the flag. Once it is cleared, a second apply
    // without a new edit neither marks the session nor requests an update.
    clearModified();
}
