#pragma once
// The "Analyzer View" page: a tab widget built with the "Acoustic",
// "Vibrato" and "EGG" tabs, of which the last two are removed again at once
// (they stay alive, hidden, until the page goes). Change tracking reaches
// only the tabs still shown; an apply applies the Acoustic tab. The current
// tab index is stored as "activeAnalyzerViewTab" when the page goes.
// GUI thread only.
#include "options/OptionsPage.h"

class AnalyzerOutputOptionsDialog;
class EggSettingsDialog;
class QTabWidget;
class VibratoSettingsDialog;

class AnalyzerViewSettingsParent : public OptionsPage
{
    Q_OBJECT
public:
    explicit AnalyzerViewSettingsParent(QWidget* parent);
    ~AnalyzerViewSettingsParent() override;

    void setTrackChanges(bool track) override;
    void OnOK() override;

    QTabWidget* m_tabWidget = nullptr;
    AnalyzerOutputOptionsDialog* m_acousticSettings = nullptr;
    VibratoSettingsDialog* m_vibratoSettings = nullptr;
    EggSettingsDialog* m_eggSettings = nullptr;
};
