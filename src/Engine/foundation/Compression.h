#pragma once
// zlib compression of byte strings: a bare RFC 1950 stream (2-byte header,
// deflate data, Adler-32 trailer), no length prefix or other framing.
// Reentrant, no shared state; any thread. Neither function throws.
#include <cstddef>
#include <string>

// Compressed input accepted by uncompressString: 64 MiB. Longer input is
// refused before zlib sees it.
constexpr std::size_t kMaxCompressedInputBytes = std::size_t(64) << 20;
// Default cap on the inflated size: 256 MiB. Data that would inflate beyond
// the cap is refused, so a small hostile stream cannot exhaust memory.
constexpr std::size_t kDefaultMaxUncompressedBytes = std::size_t(256) << 20;

// Level 9, default window and memory settings. Clears `output`. True when the
// stream was completed; false for input of 4 GiB or more (beyond one zlib
// call) or when memory runs out (output then empty).
bool compressString(const std::string& input, std::string& output);

// Inflates one zlib stream. Clears `output`. True only when the stream's end
// was reached (bytes after it are ignored). Truncated or damaged data gives
// false with the bytes inflated so far in `output`; input longer than
// kMaxCompressedInputBytes, or data that would inflate beyond
// `maxOutputBytes`, gives false (output then holds at most `maxOutputBytes`).
bool uncompressString(const std::string& input, std::string& output,
                      std::size_t maxOutputBytes = kDefaultMaxUncompressedBytes);
