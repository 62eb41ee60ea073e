/*
 * Draws rulers' portraits as layered vector shapes on an 80 x 96 picture. Frame paints an ink
 * border and a radially shaded ground. Portrait then stacks robe, collar, hair, neck, ears, face,
 * beard, top hair, features and headgear in painter's order, clipping the outlined layers to the
 * frame's inner shape. Every random choice comes from a Random seeded with a hash of the ruler's
 * id, so a given id always gives the same face; the nation only picks the ground, robe and trim
 * colours. ShadowPortrait reuses the frame with one flat silhouette of the same head and
 * shoulders.
 */
#include "tools/artgen/Portrait.h"

#include "tools/artgen/Draw.h"
#include "tools/artgen/Emblem.h"
#include "tools/artgen/Random.h"

#include <cmath>
#include <map>

namespace
{

// Frame, the clip shape and the ground's shading all derive from these two sizes.
constexpr int Width = 80, Height = 96;

struct RealmColours
{
    // ground fills the frame, robe colours the shoulders (and the hood), trim the collar (and the
    // cap).
    Rgba ground, robe, trim;
};

// The table is built once, on the first call. A nation missing from it gets the greys below
// instead of an error.
RealmColours ColoursOf(const std::string& nation)
{
    static const std::map<std::string, RealmColours> colours = {
        {"Corvel", {Rgb8(70, 78, 104), Rgb8(40, 44, 60), Rgb8(190, 196, 210)}},
        {"Brannock", {Rgb8(86, 110, 70), Rgb8(96, 70, 40), Rgb8(200, 170, 90)}},
        {"Saltreach", {Rgb8(70, 110, 140), Rgb8(30, 70, 110), Rgb8(230, 230, 220)}},
        {"Emberfold", {Rgb8(120, 70, 50), Rgb8(110, 34, 28), Rgb8(230, 170, 60)}},
        {"Wendmere", {Rgb8(80, 112, 96), Rgb8(60, 90, 60), Rgb8(170, 190, 120)}},
        {"Galdhaven", {Rgb8(150, 130, 90), Rgb8(230, 226, 210), Rgb8(170, 40, 40)}},
    };
    auto found = colours.find(nation);
    return found != colours.end() ? found->second
                                  : RealmColours{Rgb8(90, 90, 90), Rgb8(60, 60, 60), Rgb8(200, 200, 200)};
}

// Xors each byte into the state, then multiplies, wrapping modulo 2^32. The result depends on
// every byte and on their order, so ids that differ anywhere give different seeds.
uint32_t Seed(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

// The ground lies 2.5 pixels inside the ink box. It is scaled by 1.25 - 0.9 d, where d is the
// distance from a point at the middle, 35% down. At that point the scale is 1.25. At the top-left
// corner d = hypot(-0.5, -0.35) ≈ 0.61, giving about 0.70.
Image Frame(Rgba ground)
{
    Image image(Width, Height);
    Shape frame = Box(1, 1, Width - 1.0f, Height - 1.0f, 5);
    Fill(image, frame, Palette::Ink);
    Fill(image, Grow(frame, -2.5f),
         [&](float x, float y)
         {
             float d = std::hypot(x / Width - 0.5f, y / Height - 0.35f);
             return Scaled(ground, 1.25f - d * 0.9f);
         });
    return image;
}

} // namespace

Image Portrait(const std::string& nation, const std::string& id, bool woman, int age)
{
    // The random calls must keep their order and count: skin, hair, beard, headgear. Adding,
    // removing or reordering one changes the face of every existing ruler.
    Random random(Seed(id));
    RealmColours colours = ColoursOf(nation);
    Image image = Frame(colours.ground);
    static const Rgba skins[] = {Rgb8(236, 192, 156), Rgb8(220, 168, 128), Rgb8(196, 142, 100),
                                 Rgb8(160, 108, 72)};
    static const Rgba hairs[] = {Rgb8(40, 28, 20), Rgb8(92, 56, 28), Rgb8(160, 100, 44), Rgb8(210, 176, 100),
                                 Rgb8(120, 40, 20)};
    Rgba skin = skins[random.Below(4)];
    // When age is 2 the hair is grey and its Below(5) draw is skipped, so the later draws shift
    // for old rulers.
    Rgba hair = age == 2 ? Rgb8(200, 200, 196) : hairs[random.Below(5)];
    // For women the short-circuit skips Below(3), which shifts the headgear draw as well.
    bool beard = !woman && random.Below(3) != 0;
    int headgear = random.Below(4); // 0 none, 1 circlet, 2 hood, 3 cap
    // This is the same shape as Frame's ground, so no layer can cover the ink border.
    Shape inner = Grow(Box(1, 1, Width - 1.0f, Height - 1.0f, 5), -2.5f);
    auto clip = [&](Shape s) { return Intersect(s, inner); };
    // Draws an ink copy grown by 1.2 pixels under the bevel-lit colour, so each layer gets a dark
    // outline where it overlaps earlier ones.
    auto lit = [&](Shape s, Rgba c, float bevel)
    {
        Fill(image, Grow(clip(s), 1.2f), Palette::Ink);
        FillLit(image, clip(s), c, bevel);
    };
    const float cx = Width / 2.0f;
    // Shoulders and robe, with the trim at the neck.
    lit(Ellipse(cx, 104, 40, 34), colours.robe, 8);
    // The ellipse spans rows 67 to 85. Removing everything above row 74 leaves a collar band from
    // 74 down.
    Fill(image, clip(Subtract(Ellipse(cx, 76, 14, 9), Box(0, 0, Width, 74))), colours.trim);
    // Hair behind the head (long for women).
    if (woman)
        lit(Subtract(Ellipse(cx, 50, 20, 26), Box(cx - 9, 57, cx + 9, Height)), hair, 5);
    else
        lit(Ellipse(cx, 40, 17, 17), hair, 5);
    // Neck, face, ears.
    lit(Box(cx - 7, 52, cx + 7, 72, 3), Scaled(skin, 0.9f), 3);
    // The ears come before the face so that the face, reaching 15 pixels either side of the
    // centre, covers their inner halves.
    lit(Ellipse(cx - 16, 45, 4, 6), skin, 2);
    lit(Ellipse(cx + 16, 45, 4, 6), skin, 2);
    lit(Ellipse(cx, 44, 15, 19), skin, 6);
    // The beard keeps only the part of a circle below row 50. The mouth is drawn later, so it
    // shows over the beard.
    if (beard)
        lit(Subtract(Ellipse(cx, 54, 15, 15), Box(0, 0, Width, 50)), hair, 4);
    // Hair on top.
    lit(Subtract(Ellipse(cx, 36, 17, 14), Box(0, 36, Width, Height)), hair, 4);
    // Eyes, brows, nose, mouth.
    for (int side : {-1, 1})
    {
        Fill(image, Ellipse(cx + side * 6.5f, 43, 3, 1.8f), Palette::White);
        Fill(image, Circle(cx + side * 6.5f, 43, 1.4f), Rgb8(50, 60, 70));
        // The brows take a darkened hair colour. For age 2 the outer end rises half a pixel (39.5
        // to 39), which slants the brow.
        Fill(image, Segment(cx + side * 3.5f, 38.5f, cx + side * 9.5f, 39.5f - (age == 2 ? 0.5f : 0), 0.9f),
             Scaled(hair, 0.7f));
    }
    Fill(image, Segment(cx, 44, cx - 1.5f, 50, 1), Scaled(skin, 0.72f));
    // Red lips for women; for men the mouth is a darker line of skin.
    Fill(image, Segment(cx - 4, 55, cx + 4, 55, 1), woman ? Rgb8(170, 70, 70) : Scaled(skin, 0.6f));
    // Short lines beside the eyes in a darker skin tone, only for age 2.
    if (age == 2)
    {
        Fill(image, Segment(cx - 11, 48, cx - 8, 50, 0.5f), Scaled(skin, 0.75f));
        Fill(image, Segment(cx + 11, 48, cx + 8, 50, 0.5f), Scaled(skin, 0.75f));
    }
    // Headgear.
    if (headgear == 1)
    {
        // The circlet is a gold band with three points, at the centre and 10 pixels to either
        // side. Headgear 2 is a hood: a ring of robe colour around the face. Headgear 3 is a cap:
        // the upper half of an ellipse, in trim colour.
        lit(Box(cx - 16, 26, cx + 16, 31, 1), Palette::Gold, 1.5f);
        for (int i = -1; i <= 1; ++i)
            lit(Polygon({{cx + i * 10 - 3.0f, 27}, {cx + i * 10.0f, 20}, {cx + i * 10 + 3.0f, 27}}),
                Palette::Gold, 1.5f);
    }
    else if (headgear == 2)
        lit(Subtract(Ellipse(cx, 42, 22, 27), Ellipse(cx, 47, 15.5f, 20)), colours.robe, 5);
    else if (headgear == 3)
        lit(Subtract(Ellipse(cx, 30, 18, 10), Box(0, 31, Width, Height)), colours.trim, 3);
    return image;
}

// This uses no Random, so every call gives the same picture. The robe, head and neck shapes of
// Portrait (at x = 40) are united and filled flat, without the ink outlines that lit adds.
Image ShadowPortrait()
{
    Image image = Frame(Rgb8(110, 106, 100));
    Rgba shadow = Rgb8(54, 50, 48);
    Shape inner = Grow(Box(1, 1, Width - 1.0f, Height - 1.0f, 5), -2.5f);
    Fill(image,
         Intersect(Union(Ellipse(40, 104, 40, 34), Union(Ellipse(40, 44, 16, 20), Box(33, 52, 47, 72, 3))),
                   inner),
         shadow);
    return image;
}
