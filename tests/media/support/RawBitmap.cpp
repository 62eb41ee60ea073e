/*
 * Reads and writes the test bitmap layout. ReadHeader rewinds and hands the fields to Bitmap's
 * AcceptHeader. ReadPixels seeks back to the counts, fills the allocated block's palette and alpha
 * area, then reads the rows. RawPicture::Bytes writes the same layout in little-endian order.
 */
#include "tests/media/support/RawBitmap.h"

#include "foundation/streams/InStream.h"

bool RawBitmap::ReadHeader(InStream& stream)
{
    // Tests read these counters to see how often each step ran.
    ++headerReads;
    // Clearing the failure flag first keeps an earlier failed read from rejecting this header.
    stream.ClearReadFailed();
    stream.Rewind();
    const u8 format = stream.ReadU8();
    const i32 width = i32(stream.ReadU32());
    const i32 height = i32(stream.ReadU32());
    const u16 paletteEntries = stream.ReadU16();
    const u16 alphaEntries = stream.ReadU16();
    return !stream.ReadFailed() && AcceptHeader(format, width, height, paletteEntries, alphaEntries);
}

bool RawBitmap::ReadPixels(InStream& stream)
{
    ++pixelReads;
    if (failPixels)
        return false;
    // Offset 9 skips the format byte and the two 4-byte sizes, landing on the counts.
    stream.Seek(9, Stream::FromStart);
    const u16 paletteEntries = stream.ReadU16();
    const u16 alphaEntries = stream.ReadU16();
    u8* block = AllocatePixels();
    if (!block)
        return false;
    // Only formats ordered at or before IndexedAlpha have a palette area. Entries past
    // PaletteCount or AlphaEntryCount are still read so that the rows start where the file puts
    // them.
    if (PixelFormat() <= IndexedAlpha)
    {
        for (u16 i = 0; i < paletteEntries; ++i)
        {
            const u16 entry = stream.ReadU16();
            if (i < PaletteCount())
            {
                // Palette entries are stored low byte first.
                block[i * 2] = u8(entry);
                block[i * 2 + 1] = u8(entry >> 8);
            }
        }
        for (u16 i = 0; i < alphaEntries; ++i)
        {
            const u8 alpha = stream.ReadU8();
            if (i < AlphaEntryCount())
                block[PaletteAreaBytes + i] = alpha;
        }
    }
    (void)stream.Read(Rows(), RowBytes() * u32(FileSize().height));
    return true;
}

// The header is 1 + 4 + 4 + 2 + 2 = 13 bytes, with both counts taken from the vector sizes.
std::vector<u8> RawPicture::Bytes() const
{
    std::vector<u8> out;
    auto put = [&out](u32 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.push_back(u8(value >> (8 * i)));
    };
    put(format, 1);
    put(u32(width), 4);
    put(u32(height), 4);
    put(u32(palette.size()), 2);
    put(u32(alphas.size()), 2);
    for (u16 entry : palette)
        put(entry, 2);
    out.insert(out.end(), alphas.begin(), alphas.end());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}
