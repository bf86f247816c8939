/*
 * Builds the camera recording form in code: one group box with a two-column grid, captions in
 * column 0 and controls in column 1. The constructor does all the work and connects no signal. The
 * controls are children of the group box, which is itself a child of the page, so Qt deletes them
 * together with it.
 */
#include "options/VideoSettingsPage.h"

#include "widgets/FontStyleComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

VideoSettingsPage::VideoSettingsPage(QWidget* parent)
    : OptionsPage(parent)
{
    setObjectName(QStringLiteral("VideoSettingsPage"));
    setWindowTitle(tr("Form"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    m_videoGroupControl = new QGroupBox(tr("Video"), this);
    m_videoGroupControl->setObjectName(QStringLiteral("m_videoGroupControl"));
    layout->addWidget(m_videoGroupControl);
    auto* groupLayout = new QVBoxLayout(m_videoGroupControl);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(8, 2, 8, 2);
    // Column 1 takes the spare width, so the captions keep their natural width while the controls
    // grow with the page.
    grid->setColumnStretch(1, 1);
    groupLayout->addLayout(grid);

    grid->addWidget(new QLabel(tr("Recording:"), m_videoGroupControl), 0, 0);
    auto* mode = new QHBoxLayout;
    // Both radio buttons share the group box as parent, so Qt makes them exclusive of one another.
    // Neither is checked here.
    m_recordVideoButton = new QRadioButton(tr("Record video"), m_videoGroupControl);
    m_camPreviewOnlyButton = new QRadioButton(tr("Camera preview only"), m_videoGroupControl);
    mode->addWidget(m_recordVideoButton);
    mode->addWidget(m_camPreviewOnlyButton);
    mode->addStretch(1);
    grid->addLayout(mode, 0, 1);
    grid->addWidget(new QLabel(tr("Video Input Device:"), m_videoGroupControl), 1, 0);
    m_videoInputDeviceControl = new QComboBox(m_videoGroupControl);
    grid->addWidget(m_videoInputDeviceControl, 1, 1);
    grid->addWidget(new QLabel(tr("Resolution:"), m_videoGroupControl), 2, 0);
    m_videoResolutionControl = new FontStyleComboBox(m_videoGroupControl);
    grid->addWidget(m_videoResolutionControl, 2, 1);
    auto* camera = new QHBoxLayout;
    m_webcamSettingsButton = new QPushButton(tr("Webcam Settings..."), m_videoGroupControl);
    m_portraitOrientationButton = new QCheckBox(tr("Portrait Orientation"), m_videoGroupControl);
    camera->addWidget(m_webcamSettingsButton);
    camera->addWidget(m_portraitOrientationButton);
    camera->addStretch(1);
    // Rows 3 and 4 leave the caption column empty, which lines these controls up under the combo
    // boxes.
    grid->addLayout(camera, 3, 1);
    m_showFPSButton = new QCheckBox(tr("Show effective recording speed (Frames per Second)"), m_videoGroupControl);
    grid->addWidget(m_showFPSButton, 4, 1);
    // Comes last, so the page starts out unmodified once its form is complete.
    clearModified();
}
