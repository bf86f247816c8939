// The toolbars built from the live toolbar table, the status bar fields and
// the slider labels.
#include "MainWindow/MainWindow.h"
#include "MainWindow/SlidersSpinBox.h"

#include "editdialogs/UndoRedoMenu.h"
#include "options/OptionsResources.h"

#include "commands/CommandIdTable.h"
#include "commands/CommandIds.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "settings/StatusbarInfo.h"
#include "settings/StatusbarSource.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/ClearFocusController.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/LevelMeterSlider.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/OutputVolumeSlider.h"
#include "widgets/SVSlider.h"
#include "widgets/ScaleWidgetController.h"

#include <QAction>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace
{
// Reads bit 10 (mask 1024) of the layout's visibility bits on each call, so a changed layout
// counts from the next call on. Without an engine implementation it answers false, and the status
// bar methods below then return before they touch anything.
bool statusBarBit()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() &&
           (engine->getOptions().getWindowLayout().windowVisibility.bits() & (1u << 10));
}

// Deletion waits for the event loop, so a control whose own signal led to the rebuild lives until
// its handler has returned. The member is emptied at once, so code that tests it afterwards cannot
// take the dying widget for a new one. A QPointer whose widget has already gone with its parent is
// null, and nothing is posted.
template <typename T> void dropLater(QPointer<T>& member)
{
    if (member)
        member->deleteLater();
    member = nullptr;
}
} // namespace

// The option is an index into the factors; outside 0 to 4 the factor is 1.0. The result is rounded
// to the nearest whole pixel, halves upwards: an edge of 17 gives 13 for option 1 (12.75) and 26
// for option 3 (25.5).
int toolbarIconSizeFor(int baseEdge, int option)
{
    static const double factors[] = {0.5, 0.75, 1.0, 1.5, 2.0};
    const double factor = option >= 0 && option < 5 ? factors[option] : 1.0;
    return int(std::lround(baseEdge * factor));
}

int toolbarIconSize()
{
    // The base is held at 1 or more. Even the smallest factor then gives 0.5, which rounds to 1,
    // so the icon edge is never zero.
    const int base = std::max(1, CDPI::getInstance().scaleY(17));
    AppEngine* engine = AppEngine::instance();
    // Option 2 is the factor 1.0, so toolbars built before the engine is ready have icons of the
    // plain scaled size.
    const int option = engine && engine->hasImplementation() ? engine->getOptions().toolbarIconSize : 2;
    return toolbarIconSizeFor(base, option);
}

// The widget only refers to the action and does not own it, so deleting a toolbar leaves the
// action to be added to the next one. buildToolBarRow ignores the result: an id without an action
// is logged and the row goes on with the next element.
bool MainWindow::addActionById(QWidget* widget, int id)
{
    if (QAction* action = actionForCommand(id)) {
        widget->addAction(action);
        return true;
    }
    qDebug() << "no qaction for" << CommandIdTable::nameOf(id).c_str();
    return false;
}

// Empties the control members before createToolBars fills them again. A control that the new table
// no longer has stays null, which is why the users of these members test them first.
void MainWindow::tearDownToolBars()
{
    for (QPointer<QWidget>& spacer : spacers)
        dropLater(spacer);
    spacers.clear();
    dropLater(profileSpacer);
    dropLater(profileCombo);
    // The spin box and the button are children of this box and are deleted with it. Their members
    // are emptied first, so the two calls further down find null and post no deletion of their
    // own.
    if (numSlidersBox) {
        numSlidersSpin = nullptr;
        numSlidersButton = nullptr;
    }
    dropLater(numSlidersBox);
    dropLater(numSlidersSpin);
    dropLater(numSlidersButton);
    // The sliders sit in containers that are children of their toolbar.
    dropLater(inputSlider);
    dropLater(brightness);
    dropLater(contrast);
    dropLater(masterSlider);
    dropLater(noteMinCombo);
    dropLater(noteMaxCombo);
    // The same arrangement as for the overtone slider box: where a box exists, its spin box and
    // button go with it and only their members are emptied here.
    for (QPointer<QWidget>* box : {&scaleMinBox, &scaleMaxBox})
        if (*box) {
            (box == &scaleMinBox ? scaleMinSpin : scaleMaxSpin) = nullptr;
            (box == &scaleMinBox ? scaleMinButton : scaleMaxButton) = nullptr;
        }
    dropLater(scaleMinBox);
    dropLater(scaleMinSpin);
    dropLater(scaleMinButton);
    dropLater(scaleMaxBox);
    dropLater(scaleMaxSpin);
    dropLater(scaleMaxButton);
    dropLater(scaleControllerPtr);
    dropLater(undoTool);
    // The menus are children of the main window, not of the toolbar, so removing the toolbar would
    // not delete them. Without these calls each rebuild would leave another pair behind.
    dropLater(undoMenu);
    dropLater(redoTool);
    dropLater(redoMenu);
}

// Can be run again at any time to rebuild everything from the table. The old controls are dropped
// first, then the old toolbars, and only then are new ones made, because the steps after the loop
// tell by the members what this pass has built.
void MainWindow::createToolBars()
{
    MainWindowBase::createToolBars();
    tearDownToolBars();

    const int iconEdge = toolbarIconSize();
    setIconSize(QSize(iconEdge, iconEdge));
    const int controlWidth = int(CDPI::getInstance().scaleX(160.0));
    // Has to come before the strips are loaded: they are read from Qt resource paths, and a
    // resource is found only once it is registered.
    registerOptionsResources();
    const IconStrip calibration = loadIconStrip(":/res/hiresCalibration@2x.png");
    const IconStrip sliders = loadIconStrip(":/res/hiresSliders@2x.png");
    const IconStrip microphone = loadIconStrip(":/res/microphone@2x.png");

    // removeToolBar takes the old toolbar out of the window's layout at once, while the object
    // itself lives until the event loop runs. Without it the old and the new rows would share the
    // window until then.
    for (QToolBar* old : builtToolBars) {
        removeToolBar(old);
        old->deleteLater();
    }
    builtToolBars.clear();

    AppEngine* engine = AppEngine::instance();
    // Full screen leaves here after the old toolbars are gone and before new ones are made, so the
    // list stays empty and the control members stay null.
    if (engine && engine->hasImplementation() && engine->getOptions().getWindowLayout().fullScreen)
        return;

    const std::vector<ToolbarTable::ToolbarTableInstance::Row>& rows = ToolbarTable::instance().rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each table row after the first starts a new line in the top area; without the break Qt
        // would put the rows side by side.
        if (i > 0)
            addToolBarBreak(Qt::TopToolBarArea);
        const QString name = QStringLiteral("ToolBar%1").arg(i);
        QToolBar* toolBar = addToolBar(name);
        // QMainWindow saves and restores toolbar positions by object name. The name comes from the
        // row index (ToolBar0, ToolBar1), so a row has the same name after each rebuild.
        toolBar->setObjectName(name);
        toolBar->setMovable(false);
        toolBar->layout()->setSpacing(0);
        toolBar->layout()->setContentsMargins(0, 0, 0, 0);
        buildToolBarRow(toolBar, rows[i], iconEdge, controlWidth, calibration, sliders, microphone);
        builtToolBars.append(toolBar);
    }

    // These members were emptied above, so one that is set was built in this pass. That also
    // guarantees that the list has a last toolbar to own the controller. Controls missing from the
    // table are handed over as null.
    if (noteMinCombo || noteMaxCombo || scaleMinBox || scaleMaxBox) {
        auto* controller = new ScaleWidgetController(builtToolBars.last(), noteMinCombo, noteMaxCombo, scaleMinSpin,
                                                     scaleMinButton, scaleMaxSpin, scaleMaxButton);
        if (engine && engine->hasImplementation())
            controller->setConverter(&engine->getFrequencyAxisSettings());
        // The converter is set before init() and the commit signal is connected after it, so a
        // change reported during init() does not reach commitScaleChange.
        controller->init();
        connect(controller, &ScaleWidgetController::commitScaleChange, this, &MainWindow::commitScaleChange);
        scaleControllerPtr = controller;
    }

    updateActions();
    // Runs from the event loop, once this method and its callers have returned. With the window as
    // context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &MainWindow::onMixerControlsChanged);
}

// The width limit is on the container, so the icon and the slider share it. The label comes back
// through the reference; the caller adds the slider and the layout.
QWidget* MainWindow::sliderContainer(QToolBar* toolBar, int controlWidth, QLabel*& label)
{
    QWidget* box = new QWidget(toolBar);
    box->setMaximumWidth(controlWidth);
    label = new QLabel(box);
    return box;
}

// The button itself undoes or redoes one step, while its menu reports through doUndoRedo to DoUndo
// or DoRedo. The action belongs to the toolbar and the menu to the window; both are kept in
// members for tearDownToolBars.
void MainWindow::addUndoRedoTool(QToolBar* toolBar, bool redo)
{
    const IconStrip edit = loadIconStrip(":/res/hiresEdit@2x.png");
    QAction* action = new QAction(toolBar);
    UndoRedoMenu* menu = new UndoRedoMenu(this);
    if (redo) {
        redoTool = action;
        redoMenu = menu;
        menu->setMode(UndoRedoMenu::RedoMode);
        connect(action, &QAction::triggered, this, &MainWindow::redoOnce);
        connect(menu, &UndoRedoMenu::doUndoRedo, this, &MainWindow::DoRedo);
    } else {
        undoTool = action;
        undoMenu = menu;
        connect(action, &QAction::triggered, this, &MainWindow::undoOnce);
        connect(menu, &UndoRedoMenu::doUndoRedo, this, &MainWindow::DoUndo);
    }
    action->setMenu(menu);
    action->setIcon(iconFromStrip(edit, redo ? 8 : 7));
    // Connected after undoOnce or redoOnce. Qt calls slots in the order of connection, so the
    // actions are refreshed from the state after the step.
    connect(action, &QAction::triggered, this, &MainWindow::updateActions);
    toolBar->addAction(action);
}

// Adds the elements in table order, which is their order on the toolbar. Ids that need a widget
// have a case of their own and store it in a member; the rest go to addActionById. Signals are
// connected here, but the scale controls are only created and wait for the controller made in
// createToolBars.
void MainWindow::buildToolBarRow(QToolBar* toolBar, const std::vector<ToolbarElement>& row, int iconEdge,
                                 int controlWidth, const IconStrip& calibration, const IconStrip& slidersStrip,
                                 const IconStrip& microphone)
{
    const QSize iconPixels(iconEdge, iconEdge);
    // Finishes a container from sliderContainer: the tile becomes the label's icon, and label and
    // control are laid out side by side. It must be called once per box, since a widget takes only
    // one layout.
    auto labelled = [&](QWidget* box, QLabel* label, QWidget* control, const IconStrip& strip, int tile) {
        label->setPixmap(iconFromStrip(strip, tile).pixmap(iconPixels));
        QHBoxLayout* layout = new QHBoxLayout(box);
        layout->setSpacing(3);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->addWidget(label);
        layout->addWidget(control);
        toolBar->addWidget(box);
    };

    for (const ToolbarElement& element : row) {
        if (element.isSeparator) {
            // A separator with a width is a flexible gap, and the width counts in icon edges: 1.5
            // at an edge of 17 allows up to 25 pixels, the fraction being cut off. A width of zero
            // or less gives Qt's ordinary separator line.
            if (element.width > 0.0f) {
                QWidget* spacer = new QWidget();
                spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                spacer->setMaximumWidth(int(element.width * float(iconEdge)));
                spacers.emplace_back(spacer);
                toolBar->addWidget(spacer);
            } else {
                toolBar->addSeparator();
            }
            continue;
        }
        switch (element.id) {
        case ID_EDIT_UNDO:
            addUndoRedoTool(toolBar, false);
            break;
        case ID_EDIT_REDO:
            addUndoRedoTool(toolBar, true);
            break;
        // These ids may stand in the table but put nothing on the toolbar. Without the cases they
        // would fall to the default and be added as actions.
        case ID_MARKER_ADD:
        case ID_MARKER_PREVIOUS:
        case ID_MARKER_NEXT:
        case ID_WINDOW_TILEHORIZONTALLY:
        case ID_WINDOW_TILEVERTICALLY:
        case ID_WINDOW_TILING_OFF:
        case ID_WINDOW_NEWWINDOWOFCURRENTFILE:
        case ID_TOOLS_USE_VIDEO:
            break;
        case IDC_NOTE_MIN:
        case IDC_NOTE_MAX: {
            FontStyleComboBox* combo = new FontStyleComboBox(toolBar);
            (element.id == IDC_NOTE_MIN ? noteMinCombo : noteMaxCombo) = combo;
            toolBar->addWidget(combo);
            break;
        }
        case ID_TOOLS_SELECTPROFILE: {
            // Separators directly before the profile box are taken away again, since the expanding
            // spacer follows there. The loop ends at the first other action or on an empty
            // toolbar; the flexible gaps are not separators to Qt and stay.
            while (!toolBar->actions().isEmpty() && toolBar->actions().last()->isSeparator())
                toolBar->removeAction(toolBar->actions().last());
            profileCombo = new FontStyleComboBox(toolBar);
            profileCombo->setToolTip(tr("Select Profile"));
            profileCombo->setMaximumWidth(controlWidth);
            profileCombo->setMaxVisibleItems(30);
            QWidget* spacer = new QWidget();
            // The spacer takes up the free width and so pushes the profile box towards the right
            // end of the row.
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            profileSpacer = spacer;
            toolBar->addWidget(spacer);
            toolBar->addWidget(profileCombo);
            // activated is sent only for a choice by the user, so filling the box just below does
            // not select a profile.
            connect(profileCombo.data(), qOverload<int>(&QComboBox::activated), this,
                    [this](int) { OnSelectProfile(); });
            fillProfileCombo();
            break;
        }
        case IDC_NUMSLIDERS: {
            QWidget* box = new QWidget(toolBar);
            numSlidersBox = box;
            QHBoxLayout* layout = new QHBoxLayout(box);
            layout->setSpacing(0);
            layout->setContentsMargins(1, 1, 1, 1);
            SlidersSpinBox* spin = new SlidersSpinBox(box);
            numSlidersSpin = spin;
            new ClearFocusController(spin);
            spin->setDecimals(0);
            spin->setRange(0, 16);
            NumericEditButton* button = new NumericEditButton(box);
            numSlidersButton = button;
            button->setRange(0, 16);
            const QString tip = tr("Number of overtone sliders");
            const QString status = tr("Set the number of fixed overtone sliders visible on the screen");
            for (QWidget* part : {static_cast<QWidget*>(spin), static_cast<QWidget*>(button)}) {
                part->setToolTip(tip);
                part->setStatusTip(status);
            }
            // The button and the spin box set each other. This ends by itself because a spin box
            // reports only a value that differs: the button sets 5, the spin box reports 5 back,
            // and a further 5 changes nothing. The spin box is also the one that commits, so a
            // change by the button gets there through it.
            connect(button, &NumericEditButton::valueChanged, spin, &QDoubleSpinBox::setValue);
            connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), button, &NumericEditButton::setValue);
            connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                    &MainWindow::commitChangeNumSliders);
            // Starting a running QTimer begins its interval anew, so the time counts from the last
            // change or the last gain of focus. Finishing the edit resets the focus directly and
            // stops the timer, which is then no longer needed.
            connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), &focusTimer,
                    qOverload<>(&QTimer::start));
            connect(spin, &SlidersSpinBox::gainedFocus, &focusTimer, qOverload<>(&QTimer::start));
            connect(spin, &QAbstractSpinBox::editingFinished, this, &MainWindow::resetFocus);
            connect(spin, &QAbstractSpinBox::editingFinished, &focusTimer, &QTimer::stop);
            if (element.showIcon) {
                QLabel* icon = new QLabel(box);
                icon->setPixmap(iconFromStrip(slidersStrip, 4).pixmap(iconPixels));
                icon->setToolTip(tip);
                icon->setStatusTip(status);
                layout->addWidget(icon);
            }
            layout->addWidget(spin);
            layout->addWidget(button);
            toolBar->addWidget(box);
            updateNumSlidersControls();
            break;
        }
        case IDC_INPUTVOLUME: {
            QLabel* label = nullptr;
            QWidget* box = sliderContainer(toolBar, controlWidth, label);
            LevelMeterSlider* slider = new LevelMeterSlider(box);
            inputSlider = slider;
            connect(slider, &QSlider::valueChanged, this, &MainWindow::onInputLevelSliderChanged);
            labelled(box, label, slider, microphone, 0);
            break;
        }
        case IDC_DYNRANGETOP:
        case IDC_OUTPUTZOOM: {
            const bool top = element.id == IDC_DYNRANGETOP;
            QLabel* label = nullptr;
            QWidget* box = sliderContainer(toolBar, controlWidth, label);
            SVSlider* slider = new SVSlider(box);
            slider->setOrientation(Qt::Horizontal);
            if (top) {
                brightness = slider;
                slider->setToolTip(tr("Brightness: Dynamic range top level"));
                // The slider holds the level without its sign: 20 here is shown as -20 dB by
                // updateSliderLabels.
                slider->setRange(0, 50);
                connect(slider, &QSlider::valueChanged, this, &MainWindow::onSliderChangeDynRangeTop);
            } else {
                contrast = slider;
                slider->setToolTip(tr("Contrast: Displayed dynamic range"));
                // Setting the range moves a value that lies outside it, such as 0, to 5 and
                // reports the change. The handler is connected only afterwards, so building the
                // toolbar does not count as a change by the user.
                slider->setRange(5, 200);
                connect(slider, &QSlider::valueChanged, this, &MainWindow::onSliderChangeOutputZoom);
            }
            connect(slider, &SVSlider::updateLabel, this, &MainWindow::updateSliderLabels);
            labelled(box, label, slider, calibration, top ? 1 : 2);
            break;
        }
        case IDC_SCALE_MIN:
        case IDC_SCALE_MAX: {
            const bool minimum = element.id == IDC_SCALE_MIN;
            QWidget* box = new QWidget(toolBar);
            QHBoxLayout* layout = new QHBoxLayout(box);
            layout->setSpacing(0);
            layout->setContentsMargins(0, 0, 0, 0);
            NumericEditSpinBox* spin = new NumericEditSpinBox(box);
            NumericEditButton* button = new NumericEditButton(box);
            button->setLogarithmic(true);
            // Only the button for the maximum gets its range here; the one for the minimum keeps
            // what it was created with.
            if (!minimum)
                button->setRange(1, 100000);
            layout->addWidget(spin);
            layout->addWidget(button);
            (minimum ? scaleMinBox : scaleMaxBox) = box;
            (minimum ? scaleMinSpin : scaleMaxSpin) = spin;
            (minimum ? scaleMinButton : scaleMaxButton) = button;
            toolBar->addWidget(box);
            break;
        }
        case IDC_MASTERVOLUME: {
            QLabel* label = nullptr;
            QWidget* box = sliderContainer(toolBar, controlWidth, label);
            OutputVolumeSlider* slider = new OutputVolumeSlider(box);
            slider->setOrientation(Qt::Horizontal);
            masterSlider = slider;
            connect(slider, &SVSlider::updateLabel, this, &MainWindow::updateSliderLabels);
            connect(slider, &QSlider::valueChanged, this, [this](int) { onMasterVolumeSliderChanged(); });
            labelled(box, label, slider, slidersStrip, 0);
            break;
        }
        default:
            addActionById(toolBar, element.id);
            break;
        }
    }
}

// --- status bar --------------------------------------------------------------

void MainWindow::createStatusBar()
{
    // With the bit off nothing is created or shown, and a bar that already exists is left as it
    // is.
    if (!statusBarBit())
        return;
    // The labels are made once. Later calls only show the bar again, with the field widths reached
    // so far.
    if (statusBarPtr) {
        statusBarPtr->show();
        return;
    }
    statusBarPtr = statusBar();
    const QPalette palette;
    // darker(105) divides the brightness by 1.05, so a value of 210 becomes 200. The colours are
    // written into the style sheet as fixed names when the bar is created.
    const QColor background = palette.color(QPalette::Current, QPalette::Window).darker(105);
    const QColor border = palette.color(QPalette::Current, QPalette::Dark);
    statusBarPtr->setStyleSheet(
        QStringLiteral("QStatusBar {    background: %1;    border-top: 1px solid %2;}"
                       "QStatusBar::item {border: None; margin:0; padding:0;}")
            .arg(background.name(), border.name()));
    const QString padding = QStringLiteral("padding-right: %1px;").arg(CDPI::getInstance().scaleX(5));
    // The field index means the same in all the arrays here and in showStatus: 0 time, 1
    // frequency, 2 note, 3 intensity. Only the note is aligned left.
    for (int field = 0; field < 4; ++field) {
        QLabel* value = new QLabel();
        value->setAlignment((field == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        value->setStyleSheet(padding);
        valueLabels[field] = value;
        statusBarPtr->addPermanentWidget(value, 0);
    }
    captionTexts = QStringList{tr("Time:"), tr("Frequency:"), tr("Note:"), tr("Intensity:")};
    for (int field = 0; field < 4; ++field) {
        QLabel* caption = new QLabel();
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captionLabels[field] = caption;
    }
    // Copied from a finished label, so size and weight stay and only the family changes.
    QFont font = valueLabels[0]->font();
    font.setFamily(QStringLiteral("Helvetica Neue"));
    for (int field = 0; field < 4; ++field) {
        valueLabels[field]->setFont(font);
        captionLabels[field]->setFont(font);
        // The four values are in the bar already, and each caption goes in front of its own.
        // Caption 0 at index 0 moves the values to 1 to 4, so caption 1 belongs at 2, and so on up
        // to 6.
        statusBarPtr->insertPermanentWidget(field * 2, captionLabels[field], 0);
    }
    statusBarPtr->show();
}

void MainWindow::clearStatus(bool all)
{
    if (!statusBarBit() || !statusBarPtr)
        return;
    // Unless all is set, field 0, the time, keeps its text. The minimum widths are not reset, so
    // the fields keep their places while empty.
    for (int field = all ? 0 : 1; field < 4; ++field) {
        if (valueLabels[field])
            valueLabels[field]->clear();
        if (captionLabels[field])
            captionLabels[field]->clear();
    }
}

void MainWindow::showStatus(StatusbarSource& source)
{
    AppEngine* engine = AppEngine::instance();
    // statusBarBit comes first because it is also the check that the engine exists; the last
    // condition uses the pointer without a test of its own.
    if (!statusBarBit() || !statusBarPtr || !engine->hasActiveFileSession())
        return;
    // This is a reference to the source's own object, which the source then fills; the texts are
    // copied out before the labels are set.
    StatusbarInfo& info = source.getStatusbarInfo();
    info.clear(false);
    source.fillStatusbarInfo(info);
    const QString texts[4] = {info.timeText, info.frequencyText, info.noteText, info.levelText};
    for (int field = 0; field < 4; ++field) {
        QLabel* caption = captionLabels[field];
        QLabel* value = valueLabels[field];
        if (!caption || !value)
            continue;
        // A field without a text loses its caption too, so no caption stands alone.
        if (texts[field].isEmpty()) {
            caption->clear();
            value->clear();
        } else {
            caption->setText(statusCaption(field));
            value->setText(QStringLiteral("%1").arg(texts[field]));
        }
        // Fields only widen, so they keep their places while the texts under
        // the mouse change length.
        const int width = value->sizeHint().width();
        // With widths of 60, 48 and 72 in turn, the field stays at 60 for the second text and
        // grows to 72 for the third.
        if (width > maximumWidths[field]) {
            maximumWidths[field] = width;
            value->setMinimumWidth(width);
        }
    }
}

// Any of the three SVSlider signals connected above leads here, and all labels are refreshed
// together. A slider that is not in the toolbar table, or not built in full screen, is null and is
// passed over.
void MainWindow::updateSliderLabels()
{
    if (contrast) {
        const QString text = tr("Displayed Dynamic Range (Contrast): %1 dB").arg(contrast->value());
        contrast->setLabelText(text);
        contrast->setToolTip(text);
    }
    if (brightness) {
        const QString text = tr("Dynamic Range Top (Brightness): %1 dB").arg(-brightness->value());
        brightness->setLabelText(text);
        brightness->setToolTip(text);
    }
    if (masterSlider) {
        // The share of the slider's own maximum: 30 of 40 gives 75%. A maximum of zero gives 0%
        // instead of a division by zero.
        const double percent = masterSlider->maximum() > 0
                                   ? double(masterSlider->value()) / double(masterSlider->maximum()) * 100.0
                                   : 0.0;
        const QString text = tr("Master Volume for all audio playback: %1%").arg(percent, 0, 'f', 0);
        masterSlider->setToolTip(text);
        masterSlider->setLabelText(text);
    }
    if (inputSlider)
        inputSlider->onUpdateSliderLabel();
}
