#pragma once

// What every set maker is given: where the font files and the art sources are, and the faces
// that letter the contact sheets.

#include "tools/artgen/PictureSet.h"

#include <string>
#include <vector>

struct ArtContext
{
    std::string fonts;   // folder of the DejaVu font files
    std::string sources; // data/art: models and other sources of the pictures

    std::string Font(const std::string& file) const { return fonts + "/" + file; }
};

// A data document made of set entries, written beside the pictures.
struct MadeSets
{
    std::string document;
    std::vector<PictureSet> sets;
};

// The program's own sets of the top-level archive: "System" (fonts, frames, controls) and the
// maker's and framework's sets read at start-up.
bool MakeSystemSets(const ArtContext& context, MadeSets& out, std::string& error);
// The world's sets: its own pictures and icons, the animations, architectures and sceneries.
bool MakeWorldSets(const ArtContext& context, MadeSets& out, std::string& error);
