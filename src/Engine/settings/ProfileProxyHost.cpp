/*
 * Defines the destructor out of line, with the defaulted body.
 */
#include "settings/ProfileProxyHost.h"

ProfileProxyHost::~ProfileProxyHost() = default;
