/*
 * Defines the host interface's virtual destructor out of line, in one place.
 */
#include "engine/ProfileProxyHost.h"

ProfileProxyHost::~ProfileProxyHost() = default;
