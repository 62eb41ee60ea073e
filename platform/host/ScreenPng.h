#pragma once

// Pictures of the screen as PNG files (the --screenshot option and the script's "shot"): RGB565
// pixels written as 8-bit RGB with each component shifted left and its low bits left 0 (as the
// framework's colours unpack them), so that reading a picture back and packing each pixel again
// gives exactly the pixels written. The bytes depend on the pixels only (no time or text chunks).
// The file is written beside and put in place whole (HostOutputFile).

#include <cstdint>
#include <string>
#include <vector>

class ScreenPng
{
public:
    // `pixels` holds width x height pixels, rows from the top; false when the file cannot be
    // written (it is then left as it was).
    [[nodiscard]] static bool Write(const std::string& path, const std::vector<std::uint16_t>& pixels,
                                    int width, int height);
};
