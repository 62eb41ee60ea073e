/*
 * Converts RGB565 pixels to 8-bit RGB and writes them as a PNG through libpng's simplified API
 * into a HostOutputFile, which is committed only when libpng succeeds.
 */
#include "platform/host/ScreenPng.h"

#include "platform/host/HostOutputFile.h"

#include <png.h>

#include <cstring>

bool ScreenPng::Write(const std::string& path, const std::vector<std::uint16_t>& pixels, int width,
                      int height)
{
    // Refuses a pixel count that differs from width times height before any file is opened.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (std::uint16_t pixel : pixels)
    {
        // Each component moves to the top of its byte: red 0x1F becomes 0xF8 and green 0x3F
        // becomes 0xFC, so dropping the low bits gives the 565 value back.
        rgb.push_back(static_cast<std::uint8_t>((pixel >> 11) << 3));
        rgb.push_back(static_cast<std::uint8_t>(((pixel >> 5) & 0x3F) << 2));
        rgb.push_back(static_cast<std::uint8_t>((pixel & 0x1F) << 3));
    }
    HostOutputFile output(path);
    if (!output.File())
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 lets libpng take width times three bytes; on failure the image is freed
    // and the output is not committed.
    if (!png_image_write_to_stdio(&image, output.File(), 0, rgb.data(), 0, nullptr))
    {
        png_image_free(&image);
        return false;
    }
    return output.Commit();
}
