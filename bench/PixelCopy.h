#pragma once

// The memcpy baseline of drawing work: copies as many 16-bit pixels as the work touches (a
// picture, a whole screen, the pixels an update presented) from one buffer to another.
//
// Both buffers lie in one block of memory of its own, aligned to 2 MB and asked of the system as
// a huge page, the source at its start and the target on the page after the source's last one.
// Where the heap put two buffers of its own set the copy's speed: a target a few bytes off its
// source's alignment ran many times slower (50 microseconds in place of 3.5 for a 240x320 screen).
// Two page-aligned buffers still copied a 240x320 screen in 3.4 microseconds in one process and in
// 4 to 5.4 in others: the pages the system gives a process decide which of the processor's cache
// sets the copy fills, and a screen's copy fills most of them. A huge page is one run of memory, so
// that every process copies between the same sets; where the system has no huge page to give, the
// block is still one of its own with the same alignment.

#include "foundation/Types.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

class PixelCopy
{
public:
    explicit PixelCopy(std::size_t pixels) : pixels(pixels), span(PageRounded(pixels * sizeof(u16)))
    {
        // The block is mapped a huge page larger than it needs, so that a 2 MB boundary lies in it.
        length = HugeRounded(2 * span) + Huge;
        void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            std::abort();
        block = static_cast<u8*>(mapped);
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        from = block + (HugeRounded(address) - address);
        // Only a hint: without huge pages the copy runs as between any two buffers of their own.
        (void)madvise(from, HugeRounded(2 * span), MADV_HUGEPAGE);
        to = from + span;
        std::memset(from, 0x34, 2 * span);
    }
    ~PixelCopy() { munmap(block, length); }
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
    static constexpr std::size_t Huge = std::size_t(2) << 20;
    static constexpr std::size_t PageRounded(std::size_t bytes) { return (bytes + Page - 1) / Page * Page; }
    static constexpr std::size_t HugeRounded(std::size_t bytes) { return (bytes + Huge - 1) / Huge * Huge; }

    std::size_t pixels;
    std::size_t span;
    std::size_t length = 0;
    u8* block = nullptr;
    u8* from = nullptr;
    u8* to = nullptr;
};
