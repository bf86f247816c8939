// Where the recording base folder lies for each setting of
// "recordingTempFolder": a chosen folder with or without its trailing '/'
// (read from the settings file or set by the settings page) gets
// "talvik-svl-Temp/" as a folder of its own inside, never glued to its last
// name; no choice (the system temporary folder) gives the user's own folder.
#include "FakeAudioDeviceHost.h"

#include "audio/RecordingFolder.h"
#include "devices/DeviceOptionsManager.h"
#include "foundation/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

TEST(RecordingBaseFolderTest, AChosenFolderWithOrWithoutItsSlashHoldsTheBaseFolder)
{
    FakeAudioDeviceHost host;
    struct Case
    {
        const char* setting;
        const char* base;
    };
    const Case cases[] = {
        {"/srv/rec", "/srv/rec/talvik-svl-Temp/"},
        {"/srv/rec/", "/srv/rec/talvik-svl-Temp/"},
        {"/media/Aufnahmen tt", "/media/Aufnahmen tt/talvik-svl-Temp/"},
    };
    for (const Case& c : cases) {
        DeviceOptionsManager set;
        set.setRecordingTempFolder(c.setting);
        EXPECT_EQ(set.recordingTempSubfolder(), c.base) << "set: " << c.setting;

        DeviceOptionsManager read;
        const std::string text = std::string("<DeviceOptions recordingTempFolder=\"") + c.setting + "\"/>";
        ASSERT_TRUE(read.loadFromString(text.c_str())) << c.setting;
        EXPECT_EQ(read.recordingTempSubfolder(), c.base) << "read: " << c.setting;
    }
}

TEST(RecordingBaseFolderTest, WithoutAChoiceTheBaseIsTheUsersOwn)
{
    FakeAudioDeviceHost host;
    DeviceOptionsManager options;
    const std::string base = options.recordingTempSubfolder();
    EXPECT_EQ(base, RecordingFolder::personalDefault());
    EXPECT_NE(base, getTempFolder() + "talvik-svl-Temp/") << "the shared folder of every user";
    options.setRecordingTempFolder(getTempFolder().c_str());
    EXPECT_EQ(options.recordingTempSubfolder(), base);
    options.setRecordingTempFolder("");
    EXPECT_EQ(options.recordingTempSubfolder(), base);
}
