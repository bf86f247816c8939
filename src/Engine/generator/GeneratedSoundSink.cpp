/*
 * Defines the interface's virtual destructor out of line, giving the class one home for its
 * vtable.
 */
#include "generator/GeneratedSoundSink.h"

GeneratedSoundSink::~GeneratedSoundSink() = default;
