#pragma once

// What the media tool's picture-making commands share: their options' number lists, the RGBA
// picture they write (PNG or PPM, under a temporary name renamed when complete), and reading a
// whole host file.

#include "foundation/Types.h"

#include <string>
#include <vector>

class MediaFiles
{
public:
    struct Image
    {
        u32 width = 0;
        u32 height = 0;
        std::vector<u8> rgba; // row by row from the top
    };

    // Whole decimal numbers from 0 to the limit, separated by the separator; nothing else.
    static bool ParseNumbers(const char* text, char separator, size_t count, unsigned long limit,
                             std::vector<unsigned long>& out);
    static bool EndsWith(const std::string& text, const std::string& end);
    static bool EncodePng(const Image& image, std::vector<u8>& out);
    static std::vector<u8> EncodePpm(const Image& image);
    // Writes the bytes under a temporary name and renames it to the path when complete.
    static bool WriteOutput(const char* path, const std::vector<u8>& bytes);
    static bool ReadHostFile(const char* path, std::vector<u8>& bytes);
};
