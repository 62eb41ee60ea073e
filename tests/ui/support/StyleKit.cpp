/*
 * Turns pictures, icon families and the block font into PNG files in the memory tree, plus lines
 * of a "Graphics { Kit { ... } }" record. ReadSet parses that record once and gives it, with the
 * file root, to the graphics manager. AddStyle reads the set first, so only pictures added before
 * the first style or ReadSet are in it. Encoded pictures and the font are cached for the whole
 * process.
 */
#include "tests/ui/support/StyleKit.h"

#include "foundation/datatree/Node.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"

#include <png.h>

#include <map>
#include <utility>

namespace
{
Rgba Paint(char letter, bool alpha)
{
    switch (letter)
    {
    case '#':
        return {255, 255, 255, 255};
    case 'r':
        return {248, 0, 0, 255};
    case 'g':
        return {0, 252, 0, 255};
    case 'b':
        return {0, 0, 248, 255};
    case 'y':
        return {248, 252, 0, 255};
    default:
        // Any other letter, '.' and '+' included, is black, and fully transparent when alpha is
        // on.
        return {0, 0, 0, u8(alpha ? 0 : 255)};
    }
}

std::vector<u8> EncodeColourPng(const std::vector<std::string>& rows, bool alpha)
{
    PngSpec spec;
    // The width comes from the first row only; an empty list gives a picture of 0 x 0.
    spec.width = u32(rows.empty() ? 0 : rows[0].size());
    spec.height = u32(rows.size());
    spec.colorType = alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    for (const std::string& row : rows)
    {
        std::vector<u16> samples;
        for (char letter : row)
        {
            const Rgba colour = Paint(letter, alpha);
            // Each pixel gives three samples, or four with alpha, so a row of n letters holds 3n
            // or 4n samples.
            samples.insert(samples.end(), {colour.red, colour.green, colour.blue});
            if (alpha)
                samples.push_back(colour.alpha);
        }
        spec.rows.push_back(samples);
    }
    return PngBytes(spec);
}

// Each picture is encoded once per process: the benchmarks and fuzz targets make a kit over and
// over with the same pictures.
const std::vector<u8>& ColourPng(const std::vector<std::string>& rows, bool alpha)
{
    static std::map<std::pair<std::vector<std::string>, bool>, std::vector<u8>> encoded;
    // try_emplace adds an empty entry only for a new key. Nothing is ever erased, and std::map
    // keeps references valid across inserts, so the returned bytes stay valid.
    auto [place, added] = encoded.try_emplace({rows, alpha});
    if (added)
        place->second = EncodeColourPng(rows, alpha);
    return place->second;
}

// 256 solid glyphs of 3 columns between divider columns, 5 rows high.
const std::vector<u8>& BlockFont()
{
    static const std::vector<u8> font = []
    {
        // A leading divider, then "###|" for each glyph, makes the row 1 + 256 * 4 = 1025 pixels
        // wide.
        std::string row = "|";
        for (int code = 0; code < 256; ++code)
            row += "###|";
        return TextPng(std::vector<std::string>(5, row), false);
    }();
    return font;
}
} // namespace

StyleKit::StyleKit()
{
    files.Add("Blocks.png", BlockFont());
}

StyleKit::~StyleKit() = default;

void StyleKit::AddPicture(const std::string& name, const std::vector<std::string>& rows, bool alpha)
{
    files.Add((name + ".png").c_str(), ColourPng(rows, alpha));
    pictureNames.push_back(name);
}

void StyleKit::AddFamily(const std::string& name, const std::vector<std::string>& rows, bool alpha,
                         const std::vector<std::string>& iconNames)
{
    files.Add((name + ".png").c_str(), ColourPng(rows, alpha));
    // For example, AddFamily("Arrows", rows, false, {"Left", "Right"}) gives the line Arrows:
    // IconFamily { .Bitmap: PortableNG("Arrows.png"); Left; Right; }.
    std::string entry = "    " + name + ": IconFamily { .Bitmap: PortableNG(\"" + name + ".png\");";
    for (const std::string& icon : iconNames)
        entry += " " + icon + ";";
    familyEntries.push_back(entry + " }\n");
}

void StyleKit::ReadSet()
{
    // Once the record exists, later calls return here, so pictures added after that are never read
    // into the set.
    if (record)
        return;
    std::string text = "Graphics { Kit {\n";
    for (const std::string& name : pictureNames)
        text += "    " + name + ": PortableNG;\n";
    for (const std::string& entry : familyEntries)
        text += entry;
    text += "    Blocks: CrownFont { Bitmap: PortableNG(\"Blocks.png\"); }\n} }\n";
    record = std::make_unique<NodeText>(text);
    graphics.ReadPictureSets(record->First(), files.files.Root());
}

Style* StyleKit::AddStyle(UiHarness& ui, const char* text)
{
    ReadSet();
    const Node* node = ui.Load(text);
    // A text that parses to no record gives null and adds no style.
    if (!node)
        return nullptr;
    Style* style = new Style(*node);
    StyleManager::Current()->AddStyle(style);
    return style;
}
