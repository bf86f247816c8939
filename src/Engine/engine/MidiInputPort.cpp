/*
 * Holds the out-of-line definition of the abstract port's virtual destructor.
 */
#include "engine/MidiInputPort.h"

MidiInputPort::~MidiInputPort() = default;
