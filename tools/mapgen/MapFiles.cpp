#include "tools/mapgen/MapFiles.h"

#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/MapPlan.h"

#include <algorithm>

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

struct Rgb
{
    int red, green, blue;
};

// Palette: 0 sea, 1 coast line, 2 land border, then one entry per land.
constexpr int kSeaIndex = 0;
constexpr int kCoastIndex = 1;
constexpr int kBorderIndex = 2;
constexpr int kFirstLandIndex = 3;

const Rgb kTones[] = {{150, 180, 100}, {90, 140, 80},   {130, 140, 95},  {165, 140, 120},
                      {215, 200, 150}, {175, 165, 105}, {120, 160, 130}, {185, 175, 140}};

std::vector<Rgb> Palette(const GeneratedMap& map, const MapPlan& plan)
{
    std::vector<std::string> sceneries = plan.inlandSceneries;
    for (const std::string& scenery : plan.coastSceneries)
        if (std::find(sceneries.begin(), sceneries.end(), scenery) == sceneries.end())
            sceneries.push_back(scenery);
    std::vector<Rgb> palette(256, Rgb{0, 0, 0});
    palette[kSeaIndex] = {52, 86, 130};
    palette[kCoastIndex] = {30, 50, 70};
    palette[kBorderIndex] = {70, 55, 40};
    for (size_t i = 0; i < map.lands.size() && kFirstLandIndex + i < palette.size(); ++i)
    {
        const GeneratedLand& land = map.lands[i];
        size_t tone = std::find(sceneries.begin(), sceneries.end(), land.scenery) - sceneries.begin();
        Rgb base = kTones[tone % std::size(kTones)];
        int shade = static_cast<int>((i * 7) % 5) * 6 - 12;
        palette[kFirstLandIndex + i] = {std::clamp(base.red + shade, 0, 255),
                                        std::clamp(base.green + shade, 0, 255),
                                        std::clamp(base.blue + shade, 0, 255)};
    }
    return palette;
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

std::string LandsDocument(const GeneratedMap& map, const MapPlan& plan)
{
    std::string text = "// The lands of the map " + plan.id + ", made by mapgen from its Map.dat (seed " +
                       std::to_string(plan.seed) + ").\n";
    for (const GeneratedLand& land : map.lands)
    {
        text += "\n" + land.id + "\n{\n";
        text += "    Name(\"" + land.id + "\");\n";
        if (!land.fullName.empty())
            text += "    FullName(\"" + land.fullName + "\");\n";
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

std::vector<uint8_t> BitmapBytes(const GeneratedMap& map, const MapPlan& plan, int shrink)
{
    shrink = std::max(shrink, 1);
    const int width = map.width / shrink, height = map.height / shrink;
    const int rowBytes = (width + 3) & ~3;
    const uint32_t pixelOffset = 14 + 40 + 256 * 4;

    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutU32(out, pixelOffset + static_cast<uint32_t>(rowBytes) * height);
    PutU32(out, 0);
    PutU32(out, pixelOffset);
    PutU32(out, 40);
    PutU32(out, static_cast<uint32_t>(width));
    PutU32(out, static_cast<uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, 0);
    PutU32(out, static_cast<uint32_t>(rowBytes) * height);
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, 256);
    PutU32(out, 0);
    for (const Rgb& colour : Palette(map, plan))
    {
        out.push_back(static_cast<uint8_t>(colour.blue));
        out.push_back(static_cast<uint8_t>(colour.green));
        out.push_back(static_cast<uint8_t>(colour.red));
        out.push_back(0);
    }

    // Rows bottom first, as the format wants. A land pixel whose right or lower neighbour lies
    // in another land is border; one beside the sea is coast (only at full size).
    for (int row = height - 1; row >= 0; --row)
    {
        for (int column = 0; column < width; ++column)
        {
            int x = column * shrink + shrink / 2, y = row * shrink + shrink / 2;
            int label = map.At(x, y);
            int index = kSeaIndex;
            if (label >= 0)
            {
                index = kFirstLandIndex + std::min(label, 255 - kFirstLandIndex);
                if (shrink == 1)
                {
                    int right = map.At(x + 1, y), below = map.At(x, y + 1);
                    int left = map.At(x - 1, y), above = map.At(x, y - 1);
                    if (right < 0 || below < 0 || left < 0 || above < 0)
                        index = kCoastIndex;
                    else if (right != label || below != label)
                        index = kBorderIndex;
                }
            }
            out.push_back(static_cast<uint8_t>(index));
        }
        for (int pad = width; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}
