#pragma once
// Encodes interleaved 16-bit PCM into an MP3 file with LAME (loaded at run
// time, LameLibrary). One writer per export, used on one thread
// (a save writes on a thread of its own).
//
// The constructor throws Mp3Writer::Error when LAME is not loaded, when
// lame_init gives no encoder, when the encoder refuses its parameters
// (lame_init_params below 0, e.g. an unsupported sample rate) or when the
// file cannot be created; no file is left then. The MP3 goes into a file
// beside the target that replaces it only on finish, so an existing target
// stays until the new file is complete. finish flushes the encoder, writes
// the VBR tag frame over the placeholder first frame and puts the file in
// place. discard (and the destructor of a writer that was not finished)
// drops the new file: a cancelled or failed export never replaces what the
// user had. An encoder call that reports an error (a negative count) fails
// the writer; finish then discards.
#include <lame/lame.h>

#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

class Mp3Writer
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The LAME preset set for an export quality type (1 to 4); 0 for none.
    static int presetForQuality(int qualityType);

    Mp3Writer(const QString& path, int qualityType, int sampleRate, int channels);
    ~Mp3Writer();
    Mp3Writer(const Mp3Writer&) = delete;
    Mp3Writer& operator=(const Mp3Writer&) = delete;

    // byteCount bytes of interleaved 16-bit samples; false when the encoder
    // or the file refused them.
    bool write(const short* samples, int byteCount);
    // True when the whole file was written and put in place.
    bool finish();
    // Drops the new file; the target stays as it was.
    void discard();

private:
    lame_global_flags* encoder = nullptr;
    int channels = 1;
    std::vector<unsigned char> outBuffer;
    QSaveFile file;
    bool finished = false;
    bool writeFailed = false;
};
