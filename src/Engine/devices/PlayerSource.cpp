/*
 * Fallbacks for optional source operations: render relays to fill, whose refusal means no more
 * data.
 */
#include "devices/PlayerSource.h"

bool PlayerSource::fill(float*, int)
{
    return false;
}

bool PlayerSource::render(float* buffer, int sampleCount, int)
{
    return fill(buffer, sampleCount);
}

void PlayerSource::playbackFinished(int)
{
}

int PlayerSource::framesPerBuffer(double)
{
    return 0;
}
