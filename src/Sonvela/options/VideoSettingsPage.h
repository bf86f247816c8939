#pragma once
// A settings page for video recording from a camera (recording mode, input
// device, resolution, webcam settings, portrait orientation, frame-rate
// display). Video recording is not offered: the sheet does not list the page,
// its lists stay empty, its handlers do nothing and it reads and writes no
// setting. GUI thread only.
#include "options/OptionsPage.h"

class FontStyleComboBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class VideoSettingsPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit VideoSettingsPage(QWidget* parent = nullptr);

    void OnOK() override {}

    QGroupBox* m_videoGroupControl = nullptr;
    QRadioButton* m_recordVideoButton = nullptr;
    QRadioButton* m_camPreviewOnlyButton = nullptr;
    QComboBox* m_videoInputDeviceControl = nullptr;
    FontStyleComboBox* m_videoResolutionControl = nullptr;
    QPushButton* m_webcamSettingsButton = nullptr;
    QCheckBox* m_portraitOrientationButton = nullptr;
    QCheckBox* m_showFPSButton = nullptr;

public slots:
    virtual void OnCancel() {}
    void OnBnClickedVideoWebcamsettings() {}
    void OnCbnSelchangeVideoInputdevice() {}
    void OnCbnSelchangeVideoResolution() {}
    void OnBnClickedVideoShowfps() {}
    void OnBnClickedPortraitOrientation() {}
};
