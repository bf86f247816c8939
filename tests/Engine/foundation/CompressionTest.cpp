// zlib helpers: exact stream form, and bounded, non-throwing inflation.
#include "foundation/Compression.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs texts through compressString and uncompressString and compares the results byte for byte,
// then feeds uncompressString cut, altered, oversized and foreign input. Failure shows as a false
// return, and what the output string holds afterwards is checked too.
std::string sampleText()
{
    std::string text;
    // 7919 shares no factor with 1000, so the numbers pass through all of 0 to 999 in scrambled
    // order. The 20000 lines come to 177800 bytes.
    for (int i = 0; i < 20000; ++i)
        text += "line " + std::to_string(i * 7919 % 1000) + "\n";
    return text;
}
}

TEST(Compression, EmptyInputGivesTheEightByteStream)
{
    // The old content shows that the output is replaced, not appended to.
    std::string packed = "stale";
    ASSERT_TRUE(compressString(std::string(), packed));
    // Header 78 DA (level 9), an empty final block, Adler-32 of nothing (1).
    const std::string expected("\x78\xDA\x03\x00\x00\x00\x00\x01", 8);
    EXPECT_EQ(expected, packed);

    std::string unpacked = "stale";
    EXPECT_TRUE(uncompressString(packed, unpacked));
    EXPECT_EQ("", unpacked);
}

TEST(Compression, RoundTripOfBinaryDataLargerThanOneChunk)
{
    std::string input = sampleText();
    input += std::string("\0\x01\xFF", 3);
    std::string packed;
    ASSERT_TRUE(compressString(input, packed));
    EXPECT_EQ('\x78', packed[0]);
    EXPECT_EQ('\xDA', packed[1]);

    std::string unpacked;
    ASSERT_TRUE(uncompressString(packed, unpacked));
    EXPECT_EQ(input, unpacked);

    // Bytes after the end of the stream are not part of it.
    EXPECT_TRUE(uncompressString(packed + "trailing", unpacked));
    EXPECT_EQ(input, unpacked);
}

TEST(Compression, DamagedOrTruncatedStreamsFailWithoutThrowing)
{
    const std::string input = sampleText();
    std::string packed;
    ASSERT_TRUE(compressString(input, packed));

    std::string unpacked;
    EXPECT_FALSE(uncompressString(packed.substr(0, packed.size() / 2), unpacked));
    EXPECT_LT(unpacked.size(), input.size());
    EXPECT_EQ(input.substr(0, unpacked.size()), unpacked) << "bytes inflated so far are kept";

    std::string damaged = packed;
    damaged[damaged.size() / 2] ^= 0x55;
    // The last byte belongs to the Adler-32 checksum, so the stream fails even if the altered
    // middle still inflates.
    damaged[damaged.size() - 1] ^= 0x55;
    EXPECT_FALSE(uncompressString(damaged, unpacked));

    EXPECT_FALSE(uncompressString("not zlib at all", unpacked));
    EXPECT_FALSE(uncompressString(std::string(), unpacked));
}

TEST(Compression, InflationStopsAtTheSizeCap)
{
    // A few kilobytes that would inflate to 8 MiB: refused beyond the cap.
    std::string packed;
    ASSERT_TRUE(compressString(std::string(8 << 20, '\0'), packed));
    ASSERT_LT(packed.size(), 64u << 10);

    std::string unpacked;
    // The cap is 1 MiB against 8 MiB of data; output up to the cap may remain.
    EXPECT_FALSE(uncompressString(packed, unpacked, 1 << 20));
    EXPECT_LE(unpacked.size(), 1u << 20);

    EXPECT_TRUE(uncompressString(packed, unpacked, 8 << 20)) << "exactly at the cap is fine";
    EXPECT_EQ(8u << 20, unpacked.size());

    // One byte over the input limit. unpacked still holds 8 MiB here, so the empty result shows it
    // was cleared.
    EXPECT_FALSE(uncompressString(std::string(kMaxCompressedInputBytes + 1, 'x'), unpacked))
        << "oversized input is refused before inflating";
    EXPECT_TRUE(unpacked.empty());
}
