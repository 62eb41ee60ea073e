/*
 * Reads a Targa header's size, then its 32-bit pixels straight into the bitmap's rows; ReadPixels
 * takes the size ReadHeader accepted from FileSize.
 */
#include "media/pictures/Targa.h"

#include "foundation/streams/InStream.h"

#include <cstring>

bool Targa::ReadHeader(InStream& stream)
{
    // Clears an earlier failure, so ReadFailed reports only the two reads below.
    stream.ClearReadFailed();
    stream.Seek(12, Stream::FromStart);
    const u16 width = stream.ReadU16();
    const u16 height = stream.ReadU16();
    return !stream.ReadFailed() && AcceptHeader(RGBA8888, width, height, 0, 0);
}

bool Targa::ReadPixels(InStream& stream)
{
    if (!AllocatePixels())
        return false;
    stream.Seek(18, Stream::FromStart);
    const i32 height = FileSize().height;
    u8* rows = Rows();
    for (i32 i = 0; i < height; ++i)
    {
        // File rows run bottom up: with height 3, the first row read lands in row 2.
        u8* row = rows + u32(height - 1 - i) * RowBytes();
        const u32 read = stream.Read(row, RowBytes());
        for (u32 at = 0; at + 3 < read; at += 4)
        {
            const u8 blue = row[at];
            row[at] = row[at + 2];
            row[at + 2] = blue;
        }
        // After a short read, only whole pixels were swapped, so the partial pixel's bytes are
        // zeroed; a read of 10 bytes zeroes bytes 8 and 9.
        if (read != RowBytes())
        {
            // A pixel cut short stays transparent black.
            std::memset(row + read - read % 4, 0, read % 4);
            break;
        }
    }
    return true;
}
