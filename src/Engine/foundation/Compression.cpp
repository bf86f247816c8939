/*
 * Runs zlib over a whole string in memory, passing output through a fixed stack chunk that is
 * appended to the result each round. Both functions loop while zlib reports Z_OK and succeed only
 * on Z_STREAM_END.
 */
#include "foundation/Compression.h"

#include <zlib.h>

#include <climits>
#include <new>
#include <stdexcept>

namespace
{
constexpr std::size_t kChunkBytes = 32768;
}

bool compressString(const std::string& input, std::string& output)
{
    output.clear();
    // avail_in is a 32-bit uInt; a longer size would be cut by the cast below.
    if (input.size() > UINT_MAX)
        return false;

    z_stream stream{};
    if (deflateInit(&stream, 9) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());

    int status = Z_OK;
    // Appending may throw; catching it here lets deflateEnd still release zlib's state.
    try {
        unsigned char chunk[kChunkBytes];
        do {
            stream.next_out = chunk;
            stream.avail_out = kChunkBytes;
            status = deflate(&stream, Z_FINISH);
            output.append(reinterpret_cast<const char*>(chunk), kChunkBytes - stream.avail_out);
        } while (status == Z_OK);
    } catch (const std::exception&) {
        output.clear();
        status = Z_MEM_ERROR;
    }
    deflateEnd(&stream);
    return status == Z_STREAM_END;
}

bool uncompressString(const std::string& input, std::string& output, std::size_t maxOutputBytes)
{
    output.clear();
    if (input.size() > kMaxCompressedInputBytes)
        return false;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());

    int status = Z_OK;
    try {
        unsigned char chunk[kChunkBytes];
        do {
            stream.next_out = chunk;
            stream.avail_out = kChunkBytes;
            // Truncated input ends the loop too: once inflate can make no progress it returns
            // Z_BUF_ERROR.
            status = inflate(&stream, Z_NO_FLUSH);
            const std::size_t produced = kChunkBytes - stream.avail_out;
            // The output never exceeds the cap, so the subtraction cannot wrap. With 10 bytes left
            // and 50 produced, 10 are kept and the call fails.
            if (produced > maxOutputBytes - output.size()) {
                output.append(reinterpret_cast<const char*>(chunk), maxOutputBytes - output.size());
                status = Z_BUF_ERROR;
                break;
            }
            output.append(reinterpret_cast<const char*>(chunk), produced);
        } while (status == Z_OK);
    } catch (const std::exception&) {
        status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}
