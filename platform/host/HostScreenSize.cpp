/*
 * Reads a screen size as WIDTHxHEIGHT, split at the first x or X, with each side in digits from
 * the caller's least side to MaxSide.
 */
#include "platform/host/HostScreenSize.h"

namespace
{
// Digits only, from `least` to HostScreenSize::MaxSide.
bool Side(const std::string& text, int least, int& out)
{
    if (text.empty() || text.size() > 9)
        return false;
    int value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < least || value > HostScreenSize::MaxSide)
        return false;
    out = value;
    return true;
}
} // namespace

bool HostScreenSize::Parse(const std::string& text, int minSide, int& width, int& height)
{
    const std::size_t cross = text.find_first_of("xX");
    int w = 0;
    int h = 0;
    // Both sides go to locals first, so a bad height leaves the caller's width as it was;
    // "240x320" gives 240 and 320, and "240x" fails on its empty height.
    if (cross == std::string::npos || !Side(text.substr(0, cross), minSide, w) ||
        !Side(text.substr(cross + 1), minSide, h))
        return false;
    width = w;
    height = h;
    return true;
}
