/*
 * Builds an options page that chooses what the long-term and short-term views draw, and keeps it
 * in step with the engine's options record. The controls work in two ways. A view switch or
 * orientation button changes the record as soon as it is toggled; switched() then reads the record
 * back into the controls and asks the engine for an update. The spectrum type, normalising and
 * text-display choices only mark the page as modified and reach the record in OnOK. Construction
 * builds the widgets, loads them from the record and connects the signals last, because many slots
 * toggle stored state rather than copy a tick.
 */
#include "options/AnalyzerOutputOptionsDialog.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/AnalyzerDisplayModes.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "widgets/ColorPanelButton2.h"
#include "widgets/IconStrip.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <vector>

using Options::AnalyzerDisplayType;

namespace
{
// Returns a reference to the engine's own record, fetched anew on each call. What a slot changes
// through it is therefore changed in the live options, not in a page copy.
Options::VarnikGraphOptions& analyzerOutputOptionsDialogOptions()
{
    return AppEngine::instance()->getOptions();
}

// Positions in the layout's WindowVisibility, used here to read back whether the piano and the
// staff are shown. The slots change that state through the analyzer display mode object instead,
// so these numbers must match the bits it switches.
constexpr int pianoOnSpectrogramBit = 0;
constexpr int staffOnSpectrogramBit = 1;
constexpr int pianoOnSpectrumBit = 21;
constexpr int staffOnSpectrumBit = 22;
} // namespace

// The order matters: buildForm creates the widgets, the button list is filled from them, and
// OnInitDialog then loops over that list and loads every control.
AnalyzerOutputOptionsDialog::AnalyzerOutputOptionsDialog(QWidget* parent)
    : OptionsPage(parent)
{
    buildForm();
    // Position i here belongs to spectrumTypeValues[i]. Loading and OnOK both pair the two lists
    // by index, so reordering one without the other would show and store the wrong type.
    spectrumTypeButtons = {m_spectrum_outline_only, m_spectrum_monochrome_fill, m_spectrum_outline_monochrome_fill,
                           m_spectrum_fill_only, m_spectrum_outline_fill};
    QFont bold = m_longTermViewButton->font();
    bold.setWeight(75);
    m_longTermViewButton->setFont(bold);
    m_secondarySpectrumButton->setFont(bold);
    OnInitDialog();
    // The swatches are given colour indices, not colours. Both pitch swatches use index 14, so the
    // pitch refers to the same entry in both views.
    m_pitchOnSpectrogramColor->setColorIndex(14);
    m_meanPitchColor->setColorIndex(18);
    m_ltasColor->setColorIndex(13);
    m_pitchOnSpectrumColor->setColorIndex(14);
    m_spectrumLineColor->setColorIndex(10);
    // A hidden widget normally gives up its layout space. Retaining the size keeps the pitch rows
    // from shifting if either swatch is hidden.
    for (ColorPanelButton2* swatch : {m_pitchOnSpectrogramColor, m_pitchOnSpectrumColor}) {
        QSizePolicy policy = swatch->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        swatch->setSizePolicy(policy);
    }
}

AnalyzerOutputOptionsDialog::~AnalyzerOutputOptionsDialog() = default;

// Creates and lays out the widgets without reading the options or connecting a signal, so ticks
// set here run none of the page's slots.
void AnalyzerOutputOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("AnalyzerOutputOptionsForm"));
    // Hands back the same pointer with its own type, so a widget can be created, named and
    // assigned to its member in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto* outer = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    // Creates a framed column and adds it to the shared row, so the order of calls is the order
    // from left to right. The vertical layout is not returned; callers get it back through the
    // frame's layout().
    auto makePanel = [&](const char* name) {
        auto* frame = named(new QFrame(this), name);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setLineWidth(1);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(6, 6, 6, 6);
        panels->addWidget(frame);
        return frame;
    };

    // Long-term panel.
    QFrame* longTerm = makePanel("longTermFrame");
    m_longTermViewButton = named(new QCheckBox(tr("Long-term view"), longTerm), "m_longTermViewButton");
    m_longTermViewButton->setToolTip(tr("<b>Long-term view</b><br/>Display the long-term view, which may contain "
                                        "the spectrogram and the fundamental pitch."));
    longTerm->layout()->addWidget(m_longTermViewButton);
    auto* longGrid = new QGridLayout;
    m_analyzerSpectrogramButton = named(new QCheckBox(tr("Spectrogram"), longTerm), "m_analyzerSpectrogramButton");
    m_analyzerSpectrogramButton->setToolTip(
        tr("The spectrogram shows how the frequency intensities change over time."));
    m_displayPitchOnSpectrogramButton =
        named(new QCheckBox(tr("Pitch"), longTerm), "m_displayPitchOnSpectrogramButton");
    m_displayPitchOnSpectrogramButton->setToolTip(
        tr("If enabled, the frequency of the fundamental pitch will be marked on top of the spectrogram."));
    m_pitchOnSpectrogramColor = named(new ColorPanelButton2(longTerm), "m_pitchOnSpectrogramColor");
    m_displayMeanPitchOnSpectrogram =
        named(new QCheckBox(tr("Mean Pitch"), longTerm), "m_displayMeanPitchOnSpectrogram");
    m_meanPitchColor = named(new ColorPanelButton2(longTerm), "m_meanPitchColor");
    m_pianoOnSpectrogram = named(new QCheckBox(tr("Piano"), longTerm), "m_pianoOnSpectrogram");
    m_staffViewOnSpectrogram = named(new QCheckBox(tr("Staff View"), longTerm), "m_staffViewOnSpectrogram");
    // Radio buttons exclude each other among siblings of one parent. This pair belongs to the
    // long-term frame and the other pair to the short-term frame, so the two orientations are
    // chosen independently.
    m_verticalSpectrogramFrequency =
        named(new QRadioButton(tr("vertical"), longTerm), "m_verticalSpectrogramFrequency");
    m_verticalSpectrogramFrequency->setToolTip(
        tr("Spectrogram has vertical frequency axis, and horizontal time axis."));
    m_horizontalSpectrogramFrequency =
        named(new QRadioButton(tr("horizontal"), longTerm), "m_horizontalSpectrogramFrequency");
    m_horizontalSpectrogramFrequency->setToolTip(
        tr("Spectrogram has horizontal frequency axis, and vertical time axis."));
    // The counter advances on the last item of a row, so a box and its swatch share one.
    // Spectrogram takes row 0, pitch 1, mean pitch 2, a gap 3, piano 4, staff 5, a gap 6 and the
    // orientation buttons 7 and 8.
    int row = 0;
    longGrid->addWidget(m_analyzerSpectrogramButton, row++, 0);
    longGrid->addWidget(m_displayPitchOnSpectrogramButton, row, 0);
    longGrid->addWidget(m_pitchOnSpectrogramColor, row++, 1);
    longGrid->addWidget(m_displayMeanPitchOnSpectrogram, row, 0);
    longGrid->addWidget(m_meanPitchColor, row++, 1);
    longGrid->setRowMinimumHeight(row++, 6);
    longGrid->addWidget(m_pianoOnSpectrogram, row++, 0);
    longGrid->addWidget(m_staffViewOnSpectrogram, row++, 0);
    longGrid->setRowMinimumHeight(row++, 6);
    longGrid->addWidget(m_verticalSpectrogramFrequency, row++, 0);
    longGrid->addWidget(m_horizontalSpectrogramFrequency, row++, 0);
    // layout() returns a plain QLayout, which has no addLayout or addStretch. The cast holds
    // because makePanel gives every frame a QVBoxLayout; another layout type there would break it.
    static_cast<QVBoxLayout*>(longTerm->layout())->addLayout(longGrid);
    static_cast<QVBoxLayout*>(longTerm->layout())->addStretch(1);

    // Short-term panel.
    QFrame* shortTerm = makePanel("shortTermFrame");
    m_secondarySpectrumButton = named(new QCheckBox(tr("Short-term view"), shortTerm), "m_secondarySpectrumButton");
    m_secondarySpectrumButton->setToolTip(tr("<b>Short-term view</b><br/>Display the short-term view, which may "
                                             "contain the spectrum, the long-term average spectrum, and the pitch."));
    shortTerm->layout()->addWidget(m_secondarySpectrumButton);
    auto* shortGrid = new QGridLayout;
    m_analyzerSpectrumButton = named(new QCheckBox(tr("Spectrum"), shortTerm), "m_analyzerSpectrumButton");
    m_analyzerSpectrumButton->setToolTip(
        tr("The spectrum displays the intensities of each frequency at the current time position."));
    m_spectrumLineColor = named(new ColorPanelButton2(shortTerm), "m_spectrumLineColor");
    m_displayAverageSpectrumButton =
        named(new QCheckBox(tr("Average Spectrum"), shortTerm), "m_displayAverageSpectrumButton");
    m_displayAverageSpectrumButton->setToolTip(tr("Display the average spectrum for the current selection."));
    m_ltasColor = named(new ColorPanelButton2(shortTerm), "m_ltasColor");
    m_displayPitchOnSpectrumButton = named(new QCheckBox(tr("Pitch"), shortTerm), "m_displayPitchOnSpectrumButton");
    m_displayPitchOnSpectrumButton->setToolTip(tr("Show the current fundamental pitch on top of the spectrum."));
    m_pitchOnSpectrumColor = named(new ColorPanelButton2(shortTerm), "m_pitchOnSpectrumColor");
    m_pianoOnSpectrum = named(new QCheckBox(tr("Piano"), shortTerm), "m_pianoOnSpectrum");
    m_staffViewOnSpectrum = named(new QCheckBox(tr("Staff View"), shortTerm), "m_staffViewOnSpectrum");
    m_verticalSpectrumFrequency = named(new QRadioButton(tr("vertical"), shortTerm), "m_verticalSpectrumFrequency");
    m_verticalSpectrumFrequency->setToolTip(tr("Spectrum has vertical frequency axis, and horizontal intensity axis."));
    m_horizontalSpectrumFrequency =
        named(new QRadioButton(tr("horizontal"), shortTerm), "m_horizontalSpectrumFrequency");
    m_horizontalSpectrumFrequency->setToolTip(
        tr("Spectrum has horizontal frequency axis, and vertical intensity axis."));
    // Restarts the shared counter for the second grid. The rows fall as in the long-term grid,
    // with the gaps at 3 and 6, so matching choices have the same row number in both panels.
    row = 0;
    shortGrid->addWidget(m_analyzerSpectrumButton, row, 0);
    shortGrid->addWidget(m_spectrumLineColor, row++, 1);
    shortGrid->addWidget(m_displayAverageSpectrumButton, row, 0);
    shortGrid->addWidget(m_ltasColor, row++, 1);
    shortGrid->addWidget(m_displayPitchOnSpectrumButton, row, 0);
    shortGrid->addWidget(m_pitchOnSpectrumColor, row++, 1);
    shortGrid->setRowMinimumHeight(row++, 6);
    shortGrid->addWidget(m_pianoOnSpectrum, row++, 0);
    shortGrid->addWidget(m_staffViewOnSpectrum, row++, 0);
    shortGrid->setRowMinimumHeight(row++, 6);
    shortGrid->addWidget(m_verticalSpectrumFrequency, row++, 0);
    shortGrid->addWidget(m_horizontalSpectrumFrequency, row++, 0);
    static_cast<QVBoxLayout*>(shortTerm->layout())->addLayout(shortGrid);
    static_cast<QVBoxLayout*>(shortTerm->layout())->addStretch(1);
    // The row of panels had no parent layout until now; adding it gives it to the page's outer
    // layout and places it above the group boxes created below.
    outer->addLayout(panels);

    spectrumTypeGroup = named(new QGroupBox(tr("Spectrum Type"), this), "spectrumTypeGroup");
    auto* typeLayout = new QVBoxLayout(spectrumTypeGroup);
    auto* typeRow = new QHBoxLayout;
    // All style buttons share the group box as parent, which is what makes auto-exclusive buttons
    // release one another. Moving one to another parent would take it out of the choice.
    auto styleButton = [&](const char* name, const QString& tip, const char* icon) {
        auto* button = named(new QToolButton(spectrumTypeGroup), name);
        button->setText(QStringLiteral("..."));
        button->setToolTip(tip);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setIcon(QIcon(QStringLiteral(":/res/%1@2x.png").arg(QLatin1String(icon))));
        typeRow->addWidget(button);
        return button;
    };
    m_spectrum_outline_only = styleButton("m_spectrum_outline_only", tr("Outline only"), "spectrum_outline_no_fill");
    m_spectrum_monochrome_fill =
        styleButton("m_spectrum_monochrome_fill", tr("Monochrome Fill"), "spectrum_monochrome_fill");
    m_spectrum_outline_monochrome_fill = styleButton("m_spectrum_outline_monochrome_fill",
                                                     tr("Outline and Monochrome Fill"),
                                                     "spectrum_outline_and_monochrome_fill");
    m_spectrum_fill_only = styleButton("m_spectrum_fill_only", tr("Colored Fill"), "spectrum_fill_no_outline");
    m_spectrum_outline_fill =
        styleButton("m_spectrum_outline_fill", tr("Outline and Colored Fill"), "spectrum_outline_and_fill");
    typeRow->addStretch(1);
    typeLayout->addLayout(typeRow);
    m_normalizeSpectrumButton = named(new QCheckBox(tr("Normalize Spectrum to loudest intensity"), spectrumTypeGroup),
                                      "m_normalizeSpectrumButton");
    m_normalizeSpectrumButton->setToolTip(tr("Normalize the spectrum so that the loudest point has 0dB, and all "
                                             "other points are scaled relative to that."));
    typeLayout->addWidget(m_normalizeSpectrumButton);
    outer->addWidget(spectrumTypeGroup);

    m_pitchAndCursorTextGroup =
        named(new QGroupBox(tr("Pitch and Cursor Text Display"), this), "m_pitchAndCursorTextGroup");
    m_pitchAndCursorTextGroup->setCheckable(true);
    m_pitchAndCursorTextGroup->setChecked(true);
    auto* textGrid = new QGridLayout(m_pitchAndCursorTextGroup);
    m_trackPitchOn2ndSpectrumButton =
        named(new QCheckBox(tr("Note name"), m_pitchAndCursorTextGroup), "m_trackPitchOn2ndSpectrumButton");
    m_trackPitchOn2ndSpectrumButton->setToolTip(
        tr("If enabled, the note name of the pitch under the current cursor pos will be printed on the secondary "
           "spectrum.<br/>Hence, the note name will only be visible if the secondary spectrum is enabled."));
    m_trackFreqOn2ndSpectrum =
        named(new QCheckBox(tr("Frequency"), m_pitchAndCursorTextGroup), "m_trackFreqOn2ndSpectrum");
    m_trackFreqOn2ndSpectrum->setToolTip(tr("Display the frequency of the current pitch on the secondary spectrum."));
    m_trackIntensityOn2ndSpectrum =
        named(new QCheckBox(tr("Intensity"), m_pitchAndCursorTextGroup), "m_trackIntensityOn2ndSpectrum");
    m_trackPitchNoteDisplay = named(new QCheckBox(tr("Show current note on piano and staff view"),
                                                  m_pitchAndCursorTextGroup),
                                    "m_trackPitchNoteDisplay");
    m_trackPitchNoteDisplay->setToolTip(tr("If enabled, the note of the current cursor pos will be highlighted as "
                                           "pressed key on the piano, and as musical note on the staff view."));
    textGrid->addWidget(m_trackPitchOn2ndSpectrumButton, 0, 0);
    textGrid->addWidget(m_trackFreqOn2ndSpectrum, 0, 1);
    textGrid->addWidget(m_trackIntensityOn2ndSpectrum, 0, 2);
    // Spans all three columns, so the long caption does not widen the note name column above it.
    textGrid->addWidget(m_trackPitchNoteDisplay, 1, 0, 1, 3);
    outer->addWidget(m_pitchAndCursorTextGroup);
    outer->addStretch(1);
}

// Loads the record into the controls, hides the two choices that are not offered, and only then
// connects the signals. Anything that sets a tick without blocking signals must stay above the
// connections.
bool AnalyzerOutputOptionsDialog::OnInitDialog()
{
    const CDPI& dpi = CDPI::getInstance();
    for (QToolButton* button : spectrumTypeButtons) {
        // The horizontal scale is used for both sides, so the icons stay square even if the two
        // screen scales differ.
        button->setIconSize(QSize(dpi.scaleX(32), dpi.scaleX(32)));
        button->setStyleSheet(QStringLiteral("padding: %1px;").arg(dpi.scaleX(1)));
    }
    updateSpectrumTypeButtons();
    const AnalyzerDisplayType& display = analyzerOutputOptionsDialogOptions().getAnalyzerDisplayType();
    // These four boxes are loaded here and are not among the states updateControls rewrites. A
    // tick that is not yet applied therefore survives the refresh that follows a view switch.
    m_trackPitchOn2ndSpectrumButton->setChecked(display.trackPitchOn2ndSpectrum);
    m_trackFreqOn2ndSpectrum->setChecked(display.showFreqOn2ndSpectrum);
    m_trackIntensityOn2ndSpectrum->setChecked(display.showIntensityOn2ndSpectrum);
    m_trackPitchNoteDisplay->setChecked(display.trackPitchNoteDispatch);

    // The mean-pitch box is hidden but keeps its space, so the rows below it stay where they are.
    // Its swatch needs no such policy, since the box already holds the row open.
    QSizePolicy keepPlace = m_displayMeanPitchOnSpectrogram->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_displayMeanPitchOnSpectrogram->setSizePolicy(keepPlace);
    m_displayMeanPitchOnSpectrogram->hide();
    m_meanPitchColor->hide();

    const IconStrip scale = loadIconStrip(QStringLiteral(":/res/hiresScale@2x.png"));
    m_verticalSpectrogramFrequency->setIcon(iconFromStrip(scale, 2));
    m_verticalSpectrumFrequency->setIcon(iconFromStrip(scale, 2));
    m_horizontalSpectrogramFrequency->setIcon(iconFromStrip(scale, 3));
    m_horizontalSpectrumFrequency->setIcon(iconFromStrip(scale, 3));

    // Kept in a member because updateViewIcons picks from it again whenever an orientation
    // changes. It has to be loaded before the first call below.
    mainframeStrip = loadIconStrip(QStringLiteral(":/res/hiresMainframe@2x.png"));
    updateViewIcons();
    updateControls();

    // updateControls sets ticks but neither shows nor enables anything, so later refreshes leave
    // this box hidden and disabled.
    m_displayAverageSpectrumButton->setEnabled(false);
    m_displayAverageSpectrumButton->hide();
    m_ltasColor->hide();
    // Loading is not an edit: the page starts unmodified, and OnOK returns at once while it stays
    // so.
    clearModified();

    // The toggled signal also fires when code changes a tick. Connected any earlier, loading a
    // ticked box would have run its slot and toggled the stored option instead of just showing it;
    // updateControls blocks signals for the same reason.
    connect(m_longTermViewButton, &QCheckBox::toggled, this, &AnalyzerOutputOptionsDialog::OnBnClickedLongtermView);
    connect(m_analyzerSpectrogramButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedAnalyzerSpectrogram);
    connect(m_displayPitchOnSpectrogramButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedPitchOnSpectrogram);
    connect(m_pianoOnSpectrogram, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedPianoOnSpectrogram);
    connect(m_staffViewOnSpectrogram, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedStaffViewOnSpectrogram);
    connect(m_secondarySpectrumButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedShorttermView);
    connect(m_analyzerSpectrumButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedAnalyzerSpectrum);
    connect(m_displayAverageSpectrumButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedAverageSpectrum);
    connect(m_displayPitchOnSpectrumButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedPitchOnSpectrum);
    connect(m_pianoOnSpectrum, &QCheckBox::toggled, this, &AnalyzerOutputOptionsDialog::OnBnClickedPianoOnSpectrum);
    connect(m_staffViewOnSpectrum, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedStaffViewOnSpectrum);
    // Only the vertical button is connected. The pair is exclusive, so choosing either one toggles
    // the vertical button exactly once, and connecting both would run the slot twice for one
    // change.
    connect(m_verticalSpectrogramFrequency, &QRadioButton::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedSpectrogramOrientation);
    connect(m_verticalSpectrumFrequency, &QRadioButton::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedSpectrumOrientation);
    for (QCheckBox* box : {m_trackPitchOn2ndSpectrumButton, m_trackFreqOn2ndSpectrum, m_trackIntensityOn2ndSpectrum,
                           m_trackPitchNoteDisplay, m_displayMeanPitchOnSpectrogram})
        connect(box, &QCheckBox::toggled, this, &AnalyzerOutputOptionsDialog::OnBnClicked);
    // A click on an exclusive button toggles two of them, the old and the new, but emits clicked
    // once, from the one pressed. Setting the ticks from code emits no clicked at all.
    for (QToolButton* button : spectrumTypeButtons)
        connect(button, &QToolButton::clicked, this, &AnalyzerOutputOptionsDialog::OnSpectrumTypeChanged);
    connect(m_normalizeSpectrumButton, &QCheckBox::toggled, this,
            &AnalyzerOutputOptionsDialog::OnBnClickedNormalizeSpectrum);
    setTrackChanges(true);
    return true;
}

// Passes one listener to all five colour swatches, including those the page hides. The page itself
// keeps no reference to it here.
void AnalyzerOutputOptionsDialog::setSchemeEditor(ColorPanelChangeListener* editor)
{
    for (ColorPanelButton2* swatch :
         {m_spectrumLineColor, m_ltasColor, m_pitchOnSpectrogramColor, m_pitchOnSpectrumColor, m_meanPitchColor})
        swatch->setChangeListener(editor);
}

// Brings the view switches back in line with the record after a change made elsewhere. The
// spectrum type buttons and the four text boxes are left as the user set them.
void AnalyzerOutputOptionsDialog::customUIChanged()
{
    updateControls();
}

// Ticks the button whose value in spectrumTypeValues equals the stored type and unticks the
// others.
void AnalyzerOutputOptionsDialog::updateSpectrumTypeButtons()
{
    const int type = analyzerOutputOptionsDialogOptions().getAnalyzerDisplayType().getSpectrumType();
    // Auto-exclusive buttons cannot all be unchecked; a type outside the five
    // shows none, so exclusivity is off while they are set.
    for (size_t i = 0; i < spectrumTypeButtons.size(); ++i) {
        QToolButton* button = spectrumTypeButtons[i];
        // Lives for one pass of the loop, so each button is silent only while its own tick is
        // being set.
        const QSignalBlocker blocker(button);
        button->setAutoExclusive(false);
        button->setChecked(spectrumTypeValues[i] == type);
        button->setAutoExclusive(true);
    }
}

// Picks the pictures of the two view boxes by frequency orientation. In the strip the horizontal
// picture lies 14 places after the vertical one: 0 and 14 for the long-term view, 1 and 15 for the
// short-term view.
void AnalyzerOutputOptionsDialog::updateViewIcons()
{
    const Options::WindowLayout& layout = analyzerOutputOptionsDialogOptions().getWindowLayout();
    m_longTermViewButton->setIcon(iconFromStrip(mainframeStrip, layout.spectrogramFrequencyVertical ? 0 : 14));
    m_secondarySpectrumButton->setIcon(iconFromStrip(mainframeStrip, layout.spectrumFrequencyVertical ? 1 : 15));
}

// Copies the record into the controls without running their slots. The wanted states are gathered
// first, then all signals are blocked, then the ticks are set.
void AnalyzerOutputOptionsDialog::updateControls()
{
    const Options::VarnikGraphOptions& record = analyzerOutputOptionsDialogOptions();
    const AnalyzerDisplayType& display = record.getAnalyzerDisplayType();
    const Options::WindowLayout& layout = record.getWindowLayout();
    const Options::WindowVisibility& visibility = layout.windowVisibility;
    const unsigned int mode = record.getAnalyzerDisplayModeBits();
    // Both buttons of an orientation pair are listed with opposite values, and either order works.
    // Going from horizontal to vertical, Qt ignores unticking the only ticked button, and ticking
    // vertical then releases horizontal.
    const std::vector<std::pair<QAbstractButton*, bool>> states = {
        {m_longTermViewButton, (mode & Options::VarnikGraphOptions::spectrogramPane) != 0},
        {m_horizontalSpectrogramFrequency, !layout.spectrogramFrequencyVertical},
        {m_verticalSpectrogramFrequency, layout.spectrogramFrequencyVertical},
        {m_analyzerSpectrogramButton, display.getDisplaySpectrogram()},
        {m_displayPitchOnSpectrogramButton, display.isPitchOnSpectrogram()},
        {m_displayMeanPitchOnSpectrogram, display.getFixedFalseOption()},
        {m_pianoOnSpectrogram, visibility.isSet(pianoOnSpectrogramBit)},
        {m_staffViewOnSpectrogram, visibility.isSet(staffOnSpectrogramBit)},
        {m_secondarySpectrumButton, (mode & Options::VarnikGraphOptions::spectrumPane) != 0},
        {m_horizontalSpectrumFrequency, !layout.spectrumFrequencyVertical},
        {m_verticalSpectrumFrequency, layout.spectrumFrequencyVertical},
        {m_analyzerSpectrumButton, display.getDisplaySpectrum()},
        {m_displayAverageSpectrumButton, display.getDisplayAverageSpectrum()},
        {m_displayPitchOnSpectrumButton, display.isPitchOnSpectrum()},
        {m_pianoOnSpectrum, visibility.isSet(pianoOnSpectrumBit)},
        {m_staffViewOnSpectrum, visibility.isSet(staffOnSpectrumBit)},
        {m_normalizeSpectrumButton, display.getNormalizeSpectrum()},
    };
    // QSignalBlocker has no default constructor, so optional lets the vector be sized first and
    // filled in place. The blockers last until the function returns, after the final tick.
    std::vector<std::optional<QSignalBlocker>> blockers(states.size());
    // Every button must be blocked before the first tick is set, because ticking one radio button
    // also unticks its partner. With blocking done one at a time, the vertical button could still
    // emit toggled and run its orientation slot.
    for (size_t i = 0; i < states.size(); ++i)
        blockers[i].emplace(states[i].first);
    for (const auto& [button, checked] : states)
        button->setChecked(checked);
}

// The common end of every slot that changes the record at once. The controls are read back from
// the record, so they show the state it really ended in, and the engine is then asked for an
// update.
void AnalyzerOutputOptionsDialog::switched()
{
    updateControls();
    AppEngine::instance()->requestUpdate(3);
}

// The tick itself is not passed on: the record toggles its own state, and switched() shows the
// result. The other view switches that call a toggle work the same way.
void AnalyzerOutputOptionsDialog::OnBnClickedLongtermView()
{
    analyzerOutputOptionsDialogOptions().toggleSpectrogramMode();
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedAnalyzerSpectrogram()
{
    analyzerOutputOptionsDialogOptions().toggleDisplaySpectrogram();
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedPitchOnSpectrogram()
{
    // The spectrogram's pitch only: the short-term box keeps its own.
    analyzerOutputOptionsDialogOptions().togglePitchOnSpectrogram();
    switched();
}

// The piano is panel A and the staff panel B. The display mode object obtained from the record
// switches them in the record's window layout, and updateControls reads the outcome back from that
// layout's visibility bits.
void AnalyzerOutputOptionsDialog::OnBnClickedPianoOnSpectrogram()
{
    Options::VarnikGraphOptions& record = analyzerOutputOptionsDialogOptions();
    getAnalyzerDisplayMode(record).togglePrimaryPanelA(record.getWindowLayout());
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedStaffViewOnSpectrogram()
{
    Options::VarnikGraphOptions& record = analyzerOutputOptionsDialogOptions();
    getAnalyzerDisplayMode(record).togglePrimaryPanelB(record.getWindowLayout());
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedShorttermView()
{
    analyzerOutputOptionsDialogOptions().toggleSpectrumMode();
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedAnalyzerSpectrum()
{
    analyzerOutputOptionsDialogOptions().toggleDisplaySpectrum();
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedAverageSpectrum()
{
    analyzerOutputOptionsDialogOptions().showAverageSpectrum();
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedPitchOnSpectrum()
{
    analyzerOutputOptionsDialogOptions().togglePitchOnSpectrum();
    switched();
}

// Uses the secondary panel calls, so the short-term piano has its own bit, 21, apart from bit 0 of
// the long-term view.
void AnalyzerOutputOptionsDialog::OnBnClickedPianoOnSpectrum()
{
    Options::VarnikGraphOptions& record = analyzerOutputOptionsDialogOptions();
    getAnalyzerDisplayMode(record).toggleSecondaryPanelA(record.getWindowLayout());
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedStaffViewOnSpectrum()
{
    Options::VarnikGraphOptions& record = analyzerOutputOptionsDialogOptions();
    getAnalyzerDisplayMode(record).toggleSecondaryPanelB(record.getWindowLayout());
    switched();
}

// Unlike the toggling slots, this one writes the button's state. The vertical button already holds
// its new value when toggled is emitted, so one slot serves both directions.
void AnalyzerOutputOptionsDialog::OnBnClickedSpectrogramOrientation()
{
    analyzerOutputOptionsDialogOptions().getWindowLayout().setSpectrogramFrequencyVertical(m_verticalSpectrogramFrequency->isChecked());
    // updateControls sets ticks only, so the view box's picture has to be renewed here.
    updateViewIcons();
    switched();
}

void AnalyzerOutputOptionsDialog::OnBnClickedSpectrumOrientation()
{
    analyzerOutputOptionsDialogOptions().getWindowLayout().setSpectrumFrequencyVertical(m_verticalSpectrumFrequency->isChecked());
    updateViewIcons();
    switched();
}

// Leaves the record alone and only marks the page; OnOK reads the ticks when the user confirms.
void AnalyzerOutputOptionsDialog::OnBnClicked()
{
    SetModified();
}

void AnalyzerOutputOptionsDialog::OnSpectrumTypeChanged()
{
    SetModified();
}

void AnalyzerOutputOptionsDialog::OnBnClickedNormalizeSpectrum()
{
    SetModified();
}

// Writes the deferred choices to the record. The view switches are not repeated here, since their
// slots have already stored them.
void AnalyzerOutputOptionsDialog::OnOK()
{
    if (!isModified())
        return;
    AnalyzerDisplayType& display = analyzerOutputOptionsDialogOptions().getAnalyzerDisplayType();
    // If no button is ticked, because the stored type is none of the five, the loop assigns
    // nothing and that type is kept.
    for (size_t i = 0; i < spectrumTypeButtons.size(); ++i)
        if (spectrumTypeButtons[i]->isChecked()) {
            display.spectrumType2 = spectrumTypeValues[i];
            break;
        }
    display.setNormalizeSpectrum(m_normalizeSpectrumButton->isChecked());
    display.trackPitchOn2ndSpectrum = m_trackPitchOn2ndSpectrumButton->isChecked();
    display.showFreqOn2ndSpectrum = m_trackFreqOn2ndSpectrum->isChecked();
    display.showIntensityOn2ndSpectrum = m_trackIntensityOn2ndSpectrum->isChecked();
    display.trackPitchNoteDispatch = m_trackPitchNoteDisplay->isChecked();
    // The mean-pitch box is hidden and never ticked: the stored switch stays.
    AppEngine::instance()->requestUpdate(4);
    // With the mark removed, another OnOK without further edits returns at the top and requests no
    // second update.
    clearModified();
}
