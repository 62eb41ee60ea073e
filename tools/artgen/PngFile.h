#pragma once

// Writes the generators' pictures as PNG files in the forms the game's reader takes: palette
// (with per-entry alpha where the picture needs it), RGB or RGBA, 8 bits per sample, never
// interlaced, with no time or text chunks, so that the same picture always gives the same bytes.

#include "tools/artgen/Image.h"

#include <cstdint>
#include <string>
#include <vector>

enum class PngForm
{
    Palette, // up to 256 colours; transparent entries first (the tRNS chunk)
    Rgb,     // no alpha: transparent pixels become the matte colour
    Rgba,
};

struct Indexed
{
    int width = 0;
    int height = 0;
    std::vector<Rgba> palette; // alpha below 1 only in the first entries
    std::vector<uint8_t> pixels;
};

// Reduces the picture to at most maxColours colours (median cut, alpha in a few levels),
// optionally with error diffusion for large smooth pictures.
Indexed Quantize(const Image& image, int maxColours = 256, bool dither = false);

// The encoded file; empty when libpng fails.
std::vector<uint8_t> EncodePng(const Image& image, PngForm form, bool dither = false);
std::vector<uint8_t> EncodeIndexedPng(const Indexed& indexed);

// Writes bytes to the path through a temporary name, so that a failure leaves no partial file.
bool WriteFileBytes(const std::string& path, const void* data, size_t size);

// Decodes a PNG file's bytes to RGBA (for the contact sheets and tests); false when unreadable.
bool DecodePng(const std::vector<uint8_t>& bytes, Image& out);
