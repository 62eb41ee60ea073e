/*
 * Serves a test world's icon and picture requests from one atlas bitmap of colour cells. The
 * constructor paints the atlas and installs the palette. FindIcon then hands each new name the
 * next cell, whose colour is its order plus one. NameOf and ColourOf map between those colours and
 * names. FindPicture first serves the pictures given through Give or Pattern. Every request is
 * logged in `asked`.
 */
#include "tests/world/support/IconPalette.h"

#include "tests/media/support/RawBitmap.h"

IconPalette::IconPalette()
{
    // The icons keep pointers to their names.
    names.reserve(MaxIcons);
    // One square of MaxSide pixels per icon, Columns in a row, each of the value of its icon.
    RawPicture raw;
    // The atlas is 32 × 64 = 2048 pixels wide and 32 × (512 / 64) = 256 pixels high.
    raw.width = MaxSide * Columns;
    raw.height = MaxSide * (MaxIcons / Columns);
    for (i32 y = 0; y < raw.height; ++y)
        for (i32 x = 0; x < raw.width; ++x)
        {
            // Cell (column, row) has colour row × 64 + column + 1. Pixel (40, 5) gives 2; pixel
            // (10, 33) gives 65. Colours are written low byte first.
            const u16 value = u16(y / MaxSide * Columns + x / MaxSide + 1);
            raw.rows.push_back(u8(value));
            raw.rows.push_back(u8(value >> 8));
        }
    bitmap = std::make_unique<RawBitmap>("Palette", files.Add("/palette", raw.Bytes()));
    (void)bitmap->Load();
    // Installed only after the atlas has loaded, so the first request already finds a bitmap.
    Install(this);
}

IconPalette::~IconPalette() = default;

void IconPalette::Pattern(const std::string& name, i16 width, i16 height)
{
    RawPicture raw;
    raw.width = width;
    raw.height = height;
    for (i32 y = 0; y < height; ++y)
        for (i32 x = 0; x < width; ++x)
        {
            // For example, PatternPixel(3, 2) = 0x8000 + 3 + 64.
            raw.rows.push_back(u8(PatternPixel(x, y)));
            raw.rows.push_back(u8(PatternPixel(x, y) >> 8));
        }
    // Each pattern gets a distinct path: "/pattern0", "/pattern1" and so on.
    const std::string path = "/pattern" + std::to_string(patterns.size());
    patterns.push_back(std::make_unique<RawBitmap>("Pattern", files.Add(path.c_str(), raw.Bytes())));
    (void)patterns.back()->Load();
    Give(name, patterns.back().get());
}

Icon* IconPalette::FindIcon(const char* dottedName)
{
    if (!dottedName)
        return nullptr;
    const std::string name(dottedName);
    // Refused names and repeated names are logged too.
    asked.push_back(name);
    if (refused.count(name))
        return nullptr;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return icons[i].get();
    // Past 512 distinct names, no cell is left and the result is null.
    if (icons.size() >= MaxIcons)
        return nullptr;
    // The rectangle starts at the cell's corner and is 4 × 4 unless sized. The 71st name (index
    // 70) gets left 192 and top 32.
    std::pair<i16, i16> size(Side, Side);
    if (auto found = sizes.find(name); found != sizes.end())
        size = found->second;
    const i16 left = i16(icons.size() % Columns * MaxSide);
    const i16 top = i16(icons.size() / Columns * MaxSide);
    names.push_back(name);
    icons.push_back(
        std::make_unique<Icon>(names.back().c_str(), bitmap.get(), Rect(left, top, size.first, size.second)));
    return icons.back().get();
}

Picture* IconPalette::FindPicture(const char* dottedName)
{
    // Given pictures win over icons. Other names fall through to FindIcon, which does its own
    // logging.
    if (dottedName)
        if (auto found = given.find(dottedName); found != given.end())
        {
            asked.push_back(dottedName);
            return found->second;
        }
    return FindIcon(dottedName);
}

std::string IconPalette::NameOf(u16 pixel) const
{
    // Colour v names entry v - 1. "Set.Knight" gives "Knight", and a name without a dot is
    // returned whole. Pattern pixels (0x8000 and up) exceed 512 and give "-".
    if (pixel == 0 || pixel > names.size())
        return "-";
    const std::string& name = names[pixel - 1];
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

u16 IconPalette::ColourOf(const std::string& name) const
{
    // The colour is the index plus one, matching the atlas painting.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return u16(i + 1);
    return 0;
}
