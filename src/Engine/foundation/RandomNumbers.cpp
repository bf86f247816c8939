/*
 * Draws the characters of a text from a generator local to the call, and single values from one
 * source shared by the whole process.
 */
#include "foundation/RandomNumbers.h"

#include "foundation/MersenneTwister.h"
#include "foundation/RandomDeviceSource.h"

std::string randomString(int length)
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "abcdefghijklmnopqrstuvwxyz"
        "0123456789";
    static_assert(sizeof alphabet - 1 == 62, "62 characters");

    std::string text;
    if (length <= 0)
        return text;
    text.reserve(static_cast<std::size_t>(length));
    MersenneTwister generator;
    for (int i = 0; i < length; ++i) {
        // Rejecting 62 and 63 keeps every character equally likely.
        std::uint32_t index = 0;
        // The mask gives 0 to 63, so on average 2 draws in 64 are repeated.
        do {
            index = generator.nextInt() & 0x3Fu;
        } while (index > 61u);
        text.push_back(alphabet[index]);
    }
    return text;
}

std::uint32_t randomDeviceValue()
{
    // A function-local static is built once, even when several threads make the first call
    // together.
    static RandomDeviceSource source("/dev/urandom");
    return source.next();
}
