#pragma once

// World resources for drawing tests: every icon or picture name asked for gets a solid icon of its
// own colour (RGB565 value 1, 2, 3, ... in the order the names are first asked for), 4 x 4 pixels
// unless sized otherwise beforehand, so that a drawn pixel tells which picture landed there. Names
// refused beforehand stay missing, and pictures given beforehand are handed out as they are.
// Installed while it lives; make it before the world whose pictures it must serve.

#include "media/pictures/Icon.h"
#include "tests/media/support/PictureFiles.h"
#include "world/rules/WorldResources.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class RawBitmap;

class IconPalette : public WorldResources
{
public:
    static constexpr i16 Side = 4;
    static constexpr i16 MaxSide = 32;
    static constexpr u16 Columns = 64;
    static constexpr u16 MaxIcons = 512;

    IconPalette();
    ~IconPalette() override;

    Icon* FindIcon(const char* dottedName) override;
    Picture* FindPicture(const char* dottedName) override;

    void Refuse(const std::string& name) { refused.insert(name); }
    // The name's icon will be width x height (at most MaxSide each).
    void Size(const std::string& name, i16 width, i16 height) { sizes[name] = {width, height}; }
    void Give(const std::string& name, Picture* picture) { given[name] = picture; }
    // Gives the name a picture of that size whose pixel (x, y) holds PatternPixel(x, y).
    void Pattern(const std::string& name, i16 width, i16 height);
    static u16 PatternPixel(i32 x, i32 y) { return u16(0x8000 + x + 32 * y); }

    // The name of the icon whose colour the pixel holds, without the text up to the first dot (the
    // picture set); "-" for any other pixel.
    std::string NameOf(u16 pixel) const;
    // The colour of the icon of that name; 0 when it was never handed out.
    u16 ColourOf(const std::string& name) const;
    // The names asked for, in order.
    const std::vector<std::string>& Asked() const { return asked; }

private:
    PictureFiles files;
    std::unique_ptr<RawBitmap> bitmap;
    std::vector<std::unique_ptr<RawBitmap>> patterns;
    std::vector<std::unique_ptr<Icon>> icons;
    std::vector<std::string> names;
    std::vector<std::string> asked;
    std::set<std::string> refused;
    std::map<std::string, std::pair<i16, i16>> sizes;
    std::map<std::string, Picture*> given;
};
