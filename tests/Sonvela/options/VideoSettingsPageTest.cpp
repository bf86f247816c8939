// The video settings page exists unlisted: empty lists, inert controls.
#include "Engine/engine/EngineTestSupport.h"

#include "options/OptionsSheet.h"
#include "options/VideoSettingsPage.h"
#include "widgets/FontStyleComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(VideoSettingsPage, IsInertAndNotListed)
{
    engine_test::HeadlessEngine h;
    VideoSettingsPage page;
    page.setTrackChanges(true);
    page.show();
    EXPECT_EQ(page.m_videoInputDeviceControl->count(), 0);
    EXPECT_EQ(page.m_videoResolutionControl->count(), 0);
    page.m_recordVideoButton->click();
    page.m_portraitOrientationButton->click();
    page.m_showFPSButton->click();
    page.m_webcamSettingsButton->click();
    EXPECT_FALSE(page.isModified());
    page.OnOK();
    // The sheet lists its twelve pages only.
    for (const OptionsPageRow& row : OptionsSheet::standardPages().rows)
        EXPECT_TRUE(row.id >= 1 && row.id <= 13 && row.id != 12) << row.id;
}
