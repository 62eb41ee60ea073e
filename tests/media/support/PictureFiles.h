#pragma once

// Picture files made in memory for tests, benchmarks and fuzz targets, and a memory file tree to
// read them from.
//
// The builders write the files exactly as the readers expect them, with every field a test may
// want to spoil given as a parameter. Pixels are given top row first whatever the format stores.

#include "foundation/Types.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"

#include <memory>
#include <string>
#include <vector>

class FileEntry;

struct Rgb
{
    u8 red;
    u8 green;
    u8 blue;
};

struct Rgba
{
    u8 red;
    u8 green;
    u8 blue;
    u8 alpha;
};

struct BmpSpec
{
    i32 width = 0;
    i32 height = 0; // stored as given: negative means top row first
    u16 bitsPerPixel = 8;
    u32 compression = 0;
    u32 headerSize = 40;
    u32 colorsUsed = 0; // the palette's size when 0 is not meant literally
    std::vector<Rgb> palette;
    std::vector<std::vector<u8>> rows; // palette indexes, top row first
};

std::vector<u8> BmpBytes(const BmpSpec& spec);

// A 32-bit Targa of the pixels, rows top first in the argument, bottom first in the file.
std::vector<u8> TgaBytes(i32 width, i32 height, const std::vector<Rgba>& pixels);

struct PngSpec
{
    u32 width = 0;
    u32 height = 0;
    int colorType = 0; // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<Rgb> palette;
    // Palette pictures: the alpha of the first entries; the other types: the transparent
    // colour's samples (grey, or red, green, blue).
    std::vector<u8> transparency;
    // Samples of each row, top row first, one value per sample (an index, a grey level, or the
    // channels in file order), each in 0 .. 2^bitDepth - 1; the writer packs them.
    std::vector<std::vector<u16>> rows;
};

// A PNG file written by libpng.
std::vector<u8> PngBytes(const PngSpec& spec);

// A PNG picture drawn as text, one string a row: '|' the divider colour (255, 0, 255), '#' white,
// '+' grey (128, 128, 128), '.' black; with alpha, '.' is transparent, '+' half transparent and
// the others opaque. It draws font strips: glyphs between '|' columns.
std::vector<u8> TextPng(const std::vector<std::string>& rows, bool alpha);

// A PNG file as libpng decodes it to RGBA, rows top first; 0 x 0 when it does not read.
struct DecodedPng
{
    u32 width = 0;
    u32 height = 0;
    std::vector<u8> rgba;

    // Red, green, blue and alpha of a pixel.
    std::vector<int> At(u32 x, u32 y) const;
};

DecodedPng ReadPngFile(const std::string& path);

// The bytes of a file of the committed fixtures (tests/media/fixtures).
std::vector<u8> PictureFixture(const std::string& name);

// A memory file tree of pictures and the data-block registry their pixels need: one of its own
// unless a registry exists already (a test may hold several trees at once; there is one registry).
struct PictureFiles
{
    PictureFiles();

    std::unique_ptr<HeapDataBlockRegistry> registry;
    MemoryFileSystem files;

    FileEntry* Add(const char* path, const std::vector<u8>& bytes);
};
