#pragma once
// The output test of the playback settings page: plays the shipped file
// "speakertest.ogg" once on the configured output.
//
// GUI thread; blocks until the file has played. A missing or unreadable file
// is logged as "Could not locate speakertest file" and nothing plays; the
// answer says whether the file was played.
#include <string>

class DeviceOptionsManager;

bool speakerTest(DeviceOptionsManager* deviceOptions);

// The same with the file given (speakerTest passes the shipped one).
bool speakerTestWithFile(DeviceOptionsManager* deviceOptions, const std::string& path);
