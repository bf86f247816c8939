#pragma once
// The two factories that pick the concrete player and recorder classes.
//
// GUI thread (the engine calls them when it applies its options and the
// chosen audio API differs from the one in use). The caller owns the result.
// createPlayer always makes a PortAudioPlayer. createRecorder makes the
// tone-generator recorder when the tone-generator pseudo input is selected
// (through the maker the tone generator installs; without one it logs an
// error and answers null), an RtAudioRecorder for API 1 and a
// PortAudioRecorder for APIs 0 and 2.
#include <functional>

class DeviceOptionsManager;
class PlayerBase;
class QMutex;
class RecorderBase;
class ToneGeneratorContext;

PlayerBase* createPlayer(DeviceOptionsManager* deviceOptions, QMutex* playerMutex, int outputSelector);
RecorderBase* createRecorder(DeviceOptionsManager* deviceOptions, ToneGeneratorContext* generatorContext);

// Builds a ToneGeneratorRecorder; installed once by the tone generator.
using ToneGeneratorRecorderMaker = std::function<RecorderBase*(DeviceOptionsManager*, ToneGeneratorContext*)>;
void setToneGeneratorRecorderMaker(ToneGeneratorRecorderMaker maker);
