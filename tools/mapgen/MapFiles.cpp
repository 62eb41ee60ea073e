#include "tools/mapgen/MapFiles.h"

#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/MapPlan.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace
{

void PutU16(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

// The map picture is painted in floating-point colour and reduced to the bitmap's 256 colours at
// the end. Everything is drawn from the map itself and hashes of positions, so the same map gives
// the same picture: sea shaded by its distance from the coast with a light surf line; land
// textured and coloured by its scenery, lit by a relief from the upper left; symbols of each
// scenery (trees, hills, reeds, fields, dunes) scattered where they do not touch a border; and
// dark borders and coasts, which stay readable when the game tints owned lands half over.
struct Rgb
{
    float red, green, blue;
};

Rgb Lerp(Rgb a, Rgb b, float t)
{
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

Rgb Times(Rgb a, float k)
{
    return {a.red * k, a.green * k, a.blue * k};
}

float Hash(int x, int y, uint32_t seed)
{
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// Value noise: the hashes of the lattice corners around the point, blended smoothly. With periods the
// lattice wraps every `periodX` x `periodY` cells, so the noise repeats; 0 does not wrap.
float Smooth(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0)
{
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto wrap = [](int v, int period) { return period > 0 ? ((v % period) + period) % period : v; };
    int xa = wrap(x0, periodX), xb = wrap(x0 + 1, periodX), ya = wrap(y0, periodY),
        yb = wrap(y0 + 1, periodY);
    float a = Hash(xa, ya, seed), b = Hash(xb, ya, seed), c = Hash(xa, yb, seed), d = Hash(xb, yb, seed);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// Octaves of value noise, each of twice the frequency and half the weight; with periods (in cells of
// the first octave) every octave's lattice wraps, so the sum repeats too.
float Fractal(float x, float y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0)
{
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i)
    {
        sum += Smooth(x, y, seed + static_cast<uint32_t>(i) * 31u, periodX, periodY) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
    }
    return sum / weight;
}

// The open sea repeats every kSeaTile pixels each way: its ripples' lattices and the dithering's
// pattern all divide the tile, so the map's open sea and its background picture, tiled beyond the
// map picture from the picture's corner, join without a seam.
constexpr int kSeaTile = 72;
// Within this many pixels of the picture's edge the sea deepens to the open sea whatever coast is
// near, so that the edge of the picture is open sea all round.
constexpr int kOpenSeaMargin = 24;
const Rgb kShallowSea = {86, 140, 176};
const Rgb kDeepSea = {38, 74, 118};

// The sea at a pixel, `open` from 0 at the coast to 1 on the open sea.
Rgb Sea(int x, int y, float open, uint32_t seed)
{
    Rgb c = Lerp(kShallowSea, kDeepSea, std::sqrt(open));
    // Ripples long across and short down, repeating every tile.
    float ripple = Fractal(x / 9.0f, y / 4.0f, seed + 1, 3, kSeaTile / 9, kSeaTile / 4);
    return Times(c, 0.94f + ripple * 0.12f);
}

struct SceneryLook
{
    const char* scenery;
    Rgb low, high;
};

const SceneryLook kLooks[] = {
    {"Meadow", {118, 156, 70}, {160, 184, 92}},  {"Woodland", {62, 112, 54}, {98, 138, 66}},
    {"Fen", {104, 128, 96}, {140, 150, 108}},    {"Moor", {134, 116, 96}, {170, 150, 118}},
    {"Shore", {206, 190, 140}, {228, 214, 164}},
};

SceneryLook LookOf(const std::string& scenery)
{
    for (const SceneryLook& look : kLooks)
        if (scenery == look.scenery)
            return look;
    return {"", {140, 150, 100}, {170, 176, 120}};
}

struct Painting
{
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The distance of every pixel (in steps, up to a limit) to the nearest pixel the test marks.
template <typename Marked> std::vector<int> DistanceTo(const GeneratedMap& map, int limit, Marked marked)
{
    std::vector<int> distance(static_cast<size_t>(map.width) * map.height, limit);
    std::deque<std::pair<int, int>> queue;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (marked(x, y))
            {
                distance[static_cast<size_t>(y) * map.width + x] = 0;
                queue.push_back({x, y});
            }
    while (!queue.empty())
    {
        auto [x, y] = queue.front();
        queue.pop_front();
        int d = distance[static_cast<size_t>(y) * map.width + x];
        if (d + 1 >= limit)
            continue;
        static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k)
        {
            int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || ny < 0 || nx >= map.width || ny >= map.height)
                continue;
            int& n = distance[static_cast<size_t>(ny) * map.width + nx];
            if (n > d + 1)
            {
                n = d + 1;
                queue.push_back({nx, ny});
            }
        }
    }
    return distance;
}

void Blend(Painting& p, int x, int y, Rgb c, float alpha)
{
    if (x < 0 || y < 0 || x >= p.width || y >= p.height || alpha <= 0)
        return;
    p.At(x, y) = Lerp(p.At(x, y), c, std::min(alpha, 1.0f));
}

// One small symbol of a scenery, centred at (x, y).
void DrawSymbol(Painting& p, const std::string& scenery, int x, int y, float variant)
{
    const Rgb ink = {40, 36, 28};
    if (scenery == "Woodland")
    {
        // A round tree: a dark crown over a lighter, sunlit side and a trunk.
        Rgb crown = variant < 0.5f ? Rgb{44, 92, 44} : Rgb{56, 104, 48};
        for (int j = -4; j <= 3; ++j)
            for (int i = -4; i <= 4; ++i)
            {
                float d = std::sqrt(static_cast<float>(i * i + (j + 1) * (j + 1)));
                if (d <= 3.6f)
                    Blend(p, x + i, y + j,
                          d > 2.8f ? ink : Lerp(crown, Rgb{110, 160, 80}, i + j < -2 ? 0.6f : 0.0f), 1);
            }
        Blend(p, x, y + 3, {70, 50, 30}, 1);
        Blend(p, x, y + 4, {70, 50, 30}, 1);
    }
    else if (scenery == "Moor")
    {
        // A hill: an arc lit on the left, shaded on the right.
        for (int i = -6; i <= 6; ++i)
        {
            int top = static_cast<int>(std::lround(-std::sqrt(std::max(0.0f, 36.0f - i * i)) * 0.6f));
            Blend(p, x + i, y + top, ink, 0.9f);
            for (int j = top + 1; j <= 0; ++j)
                Blend(p, x + i, y + j, i < 0 ? Rgb{200, 180, 140} : Rgb{110, 92, 74}, 0.55f);
        }
    }
    else if (scenery == "Fen")
    {
        // Reeds over a little water.
        for (int i = -3; i <= 3; ++i)
            Blend(p, x + i, y + 1, {70, 110, 140}, 0.8f);
        for (int k = -2; k <= 2; k += 2)
            for (int j = -4 + std::abs(k); j <= 0; ++j)
                Blend(p, x + k, y + j, {50, 76, 40}, 1);
    }
    else if (scenery == "Meadow")
    {
        // A strip of ploughed field.
        for (int j = -2; j <= 2; j += 2)
            for (int i = -4; i <= 4; ++i)
                Blend(p, x + i + j / 2, y + j, {96, 120, 52}, 0.7f);
    }
    else if (scenery == "Shore")
    {
        // A dune: a crest line with a shaded lee side.
        for (int i = -5; i <= 5; ++i)
        {
            int top = -static_cast<int>(std::lround(2.5f * (1 - std::fabs(i / 5.0f))));
            Blend(p, x + i, y + top, {150, 130, 90}, 0.9f);
            if (i > 0)
                Blend(p, x + i, y + top + 1, {180, 160, 114}, 0.6f);
        }
    }
}

Painting Paint(const GeneratedMap& map, const MapPlan& plan)
{
    Painting p;
    p.width = map.width;
    p.height = map.height;
    p.pixels.assign(static_cast<size_t>(map.width) * map.height, Rgb{0, 0, 0});
    const uint32_t seed = plan.seed;
    // How far each sea pixel lies from land, and each land pixel from its land's edge.
    std::vector<int> sea = DistanceTo(map, 40, [&](int x, int y) { return map.At(x, y) >= 0; });
    std::vector<int> edge = DistanceTo(map, 12,
                                       [&](int x, int y)
                                       {
                                           int own = map.At(x, y);
                                           return own < 0 || map.At(x + 1, y) != own ||
                                                  map.At(x - 1, y) != own || map.At(x, y + 1) != own ||
                                                  map.At(x, y - 1) != own;
                                       });
    // Relief: a height field for the light, higher inland.
    auto relief = [&](int x, int y)
    {
        size_t i = static_cast<size_t>(y) * map.width + x;
        return Fractal(x / 22.0f, y / 22.0f, seed + 5, 4) * 0.8f + std::min(edge[i], 11) * 0.01f;
    };
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
        {
            size_t i = static_cast<size_t>(y) * map.width + x;
            int land = map.At(x, y);
            if (land < 0)
            {
                int margin = std::min({x, y, map.width - 1 - x, map.height - 1 - y});
                float depth = std::max(std::min(sea[i], 40) / 40.0f,
                                       1.0f - static_cast<float>(margin) / kOpenSeaMargin);
                Rgb c = Sea(x, y, depth, seed);
                if (sea[i] <= 2)
                    c = Lerp(c, Rgb{210, 226, 230}, sea[i] == 1 ? 0.55f : 0.25f);
                p.At(x, y) = c;
                continue;
            }
            SceneryLook look = LookOf(map.lands[static_cast<size_t>(land)].scenery);
            float texture = Fractal(x / 6.0f, y / 6.0f, seed + 2, 3);
            Rgb c = Lerp(look.low, look.high, texture);
            c = Times(c, 0.96f + Hash(x, y, seed + 3) * 0.08f);
            float gx = relief(std::min(x + 1, map.width - 1), y) - relief(std::max(x - 1, 0), y);
            float gy = relief(x, std::min(y + 1, map.height - 1)) - relief(x, std::max(y - 1, 0));
            float light = std::clamp(1.0f - (gx + gy) * 6.0f, 0.8f, 1.16f);
            p.At(x, y) = Times(c, light);
        }
    // Symbols on a jittered grid, each wholly inside one land and clear of its borders.
    const int step = 11;
    for (int gy = step / 2; gy < map.height; gy += step)
        for (int gx = step / 2; gx < map.width; gx += step)
        {
            int x = gx + static_cast<int>(Hash(gx, gy, seed + 7) * 6) - 3;
            int y = gy + static_cast<int>(Hash(gx, gy, seed + 8) * 6) - 3;
            int land = map.At(x, y);
            if (land < 0 || x < 0 || y < 0 || x >= map.width || y >= map.height)
                continue;
            if (edge[static_cast<size_t>(y) * map.width + x] < 7)
                continue;
            const std::string& scenery = map.lands[static_cast<size_t>(land)].scenery;
            float density = scenery == "Woodland" ? 0.85f
                            : scenery == "Moor"   ? 0.35f
                            : scenery == "Fen"    ? 0.45f
                                                  : 0.28f;
            if (Hash(gx, gy, seed + 9) < density)
                DrawSymbol(p, scenery, x, y, Hash(gx, gy, seed + 10));
        }
    // Borders between lands and the coast line, dark and two pixels wide where lands meet.
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
        {
            int own = map.At(x, y);
            if (own < 0)
                continue;
            int right = map.At(x + 1, y), below = map.At(x, y + 1), left = map.At(x - 1, y),
                above = map.At(x, y - 1);
            if (right < 0 || below < 0 || left < 0 || above < 0)
                p.At(x, y) = {52, 58, 60};
            else if (right != own || below != own || left != own || above != own)
                p.At(x, y) = Lerp(p.At(x, y), Rgb{48, 34, 24}, 0.85f);
        }
    return p;
}

// A 6 x 7 x 6 colour cube (252 entries) with ordered dithering: every map shares the palette.
int Level(float value, int levels, float threshold)
{
    float v = std::clamp(value / 255.0f, 0.0f, 1.0f) * (levels - 1);
    int base = static_cast<int>(v);
    return std::min(levels - 1, base + (v - base > threshold ? 1 : 0));
}

// The palette index of a colour at a pixel: a 4 x 4 ordered dither, which the sea tile divides.
uint8_t CubeIndex(Rgb c, int x, int y)
{
    static const float bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    float threshold = (bayer[y % 4][x % 4] + 0.5f) / 16.0f;
    return static_cast<uint8_t>(Level(c.red, 6, threshold) + 6 * Level(c.green, 7, threshold) +
                                42 * Level(c.blue, 6, threshold));
}

} // namespace

std::vector<uint8_t> OutlineBytes(const GeneratedMap& map)
{
    std::vector<uint8_t> out;
    PutU16(out, static_cast<int>(map.lands.size()));
    for (const GeneratedLand& land : map.lands)
    {
        PutU16(out, static_cast<int>(land.id.size()) + 1);
        out.insert(out.end(), land.id.begin(), land.id.end());
        out.push_back(0);
        PutU16(out, land.minX);
        PutU16(out, land.minY);
        PutU16(out, land.maxX - land.minX + 1);
        PutU16(out, land.maxY - land.minY + 1);
        PutU16(out, static_cast<int>(land.border.size()));
        for (const MapPoint& point : land.border)
        {
            PutU16(out, point.x);
            PutU16(out, point.y);
        }
        PutU16(out, static_cast<int>(land.spans.size()));
        for (const MapSpan& span : land.spans)
        {
            PutU16(out, span.row);
            PutU16(out, span.first);
            PutU16(out, span.last);
        }
        PutU16(out, land.label.x);
        PutU16(out, land.label.y);
        PutU16(out, land.fortressSite.x);
        PutU16(out, land.fortressSite.y);
    }
    return out;
}

namespace
{
// A quoted text of the data-tree format: quotes and backslashes escaped, so that the reader gives
// back the text (with its escape marks) whatever it holds.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}
} // namespace

std::string LandsDocument(const GeneratedMap& map, const MapPlan& plan)
{
    std::string text = "// The lands of the map " + plan.id + ", made by mapgen from its Map.dat (seed " +
                       std::to_string(plan.seed) + ").\n";
    for (const GeneratedLand& land : map.lands)
    {
        text += "\n" + land.id + "\n{\n";
        text += "    Name(" + Quoted(land.id) + ");\n";
        if (!land.fullName.empty())
            text += "    FullName(" + Quoted(land.fullName) + ");\n";
        if (!land.nation.empty())
            text += "    Nation(" + land.nation + ");\n";
        text += "    Scenery(" + land.scenery + ");\n";
        text += "    Production(" + land.product + ");\n";
        if (!land.fortress.empty())
            text += "    Fortress(" + land.fortress + ");\n";
        if (!land.guard.empty())
        {
            text += "    Guard {";
            for (const auto& [unitType, troops] : land.guard)
                text += " " + unitType + "(" + std::to_string(troops) + ");";
            text += " }\n";
        }
        text += "    Neighbors {";
        for (int neighbour : land.neighbours)
            text += " " + map.lands[neighbour].id + ";";
        text += " }\n}\n";
    }
    return text;
}

namespace
{
// The headers of an uncompressed 8-bit bottom-up bitmap with a 256-entry palette, which follows.
std::vector<uint8_t> BitmapHeader(int width, int height)
{
    const uint32_t rowBytes = static_cast<uint32_t>((width + 3) & ~3);
    const uint32_t pixelOffset = 14 + 40 + 256 * 4;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutU32(out, pixelOffset + rowBytes * static_cast<uint32_t>(height));
    PutU32(out, 0);
    PutU32(out, pixelOffset);
    PutU32(out, 40);
    PutU32(out, static_cast<uint32_t>(width));
    PutU32(out, static_cast<uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, 0);
    PutU32(out, rowBytes * static_cast<uint32_t>(height));
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, 256);
    PutU32(out, 0);
    return out;
}

void PutPaletteEntry(std::vector<uint8_t>& out, Rgb colour)
{
    out.push_back(static_cast<uint8_t>(std::lround(std::clamp(colour.blue, 0.0f, 255.0f))));
    out.push_back(static_cast<uint8_t>(std::lround(std::clamp(colour.green, 0.0f, 255.0f))));
    out.push_back(static_cast<uint8_t>(std::lround(std::clamp(colour.red, 0.0f, 255.0f))));
    out.push_back(0);
}

// The headers and the colour cube's palette of a map picture or its sea tile.
std::vector<uint8_t> CubeBitmapHeader(int width, int height)
{
    std::vector<uint8_t> out = BitmapHeader(width, height);
    for (int i = 0; i < 256; ++i)
    {
        int r = i % 6, g = (i / 6) % 7, b = i / 42;
        bool used = i < 252;
        out.push_back(static_cast<uint8_t>(used ? b * 255 / 5 : 0));
        out.push_back(static_cast<uint8_t>(used ? g * 255 / 6 : 0));
        out.push_back(static_cast<uint8_t>(used ? r * 255 / 5 : 0));
        out.push_back(0);
    }
    return out;
}
} // namespace

std::vector<uint8_t> BitmapBytes(const GeneratedMap& map, const MapPlan& plan, int shrink)
{
    shrink = std::max(shrink, 1);
    const int width = map.width / shrink, height = map.height / shrink;
    const int rowBytes = (width + 3) & ~3;
    Painting painting = Paint(map, plan);

    std::vector<uint8_t> out = CubeBitmapHeader(width, height);
    // Rows bottom first, as the format wants; a thumb averages each block of the painting.
    for (int row = height - 1; row >= 0; --row)
    {
        for (int column = 0; column < width; ++column)
        {
            Rgb sum = {0, 0, 0};
            for (int j = 0; j < shrink; ++j)
                for (int i = 0; i < shrink; ++i)
                {
                    const Rgb& c = painting.At(column * shrink + i, row * shrink + j);
                    sum = {sum.red + c.red, sum.green + c.green, sum.blue + c.blue};
                }
            out.push_back(CubeIndex(Times(sum, 1.0f / (shrink * shrink)), column, row));
        }
        for (int pad = width; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> SeaTileBytes(const MapPlan& plan)
{
    std::vector<uint8_t> out = CubeBitmapHeader(kSeaTile, kSeaTile);
    for (int y = kSeaTile - 1; y >= 0; --y)
        for (int x = 0; x < kSeaTile; ++x)
            out.push_back(CubeIndex(Sea(x, y, 1.0f, plan.seed), x, y));
    return out;
}

int ThumbBorderIndex(const GeneratedMap& map)
{
    return std::min(static_cast<int>(map.lands.size()), kThumbLandColours);
}

int ThumbSeaIndex(const GeneratedMap& map)
{
    return ThumbBorderIndex(map) + 1;
}

std::vector<uint8_t> ThumbBytes(const GeneratedMap& map, int shrink)
{
    shrink = std::max(shrink, 1);
    const int width = map.width / shrink, height = map.height / shrink;
    const int rowBytes = (width + 3) & ~3;
    // The lands' entries come first, so the border's index is the number of lands coloured.
    const int lands = ThumbBorderIndex(map), border = lands, sea = ThumbSeaIndex(map);

    std::vector<uint8_t> out = BitmapHeader(width, height);
    for (int i = 0; i < 256; ++i)
    {
        if (i < lands)
        {
            SceneryLook look = LookOf(map.lands[static_cast<size_t>(i)].scenery);
            PutPaletteEntry(out, Lerp(look.low, look.high, 0.5f));
        }
        else if (i == border)
            PutPaletteEntry(out, {48, 34, 24});
        else if (i == sea)
            PutPaletteEntry(out, {62, 108, 148});
        else
            PutPaletteEntry(out, {0, 0, 0});
    }

    // Each thumb pixel takes the land at the middle of its block of the map; a land pixel whose
    // neighbour (in the thumb) is another land is border, so borders are two pixels wide and stay
    // visible when the thumb is drawn at half size.
    auto landAt = [&](int column, int row)
    {
        if (column < 0 || row < 0 || column >= width || row >= height)
            return -1;
        int land = map.At(column * shrink + shrink / 2, row * shrink + shrink / 2);
        return land < lands ? land : -1;
    };
    for (int row = height - 1; row >= 0; --row)
    {
        for (int column = 0; column < width; ++column)
        {
            int own = landAt(column, row);
            int index = sea;
            if (own >= 0)
            {
                index = own;
                static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    int other = landAt(column + dx[k], row + dy[k]);
                    if (other >= 0 && other != own)
                        index = border;
                }
            }
            out.push_back(static_cast<uint8_t>(index));
        }
        for (int pad = width; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}
