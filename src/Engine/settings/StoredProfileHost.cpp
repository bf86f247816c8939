/*
 * Gives the host interface's virtual destructor its one out-of-line definition.
 */
#include "settings/StoredProfileHost.h"

StoredProfileHost::~StoredProfileHost() = default;
