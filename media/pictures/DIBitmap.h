#pragma once

// Reads 8-bit palettised Windows bitmaps (".bmp") as format 0.
//
// Only uncompressed 8-bit files stored bottom row first are taken; any other header is refused.
// The palette starts after the info header (14 + its size) and the rows are taken to follow the
// palette directly, whatever the file's pixel-data offset says; rows are padded to a multiple of 4
// bytes. The first alpha-entry-count palette entries are fully transparent. A file cut short keeps
// its stated size and reads as black (index 0) where bytes are missing.

#include "media/pictures/Bitmap.h"

class DIBitmap : public Bitmap
{
public:
    DIBitmap(const char* name, FileEntry* file, u16 transparentEntries = 0);
    // The node's integer value 1 gives the number of transparent entries (default 0).
    DIBitmap(const Node& node, Directory* folder, const char* name = nullptr);

    bool ReadHeader(InStream& stream) override;
    bool ReadPixels(InStream& stream) override;

private:
    u16 transparentEntries;
};
