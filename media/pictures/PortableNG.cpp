#include "media/pictures/PortableNG.h"

#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "media/color/Color.h"

#include <png.h>

namespace
{
// libpng's error handler must not return: it jumps to the recovery point of the running read.
[[noreturn]] void PngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// A chunk longer than libpng's limit for chunk data draws only a warning, and libpng then takes a
// buffer of the length the chunk claims: gigabytes for a file of a few bytes. None of its own
// blocks needs more than that limit, so a larger one is refused; libpng then skips the chunk, and a
// file shorter than the chunk is refused as truncated.
png_voidp PngAlloc(png_structp png, png_alloc_size_t size)
{
    const png_alloc_size_t limit = png_get_chunk_malloc_max(png);
    if (size > 0xFFFFFFFFu || (limit != 0 && size > limit))
        return nullptr;
    return FrameworkAlloc(u32(size));
}

void PngFree(png_structp, png_voidp block)
{
    FrameworkFree(block);
}

// libpng's read function: the io pointer is the framework stream. A stream that ends early is an
// error, which ends the read.
void PngReadCallback(png_structp png, png_bytep data, size_t length)
{
    InStream* stream = static_cast<InStream*>(png_get_io_ptr(png));
    while (length > 0)
    {
        const u32 chunk = length > 0x10000 ? 0x10000 : u32(length);
        const u32 read = stream->Read(data, chunk);
        if (read == 0)
            png_error(png, "truncated");
        data += read;
        length -= read;
    }
}

// What the header of a PNG file says, in the terms of the bitmap.
struct PngHeader
{
    u32 format = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    u32 paletteEntries = 0;
    u32 alphaEntries = 0;
};

// Reads the information chunks, fills the header and asks libpng for the transformations that give
// the bitmap's pixel layout. False for a colour type the bitmap has no format for.
bool ReadInfo(png_structp png, png_infop info, PngHeader& header)
{
    png_read_info(png, info);
    header.width = png_get_image_width(png, info);
    header.height = png_get_image_height(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (bitDepth == 16)
        png_set_strip_16(png);
    switch (png_get_color_type(png, info))
    {
    case PNG_COLOR_TYPE_PALETTE:
    {
        header.format = Bitmap::Indexed;
        if (bitDepth < 8)
            png_set_packing(png);
        png_colorp palette = nullptr;
        int entries = 0;
        if (png_get_PLTE(png, info, &palette, &entries) & PNG_INFO_PLTE)
            header.paletteEntries = u32(entries);
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        png_color_16p unused = nullptr;
        if (png_get_tRNS(png, info, &alphas, &alphaCount, &unused) & PNG_INFO_tRNS)
            header.alphaEntries = u32(alphaCount);
        return true;
    }
    case PNG_COLOR_TYPE_GRAY:
        header.format = Bitmap::RGB888;
        if (bitDepth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
        return true;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        header.format = Bitmap::RGBA8888;
        png_set_gray_to_rgb(png);
        return true;
    case PNG_COLOR_TYPE_RGB:
        header.format = Bitmap::RGB888;
        return true;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        header.format = Bitmap::RGBA8888;
        return true;
    default:
        return false;
    }
}

// Runs one read over the stream with fresh libpng structures: `work` gets the structures and runs
// behind the recovery point. False when libpng reported an error or `work` returned false. Nothing
// that needs a destructor may live inside `work`, since an error jumps over it.
template <class Work> bool WithPngRead(InStream& stream, Work work)
{
    stream.Rewind();
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning, nullptr,
                                               PngAlloc, PngFree);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    volatile bool done = false;
    if (setjmp(png_jmpbuf(png)) == 0)
    {
        png_set_read_fn(png, &stream, PngReadCallback);
        png_set_user_limits(png, Bitmap::MaxSide, Bitmap::MaxSide);
        done = work(png, info);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return done;
}
} // namespace

bool PortableNG::ReadHeader(InStream& stream)
{
    PngHeader header;
    return WithPngRead(stream,
                       [&header](png_structp png, png_infop info) { return ReadInfo(png, info, header); }) &&
           AcceptHeader(header.format, header.width, header.height, header.paletteEntries,
                        header.alphaEntries);
}

bool PortableNG::ReadPixels(InStream& stream)
{
    const i32 height = FileSize().height;
    u8* palette = AllocatePixels();
    u8** rows = static_cast<u8**>(FrameworkAlloc(u32(height) * sizeof(u8*)));
    if (!palette || !rows)
    {
        FrameworkFree(rows);
        return false;
    }
    for (i32 i = 0; i < height; ++i)
        rows[i] = Rows() + u32(i) * RowBytes();

    const bool read =
        WithPngRead(stream,
                    [this, palette, rows](png_structp png, png_infop info)
                    {
                        PngHeader header;
                        if (!ReadInfo(png, info, header))
                            return false;
                        // The same file as the header read: anything else does not fit the block.
                        if (header.format != PixelFormat() || header.width != u32(FileSize().width) ||
                            header.height != u32(FileSize().height))
                            return false;
                        if (header.format == Indexed)
                        {
                            png_colorp entries = nullptr;
                            int count = 0;
                            if (png_get_PLTE(png, info, &entries, &count) & PNG_INFO_PLTE)
                            {
                                for (int i = 0; i < count && i < PaletteCount(); ++i)
                                {
                                    const u16 rgb565 =
                                        Color::Pack(entries[i].red, entries[i].green, entries[i].blue);
                                    palette[i * 2] = u8(rgb565);
                                    palette[i * 2 + 1] = u8(rgb565 >> 8);
                                }
                            }
                            png_bytep alphas = nullptr;
                            int alphaCount = 0;
                            png_color_16p unused = nullptr;
                            if (png_get_tRNS(png, info, &alphas, &alphaCount, &unused) & PNG_INFO_tRNS)
                                for (int i = 0; i < alphaCount && i < AlphaEntryCount(); ++i)
                                    palette[PaletteAreaBytes + i] = alphas[i];
                        }
                        png_set_interlace_handling(png);
                        png_read_update_info(png, info);
                        if (png_get_rowbytes(png, info) != RowBytes())
                            return false;
                        png_read_image(png, rows);
                        return true;
                    });
    FrameworkFree(rows);
    return read;
}
