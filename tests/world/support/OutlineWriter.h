#pragma once

// Writes outline files for tests, fuzz seeds and benchmarks: the regions in the byte layout the
// map's outline reader expects.

#include "foundation/Types.h"

#include <string>
#include <vector>

struct TestSpan
{
    i16 row;
    i16 first;
    i16 last;
};

struct TestRegion
{
    std::string id;
    i16 x = 0;
    i16 y = 0;
    i16 width = 0;
    i16 height = 0;
    std::vector<std::pair<i16, i16>> points;
    std::vector<TestSpan> spans;
    i16 labelX = 0;
    i16 labelY = 0;
    i16 fortressX = 0;
    i16 fortressY = 0;
};

// A square region at (x, y) of the given side: its border, one span per row from x to x + side
// (so that its area is side x side), the label in the middle and, when `fortress` is set, the
// fortress site beside it.
TestRegion SquareRegion(const std::string& id, i16 x, i16 y, i16 side, bool fortress);

std::string OutlineBytes(const std::vector<TestRegion>& regions);
