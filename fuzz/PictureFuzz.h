#pragma once

// The walk every picture reader's fuzz target makes: the fuzzed bytes become a file of a memory
// file tree, read as a picture of the reader's kind (header, then pixels through the cache),
// every pixel's colour and alpha is asked for, and its palette, and the picture is drawn all over
// a small canvas whose surface is ringed by guard pixels, at several opacities and with a filter;
// then again at the scales 50/100 and 75/100. Nothing may read or write outside the file, the pixel block or
// the canvas, and the heap must be back where it started afterwards.

#include "foundation/cache/ResourceCache.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/HeapBalance.h"
#include "media/canvas/Canvas.h"
#include "media/color/Palette.h"
#include "media/filters/ShadeFilter.h"
#include "media/pictures/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace picture_fuzz
{
constexpr u16 Guard = 0xA5A5;
constexpr i16 GuardBand = 4;
constexpr i16 SurfaceSide = 24;
constexpr i16 RowPitch = SurfaceSide + 2 * GuardBand;

class GuardedCanvas : public Canvas
{
public:
    GuardedCanvas() : pixels(size_t(RowPitch) * RowPitch, Guard)
    {
        SetSurface(pixels.data() + GuardBand * RowPitch + GuardBand, RowPitch,
                   Size(SurfaceSide, SurfaceSide));
    }

    bool GuardsIntact() const
    {
        for (i16 y = 0; y < RowPitch; ++y)
            for (i16 x = 0; x < RowPitch; ++x)
            {
                const bool inside = x >= GuardBand && y >= GuardBand && x < GuardBand + SurfaceSide &&
                                    y < GuardBand + SurfaceSide;
                if (!inside && pixels[size_t(y) * RowPitch + size_t(x)] != Guard)
                    return false;
            }
        return true;
    }

private:
    std::vector<u16> pixels;
};

void Walk(Bitmap& picture)
{
    // Every pixel of small pictures, a sample of large ones, and the points just outside.
    const i32 width = picture.Width();
    const i32 height = picture.Height();
    const i32 step = width * height > 4096 ? 13 : 1;
    u32 sum = 0;
    for (i32 y = -1; y <= height; y += (y < 0 || y + step > height) ? 1 : step)
        for (i32 x = -1; x <= width; x += (x < 0 || x + step > width) ? 1 : step)
            sum += picture.GetColor(i16(x), i16(y)).Red() + picture.Alpha(i16(x), i16(y));
    (void)sum;
    (void)picture.AverageColor();
    (void)picture.HasAlpha();
    delete picture.Palette();

    GuardedCanvas canvas;
    canvas.MakeCurrent();
    ShadeFilter shade;
    const u8 opacities[] = {255, 128, 77, 0};
    for (u8 opacity : opacities)
    {
        canvas.SetOpacity(opacity);
        canvas.SetFilter(opacity == 77 ? &shade : nullptr);
        for (i16 at = -i16(width < 40 ? width : 40); at <= SurfaceSide; at += 7)
            picture.Draw(at, i16(at / 2));
        picture.Blit(Rect(-5, -5, i16(width + 10), i16(height + 10)), Point(-3, 2));
    }
    if (!canvas.GuardsIntact())
        std::abort();
}

template <class Reader> int Run(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    if (size > 1 << 20)
        return 0;
    const HeapBalance balance(heap);
    {
        // Made for each input, so that the lists they grow are freed again.
        HeapDataBlockRegistry registry;
        ResourceCache cache;
        MemoryFileSystem files;
        FileEntry* file = files.AddFile("/Picture", data, u32(size));
        if (!file)
            std::abort();
        Reader picture("Picture", file);
        // The header alone for large pictures: their pixels take the same paths as small ones'
        // and would only slow the search.
        if (picture.Load() && i32(picture.Width()) * picture.Height() <= 1 << 16)
        {
            picture.CacheableResource::Load();
            Walk(picture);
            picture.Reload();
            for (const Ratio& scale : {Ratio(50, 100), Ratio(75, 100)})
                if (picture.SetScale(scale))
                    Walk(picture);
        }
        if (cache.Total() != picture.ByteSize())
            std::abort();
    }
    balance.Check();
    return 0;
}
} // namespace picture_fuzz
