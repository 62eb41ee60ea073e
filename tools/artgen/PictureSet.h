#pragma once

// One picture set as the generators make it: its pictures, icon families and fonts, written as
// PNG files into the set's folder and described by one data-tree entry of the set's record, so
// that the names in the record and the files always agree. A contact sheet shows every picture
// and icon with its name at the design size and shrunk as the game shrinks it for a 240-wide
// screen, and each font with a pangram at both sizes.

#include "tools/artgen/Image.h"
#include "tools/artgen/PngFile.h"

#include <cstdint>
#include <string>
#include <vector>

class Typeface;

struct NamedImage
{
    std::string name;
    Image image;
};

class PictureSet
{
public:
    // folder: the set's value 0, its folder below the record's folder.
    PictureSet(std::string name, std::string folder);

    const std::string& Name() const { return name; }

    void AddPicture(const std::string& pictureName, const Image& image, PngForm form, bool dither = false);
    // A horizontal family: the icons side by side in their order, each as wide as its picture;
    // the family is as high as its highest icon.
    void AddFamily(const std::string& familyName, const std::vector<NamedImage>& icons, PngForm form);
    // A font strip (see FontStrip) with its metrics; type is "SmoothFont" or "CrownFont".
    void AddFont(const std::string& fontName, const std::string& type, const Image& strip, int leading);

    // The set's entry of a record, indented by four blanks per level; type names the entry's type
    // ("GraphicsSet" for the top-level sets, empty for a child of a "Graphics" record).
    std::string Entry(const std::string& type, const std::string& comment, int level) const;
    // Writes every file into the folder; false with a message on failure.
    bool WriteFiles(const std::string& folder, std::string& error) const;
    // Bytes of all files, and the bytes the pictures take once loaded at 240 x 320.
    size_t FileBytes() const;
    size_t LoadedBytes(int shrink) const;
    Image ContactSheet(const Typeface& label, const Typeface& small) const;

    struct Item
    {
        enum Kind
        {
            Picture,
            Family,
            Font
        } kind;
        std::string name;
        std::string file;
        std::string fontType;
        PngForm form;
        std::vector<uint8_t> bytes;
        int width = 0, height = 0;     // of the file's picture
        std::vector<NamedImage> icons; // families: the icons' names with their cells' sizes
        std::vector<int> offsets;      // families: each icon's left edge
        int leading = 0;
    };
    const std::vector<Item>& Items() const { return items; }

private:
    std::string name;
    std::string folder;
    std::vector<Item> items;
};

// The picture as the game shrinks it when loading at a ratio of 1/factor: palette pictures keep
// the last pixel of each block, the others the alpha-weighted mean.
Image ShrinkAsGame(const Image& image, PngForm form, int factor);
