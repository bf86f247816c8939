// The file format record: channel format numbers read and written, the
// not-set value, and the user-file rule for a missing attribute.
#include "settings/FileFormatData.h"

#include "settings/SettingsGlobals.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Pastes the attributes straight behind the element name, so they must begin with a blank, as in "
// channelType=\"3\"". The record holds before ahead of reading, which lets a caller tell a
// replaced value from one left alone.
FileFormatData fileFormatDataReadFrom(const std::string& attributes, int before = 1)
{
    FileFormatData data;
    data.setChannelType(before);
    const std::string text = "<FileFormat" + attributes + "/>";
    EXPECT_TRUE(data.loadFromString(text.c_str())) << text;
    return data;
}
} // namespace

TEST(FileFormatData, ChannelTypesReadAsStoredOrNotSet)
{
    struct Case
    {
        const char* attributes;
        int channelType;
    };
    // All these reads start from 1, so a 7 shows that reading itself stored the not-set value.
    // Blanks around a number are skipped, and digits at the front count: "2abc" gives 2.
    const Case cases[] = {
        {" channelType=\"0\"", 0},
        {" channelType=\"3\"", 3},
        {" channelType=\"5\"", 5},
        {" channelType=\" 4 \"", 4},
        {" channelType=\"6\"", 7},
        {" channelType=\"-1\"", 7},
        {" channelType=\"12\"", 7},
        {" channelType=\"7\"", 7},
        {" channelType=\"99999999999999\"", 7},
        // A text that is no number must not turn a file into mono.
        {" channelType=\"stereo\"", 7},
        {" channelType=\"-\"", 7},
        {" channelType=\"2abc\"", 2},
        {"", 7},
        {" channelType=\"\"", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileFormatDataReadFrom(c.attributes).channelType, c.channelType) << c.attributes;
}

TEST(FileFormatData, UserSettingsKeepTheValueWhenTheAttributeIsMissing)
{
    // Must stay alive across both reads. With it a missing attribute leaves the 4 in place, where
    // the same empty text gave 7 above.
    LoadingUserSettingsScope userFile;
    EXPECT_EQ(fileFormatDataReadFrom("", 4).channelType, 4);
    EXPECT_EQ(fileFormatDataReadFrom(" channelType=\"1\"", 4).channelType, 1);
}

TEST(FileFormatData, WritesTheNumberNotSetIncluded)
{
    FileFormatData data;
    EXPECT_EQ(data.channelType, 7);
    std::string text;
    data.saveToString(text, false, nullptr);
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Element channelType=\"7\"/>");
    data.setChannelType(42);
    EXPECT_EQ(data.getChannelType(), 42) << "the setter stores without a range check";
    data.setChannelType(2);
    data.saveToString(text, false, "SliderData");
    // Looks for the element alone, so the text around it is left open.
    EXPECT_NE(text.find("<Element channelType=\"2\"/>"), std::string::npos) << text;
}
