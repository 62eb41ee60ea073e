#pragma once

// The memcpy baseline of drawing work: copies as many 16-bit pixels as the work touches (a
// picture, a whole screen) from one buffer to another.

#include "foundation/Types.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

class PixelCopy
{
public:
    explicit PixelCopy(std::size_t pixels) : from(pixels, 0x1234), to(pixels) {}
    void Run()
    {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(u16));
        benchmark::DoNotOptimize(to.data());
    }

private:
    std::vector<u16> from;
    std::vector<u16> to;
};
