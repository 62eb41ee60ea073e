/*
 * Produces the little-endian byte layout of outline files. SquareRegion fills a TestRegion with a
 * square's corners, row spans, label and optional fortress point. OutlineBytes writes the region
 * count, then each region's fields in a fixed order through the two Put helpers.
 */
#include "tests/world/support/OutlineWriter.h"

namespace
{
// Low byte first: 0x1234 is written as 0x34, 0x12.
void PutU16(std::string& out, u16 value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutI16(std::string& out, i16 value)
{
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    PutU16(out, static_cast<u16>(value));
}
} // namespace

TestRegion SquareRegion(const std::string& id, i16 x, i16 y, i16 side, bool fortress)
{
    TestRegion region;
    region.id = id;
    region.x = x;
    region.y = y;
    // Width is one more than height: side 20 gives width 21 and height 20.
    region.width = static_cast<i16>(side + 1);
    region.height = side;
    // The corners are listed in this order: (x, y), (x + side, y), (x + side, y + side), (x, y +
    // side).
    region.points = {{x, y},
                     {static_cast<i16>(x + side), y},
                     {static_cast<i16>(x + side), static_cast<i16>(y + side)},
                     {x, static_cast<i16>(y + side)}};
    // Rows run from y to y + side - 1. Cedar (60, 0, side 10) gets rows 0 to 9, each spanning 60
    // to 70.
    for (i16 row = 0; row < side; ++row)
        region.spans.push_back({static_cast<i16>(y + row), x, static_cast<i16>(x + side)});
    // Ash (0, 0, 20) gets its label at (10, 10) and its fortress at (10, 11).
    region.labelX = static_cast<i16>(x + side / 2);
    region.labelY = static_cast<i16>(y + side / 2);
    // Without a site the fortress point stays (0, 0), and it is still written.
    if (fortress)
    {
        region.fortressX = static_cast<i16>(x + side / 2);
        region.fortressY = static_cast<i16>(y + side / 2 + 1);
    }
    return region;
}

std::string OutlineBytes(const std::vector<TestRegion>& regions)
{
    std::string out;
    PutU16(out, static_cast<u16>(regions.size()));
    for (const TestRegion& region : regions)
    {
        // The length counts the terminating zero: "Ash" is written as 4, then A, s, h, 0.
        PutU16(out, static_cast<u16>(region.id.size() + 1));
        out += region.id;
        out.push_back('\0');
        PutI16(out, region.x);
        PutI16(out, region.y);
        PutI16(out, region.width);
        PutI16(out, region.height);
        PutU16(out, static_cast<u16>(region.points.size()));
        for (const auto& point : region.points)
        {
            PutI16(out, point.first);
            PutI16(out, point.second);
        }
        PutU16(out, static_cast<u16>(region.spans.size()));
        for (const TestSpan& span : region.spans)
        {
            PutI16(out, span.row);
            PutI16(out, span.first);
            PutI16(out, span.last);
        }
        PutI16(out, region.labelX);
        PutI16(out, region.labelY);
        PutI16(out, region.fortressX);
        PutI16(out, region.fortressY);
    }
    return out;
}
