#pragma once
// What the file model asks of the conversion cache when a file cannot be
// read directly: a WAV copy of a media file. The engine's conversion cache
// implements it; the file model takes it as an optional pointer (null: such
// files are refused).
//
// Called on the GUI thread from FileManager::open. Failure is a false answer;
// the listener (may be null) sees progress and may cancel, which also answers
// false.
#include "audio/FileProblem.h"
#include "foundation/UserReason.h"

#include <QString>

#include <string>

class WaveViewLoadListener;

class FileConversionProvider
{
public:
    virtual ~FileConversionProvider() = default;

    // Converts `path`; on success `convertedPath` names the WAV copy,
    // `hasVideo` tells whether the media holds a video stream, `comment`
    // (when given) receives the settings text the media carried and
    // `durationSeconds` the media's duration.
    virtual bool convertFile(const std::string& path, std::string& convertedPath, WaveViewLoadListener* listener,
                             bool& hasVideo, QString* comment, double& durationSeconds) = 0;

    // Why the last convertFile answered false (None after a success or a
    // cancel), and the whole sentence for a refusal that says more than
    // the cause (a file too large, with the limit).
    virtual FileProblem getFailureCause() const { return {}; }
    virtual UserReason getFailureReason() const { return {}; }
    // The copy of the last successful convertFile holds less audio than its
    // source states (a cut-off stream decoded as far as it goes).
    virtual bool lastConversionCutOff() const { return false; }

    // The working WAV that a compressed save of `target` is written to and
    // encoded from (the file need not exist yet). False when the provider
    // keeps none.
    virtual bool getCacheFileForTarget(const std::string& target, std::string& file)
    {
        (void)target;
        file.clear();
        return false;
    }
};
