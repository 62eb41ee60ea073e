/*
 * Turns Images into PNG bytes with libpng, either as 8-bit RGB or RGBA rows or, for palette form,
 * after Quantize has cut the picture down to at most maxColours entries. Quantize sorts colours
 * into five alpha levels and gives the partial levels a share of the palette by pixel count,
 * leaving the rest for opaque colours, with median cut used where a level has too many colours. It
 * then maps each pixel to the nearest entry of its own level, with optional error diffusion on
 * opaque pixels. Encode writes through callbacks into a memory buffer, DecodePng reads bytes back
 * to RGBA, and WriteFileBytes passes bytes to the host file system.
 */
#include "tools/artgen/PngFile.h"

#include "platform/host/files/HostFileSystem.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace
{

uint8_t Byte(float v)
{
    // The value is clamped to [0, 1], then scaled and rounded: 0.5 gives 127.5, which rounds away
    // from zero to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Alpha is kept in five levels: transparent, three partial levels (shadows, soft edges), opaque.
int AlphaLevel(float a)
{
    // a * 4 is rounded: 0.1 gives 0, 0.3 gives 1, 0.5 gives 2, and 0.9 gives 3.6, which becomes 4.
    return std::clamp(static_cast<int>(std::lround(a * 4)), 0, 4);
}

struct Box
{
    std::vector<std::array<uint8_t, 3>> colours;
};

std::array<uint8_t, 3> Mean(const std::vector<std::array<uint8_t, 3>>& colours)
{
    long sum[3] = {0, 0, 0};
    for (const auto& c : colours)
        for (int i = 0; i < 3; ++i)
            sum[i] += c[i];
    std::array<uint8_t, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<uint8_t>(colours.empty() ? 0
                                                      : (sum[i] + static_cast<long>(colours.size()) / 2) /
                                                            static_cast<long>(colours.size()));
    return out;
}

// Median cut of one alpha level's colours into at most n representatives.
std::vector<std::array<uint8_t, 3>> MedianCut(std::vector<std::array<uint8_t, 3>> colours, size_t n)
{
    std::vector<std::vector<std::array<uint8_t, 3>>> boxes;
    boxes.push_back(std::move(colours));
    while (boxes.size() < n)
    {
        // boxes.size() marks that no box has been found that can be split.
        size_t best = boxes.size();
        long bestScore = 0;
        int bestChannel = 0;
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            const auto& box = boxes[i];
            if (box.size() < 2)
                continue;
            for (int channel = 0; channel < 3; ++channel)
            {
                int low = 255, high = 0;
                for (const auto& c : box)
                {
                    low = std::min<int>(low, c[channel]);
                    high = std::max<int>(high, c[channel]);
                }
                // Green counts most, blue least, as the eye does.
                static const int weight[3] = {3, 4, 2};
                // The score is the channel's range times its weight times the whole part of the
                // square root of the box size. A green range of 100 in a box of 9 colours scores
                // 100 * 4 * 3 = 1200.
                long score = static_cast<long>(high - low) * weight[channel] *
                             static_cast<long>(std::sqrt(box.size()));
                // high > low leaves out flat channels, which splitting would not separate.
                if (high > low && score > bestScore)
                {
                    bestScore = score;
                    best = i;
                    bestChannel = channel;
                }
            }
        }
        // When no box can be split, the loop ends early with fewer than n boxes.
        if (best == boxes.size())
            break;
        auto& box = boxes[best];
        // Ties on the channel are broken by the whole colour, so the split does not depend on the
        // input order.
        std::sort(box.begin(), box.end(),
                  [bestChannel](const auto& a, const auto& b)
                  { return a[bestChannel] != b[bestChannel] ? a[bestChannel] < b[bestChannel] : a < b; });
        // The upper half takes the extra colour: a box of 5 keeps 2 and gives 3 to the new box.
        std::vector<std::array<uint8_t, 3>> upper(box.begin() + static_cast<long>(box.size() / 2), box.end());
        box.resize(box.size() / 2);
        boxes.push_back(std::move(upper));
    }
    std::vector<std::array<uint8_t, 3>> out;
    for (const auto& box : boxes)
        if (!box.empty())
            out.push_back(Mean(box));
    return out;
}

} // namespace

Indexed Quantize(const Image& image, int maxColours, bool dither)
{
    Indexed out;
    out.width = image.Width();
    out.height = image.Height();
    // Every distinct colour per alpha level, with its count.
    std::map<std::array<uint8_t, 3>, int> levels[5];
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            const Rgba& p = image.At(x, y);
            int level = AlphaLevel(p.a);
            if (level == 0)
                continue;
            levels[level][{Byte(p.r), Byte(p.g), Byte(p.b)}]++;
        }
    // One fully transparent entry first whenever the picture has any transparent pixel.
    bool anyTransparent = false;
    for (int y = 0; y < image.Height() && !anyTransparent; ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (AlphaLevel(image.At(x, y).a) == 0)
            {
                anyTransparent = true;
                break;
            }
    std::vector<std::pair<int, std::array<uint8_t, 3>>> entries; // level, colour
    if (anyTransparent)
        entries.push_back({0, {0, 0, 0}});
    long total = 0;
    for (int level = 1; level <= 4; ++level)
        for (const auto& [colour, count] : levels[level])
            total += count;
    int budget = maxColours - static_cast<int>(entries.size());
    for (int level = 1; level <= 4; ++level)
    {
        if (levels[level].empty())
            continue;
        long count = 0;
        std::vector<std::array<uint8_t, 3>> colours;
        for (const auto& [colour, n] : levels[level])
        {
            count += n;
            colours.push_back(colour);
        }
        // Levels 1 to 3 get count * budget / total, clamped to 1..16. With a budget of 255, 10000
        // counted pixels and 500 at level 2, level 2 gets 12. The opaque level gets whatever
        // budget is left, at least 1.
        size_t share =
            level == 4 ? static_cast<size_t>(std::max(budget, 1))
                       : static_cast<size_t>(std::clamp<long>(count * budget / std::max(total, 1L), 1, 16));
        if (level < 4)
            budget -= static_cast<int>(std::min(share, colours.size()));
        std::vector<std::array<uint8_t, 3>> chosen =
            colours.size() <= share ? colours : MedianCut(colours, share);
        for (const auto& c : chosen)
            entries.push_back({level, c});
    }
    // Partial levels before opaque ones keep the transparency chunk short.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b)
                     { return (a.first == 4 ? 1 : 0) < (b.first == 4 ? 1 : 0); });
    for (const auto& [level, c] : entries)
        out.palette.push_back({c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, level / 4.0f});

    // Map every pixel to the nearest entry of its alpha level, diffusing the error when asked.
    std::vector<float> error(static_cast<size_t>(out.width + 2) * 3 * 2, 0.0f);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    std::map<uint32_t, uint8_t> cache;
    for (int y = 0; y < out.height; ++y)
    {
        // The rows swap by the parity of y; next is cleared before this row adds to it.
        float* current = error.data() + (y % 2) * (out.width + 2) * 3;
        float* next = error.data() + ((y + 1) % 2) * (out.width + 2) * 3;
        std::fill(next, next + (out.width + 2) * 3, 0.0f);
        for (int x = 0; x < out.width; ++x)
        {
            const Rgba& p = image.At(x, y);
            int level = AlphaLevel(p.a);
            float want[3] = {p.r * 255, p.g * 255, p.b * 255};
            // Only opaque pixels are dithered; partial levels have too few entries for diffusion
            // to help.
            if (dither && level == 4)
                for (int i = 0; i < 3; ++i)
                    want[i] = std::clamp(want[i] + current[(x + 1) * 3 + i], 0.0f, 255.0f);
            uint8_t index = 0;
            if (level > 0 || !anyTransparent)
            {
                // The key packs the level and the wanted colour rounded to bytes, so pixels with
                // the same wanted colour share one search.
                uint32_t key = static_cast<uint32_t>(level) << 24 |
                               static_cast<uint32_t>(std::lround(want[0])) << 16 |
                               static_cast<uint32_t>(std::lround(want[1])) << 8 |
                               static_cast<uint32_t>(std::lround(want[2]));
                auto found = cache.find(key);
                if (found != cache.end())
                    index = found->second;
                else
                {
                    float best = 1e30f;
                    for (size_t i = 0; i < out.palette.size(); ++i)
                    {
                        const Rgba& e = out.palette[i];
                        // Only entries of the pixel's own level are compared, so a pixel's alpha
                        // level is kept; every level that has pixels got at least one entry.
                        if (AlphaLevel(e.a) != level)
                            continue;
                        float dr = e.r * 255 - want[0], dg = e.g * 255 - want[1], db = e.b * 255 - want[2];
                        // Squared distances are weighted 3, 4 and 2 for red, green and blue, the
                        // same weights median cut uses.
                        float d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                        if (d < best)
                        {
                            best = d;
                            index = static_cast<uint8_t>(i);
                        }
                    }
                    cache[key] = index;
                }
                if (dither && level == 4)
                {
                    const Rgba& e = out.palette[index];
                    float got[3] = {e.r * 255, e.g * 255, e.b * 255};
                    for (int i = 0; i < 3; ++i)
                    {
                        float err = want[i] - got[i];
                        // Floyd-Steinberg weights: 7/16 to the right, then 3/16, 5/16 and 1/16
                        // below-left, below and below-right, all shifted by the one spare cell.
                        current[(x + 2) * 3 + i] += err * 7 / 16;
                        next[x * 3 + i] += err * 3 / 16;
                        next[(x + 1) * 3 + i] += err * 5 / 16;
                        next[(x + 2) * 3 + i] += err * 1 / 16;
                    }
                }
            }
            out.pixels[static_cast<size_t>(y) * out.width + x] = index;
        }
    }
    return out;
}

namespace
{

struct Sink
{
    std::vector<uint8_t>* bytes;
};

void WriteCallback(png_structp png, png_bytep data, png_size_t length)
{
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    sink->bytes->insert(sink->bytes->end(), data, data + length);
}

void FlushCallback(png_structp) {}

// Runs one encode; rows are complete 8-bit rows of the given colour type.
std::vector<uint8_t> Encode(int width, int height, int colourType, const std::vector<uint8_t>& rows,
                            const std::vector<png_color>& palette, const std::vector<uint8_t>& alphas)
{
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // libpng jumps back here on any error after this point; the partial output is thrown away and
    // nothing is returned.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    Sink sink{&bytes};
    png_set_write_fn(png, &sink, WriteCallback, FlushCallback);
    png_set_compression_level(png, 7);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
    {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (!alphas.empty())
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    // Each row's byte count is found from the total; max keeps a height of 0 from dividing by
    // zero.
    size_t rowBytes = rows.size() / std::max(height, 1);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rows.data() + rowBytes * y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

std::vector<uint8_t> EncodeIndexedPng(const Indexed& indexed)
{
    std::vector<png_color> palette;
    std::vector<uint8_t> alphas;
    for (const Rgba& e : indexed.palette)
    {
        palette.push_back({Byte(e.r), Byte(e.g), Byte(e.b)});
        // tRNS gives alphas to the first palette entries in order, so this holds only while every
        // non-opaque entry comes before the opaque ones, as Quantize's sort ensures.
        if (e.a < 1)
            alphas.push_back(Byte(e.a));
    }
    // A PNG palette needs at least one entry, so an empty palette gets a single black one.
    if (palette.empty())
        palette.push_back({0, 0, 0});
    return Encode(indexed.width, indexed.height, PNG_COLOR_TYPE_PALETTE, indexed.pixels, palette, alphas);
}

std::vector<uint8_t> EncodePng(const Image& image, PngForm form, bool dither)
{
    if (form == PngForm::Palette)
        return EncodeIndexedPng(Quantize(image, 256, dither));
    int channels = form == PngForm::Rgb ? 3 : 4;
    std::vector<uint8_t> rows;
    rows.reserve(static_cast<size_t>(image.Width()) * image.Height() * channels);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            const Rgba& p = image.At(x, y);
            if (channels == 3)
            {
                // Transparent parts of an RGB picture show black.
                rows.push_back(Byte(p.r * p.a));
                rows.push_back(Byte(p.g * p.a));
                rows.push_back(Byte(p.b * p.a));
            }
            else
            {
                // Fully transparent pixels are written as 0, 0, 0, 0, so no colour hidden behind
                // them reaches the file.
                bool clear = Byte(p.a) == 0;
                rows.push_back(clear ? 0 : Byte(p.r));
                rows.push_back(clear ? 0 : Byte(p.g));
                rows.push_back(clear ? 0 : Byte(p.b));
                rows.push_back(Byte(p.a));
            }
        }
    return Encode(image.Width(), image.Height(),
                  channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, rows, {}, {});
}

bool WriteFileBytes(const std::string& path, const void* data, size_t size)
{
    // WriteWhole takes a 32-bit size, so a larger buffer fails here.
    return size <= 0xFFFFFFFFu && HostFileSystem::WriteWhole(path.c_str(), data, u32(size));
}

bool DecodePng(const std::vector<uint8_t>& bytes, Image& out)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    // The simplified libpng reader converts any stored format to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means packed rows, which matches the buffer size from PNG_IMAGE_SIZE.
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr))
        return false;
    out = Image(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
        {
            const uint8_t* p = buffer.data() + (static_cast<size_t>(y) * out.Width() + x) * 4;
            out.At(x, y) = Rgb8(p[0], p[1], p[2], p[3]);
        }
    return true;
}
