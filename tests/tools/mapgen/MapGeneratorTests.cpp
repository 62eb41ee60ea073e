/*
 * Tests the map generator and the map plan reader. A plan is read from Map.dat text and generated
 * into lands with neighbours. The result is written out as an outline file, a lands document, a
 * map bitmap and a thumb, and each output is checked by reading its bytes back here. OutlineReader
 * and ReadThumb parse the binary layouts on their own, and ExpectPlayable gathers the rules every
 * generated map must meet. The remaining tests cover sameness by seed, refusal of bad plans and
 * output names, the lands document under the game's reader, extreme guard ranges, temporary files
 * and the sea along the picture's edge.
 */
#include "foundation/datatree/Node.h"
#include "foundation/datatree/ParseWarnings.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tools/mapgen/MapFiles.h"
#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/MapPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{

// Nine lands on a 200 by 240 map with a fixed seed. Several tests rewrite parts of this text by
// search and replace, so changing its wording can break them.
const char* const kSmallMap = R"(
// A map as a world would write it, with the generator's own record.
Testmark
{
    Name("Test Mark");
    Size(200, 240);
    LandsCount(9);
    Outline("Lands.out");
    Lands("Lands.dat");
    Bitmap: DIBitmap("Map.bmp");
    Generator
    {
        Seed(77);
        Nations(North, South, East);
        CoastSceneries(Shore);
        InlandSceneries(Meadow, Moor);
        Products(Farms, Woods);
        Fortresses(Keep);
        FortressLands(3);
        Guard { Militia(2, 6); }
        Titles { Moor("%s Moor"); }
    }
}
)";

// One land as stored in the outline file: its id, bounding box, border points, spans as row, first
// x and last x, and the label and fortress positions.
struct OutlineRegion
{
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::pair<int, int>> points;
    std::vector<std::array<int, 3>> spans;
    int labelX = 0, labelY = 0, fortressX = 0, fortressY = 0;
};

// Reads an outline file the way the game lays it out, refusing to read past its end.
class OutlineReader
{
public:
    explicit OutlineReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    // Each region is read as a length-prefixed id ending in a zero byte, four signed bounds, a
    // counted list of points, a counted list of spans and four signed positions. Success also
    // needs every byte consumed, so trailing bytes fail just as a short file does.
    bool Read(std::vector<OutlineRegion>& regions)
    {
        int count = 0;
        if (!U16(count))
            return false;
        for (int r = 0; r < count; ++r)
        {
            OutlineRegion region;
            int length = 0;
            // The length check against the buffer size runs before the terminating zero is read,
            // and length < 1 keeps length - 1 from going negative.
            if (!U16(length) || length < 1 || position_ + length > bytes_.size() ||
                bytes_[position_ + length - 1] != 0)
                return false;
            // The stored length counts the zero byte, so the id takes length - 1 characters.
            region.id.assign(reinterpret_cast<const char*>(&bytes_[position_]), length - 1);
            position_ += length;
            int points = 0, spans = 0;
            if (!I16(region.x) || !I16(region.y) || !I16(region.width) || !I16(region.height) || !U16(points))
                return false;
            for (int i = 0; i < points; ++i)
            {
                int x = 0, y = 0;
                if (!I16(x) || !I16(y))
                    return false;
                region.points.emplace_back(x, y);
            }
            if (!U16(spans))
                return false;
            for (int i = 0; i < spans; ++i)
            {
                std::array<int, 3> span{};
                if (!I16(span[0]) || !I16(span[1]) || !I16(span[2]))
                    return false;
                region.spans.push_back(span);
            }
            if (!I16(region.labelX) || !I16(region.labelY) || !I16(region.fortressX) ||
                !I16(region.fortressY))
                return false;
            regions.push_back(region);
        }
        // A region count that is too small leaves unread bytes and fails here.
        return position_ == bytes_.size();
    }

private:
    bool U16(int& value)
    {
        if (position_ + 2 > bytes_.size())
            return false;
        // Little-endian: the bytes 0x34, 0x12 give 0x1234.
        value = bytes_[position_] | (bytes_[position_ + 1] << 8);
        position_ += 2;
        return true;
    }

    bool I16(int& value)
    {
        if (!U16(value))
            return false;
        // Converting through int16_t makes the value signed, so 0xFFFF becomes -1.
        value = static_cast<int16_t>(value);
        return true;
    }

    const std::vector<uint8_t>& bytes_;
    size_t position_ = 0;
};

// A point lies in a region only if some span on its row covers its x, inclusive at both ends.
bool Contains(const OutlineRegion& region, int x, int y)
{
    for (const auto& span : region.spans)
        if (span[0] == y && span[1] <= x && x <= span[2])
            return true;
    return false;
}

// The properties every generated map must have for the game to use it.
void ExpectPlayable(const MapPlan& plan, const GeneratedMap& map)
{
    SCOPED_TRACE(plan.id);
    ASSERT_EQ(map.lands.size(), static_cast<size_t>(plan.landsCount));

    std::vector<OutlineRegion> regions;
    std::vector<uint8_t> outline = OutlineBytes(map);
    ASSERT_TRUE(OutlineReader(outline).Read(regions)) << "the outline file does not read back whole";
    ASSERT_EQ(regions.size(), map.lands.size());

    std::set<std::string> ids;
    for (size_t i = 0; i < regions.size(); ++i)
    {
        const OutlineRegion& region = regions[i];
        SCOPED_TRACE(region.id);
        EXPECT_EQ(region.id, map.lands[i].id) << "every land has the region of its own id";
        EXPECT_TRUE(ids.insert(region.id).second) << "ids are unique";
        EXPECT_FALSE(region.spans.empty());
        // Each land needs at least three border points so that they can outline an area.
        EXPECT_GE(region.points.size(), 3u);
        EXPECT_GE(region.x, 0);
        EXPECT_GE(region.y, 0);
        EXPECT_LE(region.x + region.width, plan.width);
        EXPECT_LE(region.y + region.height, plan.height);
        for (const auto& [x, y] : region.points)
        {
            // Border points may lie on the far edge (x equal to region.x + width), while spans
            // must end strictly before it, so filled pixels stay inside the box.
            EXPECT_TRUE(x >= region.x && x <= region.x + region.width && y >= region.y &&
                        y <= region.y + region.height)
                << "border point " << x << "," << y << " outside the bounds";
        }
        for (const auto& span : region.spans)
        {
            EXPECT_TRUE(span[0] >= region.y && span[0] < region.y + region.height);
            EXPECT_TRUE(span[1] >= region.x && span[1] <= span[2] && span[2] < region.x + region.width);
        }
        EXPECT_TRUE(Contains(region, region.labelX, region.labelY)) << "the label stands inside the land";
        EXPECT_TRUE(Contains(region, region.fortressX, region.fortressY))
            << "the fortress stands inside the land";
        EXPECT_NE(region.fortressX, 0) << "a zero coordinate would mean no fortress site";
        EXPECT_NE(region.fortressY, 0);
    }

    // The count starts at 1 for land 0, which seeds the stack already marked as seen.
    size_t reached = 1;
    std::vector<bool> seen(map.lands.size(), false);
    std::vector<int> stack{0};
    seen[0] = true;
    // This pass checks that each neighbour list is non-empty, holds no self-reference and is
    // mirrored by the other land. The depth-first walk after it counts the lands reachable from
    // land 0.
    for (size_t i = 0; i < map.lands.size(); ++i)
    {
        const std::vector<int>& neighbours = map.lands[i].neighbours;
        EXPECT_FALSE(neighbours.empty());
        for (int n : neighbours)
        {
            EXPECT_NE(n, static_cast<int>(i)) << "a land is not its own neighbour";
            const std::vector<int>& back = map.lands[n].neighbours;
            EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end())
                << map.lands[i].id << " and " << map.lands[n].id << " are neighbours one way only";
        }
    }
    while (!stack.empty())
    {
        int land = stack.back();
        stack.pop_back();
        for (int n : map.lands[land].neighbours)
            if (!seen[n])
            {
                seen[n] = true;
                ++reached;
                stack.push_back(n);
            }
    }
    EXPECT_EQ(reached, map.lands.size()) << "every land can be reached from every other";

    int fortresses = 0;
    for (const GeneratedLand& land : map.lands)
        fortresses += land.fortress.empty() ? 0 : 1;
    // There is one fortress per fortress land, capped by the land count: FortressLands(3) with 9
    // lands expects 3.
    EXPECT_EQ(fortresses, std::min(plan.fortressLands, plan.landsCount));
}

// EXPECT is used rather than ASSERT because gtest's ASSERT macros cannot be used in a function
// that returns a value. A failure is recorded and the map is still returned.
GeneratedMap Generate(const MapPlan& plan)
{
    GeneratedMap map;
    std::string error;
    EXPECT_TRUE(MapGenerator(plan).Generate(map, error)) << error;
    return map;
}

// A refused plan is recorded as a failure, and the plan as left by ReadMapPlan is still returned.
MapPlan Plan(const std::string& text)
{
    MapPlan plan;
    std::string error;
    EXPECT_TRUE(ReadMapPlan(text, plan, error)) << error;
    return plan;
}

} // namespace

TEST(MapGenerator, SameSeedGivesSameBytes)
{
    MapPlan plan = Plan(kSmallMap);
    GeneratedMap first = Generate(plan);
    GeneratedMap second = Generate(plan);
    // Every output is compared byte for byte, so any difference between two runs of the same plan
    // fails.
    EXPECT_EQ(OutlineBytes(first), OutlineBytes(second));
    EXPECT_EQ(LandsDocument(first, plan), LandsDocument(second, plan));
    EXPECT_EQ(BitmapBytes(first, plan, 1), BitmapBytes(second, plan, 1));
    EXPECT_EQ(ThumbBytes(first, 2), ThumbBytes(second, 2));

    MapPlan other = plan;
    other.seed = plan.seed + 1;
    // Only the outline is compared for the changed seed; a different outline is enough to show the
    // seed is used.
    EXPECT_NE(OutlineBytes(Generate(other)), OutlineBytes(first)) << "the seed changes the map";
}

TEST(MapGenerator, SmallMapIsPlayable)
{
    MapPlan plan = Plan(kSmallMap);
    ExpectPlayable(plan, Generate(plan));
}

// The maps the world ships are generated at build time from their Map.dat; each must give a
// playable map.
TEST(MapGenerator, WorldMapsArePlayable)
{
    // MARCHFEUD_SOURCE_DIR must be set in the test's environment; every file named Map.dat
    // anywhere under its data folder is checked.
    const char* source = std::getenv("MARCHFEUD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    int maps = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / "data"))
    {
        if (entry.path().filename() != "Map.dat")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        MapPlan plan = Plan(text.str());
        ExpectPlayable(plan, Generate(plan));
        ++maps;
    }
    // Requiring at least two maps keeps the test from passing when the walk finds none.
    EXPECT_GE(maps, 2);
}

TEST(MapGenerator, LandsDocumentNamesEveryLandAndItsNeighbours)
{
    MapPlan plan = Plan(kSmallMap);
    GeneratedMap map = Generate(plan);
    std::string document = LandsDocument(map, plan);
    for (const GeneratedLand& land : map.lands)
    {
        // The search includes the leading newline and the record's opening lines, so it matches a
        // land's own record and not its id inside another land's Neighbors line.
        EXPECT_NE(document.find("\n" + land.id + "\n{\n    Name(\"" + land.id + "\");"), std::string::npos)
            << land.id;
        // The Neighbors line lists ids in the order of land.neighbours, each followed by a
        // semicolon, and closes with " }".
        std::string neighbours = "    Neighbors {";
        for (int n : land.neighbours)
            neighbours += " " + map.lands[n].id + ";";
        EXPECT_NE(document.find(neighbours + " }\n"), std::string::npos) << land.id;
        if (land.scenery == "Moor")
        {
            // Titles gives Moor the pattern "%s Moor", so a Moor land's full name is its id
            // followed by " Moor".
            EXPECT_EQ(land.fullName, land.id + " Moor");
        }
    }
}

namespace
{
// A thumb read back: its size, its palette and the palette index of every pixel, top row first.
struct Thumb
{
    int width = 0, height = 0;
    std::vector<std::array<int, 3>> palette; // red, green, blue
    std::vector<int> pixels;
    int At(int x, int y) const
    {
        // Outside the image At returns -1. No palette index is -1, so the neighbour scans below
        // can step past the edge.
        return x < 0 || y < 0 || x >= width || y >= height ? -1 : pixels[static_cast<size_t>(y) * width + x];
    }
};

int U32At(const std::vector<uint8_t>& bytes, size_t at)
{
    // Little-endian 32-bit read; the caller must have at least four bytes from at onward.
    return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
}

// Reads an 8-bit palette BMP: 54 header bytes, then 256 palette entries of four bytes, or 1024
// bytes. Any mismatch returns a thumb of width 0, which the callers' size assertions catch.
Thumb ReadThumb(const std::vector<uint8_t>& bytes)
{
    Thumb thumb;
    if (bytes.size() < 54 + 1024 || bytes[0] != 'B' || bytes[1] != 'M')
        return thumb;
    // These are the standard BMP header fields: the pixel data offset at 10, the width at 18 and
    // the height at 22. Bits per pixel are at 28 and the colours used at 46.
    int width = U32At(bytes, 18), height = U32At(bytes, 22), offset = U32At(bytes, 10);
    // Rows pad to a multiple of four bytes, so a width of 50 takes 52 bytes a row.
    size_t rowBytes = static_cast<size_t>((width + 3) & ~3);
    // The file size must equal the pixel offset plus the padded rows exactly, so extra or missing
    // bytes are refused.
    if (U32At(bytes, 46) != 256 || bytes[28] != 8 || width <= 0 || height <= 0 ||
        bytes.size() != static_cast<size_t>(offset) + rowBytes * height)
        return thumb;
    for (int i = 0; i < 256; ++i)
        thumb.palette.push_back({bytes[54 + 4 * i + 2], bytes[54 + 4 * i + 1], bytes[54 + 4 * i]});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            thumb.pixels.push_back(bytes[static_cast<size_t>(offset) + (height - 1 - y) * rowBytes + x]);
    thumb.width = width;
    thumb.height = height;
    return thumb;
}

} // namespace

// A thumb shows each land flat in the colour of its palette entry (the lands' entries first, in
// their order, then border and sea), never two lands side by side without a border between them,
// and a border between every two neighbouring lands.
TEST(MapGenerator, ThumbDrawsLandsFlatWithBordersBetweenThem)
{
    const char* source = std::getenv("MARCHFEUD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "data/world/Worlds/Thornmarch/Maps/Sixfold/Map.dat",
                     std::ios::binary);
    std::stringstream sixfold;
    sixfold << in.rdbuf();
    const struct
    {
        std::string text;
        int shrink;
    } cases[] = {{kSmallMap, 1}, {kSmallMap, 2}, {kSmallMap, 4}, {sixfold.str(), 0}};
    for (const auto& c : cases)
    {
        MapPlan plan = Plan(c.text);
        GeneratedMap map = Generate(plan);
        // Zero stands for the shrink mapgen uses for the map's own thumb.
        int shrink = c.shrink > 0 ? c.shrink : (std::max(plan.width, plan.height) + 191) / 192;
        SCOPED_TRACE(plan.id + " shrunk by " + std::to_string(shrink));
        Thumb thumb = ReadThumb(ThumbBytes(map, shrink));
        // Any remainder is dropped: at shrink 4 the 200 by 240 map gives a 50 by 60 thumb.
        ASSERT_EQ(thumb.width, map.width / shrink);
        ASSERT_EQ(thumb.height, map.height / shrink);
        const int lands = static_cast<int>(map.lands.size());
        const int border = ThumbBorderIndex(map), sea = ThumbSeaIndex(map);
        // With 9 lands the border is index 9 and the sea index 10.
        ASSERT_EQ(border, lands);
        ASSERT_EQ(sea, lands + 1);
        for (int i = 0; i < lands; ++i)
        {
            EXPECT_NE(thumb.palette[i], thumb.palette[border]) << map.lands[i].id;
            EXPECT_NE(thumb.palette[i], thumb.palette[sea]) << map.lands[i].id;
            // Every earlier land of the same scenery must have an identical colour.
            for (int j = 0; j < i; ++j)
                if (map.lands[i].scenery == map.lands[j].scenery)
                {
                    EXPECT_EQ(thumb.palette[i], thumb.palette[j]) << "one scenery, one flat colour";
                }
        }

        // Which lands meet across a border: the lands seen within two pixels of a border pixel.
        std::set<std::pair<int, int>> separated;
        int seen[2] = {0, 0}; // land pixels, sea pixels
        for (int y = 0; y < thumb.height; ++y)
            for (int x = 0; x < thumb.width; ++x)
            {
                const int index = thumb.At(x, y);
                ASSERT_LE(index, sea) << "pixel " << x << "," << y << " is not a land, border or sea";
                if (index == sea)
                    ++seen[1];
                if (index < lands)
                {
                    ++seen[0];
                    // A land's pixel lies in that land of the map (its block's middle).
                    EXPECT_EQ(map.At(x * shrink + shrink / 2, y * shrink + shrink / 2), index)
                        << x << "," << y;
                    // Only the right and lower neighbours are compared; every pair of adjacent
                    // pixels is still checked once, from its left or upper pixel.
                    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}})
                    {
                        const int other = thumb.At(x + dx, y + dy);
                        EXPECT_FALSE(other >= 0 && other < lands && other != index)
                            << map.lands[index].id << " touches " << map.lands[other].id << " at " << x << ","
                            << y;
                    }
                }
                if (index != border)
                    continue;
                std::set<int> near;
                // Any two lands seen in the 5 by 5 window around a border pixel count as separated
                // by that border.
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (int other = thumb.At(x + dx, y + dy); other >= 0 && other < lands)
                            near.insert(other);
                for (int a : near)
                    for (int b : near)
                        if (a < b)
                            separated.insert({a, b});
            }
        // More than a quarter of the thumb must be land and some of it sea, so a thumb drawn all
        // in one index fails.
        EXPECT_GT(seen[0], thumb.width * thumb.height / 4);
        EXPECT_GT(seen[1], 0);
        // Every neighbour pair from the map must appear among the separated pairs.
        for (int a = 0; a < lands; ++a)
            for (int b : map.lands[a].neighbours)
                EXPECT_TRUE(separated.count({std::min(a, b), std::max(a, b)}))
                    << map.lands[a].id << " and " << map.lands[b].id << " have no border between them";
    }
}

TEST(MapPlan, RefusesTextTheGameWouldReadDifferently)
{
    struct Case
    {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"M { Size(200, 200); Requires { Moats} }", "must follow the name"},
        {"M { Size(200, 200); Moats// note\n }", "must follow the name"},
        {"M { Size(200 , 200); }", "followed directly"},
        {"M { Size(200, 200); Lands(nullish); }", "null"},
        {"M { Size(200, 200); Name(\"open); }", "not closed"},
        {"M { Size(200, 200);", "not closed"},
        {"M { Size(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11); }", "ten values"},
        {"M { Size(200, 200); LandsCount(4); Outline(a); Lands(b); Bitmap: DIBitmap(c); }", "Generator"},
        {"M { Size(200, 200); LandsCount(1); Outline(a); Lands(b); Bitmap: DIBitmap(c); Generator { Seed(1); "
         "} }",
         "between 2 and 250"},
    };
    for (const Case& c : cases)
    {
        MapPlan plan;
        std::string error;
        EXPECT_FALSE(ReadMapPlan(c.text, plan, error)) << c.text;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << " gave: " << error;
    }
}

// Map.dat text the plan reader refuses beyond the reading traps above: what the lands document
// could not repeat as written, and counts the game cannot hold.
TEST(MapPlan, RefusesWhatTheLandsDocumentCouldNotCarry)
{
    // Replaces the first occurrence of from in kSmallMap and fails the test if that text is no
    // longer there.
    auto with = [](const std::string& from, const std::string& to)
    {
        std::string text = kSmallMap;
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case
    {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {with("Nations(North, South, East);", "Nations(North, \"So uth\", East);"), "plain word"},
        {with("Products(Farms, Woods);", "Products(Farms, .Woods);"), "plain word"},
        {with("Fortresses(Keep);", "Fortresses(Keep, \"a; b\");"), "plain word"},
        {with("Titles { Moor(\"%s Moor\"); }", "Titles { Moor(\"%s\\nMoor\"); }"), "control character"},
        {with("Titles { Moor(\"%s Moor\"); }", "Titles { Moor(\"%s\nMoor\"); }"), "control character"},
        {with("InlandSceneries(Meadow, Moor);", "InlandSceneries(Meadow, \"\", Moor);"), "plain word"},
        // Fortress lands double the guard; a land's guard holds 65535.
        {with("Militia(2, 6)", "Militia(2, 40000)"), "at most 65535"},
        {with("Militia(2, 6)", "Militia(2, 99999999999)"), "at most 65535"},
        {with("Militia(2, 6)", "Militia(70000)"), "at most 65535"},
        // What the game's reader warns about, beyond the cases of the old table.
        {std::string(kSmallMap) + std::string("\0Hidden;", 8), "NUL"},
        {with("// A map as", "/* A map as"), "not closed"},
    };
    for (const Case& c : cases)
    {
        MapPlan plan;
        std::string error;
        EXPECT_FALSE(ReadMapPlan(c.text, plan, error)) << c.problem;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.problem << " gave: " << error;
    }
}

TEST(MapPlan, RefusesOutputNamesThatCollideOrHoldControlCharacters)
{
    MapPlan plan = Plan(kSmallMap);
    std::string error;
    // The unchanged plan must pass first, so each refusal below comes from its one changed name.
    EXPECT_TRUE(CheckOutputNames(plan, "Map.dat", error)) << error;
    struct Case
    {
        // The member pointer lets each case overwrite one file-name field in a copy of the plan.
        std::string MapPlan::*file;
        std::string name;
        const char* problem;
    };
    // Names are compared without regard to case, so "lands.OUT" collides with the outline's
    // "Lands.out" and "MAP.DAT" with the map's own file.
    const Case cases[] = {
        {&MapPlan::landsFile, "Lands.out", "both called"},
        {&MapPlan::bitmapFile, "lands.OUT", "both called"},
        {&MapPlan::thumbFile, "Map.bmp", "both called"},
        {&MapPlan::canvasFile, "map.BMP", "both called"},
        {&MapPlan::outlineFile, "Map.dat", "map's own document"},
        {&MapPlan::landsFile, "MAP.DAT", "map's own document"},
        {&MapPlan::bitmapFile, "Map\n.bmp", "control characters"},
        {&MapPlan::outlineFile, std::string("L\x01.out"), "control characters"},
        {&MapPlan::outlineFile, "../Lands.out", "plain name"},
        {&MapPlan::outlineFile, "..", "plain name"},
        {&MapPlan::outlineFile, "a\\b", "plain name"},
    };
    for (const Case& c : cases)
    {
        MapPlan changed = plan;
        changed.*c.file = c.name;
        EXPECT_FALSE(CheckOutputNames(changed, "Map.dat", error)) << c.name;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.name << " gave: " << error;
    }
}

// Whatever a plan holds, the lands document reads back whole with the game's reader and gives back
// the texts as written (quotes and backslashes escaped, the reader's escape marks aside).
TEST(MapGenerator, EveryLandsDocumentPassesTheCheck)
{
    std::string text = kSmallMap;
    std::string from = "Titles { Moor(\"%s Moor\"); }";
    // The title holds escaped quotes, an escaped backslash and comment markers inside the string,
    // and Shore's title is the word null. The writer must escape or quote each so the game's
    // reader keeps it as text.
    text.replace(text.find(from), from.size(),
                 "Titles { Moor(\"The \\\"%s\\\" Moor \\\\ // not a /* comment\"); Meadow(\"%s\"); "
                 "Shore(\"null\"); }");
    std::string inland = "InlandSceneries(Meadow, Moor);";
    // Moor becomes the only inland scenery, so some lands get the tricky title checked below.
    text.replace(text.find(inland), inland.size(), "InlandSceneries(Moor);");
    MapPlan plan = Plan(text);
    GeneratedMap map = Generate(plan);
    std::string document = LandsDocument(map, plan);

    Node root;
    std::vector<char> buffer(document.begin(), document.end());
    // The buffer ends in a zero byte that lies beyond the document size given to ParseWarnings.
    buffer.push_back(0);
    ParseWarnings warnings(buffer.data(), document.size());
    char* cursor = buffer.data();
    root.ParseBlock(cursor, &warnings);
    ASSERT_EQ(warnings.Count(), 0) << document;
    ASSERT_EQ(root.ChildCount(), map.lands.size());
    // A text as read, without the marks the reader puts before escaped characters.
    auto asWritten = [](const Node* node)
    {
        std::string text;
        // A missing child gives a null node and so an empty string, which then fails the
        // comparison.
        for (const char* p = node ? node->GetText(0) : nullptr; p && *p; ++p)
            if (*p != 0x01)
                text += *p;
        return text;
    };
    int moors = 0;
    for (const GeneratedLand& land : map.lands)
    {
        const Node* record = root.FindChild(land.id.c_str());
        ASSERT_NE(record, nullptr) << land.id;
        EXPECT_EQ(asWritten(record->FindChild("FullName")), land.fullName) << land.id;
        EXPECT_EQ(asWritten(record->FindChild("Name")), land.id);
        EXPECT_EQ(asWritten(record->FindChild("Nation")), land.nation);
        if (land.scenery == "Moor")
        {
            EXPECT_EQ(land.fullName, "The \"" + land.id + "\" Moor \\ // not a /* comment");
            ++moors;
        }
    }
    EXPECT_GT(moors, 0);
}

// The draws of a guard range are counted in 64 bits: the widest ranges an int allows neither
// overflow nor pass what a land's guard holds.
TEST(MapGenerator, ExtremeGuardRangesStayWithinAGuard)
{
    MapPlan plan = Plan(kSmallMap);
    // The first range spans INT_MAX - INT_MIN = 4294967295 values, more than an int holds. The
    // other two are single values at either extreme, one of them negative.
    plan.guard = {{"Militia", INT_MIN, INT_MAX}, {"Archer", INT_MAX, INT_MAX}, {"Pikeman", INT_MIN, INT_MIN}};
    GeneratedMap map = Generate(plan);
    for (const GeneratedLand& land : map.lands)
        for (const auto& [unitType, troops] : land.guard)
        {
            EXPECT_GT(troops, 0) << land.id << " " << unitType;
            EXPECT_LE(troops, 65535) << land.id << " " << unitType;
        }
}

// The temporary files are made afresh: a link planted where a temporary file might go is neither
// followed nor replaced.
TEST(MapGenerator, ALinkPlantedAtATemporaryNameIsNotFollowed)
{
    TempFolder temp;
    temp.Write("Map.dat", kSmallMap);
    temp.Write("victim.txt", "keep");
    std::filesystem::create_directories(temp.Path() / "out");
    // These are the names the test expects the tool to use for its temporary files, each a link to
    // victim.txt.
    for (const char* name : {"Lands.out.tmp", "Lands.dat.tmp", "Map.bmp.tmp"})
        std::filesystem::create_symlink(temp.Path() / "victim.txt", temp.Path() / "out" / name);
    ToolOutcome run = RunTool(MARCHFEUD_MAPGEN_TOOL, temp, {temp / "Map.dat", temp / "out"});
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // victim.txt is unchanged, so no write went through a link.
    EXPECT_EQ(TempFolder::Read(temp / "victim.txt"), "keep");
    // symlink_status does not follow a link, so a link left at an output name fails
    // is_regular_file.
    for (const char* name : {"Lands.out", "Lands.dat", "Map.bmp"})
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(temp.Path() / "out" / name)))
            << name;
}

// Beyond the map picture the view tiles the map's background picture from the picture's corner:
// every sea pixel along the picture's edge is the tile's pixel at that place, so the tile goes on
// from the picture without a seam. The shipped maps keep their land off the edge, which is open
// sea all round.
TEST(MapGenerator, TheOpenSeaAlongThePicturesEdgeRepeatsTheBackgroundTile)
{
    const char* source = std::getenv("MARCHFEUD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::vector<std::string> texts = {kSmallMap};
    for (const char* map : {"Fenreach", "Sixfold"})
    {
        std::ifstream in(std::filesystem::path(source) / "data/world/Worlds/Thornmarch/Maps" / map /
                             "Map.dat",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    for (const std::string& text : texts)
    {
        MapPlan plan = Plan(text);
        GeneratedMap map = Generate(plan);
        SCOPED_TRACE(plan.id);
        // The full picture is read with ReadThumb, as it is the same 8-bit palette format; shrink
        // 1 keeps the map's size.
        const Thumb picture = ReadThumb(BitmapBytes(map, plan, 1));
        const Thumb tile = ReadThumb(SeaTileBytes(plan));
        ASSERT_EQ(picture.width, map.width);
        ASSERT_GT(tile.width, 0);
        ASSERT_EQ(picture.palette, tile.palette) << "one palette";
        int edge = 0, sea = 0;
        // Every edge pixel is counted. It counts as sea only when map.At finds no land within
        // three pixels, since the check treats negative values as no land.
        auto check = [&](int x, int y)
        {
            ++edge;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (map.At(x + dx, y + dy) >= 0)
                        return;
            ++sea;
            // Tiling from the corner means picture pixel x,y must equal tile pixel x mod the tile
            // width, y mod the tile height.
            EXPECT_EQ(picture.At(x, y), tile.At(x % tile.width, y % tile.height)) << x << "," << y;
        };
        for (int x = 0; x < map.width; ++x)
        {
            check(x, 0);
            check(x, map.height - 1);
        }
        // The corners are already covered by the top and bottom rows, so the side columns skip the
        // first and last row.
        for (int y = 1; y + 1 < map.height; ++y)
        {
            check(0, y);
            check(map.width - 1, y);
        }
        // The small test map may bring land near the edge, so only the shipped maps must have open
        // sea along the whole edge.
        if (plan.id != "Testmark")
        {
            EXPECT_EQ(sea, edge) << "land comes near the edge";
        }
    }
}
