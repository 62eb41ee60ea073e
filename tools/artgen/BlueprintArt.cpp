/*
 * Draws top-down fortress plans for each folder below a world's "Blueprints". ReadPieces pulls the
 * pieces out of the Drafts and Moat blocks of Blueprint.dat with a loose text scan. PieceExtent
 * measures the plan, and Plan paints it in layers: moats, then courts, then bridges and
 * fortifications, each over the one before. Each folder gets a 108-pixel Picture.png and an
 * Icons.png strip of three 32-pixel stages: a pale outline, a half-built plan and the finished
 * plan.
 */
#include "tools/artgen/BlueprintArt.h"

#include "tools/artgen/Draw.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/PngFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{

struct Piece
{
    std::string kind; // Court, Tower, Wall, Gate, Moat (a segment) or Bridge
    // The numbers of the entry in order: the origin x and y, then a length for moats, walls and
    // gates, or a width and height for courts.
    std::vector<int> values;
    // Starts as the entry's name and is replaced by the last value word beginning with "st".
    std::string shape; // a moat segment's joint name
};

// The pieces of the "Drafts" and "Moat" blocks: entries "Name(values);" or "Name: Type(values);".
// Only what the plan needs is read; the game's own loader reads the rest.
std::vector<Piece> ReadPieces(const std::string& text, bool& timber)
{
    std::vector<Piece> pieces;
    // Any occurrence of the text marks the whole plan as timber; anything else is drawn as stone.
    timber = text.find("Architecture(Stockade)") != std::string::npos;
    for (const char* block : {"Drafts", "Moat"})
    {
        // A block is found only where its name begins a line indented by exactly four spaces. Its
        // body runs from the next '{' to the first '}' after it.
        size_t at = text.find(std::string("\n    ") + block);
        if (at == std::string::npos)
            continue;
        size_t open = text.find('{', at), close = text.find('}', open);
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream body(text.substr(open + 1, close - open - 1));
        std::string entry;
        while (std::getline(body, entry, ';'))
        {
            size_t paren = entry.find('(');
            if (paren == std::string::npos)
                continue;
            std::string head = entry.substr(0, paren);
            // All whitespace is stripped, so "Gate : Wall" reads as name "Gate" and type "Wall".
            head.erase(
                std::remove_if(head.begin(), head.end(), [](unsigned char c) { return std::isspace(c); }),
                head.end());
            Piece piece;
            size_t colon = head.find(':');
            std::string name = colon == std::string::npos ? head : head.substr(0, colon);
            std::string type = colon == std::string::npos ? head : head.substr(colon + 1);
            // In the Moat block every entry is a moat segment unless its type is Bridge; elsewhere
            // the name itself is the kind.
            piece.kind = std::string(block) == "Moat" ? (type == "Bridge" ? "Bridge" : "Moat") : name;
            piece.shape = name;
            std::istringstream values(entry.substr(paren + 1));
            std::string value;
            while (std::getline(values, value, ','))
            {
                std::string word;
                // Each comma field keeps only letters and digits, so a "-2" field becomes 2. A
                // field that starts with a digit becomes a number; for example, "Tower(2, 3)"
                // gives kind Tower and values {2, 3}.
                for (char c : value)
                    if (std::isalnum(static_cast<unsigned char>(c)))
                        word += c;
                if (word.rfind("st", 0) == 0)
                    piece.shape = word; // a wall's or gate's orientation keyword
                else if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
                    piece.values.push_back(std::stoi(word));
            }
            pieces.push_back(piece);
        }
    }
    return pieces;
}

constexpr int PictureSize = 108;

// Returns the fallback for any index past the values read, so a bare "Tower()" sits at the origin.
int Value(const Piece& p, size_t i, int fallback = 0)
{
    return i < p.values.size() ? p.values[i] : fallback;
}

// Walls and gates run along x unless they face west or east (or run vertically); a moat's straight
// segments run along their joint's directions, its corners and bridges take one cell.
bool RunsDown(const Piece& p)
{
    // Moat segments use their joint name: only straight joints run, and corners take one cell.
    if (p.kind == "Moat")
        return p.shape == "NorthSouth" || p.shape == "SouthNorth";
    return p.shape == "stWest" || p.shape == "stEast" || p.shape == "stVertical";
}

bool RunsAcross(const Piece& p)
{
    if (p.kind == "Moat")
        return p.shape == "WestEast" || p.shape == "EastWest";
    // Towers, courts and bridges never run across; a wall or gate runs across unless it runs down.
    return (p.kind == "Wall" || p.kind == "Gate") && !RunsDown(p);
}

// The cells a piece covers, right and down from its origin: towers, corners and bridges one cell.
void PieceExtent(const Piece& p, int& right, int& bottom)
{
    // For example, a wall at (2, 3) of length 4 running across gives right 6 and bottom 4.
    const int x = Value(p, 0), y = Value(p, 1);
    if (p.kind == "Court")
    {
        right = x + Value(p, 2, 1);
        bottom = y + Value(p, 3, 1);
        return;
    }
    const int length = p.kind == "Moat" || p.kind == "Wall" || p.kind == "Gate" ? Value(p, 2, 1) : 1;
    right = x + (RunsAcross(p) ? length : 1);
    bottom = y + (RunsDown(p) ? length : 1);
}

// The plan seen from above, cell by cell, scaled to fit the picture and centred in it.
Image Plan(const std::vector<Piece>& pieces, bool timber, int size, int stage)
{
    // Starting at 1 keeps an empty plan to one cell, so the division by cells below never sees
    // zero.
    int width = 1, height = 1;
    for (const Piece& p : pieces)
    {
        int right = 0, bottom = 0;
        PieceExtent(p, right, bottom);
        width = std::max(width, right);
        height = std::max(height, bottom);
    }
    const int cells = std::max(width, height);
    bool icon = size <= 32;
    Image image(size, size);
    // For example, size 108 with margin 6 and an 8 by 5 plan gives k = 12 and top = 6 + 3 * 12 / 2
    // = 24.
    float margin = icon ? 1.0f : 6.0f, k = (size - 2 * margin) / cells;
    // The shorter side of the plan is centred along its axis.
    const float left = margin + (cells - width) * k / 2, top = margin + (cells - height) * k / 2;
    auto cellBox = [&](float x0, float y0, float x1, float y1)
    { return Box(left + x0 * k, top + y0 * k, left + x1 * k, top + y1 * k, icon ? 0.5f : 1.5f); };
    // Only the large picture gets the grass background; icons of 32 pixels or less stay
    // transparent outside the pieces.
    if (!icon)
        Fill(image, Box(0, 0, static_cast<float>(size), static_cast<float>(size), 6),
             [&](float x, float y)
             { return Mix(Rgb8(96, 132, 64), Rgb8(120, 154, 76), Fractal(x / 9, y / 9, 11, 3)); });
    Rgba wall = timber ? Rgb8(150, 100, 56) : Rgb8(170, 166, 156);
    Rgba court = timber ? Rgb8(176, 146, 100) : Rgb8(198, 192, 176);
    Rgba ink = Rgb8(40, 30, 24);
    // Stage 0, the foundation, draws walls and courts in pale translucent colours instead of the
    // material colours.
    if (stage == 0)
    {
        wall = WithAlpha(Rgb8(230, 226, 210), 1);
        court = WithAlpha(Rgb8(230, 226, 210), 0.35f);
    }
    // Moats are filled first, so courts and fortifications drawn later cover any overlap.
    for (const Piece& p : pieces)
    {
        float x = static_cast<float>(Value(p, 0)), y = static_cast<float>(Value(p, 1));
        if (p.kind == "Moat")
        {
            float length = static_cast<float>(Value(p, 2, 1));
            Fill(image, cellBox(x, y, x + (RunsAcross(p) ? length : 1), y + (RunsDown(p) ? length : 1)),
                 stage == 0 ? WithAlpha(Rgb8(120, 170, 220), 0.5f) : Rgb8(60, 110, 170));
        }
    }
    for (const Piece& p : pieces)
        if (p.kind == "Court")
        {
            float x = static_cast<float>(Value(p, 0)), y = static_cast<float>(Value(p, 1));
            Fill(image, cellBox(x, y, x + Value(p, 2, 1), y + Value(p, 3, 1)), court);
        }
    for (const Piece& p : pieces)
    {
        float x = static_cast<float>(Value(p, 0)), y = static_cast<float>(Value(p, 1));
        if (p.kind == "Bridge")
            Fill(image, Grow(cellBox(x + 0.2f, y, x + 0.8f, y + 1), 0), Rgb8(130, 90, 50));
        if (p.kind != "Wall" && p.kind != "Gate" && p.kind != "Tower")
            continue;
        // Uses the cell parity of x + y, so at stage 1 a wall or gate with an odd origin sum is
        // left out, while towers always stay.
        if (stage == 1 && p.kind != "Tower" && static_cast<int>(x + y) % 2 == 1)
            continue; // half built: every other stretch still missing
        int length = p.kind == "Tower" ? 1 : Value(p, 2, 1);
        bool vertical = RunsDown(p);
        Shape shape = p.kind == "Tower"
                          ? Circle(left + (x + 0.5f) * k, top + (y + 0.5f) * k, k * 0.62f)
                          : cellBox(x, y, x + (vertical ? 1 : length), y + (vertical ? length : 1));
        // A dark outline grown around each shape comes first; stage 0 draws the shape translucent,
        // the other stages lit.
        Fill(image, Grow(shape, icon ? 0.8f : 1.2f), stage == 0 ? WithAlpha(ink, 0.6f) : ink);
        Rgba colour = p.kind == "Gate" ? Rgb8(120, 80, 40) : wall;
        if (stage == 0)
            Fill(image, shape, WithAlpha(colour, 0.5f));
        else
            FillLit(image, shape, colour, icon ? 1.2f : 2.5f);
    }
    return image;
}

} // namespace

bool MakeBlueprintPictures(const std::string& worldFolder, std::string& error)
{
    namespace fs = std::filesystem;
    fs::path root = fs::path(worldFolder) / "Blueprints";
    std::error_code failed;
    // A world without a Blueprints folder is not a failure: nothing is drawn and the result is
    // true.
    if (!fs::is_directory(root, failed))
        return true;
    std::vector<fs::path> folders;
    for (const auto& item : fs::directory_iterator(root, failed))
        if (item.is_directory())
            folders.push_back(item.path());
    // Sorted so folders are handled in the same order on every run.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders)
    {
        std::ifstream in(folder / "Blueprint.dat", std::ios::binary);
        // A folder without a readable Blueprint.dat is skipped silently.
        if (!in)
            continue;
        std::stringstream text;
        text << in.rdbuf();
        bool timber = false;
        std::vector<Piece> pieces = ReadPieces(text.str(), timber);
        // The picture fills the fortress dialog's framed image (112 design pixels, a frame of 2).
        std::vector<uint8_t> picture = EncodePng(Plan(pieces, timber, PictureSize, 2), PngForm::Rgba);
        Image icons(96, 32);
        // Stage s goes to x = 32s, giving foundation, half-built and finished icons from left to
        // right.
        for (int stage = 0; stage < 3; ++stage)
            icons.Draw(Plan(pieces, timber, 32, stage), stage * 32, 0);
        std::vector<uint8_t> strip = EncodePng(icons, PngForm::Rgba);
        // The first failed write stops the run with a message; folders already handled keep their
        // pictures.
        if (!WriteFileBytes((folder / "Picture.png").string(), picture.data(), picture.size()) ||
            !WriteFileBytes((folder / "Icons.png").string(), strip.data(), strip.size()))
        {
            error = "cannot write the pictures of " + folder.string();
            return false;
        }
    }
    return true;
}
