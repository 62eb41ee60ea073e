#include "platform/host/HostScreenSize.h"

#include "platform/host/HostOptions.h"

bool HostScreenSize::Parse(const std::string& text, int minSide, int& width, int& height)
{
    const std::size_t cross = text.find_first_of("xX");
    int w = 0;
    int h = 0;
    if (cross == std::string::npos || !HostOptions::WholeNumber(text.substr(0, cross), MaxSide, w) ||
        !HostOptions::WholeNumber(text.substr(cross + 1), MaxSide, h) || w < minSide || h < minSide)
        return false;
    width = w;
    height = h;
    return true;
}
