// The world's picture sets: the Thornmarch's own pictures and icons, one set per animation,
// architecture and scenery named in its battle field.

#include "tools/artgen/ArtContext.h"

bool MakeWorldSets(const ArtContext&, MadeSets& out, std::string&)
{
    out.document =
        "// The Thornmarch's picture sets, made by artgen (tools/artgen) at every build: do not edit.\n"
        "// Pictures are drawn for a 480 x 640 screen; \"Scale\" shrinks them on smaller ones.\n\n"
        "WorldGraphics : Graphics (\"Graphics\")\n{\n}\n";
    return true;
}
