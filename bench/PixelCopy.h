#pragma once

// The memcpy baseline of drawing work: copies as many 16-bit pixels as the work touches (a
// picture, a whole screen, the pixels an update presented) from one buffer to another.
//
// Both buffers begin on a page of their own in one block, so that the copy's speed does not hang
// on where the heap put them: a copy whose target lies a few bytes off its source's alignment runs
// many times slower on some processors (50 microseconds in place of 3.5 for a 240x320 screen),
// and which alignment a run met changed from run to run with the heap's state, moving the ratios.

#include "foundation/Types.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class PixelCopy
{
public:
    explicit PixelCopy(std::size_t pixels)
        : pixels(pixels), span(PageRounded(pixels * sizeof(u16))), block(2 * span + Page, 0x34)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(block.data());
        from = block.data() + (PageRounded(address) - address);
        to = from + span;
    }
    PixelCopy(const PixelCopy&) = delete;
    PixelCopy& operator=(const PixelCopy&) = delete;

    void Run() { Run(pixels); }
    // Copies the first `count` pixels, at most all of them.
    void Run(std::size_t count)
    {
        std::memcpy(to, from, std::min(count, pixels) * sizeof(u16));
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }

private:
    static constexpr std::size_t Page = 4096;
    static constexpr std::size_t PageRounded(std::size_t bytes) { return (bytes + Page - 1) / Page * Page; }

    std::size_t pixels;
    std::size_t span;
    std::vector<u8> block;
    u8* from = nullptr;
    u8* to = nullptr;
};
