/*
 * Renders the battle pictures: animation sets pose every unit type through MakeUnit and
 * RenderModel, architecture sets paint fortress pieces, moat joints and bridges on a 48 by 32 cell
 * whose lower 16 rows are the front face, and scenery sets pair a 128-pixel ground with obstacles.
 * Every noise and Random call gets a fixed seed, so the pictures depend only on the seeds and the
 * order of the draws. MakeBattleSets collects all these sets in a fixed order. UnitIcon and
 * UnitPicture reuse Frame, rendering at twice the wanted scale and downsampling by 2.
 */
#include "tools/artgen/BattleArt.h"

#include "tools/artgen/Emblem.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Random.h"
#include "tools/artgen/Units.h"

#include <algorithm>
#include <cmath>

namespace
{

// The battle field's cell in design pixels: CellSize(48, 32, 16) of Battlefield.dat.
constexpr int CellW = 48, CellH = 32, Rise = 16;

// Indexed by the direction number d from 0 to 7; each name is appended to the unit type to name a
// family, so d = 3 for "Archer" gives "ArcherSouthEast".
const char* const Directions[8] = {"North", "NorthEast", "East", "SouthEast",
                                   "South", "SouthWest", "West", "NorthWest"};

// The canvas size and the ground point grow with scale. The size is truncated to int, so a look 30
// wide at scale 1.5 gives a canvas 45 wide.
Image Frame(const std::string& type, const std::string& animation, const std::string& sequence, int frame,
            int direction, float scale = 1)
{
    UnitLook look;
    MakeUnit(type, animation, look);
    return RenderModel(look.model, PoseOf(type, sequence, frame), direction,
                       static_cast<int>(look.width * scale), static_cast<int>(look.height * scale),
                       look.groundX * scale, look.groundY * scale, scale);
}

// Gives 7 types times 8 directions, so 56 families in UnitTypes order. Each family holds every
// frame of every sequence in Sequences order. A one-frame sequence keeps its bare name; a sequence
// s of three frames gives s1, s2 and s3.
PictureSet AnimationSet(const std::string& animation)
{
    PictureSet set(animation, animation);
    for (const std::string& type : UnitTypes())
        for (int d = 0; d < 8; ++d)
        {
            std::vector<NamedImage> frames;
            for (const Sequence& s : Sequences)
                for (int f = 0; f < s.frames; ++f)
                    frames.push_back({s.frames == 1 ? std::string(s.name) : s.name + std::to_string(f + 1),
                                      Frame(type, animation, s.name, f, d)});
            set.AddFamily(type + Directions[d], frames, PngForm::Palette);
        }
    return set;
}

// ---- Fortress pieces. Each level icon is one cell wide and high: its upper half is the top
// face, its lower half the front face one level high; the next level is drawn a level higher.

struct Material
{
    // face colours the front face, top the top face and the merlon insides, and dark the seams,
    // outlines and the footing band.
    Rgba face, top, dark, roof;
    bool timber;
};

// Only "Stockade" is timber; any other name, "Citadel" included, gets the stone colours.
Material MaterialOf(const std::string& architecture)
{
    if (architecture == "Stockade")
        return {Rgb8(150, 104, 60), Rgb8(176, 132, 82), Rgb8(86, 56, 30), Rgb8(120, 70, 40), true};
    return {Rgb8(160, 156, 146), Rgb8(190, 186, 174), Rgb8(96, 92, 86), Rgb8(70, 82, 110), false};
}

float Grain(int x, int y, uint32_t seed)
{
    // Fractal is sampled at a quarter of the pixel rate, and its value v becomes 0.9 + 0.2v, so v
    // = 0.5 leaves the colour at full brightness.
    return 0.9f + 0.2f * Fractal(x * 0.25f, y * 0.25f, seed, 3);
}

// The front face: logs for timber, coursed blocks for stone.
void FrontFace(Image& image, const Material& m, int top, int height, uint32_t seed)
{
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < CellW; ++x)
        {
            float k = Grain(x, y, seed);
            bool seam;
            if (m.timber)
            {
                // Logs are 8 pixels wide with a seam at each multiple of 8. The sine shading peaks
                // mid-log: at x % 8 = 4 it gives 0.85 + 0.3 = 1.15, and at the seam edge it gives
                // 0.85.
                seam = x % 8 == 0;
                k *= 0.85f + 0.3f * std::sin((x % 8) / 8.0f * 3.14159f);
            }
            else
            {
                // Stone courses are 8 rows high, and the last row of each is mortar. Vertical
                // joints fall every 16 pixels and shift by 8 on odd courses, so joints never line
                // up from one course to the next.
                int row = (y - top) / 8;
                seam = (y - top) % 8 == 7 || (x + (row % 2) * 8) % 16 == 15;
            }
            // The extra 0.86 keeps the front face darker than the top face drawn from the same
            // grain.
            image.At(x, y) = seam ? WithAlpha(m.dark, 1) : WithAlpha(Scaled(m.face, k * 0.86f), 1);
        }
}

void TopFace(Image& image, const Material& m, int top, int height, uint32_t seed)
{
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < CellW; ++x)
        {
            // Timber deck seams line up with the log seams of the front face every 8 pixels. Stone
            // flags are 12 wide and 8 high.
            bool seam = m.timber ? x % 8 == 0 : ((y - top) % 8 == 7 || x % 12 == 11);
            image.At(x, y) = seam ? WithAlpha(Scaled(m.dark, 1.2f), 1)
                                  : WithAlpha(Scaled(m.top, Grain(x, y, seed + 9)), 1);
        }
}

Image Level(const Material& m, uint32_t seed)
{
    // With CellH 32 and Rise 16, the top face takes rows 0 to 15 and the front face rows 16 to 31.
    Image image(CellW, CellH);
    TopFace(image, m, 0, CellH - Rise, seed);
    FrontFace(image, m, CellH - Rise, Rise, seed);
    return image;
}

Image Footing(const Material& m, uint32_t seed)
{
    Image image = Level(m, seed);
    // The bottom 4 rows become a solid dark band where the piece meets the ground.
    for (int x = 0; x < CellW; ++x)
        for (int y = CellH - 4; y < CellH; ++y)
            image.At(x, y) = WithAlpha(Scaled(m.dark, 0.9f), 1);
    return image;
}

Image Window(const Material& m, uint32_t seed)
{
    Image image = Level(m, seed);
    // A dark slot in the middle of the front face, from x 20 to 28 and from y 19 to 30.
    Fill(image, Box(20, CellH - Rise + 3, 28, CellH - 2.0f, 3), Rgb8(24, 20, 18));
    return image;
}

// The roof: a walkway with merlons along the sides the piece faces outwards (a tower on all four).
Image Top(const Material& m, uint32_t seed, const std::string& sides)
{
    Image image = Level(m, seed);
    auto merlon = [&](float x0, float y0, float x1, float y1)
    {
        Fill(image, Box(x0, y0, x1, y1), m.dark);
        Fill(image, Box(x0 + 1, y0 + 1, x1 - 1, y1 - 1), Scaled(m.top, 1.1f));
    };
    // Four merlons 7 wide sit at x 2, 14, 26 and 38 along the north edge (rows 0 to 5) and along
    // the south edge of the top face (rows 11 to 16). Sides are matched by letter, so "NS" puts
    // merlons on both long edges and "NSWE" on all four.
    for (int i = 0; i < 4; ++i)
    {
        float x = 2 + i * 12.0f;
        if (sides.find('N') != std::string::npos)
            merlon(x, 0, x + 7, 5);
        if (sides.find('S') != std::string::npos)
            merlon(x, CellH - Rise - 5.0f, x + 7, CellH - Rise);
    }
    // Two merlons 6 wide sit at y 1 and 9 on the west or east edge.
    for (int i = 0; i < 2; ++i)
    {
        float y = 1 + i * 8.0f;
        if (sides.find('W') != std::string::npos)
            merlon(0, y, 6, y + 6);
        if (sides.find('E') != std::string::npos)
            merlon(CellW - 6.0f, y, CellW, y + 6);
    }
    // Timber tops get a triangle every 8 pixels, from y 17 up to 13, so palisade points stand
    // above the top edge of the front face.
    if (m.timber)
        for (int x = 0; x < CellW; x += 8)
            Fill(image,
                 Polygon({{x + 1.0f, CellH - Rise + 1.0f},
                          {x + 4.0f, CellH - Rise - 3.0f},
                          {x + 7.0f, CellH - Rise + 1.0f}}),
                 m.face);
    return image;
}

Image GateLevel(const Material& m, uint32_t seed, bool arch)
{
    Image image = Level(m, seed);
    // The arch is a circle of radius 10 centred at (24, 24) joined to a box from x 14 to 34
    // running down from y 24. The flat lintel opening starts at the top of the front face, at y
    // 16.
    Shape opening = arch ? Union(Circle(24, CellH - Rise + 8.0f, 10), Box(14, CellH - Rise + 8.0f, 34, CellH))
                         : Box(14, CellH - Rise, 34, CellH);
    // Three layers, each over the last: a dark outline 1.5 pixels wider than the opening, the dark
    // opening itself, then bars 1.5 wide every 4 pixels from x 16 to 32, clipped to the opening.
    Fill(image, Grow(opening, 1.5f), m.dark);
    Fill(image, opening, Rgb8(30, 24, 20));
    for (int x = 16; x < 34; x += 4)
        Fill(image, Intersect(opening, Box(x, 0, x + 1.5f, CellH)), Rgb8(70, 70, 76));
    return image;
}

void AddPieceFamily(PictureSet& set, const std::string& name, const Material& m, uint32_t seed,
                    const std::string& sides, bool gate)
{
    // Each level gets its own seed offset, seed to seed + 4, so the grain differs between icons.
    // The names are the icon keys inside the family.
    std::vector<NamedImage> icons = {{"Footing", Footing(m, seed)},
                                     {"Bottom", Level(m, seed + 1)},
                                     {"Brick", Level(m, seed + 2)},
                                     {"Window", Window(m, seed + 3)},
                                     {"Top", Top(m, seed + 4, sides)}};
    // Gates add a flat-topped opening as GateBrick and an arched one as GateTop, with seeds seed +
    // 5 and seed + 6.
    if (gate)
    {
        icons.push_back({"GateBrick", GateLevel(m, seed + 5, false)});
        icons.push_back({"GateTop", GateLevel(m, seed + 6, true)});
    }
    set.AddFamily(name, icons, PngForm::Rgba);
}

// A moat joint: the channel from the middle of one side of the cell to another.
Image MoatJoint(const std::string& from, const std::string& to, bool filled)
{
    Image image(CellW, CellH);
    // The end points lie 4 pixels outside the cell, so the channel, 11 wide, runs past the edge
    // and meets the neighbouring cell's channel without a gap. Any side name other than North,
    // South and West counts as East.
    auto point = [](const std::string& side) -> Vec2
    {
        if (side == "North")
            return {CellW / 2.0f, -4};
        if (side == "South")
            return {CellW / 2.0f, CellH + 4.0f};
        if (side == "West")
            return {-4, CellH / 2.0f};
        return {CellW + 4.0f, CellH / 2.0f};
    };
    Vec2 a = point(from), b = point(to), c = {CellW / 2.0f, CellH / 2.0f};
    // The channel always bends at the cell centre, so opposite sides give a straight run and
    // adjacent sides give an elbow. The bank is the channel grown by 3 and drawn underneath it.
    Shape channel = Union(Segment(a.x, a.y, c.x, c.y, 11), Segment(c.x, c.y, b.x, b.y, 11));
    Fill(image, Grow(channel, 3), Rgb8(104, 84, 52));
    Fill(image, channel,
         [&](float x, float y)
         {
             // Water and sand use different noise seeds, 5 and 6, and different colour pairs.
             float n = Fractal(x * 0.2f, y * 0.2f, filled ? 5 : 6, 3);
             return filled ? Mix(Rgb8(40, 78, 112), Rgb8(80, 128, 160), n)
                           : Mix(Rgb8(176, 150, 100), Rgb8(200, 176, 124), n);
         });
    return image;
}

Image Bridge(bool across)
{
    Image image(CellW, CellH);
    // across: planks running west to east over a north-south channel.
    Shape deck = across ? Box(2, 8, CellW - 2.0f, CellH - 8.0f) : Box(14, 0, CellW - 14.0f, CellH);
    Fill(image, Grow(deck, 1.5f), Rgb8(60, 38, 20));
    Fill(image, deck,
         [&](float x, float y)
         {
             // Planks are 6 pixels across or 5 down, and each plank's brightness comes from
             // HashUnit of its index, so one plank stays one shade from end to end.
             int plank = across ? static_cast<int>(x) / 6 : static_cast<int>(y) / 5;
             bool seam = across ? static_cast<int>(x) % 6 == 0 : static_cast<int>(y) % 5 == 0;
             return seam ? Rgb8(80, 52, 28) : Scaled(Rgb8(150, 104, 58), 0.9f + 0.2f * HashUnit(plank, 1, 3));
         });
    return image;
}

// A seamless texture: a function of the position over a square that repeats every size pixels.
template <typename F> Image Texture(int width, int height, F f)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x, y) = WithAlpha(f(x, y), 1);
    return image;
}

Image Court(const Material& m)
{
    // Timber courts are packed earth. Where the fine straw noise exceeds 0.72, the colour moves 60
    // percent toward the straw colour.
    if (m.timber)
        return Texture(96, 64,
                       [](int x, int y)
                       {
                           float n = Fractal(x / 12.0f, y / 12.0f, 21, 4, 8);
                           float straw = Fractal(x / 3.0f, y / 3.0f, 22, 2, 32);
                           return Mix(Mix(Rgb8(122, 96, 62), Rgb8(150, 122, 80), n), Rgb8(196, 170, 96),
                                      straw > 0.72f ? 0.6f : 0.0f);
                       });
    return Texture(96, 64,
                   [](int x, int y)
                   {
                       // Flags are 24 by 16 and shift by 12 on odd rows. HashUnit of a flag's cell
                       // and row gives each flag one shade, and noise adds variation within it.
                       int row = y / 16, cell = (x + (row % 2) * 12) / 24;
                       bool seam = y % 16 == 15 || (x + (row % 2) * 12) % 24 == 23;
                       float n =
                           Fractal(x / 6.0f, y / 6.0f, 31, 3, 16) * 0.25f + HashUnit(cell, row, 32) * 0.2f;
                       return seam ? Rgb8(92, 88, 80) : Scaled(Rgb8(164, 158, 144), 0.82f + n);
                   });
}

PictureSet ArchitectureSet(const std::string& architecture)
{
    PictureSet set(architecture, architecture);
    Material m = MaterialOf(architecture);
    // Stockade seeds start at 100 and every other architecture at 200. Every wall orientation uses
    // seed + 10 and every gate seed + 20, so within a set the orientations differ only in their
    // merlons.
    uint32_t seed = architecture == "Stockade" ? 100 : 200;
    set.AddPicture("Court", Court(m), PngForm::Rgb);
    AddPieceFamily(set, "Tower", m, seed, "NSWE", false);
    // The sides string names the edges that get merlons: a single outward side for North, South,
    // West and East, and both long edges for the Horizontal and Vertical runs.
    const struct
    {
        const char* orientation;
        const char* sides;
    } walls[] = {{"North", "N"}, {"South", "S"},       {"West", "W"},
                 {"East", "E"},  {"Horizontal", "NS"}, {"Vertical", "WE"}};
    for (const auto& wall : walls)
    {
        AddPieceFamily(set, std::string("Wall") + wall.orientation, m, seed + 10, wall.sides, false);
        AddPieceFamily(set, std::string("Gate") + wall.orientation, m, seed + 20, wall.sides, true);
    }
    // Every ordered pair of two different sides, 12 in all. Reversed pairs such as NorthSouth and
    // SouthNorth draw the same channel under two names.
    const char* const joints[12][2] = {{"North", "West"}, {"North", "South"}, {"North", "East"},
                                       {"South", "West"}, {"South", "North"}, {"South", "East"},
                                       {"West", "North"}, {"West", "South"},  {"West", "East"},
                                       {"East", "North"}, {"East", "South"},  {"East", "West"}};
    for (bool filled : {true, false})
    {
        std::vector<NamedImage> icons;
        for (const auto& joint : joints)
            icons.push_back({std::string(joint[0]) + joint[1], MoatJoint(joint[0], joint[1], filled)});
        set.AddFamily(filled ? "MoatFilled" : "MoatSanded", icons, PngForm::Rgba);
    }
    // North and South bridges run along the north-south axis (across false); West and East lay
    // planks west to east (across true).
    set.AddFamily(
        "MoatBridge",
        {{"North", Bridge(false)}, {"South", Bridge(false)}, {"West", Bridge(true)}, {"East", Bridge(true)}},
        PngForm::Rgba);
    return set;
}

// ---- Sceneries: a seamless ground and the obstacles scattered on it.

Image Ground(const std::string& texture)
{
    // The texture name is compared for each pixel. Any name not listed, such as Shore's "Sand",
    // falls through to the last branch and its sand colours.
    const int size = 128;
    return Texture(size, size,
                   [&](int x, int y)
                   {
                       float fx = x / 16.0f, fy = y / 16.0f;
                       float n = Fractal(fx, fy, 41, 4, 8);
                       float fine = Fractal(x / 3.0f, y / 3.0f, 42, 2, size / 3 + 1);
                       float blades = HashUnit(x, y, 43);
                       // Where blades passes its threshold (0.93 for grass, 0.9 for leaves, 0.8
                       // for heather), the pixel moves strongly toward the highlight colour;
                       // elsewhere only the fine noise blends in a little.
                       if (texture == "Grass")
                           return Mix(Mix(Rgb8(80, 122, 52), Rgb8(112, 150, 64), n), Rgb8(140, 170, 80),
                                      blades > 0.93f ? 0.7f : fine * 0.2f);
                       if (texture == "Leaves")
                           return Mix(Mix(Rgb8(86, 74, 40), Rgb8(120, 96, 48), n), Rgb8(150, 88, 36),
                                      blades > 0.9f ? 0.6f : fine * 0.25f);
                       if (texture == "Mud")
                       {
                           // Mud's wet patches come from coarser noise. Above 0.6 the ground moves
                           // halfway to the wet colour, with no blend in between.
                           float wet = Fractal(fx * 0.7f, fy * 0.7f, 44, 3, 6);
                           return Mix(Mix(Rgb8(92, 80, 52), Rgb8(114, 102, 66), n), Rgb8(70, 88, 80),
                                      wet > 0.6f ? 0.5f : 0.0f);
                       }
                       if (texture == "Heather")
                           return Mix(Mix(Rgb8(96, 90, 60), Rgb8(110, 106, 66), n), Rgb8(132, 80, 120),
                                      blades > 0.8f ? 0.55f : fine * 0.15f);
                       return Mix(Mix(Rgb8(208, 188, 138), Rgb8(226, 208, 160), n), Rgb8(180, 160, 116),
                                  fine * 0.3f);
                   });
}

// Obstacles stand on the bottom of their cell; the picture's bottom is the cell's bottom edge.
Image Obstacle(const std::string& name, uint32_t seed)
{
    using namespace Palette;
    // Only the three trees get the 80-pixel canvas; everything else is 44 high.
    bool tall = name == "Oak" || name == "Pine" || name == "Willow";
    Image image(CellW, tall ? 80 : 44);
    float h = static_cast<float>(image.Height());
    // For the 44-pixel canvas, base = 44 - 16 + 4 = 32; for the 80-pixel one, base = 68.
    float base = h - CellH / 2.0f + 4; // the cell's middle, where a thing stands
    // Every obstacle gets this translucent ground shadow, so a name matching no branch below
    // yields a picture with only the shadow.
    Fill(image, Ellipse(24, base, 18, 6), Rgba{0, 0, 0, 0.3f});
    Emblem e(image, 0, 0, 1);
    // Shapes go into the Emblem through e.Add. Details drawn with plain Fill come only after a
    // Flush, so they follow the lit shapes in drawing order.
    auto lit = [&](Shape s, Rgba c) { e.Add(s, c); };
    // One draw a statement: the order in which a call's arguments are evaluated is each
    // compiler's own, so each draw is a statement of its own and the draws happen in the one order
    // written, whatever compiler built the tool. That order is part of the pictures: below, a
    // point's y is drawn before its x, and the other way round would draw other pictures.
    Random random(seed);
    if (name == "Hedge" || name == "Thicket" || name == "Gorse")
    {
        Rgba leaf = name == "Gorse"     ? Rgb8(90, 110, 40)
                    : name == "Thicket" ? Rgb8(60, 96, 44)
                                        : Rgb8(66, 118, 50);
        // Seven clumps, 6 pixels apart from x 6 to 42, each taking two Random draws: its radius,
        // then its rise.
        for (int i = 0; i < 7; ++i)
        {
            float radius = random.Between(6, 9);
            float rise = random.Between(0, 5);
            lit(Circle(6 + i * 6.0f, base - 8 - rise, radius), leaf);
        }
        e.Flush();
        if (name == "Gorse")
            for (int i = 0; i < 12; ++i)
            {
                // Gorse flowers are drawn after the leaves are flushed. The y draw comes before
                // the x draw, as the note above requires.
                float y = random.Between(base - 16, base - 4);
                float x = random.Between(6, 42);
                Fill(image, Circle(x, y, 1.3f), Rgb8(240, 210, 50));
            }
    }
    else if (name == "Boulder" || name == "Rock")
    {
        // One fixed polygon that uses no Random draws, so Boulder looks the same whatever seed it
        // gets. Rock differs only in colour.
        lit(Polygon({{6, base + 2},
                     {10, base - 14},
                     {22, base - 22},
                     {36, base - 18},
                     {43, base - 4},
                     {38, base + 3}}),
            name == "Rock" ? Rgb8(120, 112, 104) : Stone);
    }
    else if (name == "Cairn")
    {
        // The four stones rise 7 pixels apart and narrow by 2.5 each. Only the horizontal offset
        // is random.
        for (int i = 0; i < 4; ++i)
            lit(Ellipse(24 + random.Between(-3, 3), base - 4 - i * 7.0f, 13 - i * 2.5f, 5), Stone);
    }
    else if (name == "Haystack")
    {
        lit(Union(Ellipse(24, base - 10, 15, 14), Box(9, base - 10, 39, base + 1)), Straw);
        e.Flush();
        // Six straw strokes, drawn after the flush so they lie on the stack.
        for (int i = 0; i < 6; ++i)
            Fill(image, Segment(12 + i * 5.0f, base - 20, 10 + i * 5.5f, base, 0.5f), Rgb8(170, 140, 60));
    }
    else if (name == "Oak" || name == "Willow")
    {
        bool willow = name == "Willow";
        // The trunk goes in first; six crown circles follow, each taking radius, rise and across
        // draws in that order.
        lit(Polygon({{20, base + 1}, {21, base - 30}, {27, base - 30}, {29, base + 1}}), DarkWood);
        Rgba leaf = willow ? Rgb8(120, 150, 70) : Rgb8(56, 104, 40);
        for (int i = 0; i < 6; ++i)
        {
            float radius = random.Between(9, 13);
            float rise = random.Between(-10, 10);
            float across = random.Between(-12, 12);
            lit(Circle(24 + across, base - 42 - rise, radius), leaf);
        }
        e.Flush();
        if (willow)
            for (int i = 0; i < 10; ++i)
            {
                // Willow fronds, drawn after the crown is flushed, hang from base - 44 down to
                // base - 18 with a random sideways lean.
                float x = random.Between(8, 40);
                Fill(image, Segment(x, base - 44, x + random.Between(-2, 2), base - 18, 0.8f),
                     Rgb8(140, 170, 84));
            }
    }
    else if (name == "Pine")
    {
        lit(Box(21, base - 14, 27, base + 1), DarkWood);
        for (int i = 0; i < 3; ++i)
        {
            // Three tiers, each 16 pixels higher and 4 narrower than the one below: half-widths
            // 17, 13 and 9.
            float y = base - 10 - i * 16.0f, w = 17 - i * 4.0f;
            lit(Polygon({{24 - w, y}, {24, y - 28}, {24 + w, y}}), Rgb8(40, 84, 52));
        }
    }
    else if (name == "Reeds")
    {
        for (int i = 0; i < 9; ++i)
        {
            // Nine stems 3.5 apart. Every third stem, at i = 0, 3 and 6, gets a seed head at its
            // top.
            float x = 10 + i * 3.5f, top = base - random.Between(18, 30);
            lit(Segment(x, base, x + random.Between(-3, 3), top, 1), Rgb8(120, 140, 60));
            if (i % 3 == 0)
                lit(Ellipse(x, top, 1.6f, 4), Rgb8(110, 70, 36));
        }
    }
    else if (name == "Pool")
    {
        lit(Ellipse(24, base - 3, 20, 9), Water);
        e.Flush();
        // A highlight ellipse, drawn after the flush so it shows on the water.
        Fill(image, Ellipse(18, base - 6, 6, 2), Rgb8(150, 190, 220));
    }
    else if (name == "Dune")
    {
        lit(Polygon({{2, base + 2}, {16, base - 12}, {30, base - 16}, {46, base + 2}}), Rgb8(222, 200, 140));
        e.Flush();
        for (int i = 0; i < 4; ++i)
            Fill(image, Segment(16 + i * 4.0f, base - 10 + i, 18 + i * 4.0f, base - 16 + i, 0.6f),
                 Rgb8(110, 140, 60));
    }
    else if (name == "Driftwood")
    {
        lit(Segment(6, base - 2, 42, base - 8, 3.5f), Rgb8(176, 160, 136));
        lit(Segment(28, base - 7, 36, base - 16, 1.8f), Rgb8(176, 160, 136));
    }
    // Flushes whatever was added since the last flush; branches that never flushed draw everything
    // here.
    e.Flush();
    return image;
}

struct SceneryRecipe
{
    const char* scenery;
    const char* ground;
    std::vector<std::string> obstacles;
};

// MakeBattleSets gives obstacles seeds counting up from 500 in table order, so Meadow's Hedge gets
// 500 and Shore's Rock 514. Reordering the table changes those pictures.
const SceneryRecipe Sceneries[] = {
    {"Meadow", "Grass", {"Hedge", "Boulder", "Haystack"}}, {"Woodland", "Leaves", {"Oak", "Pine", "Thicket"}},
    {"Fen", "Mud", {"Reeds", "Pool", "Willow"}},           {"Moor", "Heather", {"Boulder", "Gorse", "Cairn"}},
    {"Shore", "Sand", {"Dune", "Driftwood", "Rock"}},
};

} // namespace

const std::vector<std::string>& UnitTypes()
{
    // The order here sets the family order in each animation set.
    static const std::vector<std::string> types = {"Militia", "Archer", "Pikeman", "Knight",
                                                   "Sapper",  "Ram",    "Elite"};
    return types;
}

Image UnitIcon(const std::string& type, int size)
{
    UnitLook look;
    MakeUnit(type, "Lowland", look);
    // Scales the figure so the look's height spans 92 percent of the icon. Rendering at double
    // scale and downsampling by 2 gives a figure of about that size with averaged edges.
    float scale = size / (look.height * 0.92f);
    Image frame = Frame(type, "Lowland", "Stand", 0, 5, scale * 2);
    Image image = frame.Downsample(2);
    Image out(size, size);
    // The figure is centred horizontally and pushed 12 percent below the icon's bottom edge, so
    // part of the canvas's lower margin falls outside; at size 32 that is an offset of 3 pixels.
    out.Draw(image, (size - image.Width()) / 2, size - image.Height() + static_cast<int>(size * 0.12f));
    return out;
}

// Small pictures show the Lowland Stand frame 0 facing direction 5 (SouthWest); large ones show
// Highland Attack frame 2 facing direction 3 (SouthEast).
Image UnitPicture(const std::string& type, int size, bool large)
{
    Image image(size, size);
    Shape frame = Box(1, 1, size - 1.0f, size - 1.0f, 6);
    Fill(image, frame, Palette::Ink);
    // Sky fills the top 62 percent and ground the rest, each a gradient that restarts at the 62
    // percent line.
    Fill(image, Grow(frame, -2.5f),
         [&](float, float y)
         {
             return y < size * 0.62f
                        ? Mix(Rgb8(150, 180, 210), Rgb8(210, 220, 226), y / (size * 0.62f))
                        : Mix(Rgb8(110, 140, 70), Rgb8(80, 108, 52), (y - size * 0.62f) / (size * 0.38f));
         });
    UnitLook look;
    MakeUnit(type, large ? "Highland" : "Lowland", look);
    float scale = size * 0.95f / look.height;
    Image figure = Frame(type, large ? "Highland" : "Lowland", large ? "Attack" : "Stand", large ? 2 : 0,
                         large ? 3 : 5, scale * 2)
                       .Downsample(2);
    Image clipped(size, size);
    clipped.Draw(figure, (size - figure.Width()) / 2, size - figure.Height());
    // Copies the figure only where the inset frame shape reports a value below zero at the pixel
    // centre, so the figure stays inside the border.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (Grow(frame, -2.5f)(x + 0.5f, y + 0.5f) < 0)
                image.Blend(x, y, clipped.At(x, y));
    return image;
}

// Appends nine sets in fixed order: two animations, two architectures and five sceneries. It
// always returns true and never touches the error text.
bool MakeBattleSets(const ArtContext&, std::vector<PictureSet>& out, std::string&)
{
    for (const char* animation : {"Lowland", "Highland"})
        out.push_back(AnimationSet(animation));
    for (const char* architecture : {"Stockade", "Citadel"})
        out.push_back(ArchitectureSet(architecture));
    uint32_t seed = 500;
    for (const SceneryRecipe& recipe : Sceneries)
    {
        PictureSet set(recipe.scenery, recipe.scenery);
        set.AddPicture(recipe.ground, Ground(recipe.ground), PngForm::Rgb);
        for (const std::string& obstacle : recipe.obstacles)
            set.AddPicture(obstacle, Obstacle(obstacle, seed++), PngForm::Rgba);
        out.push_back(std::move(set));
    }
    return true;
}
