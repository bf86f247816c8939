#pragma once
// A growing-length view of one fixed byte buffer, and the five callbacks
// through which libsndfile reads and writes a sound file held in it (the
// audio clipboard encodes and decodes its in-memory WAV this way).
//
// The owner of the sound file keeps the VirtualIOData (and the buffer) alive
// as long as the handle is open; the buffer is not owned. Writes never go at
// or beyond `capacity`: a write that would outgrow the buffer is cut there
// with the warning "ClipboardManager write exceeded buffer length" and
// `overflowed` set, so that the writer can tell a cut file. A seek
// to a position before the start is refused (the position stays), so that no
// read or write can reach outside the buffer. One thread at a time.
#include <sndfile.h>

#include <cstdint>

struct VirtualIOData
{
    int64_t position = 0;
    int64_t length = 0;   // bytes written so far, or bytes to read
    int64_t capacity = 0; // size of the buffer
    unsigned char* data = nullptr;
    bool overflowed = false; // a write was cut at the capacity
};

// The callbacks; userData is the VirtualIOData.
sf_count_t vfget_filelen(void* userData);
sf_count_t vfseek(sf_count_t offset, int whence, void* userData);
sf_count_t vfread(void* destination, sf_count_t count, void* userData);
sf_count_t vfwrite(const void* source, sf_count_t count, void* userData);
sf_count_t vftell(void* userData);

// The table of the five callbacks for sf_open_virtual (a shared instance).
SF_VIRTUAL_IO* virtualIOTable();
