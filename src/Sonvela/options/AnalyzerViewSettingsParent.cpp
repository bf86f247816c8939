/*
 * Hosts the Acoustic settings page in a tab widget, and also builds Vibrato and EGG pages that are
 * taken out of the tabs but kept alive. Change tracking is passed to whatever pages the tab widget
 * still holds, while an apply goes straight to the Acoustic page. The current tab index is written
 * to the engine's options on destruction.
 */
#include "options/AnalyzerViewSettingsParent.h"

#include "engine/AppEngine.h"
#include "options/AnalyzerOutputOptionsDialog.h"
#include "options/EggSettingsDialog.h"
#include "options/VibratoSettingsDialog.h"
#include "settings/VarnikGraphOptions.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

AnalyzerViewSettingsParent::AnalyzerViewSettingsParent(QWidget* parent)
    : OptionsPage(parent)
{
    setObjectName(QStringLiteral("AnalyzerViewSettingsParent"));
    setWindowTitle(tr("Analyzer View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(tr("<html><head/><body><h2>Analyzer View</h2></body></html>"), this);
    heading->setObjectName(QStringLiteral("label"));
    layout->addWidget(heading);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    layout->addWidget(m_tabWidget);

    // The pages are made without a parent, because addTab reparents each one into the tab widget.
    m_acousticSettings = new AnalyzerOutputOptionsDialog;
    m_acousticSettings->setObjectName(QStringLiteral("m_acousticSettings"));
    m_vibratoSettings = new VibratoSettingsDialog;
    m_vibratoSettings->setObjectName(QStringLiteral("m_vibratoSettings"));
    m_eggSettings = new EggSettingsDialog;
    m_eggSettings->setObjectName(QStringLiteral("m_eggSettings"));
    m_tabWidget->addTab(m_acousticSettings, tr("Acoustic"));
    m_tabWidget->addTab(m_vibratoSettings, tr("Vibrato"));
    m_tabWidget->addTab(m_eggSettings, tr("EGG"));
    m_tabWidget->setCurrentIndex(0);

    // The vibrato and EGG views are not offered: their tabs go, the pages
    // stay children of the page (deleted with it) and are never shown.
    m_tabWidget->removeTab(m_tabWidget->indexOf(m_eggSettings));
    m_tabWidget->removeTab(m_tabWidget->indexOf(m_vibratoSettings));
    m_eggSettings->setParent(this);
    // An explicit hide keeps Qt from showing this child when the parent page is shown.
    m_eggSettings->hide();
    m_vibratoSettings->setParent(this);
    m_vibratoSettings->hide();
}

// The child widgets are deleted later, by the QWidget destructor, so the tab widget can still be
// read here. The engine may already be gone, in which case the index is dropped.
AnalyzerViewSettingsParent::~AnalyzerViewSettingsParent()
{
    if (AppEngine* engine = AppEngine::instance(); engine && engine->hasImplementation())
        engine->getOptions().activeAnalyzerViewTab = m_tabWidget->currentIndex();
}

void AnalyzerViewSettingsParent::setTrackChanges(bool track)
{
    // Removed pages are outside this loop, so the EGG page keeps the tracking its own constructor
    // turned on. A tab widget that is no OptionsPage is skipped.
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (auto* page = qobject_cast<OptionsPage*>(m_tabWidget->widget(i)))
            page->setTrackChanges(track);
    OptionsPage::setTrackChanges(track);
}

void AnalyzerViewSettingsParent::OnOK()
{
    m_acousticSettings->OnOK();
}
