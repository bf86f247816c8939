/*
 * Gives the policy interface its virtual destructor, defined out of line.
 */
#include "audio/FileManagerPolicy.h"

FileManagerPolicy::~FileManagerPolicy() = default;
