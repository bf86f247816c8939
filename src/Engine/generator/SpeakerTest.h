#pragma once
// The output test of the playback settings page: plays the shipped file
// "speakertest.ogg" once on the configured output.
//
// GUI thread; blocks until the file has played. A missing or unreadable file
// is logged as "Could not locate speakertest file" and nothing plays; the
// answer says whether the file was played.
class DeviceOptionsManager;

bool speakerTest(DeviceOptionsManager* deviceOptions);
