/*
 * Builds black surfaces, clamping negative sizes to zero, and stores pixels, reducing them to
 * black or white on a monochrome surface.
 */
#include "platform/system/surface.h"

#include <algorithm>

namespace pfsys {

Surface::Surface(int W, int H, bool IsMono)
    : Width(std::max(W, 0)), Height(std::max(H, 0)), Mono(IsMono),
      Pixels(static_cast<std::size_t>(Width) * Height, 0)
{
}

void Surface::Put(int X, int Y, std::uint32_t P)
{
    At(X, Y) = Mono ? ToMono(P) : (P & White);
}

std::uint32_t ToMono(std::uint32_t P)
{
    const unsigned sum = ((P >> 16) & 0xFF) + ((P >> 8) & 0xFF) + (P & 0xFF);
    // The threshold is on the channel sum: grey 128,128,128 sums to 384 and gives white, while
    // 127,127,127 gives black.
    return sum >= 3 * 128 ? White : 0;
}

} // namespace pfsys
