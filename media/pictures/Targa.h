#pragma once

// Reads uncompressed 32-bit Targa files (".tga") as format 5.
//
// Only the width and height (offsets 12 and 14) are read from the header; the pixels are taken to
// start at byte 18, bottom row first, 4 bytes each (blue, green, red, alpha), and are stored with
// red and blue exchanged. A file cut short keeps its stated size and reads as transparent black
// where bytes are missing.

#include "media/pictures/Bitmap.h"

class Targa : public Bitmap
{
public:
    Targa(const char* name, FileEntry* file) : Bitmap(name, file) {}
    Targa(const Node& node, Directory* folder, const char* name = nullptr) : Bitmap(node, folder, name, ".tga") {}

    bool ReadHeader(InStream& stream) override;
    bool ReadPixels(InStream& stream) override;
};
