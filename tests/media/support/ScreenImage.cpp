/*
 * Holds RGB565 screen pictures and moves them to and from PNG. The accessors unpack a pixel
 * through Color. WritePng encodes in memory with libpng's simplified API and writes the file
 * whole. ReadPng decodes any PNG to 8-bit RGB and packs it back. Between counts the differing
 * pixels and bounds them in a box. Marked draws those pixels in red over a dimmed copy.
 */
#include "tests/media/support/ScreenImage.h"

#include "media/color/Color.h"
#include "platform/host/files/HostFileSystem.h"

#include <png.h>

#include <algorithm>
#include <cstring>

u8 ScreenImage::Red(i16 x, i16 y) const
{
    return Color::RedOf(pixels[size_t(y) * size_t(width) + size_t(x)]);
}

u8 ScreenImage::Green(i16 x, i16 y) const
{
    return Color::GreenOf(pixels[size_t(y) * size_t(width) + size_t(x)]);
}

u8 ScreenImage::Blue(i16 x, i16 y) const
{
    return Color::BlueOf(pixels[size_t(y) * size_t(width) + size_t(x)]);
}

bool ScreenImage::WritePng(const std::string& path) const
{
    std::vector<u8> rgb;
    rgb.reserve(pixels.size() * 3);
    for (u16 pixel : pixels)
        rgb.insert(rgb.end(), {Color::RedOf(pixel), Color::GreenOf(pixel), Color::BlueOf(pixel)});
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // Encoded in memory first, then written whole beside the file and moved into place.
    png_alloc_size_t size = 0;
    // The first call passes no buffer, which only measures the encoded size. Sizes over 32 bits
    // are refused because WriteWhole takes a u32.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) || size > 0xFFFFFFFFu)
        return false;
    std::vector<u8> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr))
        return false;
    return HostFileSystem::WriteWhole(path.c_str(), bytes.data(), u32(size));
}

bool ScreenImage::ReadPng(const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Set after the header is read, this makes libpng convert any colour type or depth to 8-bit
    // RGB.
    image.format = PNG_FORMAT_RGB;
    // Bounding each side at 4096 keeps the later i16 casts in range and caps the buffer before it
    // is allocated.
    if (image.width > 4096 || image.height > 4096)
    {
        png_image_free(&image);
        return false;
    }
    std::vector<u8> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return false;
    width = i16(image.width);
    height = i16(image.height);
    // The old pixels are replaced only after decoding succeeds; a failed read leaves the picture
    // as it was.
    pixels.clear();
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        pixels.push_back(Color::Pack(rgb[i], rgb[i + 1], rgb[i + 2]));
    return true;
}

ImageDifference ImageDifference::Between(const ScreenImage& actual, const ScreenImage& expected)
{
    ImageDifference difference;
    // Different sizes count as wholly different. For example, 320 x 240 against 240 x 320 gives
    // 320*320 = 102400 pixels, with the box at the origin.
    if (actual.width != expected.width || actual.height != expected.height)
    {
        const i16 width = std::max(actual.width, expected.width);
        const i16 height = std::max(actual.height, expected.height);
        difference.count = u32(width) * u32(height);
        difference.box = Rect(width, height);
        return difference;
    }
    // Starting the bounds past the edges lets the first difference set all four. With no
    // difference the box keeps its default.
    i16 left = actual.width, top = actual.height, right = -1, bottom = -1;
    for (i16 y = 0; y < actual.height; ++y)
        for (i16 x = 0; x < actual.width; ++x)
        {
            const size_t at = size_t(y) * size_t(actual.width) + size_t(x);
            if (actual.pixels[at] == expected.pixels[at])
                continue;
            ++difference.count;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    if (difference.count)
        difference.box = Rect(left, top, i16(right - left + 1), i16(bottom - top + 1));
    return difference;
}

ScreenImage ImageDifference::Marked(const ScreenImage& actual, const ScreenImage& expected)
{
    ScreenImage marked = actual;
    const bool sameSize = actual.width == expected.width && actual.height == expected.height;
    for (size_t i = 0; i < marked.pixels.size(); ++i)
    {
        // When the sizes differ, every pixel of the actual picture is marked red.
        if (!sameSize || actual.pixels[i] != expected.pixels[i])
            marked.pixels[i] = Color::Pack(255, 0, 0);
        else
            marked.pixels[i] = u16((actual.pixels[i] >> 2) & 0x39E7);
    }
    return marked;
}
