#pragma once
// The channel format of the audio file that a set of overtone sliders belongs
// to, kept with the sliders so that the format comes back with them.
//
// Owned by the slider record, which stores it as its child "FileFormat"; the
// file sessions set it when they store their slider data and when the user
// changes a file's channel format. The values are the channel formats of the
// audio format descriptor: 0 mono, 1 stereo, 2 stereo left channel, 3 stereo
// right channel, 4 audio left and EGG right, 5 audio right and EGG left; 7
// means not set.
//
// XML: the attribute "channelType". Reading never fails: a value outside 0..5
// and a text that holds no number read as 7; a missing (or empty) attribute
// gives 7, except while the user's settings are read, when the value is
// kept. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

class FileFormatData : public LoadableFromXML
{
public:
    static constexpr int notSet = 7;

    FileFormatData();
    ~FileFormatData() override;

    // Stored as given, without a range check.
    void setChannelType(int type) { channelType = type; }
    int getChannelType() const { return channelType; }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;

    int channelType = notSet;
};
