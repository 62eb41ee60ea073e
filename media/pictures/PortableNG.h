#pragma once

// Reads PNG files (".png") through libpng: palette images as format 0 (depths below 8 unpacked to
// one byte per pixel, the transparency entries as alpha entries), RGB as format 4 and RGB with
// alpha as format 5. Grey images become format 4 and grey with alpha format 5, and 16-bit samples
// are cut to 8 bits. Transparency or suggested palettes of the other types are ignored.
//
// Every read makes its own libpng structures over the framework stream and destroys them at its
// end; their memory comes from the framework heap. libpng reports a damaged file by jumping back to
// the read's recovery point: the read then fails and the bitmap keeps no pixels. Sides above
// 32767 are refused by libpng itself.

#include "media/pictures/Bitmap.h"

class PortableNG : public Bitmap
{
public:
    PortableNG(const char* name, FileEntry* file) : Bitmap(name, file) {}
    PortableNG(const Node& node, Directory* folder, const char* name = nullptr)
        : Bitmap(node, folder, name, ".png")
    {
    }

    bool ReadHeader(InStream& stream) override;
    bool ReadPixels(InStream& stream) override;
};
