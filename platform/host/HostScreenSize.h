#pragma once

// The size of the device's screen that the host stands in for, and how a command line gives it
// ("--screen WxH"): the width, an "x" (or "X") and the height, each in digits alone. Without one
// the screen is 240x320, an upright handheld. The programs take each side from 96 pixels, the
// form and battle viewers from 16; none takes more than 1024.

#include <string>

struct HostScreenSize
{
    static constexpr int DefaultWidth = 240;
    static constexpr int DefaultHeight = 320;
    static constexpr int ProgramMinSide = 96;
    static constexpr int ViewerMinSide = 16;
    static constexpr int MaxSide = 1024;

    // Each side from `minSide` to MaxSide; false leaves width and height as they were.
    static bool Parse(const std::string& text, int minSide, int& width, int& height);
};
