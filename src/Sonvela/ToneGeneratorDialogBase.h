#pragma once
// The "Generate Sound" dialog: the two pages (fundamental and overtones,
// modulation) over the engine's tone-generator set, the preset panel, a
// transport toolbar with the main window's rewind, play and stop actions,
// transparency, the duration of the sound, Generate and help.
//
// Every page edit is stored into the engine's set at once; Generate renders
// that set (seed 0, at the file's rate) and appends it to the active
// recording as one undoable edit, then plays the file. At most one dialog
// exists (currentToneGeneratorDialog); it is modeless and deletes itself
// when closed. The preset panel works on a copy of toneGeneratorSchemes
// that replaces the application's list on Save. Questions go through the
// given UserPrompter. GUI thread only.
#include "SchemaEditorBase.h"
#include "engine/RecordingStatusListener.h"
#include "generator/ToneGeneratorSchemes.h"

#include <QDateTime>
#include <QDialog>

#include <cstdint>
#include <functional>

class AppEngine;
class FileProgressDialog;
class ApplicationWindow;
class FontStyleComboBox;
class OSXHelpButton;
class QCheckBox;
class QDateTimeEdit2;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QSlider;
class QTabWidget;
class QVBoxLayout;
class ToneGeneratorDialog;
class ToneGeneratorDialog2;

namespace Ui
{
// The frame's widgets by object name; texts in the context
// "ToneGeneratorDialogBase".
class ToneGeneratorDialogBase
{
public:
    QVBoxLayout* verticalLayout_6 = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_profilePanel = nullptr;
    QVBoxLayout* m_verticalLayout_profile = nullptr;
    QLabel* label_profile = nullptr;
    FontStyleComboBox* schemeListCombo = nullptr;
    QVBoxLayout* m_verticalLayoutButtons = nullptr;
    QPushButton* m_reloadProfileButton = nullptr;
    QPushButton* renameCopyButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    QVBoxLayout* m_verticalLayout_transparency = nullptr;
    QCheckBox* m_enableTransparency = nullptr;
    QSlider* m_transparencySlider = nullptr;
    QHBoxLayout* m_horizontalLayout_toolbar = nullptr;
    QHBoxLayout* horizontalLayout_buttons = nullptr;
    QLabel* label = nullptr;
    QDateTimeEdit2* m_duration = nullptr;
    QPushButton* m_generateButton = nullptr;
    OSXHelpButton* m_helpButtonMac = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
} // namespace Ui

class ToneGeneratorDialogBase
    : public QDialog,
      public Ui::ToneGeneratorDialogBase,
      public SchemaEditorBase<Options::ToneGeneratorOptions, FontStyleComboBox, ToneGeneratorSchemaManager>,
      public RecordingStatusListener
{
    Q_OBJECT

public:
    // window: the main window whose transport actions the toolbar shows
    // (none: no toolbar buttons).
    ToneGeneratorDialogBase(QWidget* parent, AppEngine& engine, ApplicationWindow* window = nullptr,
                            UserPrompter& prompter = UserPrompter::standard());
    ~ToneGeneratorDialogBase() override;

    // The open dialog, or null.
    static ToneGeneratorDialogBase* currentToneGeneratorDialog();
    // The main window's "Open Sound Generator" command: with the input
    // channel format mono for the call, lets the engine prepare a session
    // that can take a recording; when one is active, shows the open dialog
    // or creates one with the main window as parent. The dialog, or null.
    static ToneGeneratorDialogBase* openForMainWindow(QWidget* mainWindow, AppEngine& engine,
                                                      ApplicationWindow* window);

    // The frames a duration fills at a frame length, counted in 64 bits;
    // false when they exceed what one insert can take after currentLength
    // frames (the file model's frame type, the generator's limit).
    static bool generatedFrameCount(double duration, double secondsPerFrame, std::int64_t currentLength,
                                    std::int32_t& frames);

    // Where a window of the frame size goes when no stored place holds: over
    // the middle of the owner's window (screen rectangle, may be invalid),
    // inside the available area of that window's screen.
    static QPoint firstPlace(const QSize& frame, const QRect& owner);

    // Generate without the focus change; whether a sound was inserted. The
    // sound is rendered under a progress window with Cancel (shown once the
    // work takes more than a second); a cancel inserts nothing and costs no
    // undo step.
    bool generateIntoFile();
    // Called with the progress window of each Generate before the work
    // starts (tests drive the window through it).
    std::function<void(FileProgressDialog&)> onGenerateProgress;
    void loadPages();
    void storePages();

    ToneGeneratorDialog* fundamentalPage() const { return m_fundamentalPage; }
    ToneGeneratorDialog2* modulationPage() const { return m_modulationPage; }
    Options::ToneGeneratorOptions* options() const { return m_options; }
    QDateTime durationOrigin() const { return m_durationOrigin; }

    // Preset panel.
    void schemeListChanged() override {}
    void loadScheme(Options::ToneGeneratorOptions* preset) override;
    void decorateItem(int row, const std::string& name, const Options::ToneGeneratorOptions& preset) override;

    void recordingStatusChanged(bool recording) override;

public slots:
    void onClickGenerate();
    void onClickApplyProfile();
    void OnBnClickedSaveSchemeAs();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void onClickEnableTransparency(bool on);
    void setWindowTransparency(int percent);
    void onChangeDuration();
    void onShowHelp();
    void onHasChanged();
    void onHasChangedFundamental();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // A tool window shares its main window's shortcuts: the main window's
    // Escape ("Stop") would take the key the window closes with.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent*) override {}
    void enterEvent(QEvent* event) override;

private:
    void createTransportToolbar(ApplicationWindow* window);
    void settleLayout();
    void showDuration();
    void saveCurrentPreset();

    AppEngine& m_engine;
    UserPrompter& m_prompter;
    Options::ToneGeneratorOptions* m_options;
    ToneGeneratorDialog* m_fundamentalPage = nullptr;
    ToneGeneratorDialog2* m_modulationPage = nullptr;
    QMainWindow* m_toolbarHost = nullptr;
    QDateTime m_durationOrigin;
    bool m_loading = false;
};
