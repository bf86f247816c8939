#include "widgets/FilterDrawContext.h"

#include <cstdint>

int FilterDrawContext::packColour(int red, int green, int blue, int alpha)
{
    // Unsigned arithmetic: an alpha of 255 shifted into the top byte.
    const std::uint32_t packed = (static_cast<std::uint32_t>(red) & 0xFFu) |
                                 (static_cast<std::uint32_t>(green) & 0xFFu) << 8 |
                                 (static_cast<std::uint32_t>(blue) & 0xFFu) << 16 |
                                 static_cast<std::uint32_t>(alpha) << 24;
    return static_cast<int>(packed);
}
