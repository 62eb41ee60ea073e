#pragma once

// The font cache of the tests and fuzz targets that start the whole game again and again over the
// same archives (FontCache.h): every cut kept under its key, in memory of the process's own heap,
// for as long as the cache lives. Installed while it lives.
//
//     static KeptFonts fonts;    // before the first start-up, living past the last

#include "media/fonts/FontCache.h"

#include <map>
#include <vector>

class KeptFonts : public FontCache
{
public:
    KeptFonts() { Install(this); }

    const FontCut* Find(const u8* key, u32 size) override;
    void Keep(const u8* key, u32 size, const FontCut& cut) override;

    // How many cuts are kept, and how many were taken from the cache.
    size_t Count() const { return cuts.size(); }
    size_t Hits() const { return hits; }

private:
    struct Kept
    {
        FontCut cut;
        std::vector<u8> glyphs;
    };

    std::map<std::vector<u8>, Kept> cuts;
    size_t hits = 0;
};
