/*
 * Synthesises click tracks and a two-tone stereo signal as vectors of doubles and stores them as
 * FLAC. The constructor does the whole job: it prepares the folder, takes the pitches from the
 * standard converter and runs one writer per name, adding up the successes. The writers pass
 * computed samples to writeSampleFile, which encodes into a temporary, reads its header back and
 * renames it only if that agrees. Failures come back as false and lower the count.
 */
#include "generator/SampleFileGenerator.h"

#include "analysis/FrequencyConverter.h"
#include "audio/SoundFile.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/PathTexts.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <sndfile.h>

#include <cmath>
#include <cstdio>

namespace
{
constexpr int clickTrackRate = 44100;
constexpr double sampleAmplitude = 0.9;
constexpr double twoPi = 6.283185307179586476925286766559;
}

const std::vector<std::string>& SampleFileGenerator::sampleFileNames()
{
    // The constructor picks names by index, so a change of order here must be matched by the calls
    // there.
    static const std::vector<std::string> names{"04a_clickTrack10.flac", "04b_clickTrack20.flac",
                                                "05c_crossingFrequenciesMerged.flac"};
    return names;
}

SampleFileGenerator::SampleFileGenerator(const std::string& folderUtf8, bool keepExisting)
{
    const std::vector<std::string>& names = sampleFileNames();
    const std::string folder = withTrailingSlash(folderUtf8);
    createDirectoryForFile((folder + "dummy.txt").c_str());

    FrequencyConverter& userConverter = frequencyConverter();
    userConverter.setNotation(1);
    userConverter.rebuildTables();

    const FrequencyConverter& standard = standardFrequencyConverter();
    auto kept = [&](const std::string& name) { return keepExisting && QFileInfo::exists(QString::fromStdString(folder + name)); };
    // The || binds tighter than ?:, so the whole condition chooses 1 or 0, and a kept file
    // short-circuits the writer.
    written += kept(names[0]) || writeClickTrack(folder + names[0], 0.01, 30) ? 1 : 0;
    written += kept(names[1]) || writeClickTrack(folder + names[1], 0.02, 30) ? 1 : 0;
    // By the nominal figures the sweep meets the steady tone after (440 - 415) / (466 - 415) =
    // 0.49 of the 60 s, about 29 s in.
    written += kept(names[2])
                       || writeCrossingFrequencies(folder + names[2], 44100, 60, standard.nearestNoteFrequency(440),
                                                   standard.nearestNoteFrequency(415),
                                                   standard.nearestNoteFrequency(466))
                   ? 1
                   : 0;
}

std::vector<double> SampleFileGenerator::clickTrackSamples(double burstSeconds, double durationSeconds)
{
    const FrequencyConverter& standard = standardFrequencyConverter();
    const double highStep = twoPi * standard.nearestNoteFrequency(1246) / clickTrackRate;
    const double lowStep = twoPi * standard.nearestNoteFrequency(831) / clickTrackRate;

    // A negative duration gives an empty track. For 30 s there are 1323000 samples and 120 clicks,
    // the last starting at 119 * 11025 = 1311975.
    const long total = std::max(0L, static_cast<long>(clickTrackRate * durationSeconds));
    std::vector<double> samples(static_cast<std::size_t>(total), 0.0);
    const long clickDistance = std::lrint(11025.00000000001);
    const long clickCount = static_cast<long>(durationSeconds * 4);
    // lrint rounds an exact half to the even neighbour by default; the tiny addition makes 2.5 go
    // to 3 instead of 2.
    const long burst = std::lrint(burstSeconds * clickTrackRate + 1e-11);

    for (long click = 0; click < clickCount; ++click)
    {
        const double step = click % 4 == 0 ? highStep : lowStep;
        long index = click * clickDistance;
        double phase = 0.0;
        for (long n = 0; n < burst && index < total; ++n, ++index)
        {
            samples[index] = sampleAmplitude * std::sin(phase);
            phase += step;
        }
        // Without a burst nothing has been stored for this click, and for click 0 the read of
        // samples[index - 1] would lie before the vector.
        if (burst <= 0)
            continue;
        // Run the burst on to its next zero crossing so that it ends without
        // a step; a sine crosses within half a period, which bounds the loop.
        double last = samples[index - 1];
        while (index < total)
        {
            const double next = sampleAmplitude * std::sin(phase);
            // The sample beyond the crossing is not stored, so zeros follow at once. An exact 0
            // does not end the run: a one-sample burst holds only sin(0) and goes on through the
            // first half wave.
            if (last * next < 0.0)
                break;
            samples[index++] = next;
            last = next;
            phase += step;
        }
    }
    return samples;
}

bool SampleFileGenerator::writeClickTrack(const std::string& path, double burstSeconds, double durationSeconds)
{
    return writeSampleFile(path, clickTrackRate, clickTrackSamples(burstSeconds, durationSeconds), 1);
}

std::vector<double> SampleFileGenerator::crossingFrequencySamples(int sampleRate, double durationSeconds,
                                                                  double steadyHz, double sweepStartHz,
                                                                  double sweepEndHz)
{
    const long frames = std::max(0L, static_cast<long>(durationSeconds * sampleRate));
    std::vector<double> interleaved(static_cast<std::size_t>(frames) * 2);
    const double steadyStep = twoPi * steadyHz / sampleRate;
    // The sweep's phase is summed from sample to sample because its frequency changes; the sine of
    // frequency times time would sweep too fast.
    double sweepPhase = 0.0;
    for (long i = 0; i < frames; ++i)
    {
        interleaved[2 * i] = sampleAmplitude * std::sin(steadyStep * static_cast<double>(i));
        interleaved[2 * i + 1] = sampleAmplitude * std::sin(sweepPhase);
        // i / frames stays below 1, so the sweep stops just short of sweepEndHz; halfway from 415
        // to 466 Hz it is at 440.5 Hz.
        const double frequency = sweepStartHz + (static_cast<double>(i) / frames) * (sweepEndHz - sweepStartHz);
        sweepPhase += frequency * twoPi / sampleRate;
    }
    return interleaved;
}

bool SampleFileGenerator::writeCrossingFrequencies(const std::string& path, int sampleRate, double durationSeconds,
                                                   double steadyHz, double sweepStartHz, double sweepEndHz)
{
    return writeSampleFile(path, sampleRate,
                           crossingFrequencySamples(sampleRate, durationSeconds, steadyHz, sweepStartHz, sweepEndHz),
                           2);
}

bool SampleFileGenerator::writeSampleFile(const std::string& path, int sampleRate, const std::vector<double>& samples,
                                          int channels)
{
    if (channels < 1 || sampleRate < 1)
        return false;
    if (!createDirectoryForFile(path.c_str()))
    {
        Logger::logErrorf("Could not create the folder of the sample file %s", path.c_str());
        return false;
    }
    const QString target = QString::fromStdString(path);
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
    {
        Logger::logErrorf("Could not create a temporary file beside %s", path.c_str());
        return false;
    }
    // Closing keeps the file and its name, and the encoder reopens it by path. Until auto-removal
    // is switched off at the end, a return on failure deletes it through the destructor.
    temporary.close();
    const std::string temporaryPath = temporary.fileName().toStdString();

    SoundFile file;
    file.clearInfo();
    file.info.samplerate = sampleRate;
    file.info.channels = channels;
    file.info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    if (!file.open(temporaryPath, SFM_WRITE))
    {
        Logger::logErrorf("Could not write the sample file %s: %s", path.c_str(), file.getErrorText().c_str());
        return false;
    }
    // The division drops an incomplete last frame: 5 samples in 2 channels give 2 frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    const sf_count_t done = frames > 0 ? sf_writef_double(file.getHandle(), samples.data(), frames) : 0;
    file.close(true);
    // The encoder finishes the stream in close, which answers nothing: read
    // the header back so that a truncated file never replaces a good one.
    SoundFile check;
    const bool complete = done == frames && check.openForReading(temporaryPath) && check.frames() == frames
                          && check.channels() == channels && check.sampleRate() == sampleRate;
    // The reader must let go of the file first, since some platforms refuse to rename an open one.
    check.close(true);
    if (!complete)
    {
        Logger::logErrorf("Writing the sample file %s failed", path.c_str());
        return false;
    }
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0)
    {
        Logger::logErrorf("Could not move the sample file into place: %s", path.c_str());
        return false;
    }
    // Only now, so that a failed rename still removes the temporary.
    temporary.setAutoRemove(false);
    return true;
}
