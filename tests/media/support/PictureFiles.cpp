/*
 * Builds picture files in memory: BMP and Targa are written field by field in little-endian order,
 * and PNG through libpng's write API. TextPng turns strings into a PngSpec. ReadPngFile decodes
 * files with libpng's simplified reader. PictureFiles pairs a memory file tree with a data-block
 * registry.
 */
#include "tests/media/support/PictureFiles.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Writes the low byte first, so 0x1234 becomes 34 12. Bits above 16 are dropped.
void PutU16(std::vector<u8>& out, u32 value)
{
    out.push_back(u8(value));
    out.push_back(u8(value >> 8));
}

void PutU32(std::vector<u8>& out, u32 value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// This is libpng's write callback. The io pointer is the output vector handed to png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, size_t length)
{
    auto* out = static_cast<std::vector<u8>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Bytes already land in the vector, so there is nothing to flush.
void Flush(png_structp) {}

// Turns one value per sample into PNG row bytes. 16-bit samples are stored high byte first, and
// depths below 8 fill each byte from the top bits down. For example, depth 2 with samples {3, 0,
// 1} uses (3+3)/4 = 1 byte: 3<<6 | 0<<4 | 1<<2 = 0xC4.
std::vector<u8> PackRow(const std::vector<u16>& samples, int bitDepth)
{
    std::vector<u8> packed;
    if (bitDepth == 16)
    {
        for (u16 sample : samples)
        {
            packed.push_back(u8(sample >> 8));
            packed.push_back(u8(sample));
        }
        return packed;
    }
    if (bitDepth == 8)
    {
        for (u16 sample : samples)
            packed.push_back(u8(sample));
        return packed;
    }
    const int perByte = 8 / bitDepth;
    packed.assign((samples.size() + size_t(perByte) - 1) / size_t(perByte), 0);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const int shift = 8 - bitDepth * int(i % size_t(perByte) + 1);
        // Masking to the bit depth keeps an oversized sample from spilling into its neighbours.
        packed[i / size_t(perByte)] |= u8((samples[i] & ((1 << bitDepth) - 1)) << shift);
    }
    return packed;
}
} // namespace

std::vector<u8> BmpBytes(const BmpSpec& spec)
{
    const u32 width = u32(spec.width);
    const u32 rows = u32(spec.rows.size());
    // Counts one byte per pixel, rounded up to a multiple of 4, so width 5 gives 8 bytes a row.
    const u32 rowBytes = (width + 3) & ~3u;
    // Pixel data starts after the 14-byte file header, the info header and 4 bytes per palette
    // entry. A 40-byte header with 256 entries gives 1078.
    const u32 offset = 14 + spec.headerSize + 4 * u32(spec.palette.size());
    std::vector<u8> out = {'B', 'M'};
    PutU32(out, offset + rowBytes * rows);
    PutU32(out, 0);
    PutU32(out, offset);
    PutU32(out, spec.headerSize);
    PutU32(out, u32(spec.width));
    PutU32(out, u32(spec.height));
    PutU16(out, 1);
    PutU16(out, spec.bitsPerPixel);
    PutU32(out, spec.compression);
    PutU32(out, rowBytes * rows);
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, spec.colorsUsed);
    PutU32(out, 0);
    // The fields written above fill 40 bytes. A smaller headerSize cuts them off, and a larger one
    // is padded with zeros.
    out.resize(14 + spec.headerSize, 0);
    for (const Rgb& entry : spec.palette)
        out.insert(out.end(), {entry.blue, entry.green, entry.red, 0});
    // Rows are stored bottom first, so the last given row is written first. Each is zero-padded to
    // rowBytes.
    for (u32 i = 0; i < rows; ++i)
    {
        const std::vector<u8>& row = spec.rows[rows - 1 - i];
        out.insert(out.end(), row.begin(), row.end());
        out.resize(out.size() + rowBytes - row.size(), 0);
    }
    return out;
}

std::vector<u8> TgaBytes(i32 width, i32 height, const std::vector<Rgba>& pixels)
{
    // Image type 2 is uncompressed true colour. The colour-map and origin fields are all zero.
    std::vector<u8> out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutU16(out, u32(width));
    PutU16(out, u32(height));
    out.push_back(32);
    // Pixels are 32 bits with 8 alpha bits. Origin bit 5 is clear, so rows are stored bottom
    // first, which is why the loop walks y downwards.
    out.push_back(8);
    for (i32 y = height - 1; y >= 0; --y)
    {
        for (i32 x = 0; x < width; ++x)
        {
            const Rgba& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
            out.insert(out.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
        }
    }
    return out;
}

std::vector<u8> PngBytes(const PngSpec& spec)
{
    std::vector<u8> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // All rows are packed before their pointers are taken, so no later push can move the bytes
    // libpng reads.
    std::vector<std::vector<u8>> packed;
    for (const std::vector<u16>& row : spec.rows)
        packed.push_back(PackRow(row, spec.bitDepth));
    std::vector<png_bytep> pointers;
    for (std::vector<u8>& row : packed)
        pointers.push_back(row.data());
    std::vector<png_color> palette;
    for (const Rgb& entry : spec.palette)
        palette.push_back({entry.red, entry.green, entry.blue});
    // On any libpng error, control jumps back here and the program stops; a spec libpng rejects
    // never yields bytes.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fprintf(stderr, "PngBytes: libpng refused the picture\n");
        std::abort();
    }
    png_set_write_fn(png, &out, AppendBytes, Flush);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    png_color_16 transparent{};
    // Palette pictures get per-entry alphas. Other types get one colour: grey and red from the
    // first byte, green and blue from the next two, with absent samples taken as 0.
    if (!spec.transparency.empty() && spec.colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_tRNS(png, info, spec.transparency.data(), int(spec.transparency.size()), nullptr);
    else if (!spec.transparency.empty())
    {
        const std::vector<u8>& samples = spec.transparency;
        transparent.gray = samples[0];
        transparent.red = samples[0];
        transparent.green = samples.size() > 1 ? samples[1] : 0;
        transparent.blue = samples.size() > 2 ? samples[2] : 0;
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<u8> TextPng(const std::vector<std::string>& rows, bool alpha)
{
    PngSpec spec;
    // The width comes from the first string. Each character gives three samples, or four with
    // alpha; for example "#." without alpha gives {255,255,255, 0,0,0}.
    spec.width = rows.empty() ? 0 : u32(rows[0].size());
    spec.height = u32(rows.size());
    spec.colorType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    for (const std::string& row : rows)
    {
        std::vector<u16> samples;
        for (char c : row)
        {
            const Rgba pixel = c == '|'   ? Rgba{255, 0, 255, 255}
                               : c == '#' ? Rgba{255, 255, 255, 255}
                               : c == '+' ? Rgba{128, 128, 128, 128}
                                          : Rgba{0, 0, 0, 0};
            samples.insert(samples.end(), {pixel.red, pixel.green, pixel.blue});
            if (alpha)
                samples.push_back(pixel.alpha);
        }
        spec.rows.push_back(samples);
    }
    return PngBytes(spec);
}

namespace
{
// A missing or unreadable file gives an empty vector, not an error.
std::vector<u8> FileBytes(const std::string& path)
{
    std::vector<u8> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb"))
    {
        int c;
        while ((c = std::fgetc(file)) != EOF)
            bytes.push_back(u8(c));
        std::fclose(file);
    }
    return bytes;
}
} // namespace

std::vector<u8> PictureFixture(const std::string& name)
{
    return FileBytes(std::string(MARCHFEUD_MEDIA_FIXTURES) + "/" + name);
}

std::vector<int> DecodedPng::At(u32 x, u32 y) const
{
    // Four bytes per pixel: (2, 1) in a 4-wide picture starts at (1*4 + 2)*4 = 24.
    const u8* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

DecodedPng ReadPngFile(const std::string& path)
{
    const std::vector<u8> bytes = FileBytes(path);
    DecodedPng decoded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return decoded;
    // The RGBA format must be set before PNG_IMAGE_SIZE, because the buffer size depends on the
    // bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr))
    {
        decoded.width = image.width;
        decoded.height = image.height;
    }
    else
        decoded.rgba.clear();
    return decoded;
}

PictureFiles::PictureFiles()
{
    // A second tree made while a registry is current leaves its own registry null and shares that
    // one.
    if (!DataBlockRegistry::Current())
        registry = std::make_unique<HeapDataBlockRegistry>();
}

FileEntry* PictureFiles::Add(const char* path, const std::vector<u8>& bytes)
{
    return files.AddFile(path, bytes.data(), u32(bytes.size()));
}
