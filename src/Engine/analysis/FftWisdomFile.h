#pragma once
// FFTW's wisdom (what measuring plans found) kept between runs in the
// user's cache folder, one file per precision, so that a program started
// again hands out the plans it measured before at once instead of measuring
// them again in the background.
//
// GUI thread, at start (load, before the first plan) and at the end (save).
// Outside input: a file larger than largestFileBytes, or one FFTW cannot
// read, is ignored with a log line (the next save replaces it). Saving goes
// through a temporary file renamed into place; a failure is logged and
// leaves the old file.
#include <QString>

namespace FftWisdomFile
{

constexpr qint64 largestFileBytes = 4 << 20;

// Beside the engine's caches: "<cache>/Talvik Software/Sonvela/".
QString defaultFolder();

// Takes the wisdom of both precisions found in the folder; false when a
// file was there and was ignored.
bool load(const QString& folder);
// Writes the wisdom of both precisions into the folder (made when missing);
// false when a file could not be written.
bool save(const QString& folder);

} // namespace FftWisdomFile
