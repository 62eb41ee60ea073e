// The program's own picture sets, read at start-up before any world: "System" with the fonts
// and the controls' pictures, and the maker's, framework's and service sets.

#include "tools/artgen/ArtContext.h"
#include "tools/artgen/DrawnGlyphs.h"
#include "tools/artgen/FontStrip.h"
#include "tools/artgen/Typeface.h"
#include "tools/artgen/UiArt.h"

namespace
{

struct FontRecipe
{
    const char* name;
    const char* type;
    const char* file;
    int pixels;
    bool mono;
    int leading;
    int magnification;
    const char* drawn; // glyphs drawn by hand, below the art sources; null for none
};

// Drawn for the 480-pixel design width: the game halves them on 240-wide screens. The smooth
// fonts are rendered at the design size, so halving them averages four samples per pixel; the
// console's one-bit font is hinted for the small screen and doubled, so halving restores it.
const FontRecipe Fonts[] = {
    {"Body", "SmoothFont", "DejaVuSans.ttf", 18, false, 1, 1, nullptr},
    {"Heading", "SmoothFont", "DejaVuSerif-Bold.ttf", 24, false, 1, 1, nullptr},
    {"Terminal", "CrownFont", "DejaVuSansMono.ttf", 9, true, 0, 2, "fonts/Terminal.txt"},
};

} // namespace

bool MakeSystemSets(const ArtContext& context, MadeSets& out, std::string& error)
{
    PictureSet system("System", "Graphics/System");
    for (const FontRecipe& recipe : Fonts)
    {
        Typeface face(context.Font(recipe.file), recipe.pixels, recipe.mono);
        if (!face.Valid())
        {
            error = "cannot open the font " + context.Font(recipe.file);
            return false;
        }
        DrawnGlyphs drawn;
        if (recipe.drawn &&
            (!drawn.Read(context.sources + "/" + recipe.drawn, error) || !drawn.Fit(face, error)))
            return false;
        system.AddFont(
            recipe.name, recipe.type,
            MakeFontStrip(face, recipe.mono, recipe.magnification, recipe.drawn ? &drawn : nullptr),
            recipe.leading);
    }
    AddControlPictures(system);

    PictureSet maker("Orvenda", "Graphics/Orvenda");
    PictureSet framework("Lumora", "Graphics/Lumora");
    PictureSet service("Service", "Graphics/Service");
    AddStartUpPictures(maker, framework, service);

    out.document =
        "// The program's picture sets, made by artgen (tools/artgen) at every build: do not edit.\n"
        "// Pictures are drawn for a 480 x 640 screen; \"Scale\" shrinks them on smaller ones.\n"
        "// The fonts are rendered from the DejaVu fonts (see data/LICENSE).\n\n";
    out.document += system.Entry("GraphicsSet", "Fonts, frames and controls of every form.", 0) + "\n";
    out.document +=
        maker.Entry("GraphicsSet", "The maker's emblem, read after the splash screen opens.", 0) + "\n";
    out.document += framework.Entry("GraphicsSet", "The framework's emblem.", 0) + "\n";
    out.document += service.Entry("GraphicsSet", "Pictures of the message boxes and other service forms.", 0);
    out.sets.push_back(std::move(system));
    out.sets.push_back(std::move(maker));
    out.sets.push_back(std::move(framework));
    out.sets.push_back(std::move(service));
    return true;
}
