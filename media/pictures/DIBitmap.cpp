/*
 * Reads 8-bit uncompressed Windows bitmaps into an indexed pixel block. ReadHeader checks the info
 * header and passes the size and palette count to AcceptHeader. ReadPixels then turns the palette
 * into RGB565 entries and copies the rows, which the file stores bottom row first, into the block
 * top row first. Both methods clear the stream's failure flag first, so a failure that came before
 * them does not count against their own reads.
 */
#include "media/pictures/DIBitmap.h"

#include "foundation/datatree/Node.h"
#include "foundation/streams/InStream.h"
#include "media/color/Color.h"

DIBitmap::DIBitmap(const char* name, FileEntry* file, u16 transparentEntries)
    : Bitmap(name, file), transparentEntries(transparentEntries)
{
    SetAlphaEntryCount(transparentEntries);
}

DIBitmap::DIBitmap(const Node& node, Directory* folder, const char* name)
    : Bitmap(node, folder, name, ".bmp"), transparentEntries(u16(node.GetInteger(1, 0)))
{
    SetAlphaEntryCount(transparentEntries);
}

bool DIBitmap::ReadHeader(InStream& stream)
{
    stream.ClearReadFailed();
    // Offset 18 is the width field of the info header, which follows the 14-byte file header; the
    // height, planes, bit count and compression fields follow it.
    stream.Seek(18, Stream::FromStart);
    const i32 width = i32(stream.ReadU32());
    const i32 height = i32(stream.ReadU32());
    stream.ReadU16(); // planes
    const u16 bitsPerPixel = stream.ReadU16();
    const u32 compression = stream.ReadU32();
    // Skips the image size and the two resolution fields to reach the used-colours count, whose
    // first two bytes are read. AcceptHeader turns a count of 0 into 256.
    stream.Skip(12);
    const u16 colorsUsed = stream.ReadU16();
    if (stream.ReadFailed() || bitsPerPixel != 8 || compression != 0)
        return false;
    // A negative height marks rows stored top row first, which this reader does not take.
    return AcceptHeader(Indexed, width, height, colorsUsed, transparentEntries);
}

bool DIBitmap::ReadPixels(InStream& stream)
{
    stream.ClearReadFailed();
    stream.Seek(14, Stream::FromStart);
    // The info header begins with its own size, and the palette follows directly after it.
    const u64 paletteStart = 14 + u64(stream.ReadU32());
    u8* palette = AllocatePixels();
    if (!palette)
        return false;
    // The alpha entries stay 0 (transparent) and missing bytes stay 0.
    if (stream.ReadFailed() || paletteStart > stream.Size() || paletteStart > 0x7FFFFFFF)
        return true;
    // The check above keeps the offset within i32 range for this seek.
    stream.Seek(i32(paletteStart), Stream::FromStart);
    for (u16 i = 0; i < PaletteCount(); ++i)
    {
        u8 entry[4];
        if (stream.Read(entry, 4) != 4)
            return true;
        // Palette entries are stored blue, green, red, reserved. Each entry is packed to RGB565
        // and stored low byte first.
        const u16 rgb565 = Color::Pack(entry[2], entry[1], entry[0]);
        palette[i * 2] = u8(rgb565);
        palette[i * 2 + 1] = u8(rgb565 >> 8);
    }
    const i32 width = FileSize().width;
    const i32 height = FileSize().height;
    // Example: a width of 10 gives (4 - 2) % 4 = 2 padding bytes, and a width of 12 gives 0.
    const u32 padding = (4 - u32(width) % 4) % 4;
    u8* rows = Rows();
    for (i32 i = 0; i < height; ++i)
    {
        // File row i is picture row height - 1 - i. A short read stops the loop, and the remaining
        // rows stay zero.
        u8* row = rows + u32(height - 1 - i) * RowBytes();
        if (stream.Read(row, u32(width)) != u32(width))
            break;
        stream.Skip(padding);
    }
    return true;
}
