#include "tools/artgen/UiArt.h"

#include "tools/artgen/Draw.h"
#include "tools/artgen/Emblem.h"
#include "tools/artgen/Motifs.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/PictureSet.h"
#include "tools/artgen/Random.h"

#include <algorithm>
#include <cmath>

// The controls' pictures share one look: dark oak frames with a thin brass rim around parchment,
// drawn for the 480-pixel design width. Pictures cut into nine-part frames keep their corners in
// the margins the looks give ("Bevel") and a centre that tiles without seams (a plain tone with
// per-pixel grain, which repeats invisibly).

namespace
{

const Rgba Oak = Rgb8(92, 58, 32);
const Rgba OakLight = Rgb8(140, 96, 56);
const Rgba Brass = Rgb8(212, 170, 80);
const Rgba Paper = Rgb8(236, 220, 178);
const Rgba Ink = Rgb8(40, 28, 20);

Rgba Grain(Rgba base, int x, int y, float amount)
{
    return Scaled(base, 1 - amount + 2 * amount * HashUnit(x, y, 7));
}

// A framed panel: oak border of the given width with a brass line, parchment inside.
Image Panel(int width, int height, float border, float radius, Rgba inside)
{
    Image image(width, height);
    Shape outer = Box(0.5f, 0.5f, width - 0.5f, height - 0.5f, radius);
    Fill(image, outer, Ink);
    Shape wood = Grow(outer, -1.5f);
    FillLit(image, wood, Oak, border * 0.6f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (wood(x + 0.5f, y + 0.5f) < -0.5f)
                image.At(x, y) = WithAlpha(Grain(image.At(x, y), x / 3, y, 0.06f), image.At(x, y).a);
    Shape rim = Grow(outer, -border + 2);
    Fill(image, rim, Brass);
    Shape field = Grow(outer, -border);
    Fill(image, field,
         [&](float x, float y) { return Grain(inside, static_cast<int>(x), static_cast<int>(y), 0.025f); });
    return image;
}

// A button strip: rows up, down and disabled, each height high; the caps at both ends are
// side wide and the middle tiles.
Image ButtonStrip(int width, int height, Rgba face, Rgba rim, float roundness = 0.3f, bool masked = false)
{
    Image image(width, height * (masked ? 4 : 3));
    if (masked)
    {
        // The hit mask below the three state rows: white where the button is, black around it.
        float top = 3 * height + 0.5f, bottom = 4 * height - 0.5f;
        Fill(image, Box(0, 3.0f * height, static_cast<float>(width), 4.0f * height, 0), Rgb8(0, 0, 0));
        Fill(image, Box(0.5f, top, width - 0.5f, bottom, height * roundness), Rgb8(255, 255, 255));
    }
    for (int row = 0; row < 3; ++row)
    {
        float top = row * height + 0.5f, bottom = (row + 1) * height - 0.5f;
        Shape body = Box(0.5f, top, width - 0.5f, bottom, height * roundness);
        Rgba colour = row == 2 ? Rgb8(150, 140, 126) : face;
        Fill(image, body, Ink);
        Shape inner = Grow(body, -1.5f);
        Fill(image, inner, row == 2 ? Rgb8(120, 112, 100) : rim);
        Shape plate = Grow(body, -4);
        if (row == 1)
            // Pressed: lit from below, a shade darker.
            Fill(image, plate, Linear(Scaled(colour, 0.72f), Scaled(colour, 0.95f), {0, top}, {0, bottom}));
        else
            Fill(image, plate, Linear(Scaled(colour, 1.18f), Scaled(colour, 0.82f), {0, top}, {0, bottom}));
        Fill(image, Intersect(plate, Box(0, top, static_cast<float>(width), top + height * 0.42f)),
             WithAlpha(Rgb8(255, 255, 255), row == 1 ? 0.05f : 0.16f));
    }
    return image;
}

// The check box: six rows (unchecked, checked, pressed unchecked, pressed checked, disabled
// unchecked, disabled checked), each a square box.
Image CheckBoxStrip(int size)
{
    Image image(size, size * 6);
    for (int row = 0; row < 6; ++row)
    {
        float top = row * size + 0.5f;
        bool checked = row % 2 == 1, pressed = row / 2 == 1, disabled = row / 2 == 2;
        Shape box = Box(2.5f, top + 2, size - 2.5f, top + size - 3, 4);
        Fill(image, box, Ink);
        Fill(image, Grow(box, -1.5f), disabled ? Rgb8(130, 122, 110) : pressed ? Brass : Oak);
        Fill(image, Grow(box, -4), disabled ? Rgb8(200, 194, 180) : pressed ? Scaled(Paper, 0.88f) : Paper);
        if (checked)
        {
            Shape tick = Union(
                Segment(size * 0.28f, top + size * 0.52f, size * 0.45f, top + size * 0.7f, size * 0.07f),
                Segment(size * 0.45f, top + size * 0.7f, size * 0.76f, top + size * 0.26f, size * 0.07f));
            Fill(image, tick, disabled ? Rgb8(110, 104, 96) : Rgb8(150, 30, 24));
        }
    }
    return image;
}

// The hint's slip: a thin ink edge around pale parchment, the whole slip slightly see-through so
// that what lies beneath shows faintly (a bitmap with alpha makes the hint's look see-through, and
// such a hint fades out at the end of its time).
Image HintSlip(int size, float border)
{
    Image image = Panel(size, size, border, 3, Rgb8(250, 242, 214));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.At(x, y).a *= 0.9f;
    return image;
}

// A scroll button strip (normal, pressed, disabled, one below the other) with an arrow
// pointing to the side given in degrees (0 up, 90 right, 180 down, 270 left).
Image ArrowButton(int size, float degrees)
{
    Image image(size, size * 3);
    float a = degrees * 3.14159265f / 180, s = std::sin(a), c = -std::cos(a);
    for (int row = 0; row < 3; ++row)
    {
        float cx = size / 2.0f, cy = row * size + size / 2.0f;
        Shape body = Box(1, row * size + 1.0f, size - 1.0f, (row + 1) * size - 1.0f, 4);
        Fill(image, body, Ink);
        FillLit(image, Grow(body, -1.5f),
                row == 2   ? Rgb8(140, 130, 118)
                : row == 1 ? Scaled(OakLight, 0.8f)
                           : OakLight,
                3);
        float r = size * 0.26f;
        // (along, across) in the arrow's frame: along points where the arrow points.
        auto rotated = [&](float along, float across) {
            return Vec2{cx + s * along + c * across, cy + c * along - s * across};
        };
        Shape arrow = Polygon({rotated(r, 0), rotated(-r * 0.7f, r), rotated(-r * 0.7f, -r)});
        Fill(image, Grow(arrow, 1), Ink);
        Fill(image, arrow, row == 2 ? Rgb8(100, 94, 86) : Brass);
    }
    return image;
}

// One state of a round close button: a disc with a cross, lit from above; pressed darker, disabled
// grey. The mask is the disc, white on black, so the corners beside it do not take presses.
Image CloseIcon(int size, int state)
{
    Image image(size, size);
    const float centre = size / 2.0f, radius = size / 2.0f - 1;
    Shape disc = Circle(centre, centre, radius);
    if (state == 3)
    {
        Fill(image, Box(0, 0, static_cast<float>(size), static_cast<float>(size)), Rgb8(0, 0, 0));
        Fill(image, disc, Rgb8(255, 255, 255));
        return image;
    }
    Fill(image, disc, Ink);
    const Rgba face = state == 2   ? Rgb8(140, 130, 118)
                      : state == 1 ? Scaled(Rgb8(160, 44, 36), 0.75f)
                                   : Rgb8(160, 44, 36);
    FillLit(image, Grow(disc, -1.5f), state == 2 ? Rgb8(120, 112, 100) : Brass, 2);
    FillLit(image, Grow(disc, -4), face, size * 0.12f);
    const float arm = size * 0.2f, shift = state == 1 ? 1.0f : 0.0f;
    Shape cross = Union(Segment(centre - arm + shift, centre - arm + shift, centre + arm + shift,
                                centre + arm + shift, size * 0.06f),
                        Segment(centre - arm + shift, centre + arm + shift, centre + arm + shift,
                                centre - arm + shift, size * 0.06f));
    Fill(image, Grow(cross, 1), Ink);
    Fill(image, cross, state == 2 ? Rgb8(100, 94, 86) : Paper);
    return image;
}

// One cell of a spin frame, in frame coordinates.
struct Cell
{
    float x0, y0, x1, y1;
};

// The spin's arrow (with a bar before its point for the second button) in the cell, shifted down by
// `top`, pointing along (s, c) as in ArrowButton.
Shape SpinArrow(const Cell& cell, float top, float s, float c, bool bar, float shift)
{
    const float cx = (cell.x0 + cell.x1) / 2 + shift, cy = top + (cell.y0 + cell.y1) / 2 + shift;
    const float r = std::min(cell.x1 - cell.x0, cell.y1 - cell.y0) * 0.26f;
    auto rotated = [&](float along, float across) {
        return Vec2{cx + s * along + c * across, cy + c * along - s * across};
    };
    Shape arrow = Polygon({rotated(r, 0), rotated(-r * 0.7f, r), rotated(-r * 0.7f, -r)});
    if (!bar)
        return arrow;
    Shape stop =
        Polygon({rotated(r * 1.1f, r), rotated(r * 1.5f, r), rotated(r * 1.5f, -r), rotated(r * 1.1f, -r)});
    return Union(Moved(arrow, -s * r * 0.3f, -c * r * 0.3f), stop);
}

// The progress bar: two rows, the empty groove above the full bar, each cut into three columns of a
// third of the width (rounded ends, a middle that tiles).
Image ProgressStrip(int width, int height)
{
    Image image(width, height * 2);
    for (int row = 0; row < 2; ++row)
    {
        float top = row * height + 0.5f, bottom = (row + 1) * height - 0.5f;
        Shape body = Box(0.5f, top, width - 0.5f, bottom, height * 0.35f);
        Fill(image, body, Ink);
        if (row == 0)
        {
            // The groove: dark oak, lit from below.
            Fill(image, Grow(body, -1.5f),
                 Linear(Scaled(Oak, 0.55f), Scaled(Oak, 0.9f), {0, top}, {0, bottom}));
            continue;
        }
        Fill(image, Grow(body, -1.5f), Brass);
        Shape fill = Grow(body, -3);
        Fill(image, fill, Linear(Rgb8(200, 70, 52), Rgb8(130, 34, 28), {0, top}, {0, bottom}));
        Fill(image, Intersect(fill, Box(0, top, static_cast<float>(width), top + height * 0.4f)),
             WithAlpha(Rgb8(255, 255, 255), 0.18f));
    }
    return image;
}

Image Track(int width, int height, bool vertical)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            float across = vertical ? (x + 0.5f) / width : (y + 0.5f) / height;
            float shade = 0.7f + 0.3f * std::sin(across * 3.14159f);
            image.At(x, y) = WithAlpha(Grain(Scaled(Rgb8(70, 46, 28), shade), x, y, 0.04f), 1);
        }
    return image;
}

Image Slider(int width, int height)
{
    Image image(width, height);
    Shape body = Box(1.5f, 1.5f, width - 1.5f, height - 1.5f, 5);
    Fill(image, Grow(body, 1), Ink);
    FillLit(image, body, Brass, 4);
    return image;
}

Image TitleBar(int width, int height, Rgba cloth)
{
    Image image(width, height);
    Shape band = Box(0, 0, static_cast<float>(width), static_cast<float>(height));
    Fill(image, band,
         Linear(Scaled(cloth, 1.2f), Scaled(cloth, 0.75f), {0, 0}, {0, static_cast<float>(height)}));
    Fill(image, Box(0, height - 3.0f, static_cast<float>(width), height - 1.0f), Brass);
    Fill(image, Box(0, height - 1.0f, static_cast<float>(width), static_cast<float>(height)), Ink);
    return image;
}

Image Emblem256(const std::string& motif, int size, Rgba ground)
{
    Image image(size, size);
    Shape disc = Circle(size / 2.0f, size / 2.0f, size / 2.0f - 1);
    Fill(image, disc, Ink);
    FillLit(image, Grow(disc, -2), ground, size * 0.08f);
    Fill(image, Grow(disc, -size * 0.08f), Brass);
    Fill(image, Grow(disc, -size * 0.1f), Scaled(ground, 0.9f));
    Emblem e(image, size * 0.2f, size * 0.2f, size * 0.6f);
    DrawMotif(motif, e);
    return image;
}

} // namespace

void AddControlPictures(PictureSet& system)
{
    // Frames cut by a Bevel of 16 design pixels on every side.
    system.AddPicture("DialogFrame", Panel(64, 64, 14, 8, Paper), PngForm::Rgba);
    system.AddPicture("PanelFrame", Panel(48, 48, 8, 5, Rgb8(222, 204, 160)), PngForm::Rgba);
    system.AddPicture("PopupFrame", Panel(48, 48, 6, 4, Rgb8(246, 236, 206)), PngForm::Rgba);
    system.AddPicture("TitleActive", TitleBar(48, 36, Rgb8(120, 32, 30)), PngForm::Rgb);
    system.AddPicture("TitleInactive", TitleBar(48, 36, Rgb8(92, 84, 76)), PngForm::Rgb);
    // Buttons: Height 40, Side 16.
    system.AddPicture("Button", ButtonStrip(64, 40, Rgb8(150, 104, 60), Brass), PngForm::Rgba);
    system.AddPicture("ButtonDefault", ButtonStrip(64, 40, Rgb8(160, 44, 36), Brass), PngForm::Rgba);
    // Round buttons: ends of half the height and a fourth row, the hit mask ("Mask" looks).
    system.AddPicture("RoundButton", ButtonStrip(64, 40, Rgb8(70, 96, 120), Brass, 0.5f, true),
                      PngForm::Rgba);
    system.AddPicture("CheckBox", CheckBoxStrip(32), PngForm::Rgba);
    // The on-screen keyboard's keys: Height 32, Side 8.
    system.AddPicture("Key", ButtonStrip(48, 32, Rgb8(120, 84, 50), Brass, 0.22f), PngForm::Rgba);
    // The progress bar: empty and full rows of 24, ends of a third of the width.
    system.AddPicture("ProgressBar", ProgressStrip(48, 24), PngForm::Rgba);
    // The hint popup's nine-part frame, cut by a Bevel of 8.
    system.AddPicture("HintFrame", HintSlip(24, 4), PngForm::Rgba);
    // Scroll bars: Size 30; buttons are BitmapButton strips with a disabled frame.
    system.AddPicture("ScrollUp", ArrowButton(30, 0), PngForm::Rgba);
    system.AddPicture("ScrollDown", ArrowButton(30, 180), PngForm::Rgba);
    system.AddPicture("ScrollLeft", ArrowButton(30, 270), PngForm::Rgba);
    system.AddPicture("ScrollRight", ArrowButton(30, 90), PngForm::Rgba);
    // The start screen's rollouts (Size 36: their caption bars are 36 high inside) and number
    // controls (40), as the scroll bars' arrows.
    system.AddPicture("RolloutExpand", ArrowButton(36, 180), PngForm::Rgba);
    system.AddPicture("RolloutShrink", ArrowButton(36, 0), PngForm::Rgba);
    system.AddPicture("NumberDec", ArrowButton(40, 270), PngForm::Rgba);
    system.AddPicture("NumberInc", ArrowButton(40, 90), PngForm::Rgba);
    system.AddPicture("PaneVertical", Track(30, 64, true), PngForm::Rgb);
    system.AddPicture("PaneHorizontal", Track(64, 30, false), PngForm::Rgb);
    system.AddPicture("SliderVertical", Slider(30, 48), PngForm::Rgba);
    system.AddPicture("SliderHorizontal", Slider(48, 30), PngForm::Rgba);
    // Icon buttons: a family of the states "Normal", "Pressed", "Disabled" and the hit "Mask".
    system.AddFamily("CloseButton",
                     {{"Normal", CloseIcon(40, 0)},
                      {"Pressed", CloseIcon(40, 1)},
                      {"Disabled", CloseIcon(40, 2)},
                      {"Mask", CloseIcon(40, 3)}},
                     PngForm::Rgba);
}

void AddStartUpPictures(PictureSet& maker, PictureSet& framework, PictureSet& service)
{
    maker.AddPicture("Logo", Emblem256("Corvel", 128, Rgb8(60, 70, 100)), PngForm::Rgba);
    framework.AddPicture("Logo", Emblem256("Construction", 128, Rgb8(80, 96, 70)), PngForm::Rgba);
    service.AddPicture("Information", Emblem256("Diplomacy", 48, Rgb8(70, 100, 150)), PngForm::Rgba);
    service.AddPicture("Question", Emblem256("Spy", 48, Rgb8(70, 120, 90)), PngForm::Rgba);
    service.AddPicture("Warning", Emblem256("Uprising", 48, Rgb8(170, 120, 40)), PngForm::Rgba);
    service.AddPicture("Error", Emblem256("War", 48, Rgb8(150, 40, 36)), PngForm::Rgba);
}

Image SpinStrip(int length, int thickness, float degrees)
{
    const bool vertical = degrees == 0 || degrees == 180;
    const int width = vertical ? thickness : length, height = vertical ? length : thickness;
    const float a = degrees * 3.14159265f / 180, s = std::sin(a), c = -std::cos(a);
    // The second button is a square at the end the arrows point to, the first fills the rest.
    const float end = static_cast<float>(thickness), gap = 2, full = static_cast<float>(length);
    const bool atStart = degrees == 0 || degrees == 270;
    const float firstFrom = atStart ? end + gap : 0, firstTo = atStart ? full : full - end - gap;
    const float secondFrom = atStart ? 0 : full - end, secondTo = atStart ? end : full;
    auto cell = [&](float from, float to) {
        return vertical ? Cell{0, from, end, to} : Cell{from, 0, to, end};
    };
    const Cell cells[2] = {cell(firstFrom, firstTo), cell(secondFrom, secondTo)};
    Image image(width, height * 6);
    for (int frame = 0; frame < 6; ++frame)
    {
        const float top = static_cast<float>(frame * height);
        if (frame >= 4)
        {
            // The hit masks: white on the button, black everywhere else.
            const Cell& hit = cells[frame - 4];
            Fill(image, Box(0, top, static_cast<float>(width), top + height), Rgb8(0, 0, 0));
            Fill(image, Box(hit.x0, top + hit.y0, hit.x1, top + hit.y1, 6), Rgb8(255, 255, 255));
            continue;
        }
        for (int part = 0; part < 2; ++part)
        {
            const Cell& at = cells[part];
            const bool disabled = frame == 3, pressed = frame == part + 1;
            Shape body = Box(at.x0 + 0.5f, top + at.y0 + 0.5f, at.x1 - 0.5f, top + at.y1 - 0.5f, 6);
            Fill(image, body, Ink);
            FillLit(image, Grow(body, -1.5f),
                    disabled  ? Rgb8(140, 130, 118)
                    : pressed ? Scaled(OakLight, 0.8f)
                              : OakLight,
                    3);
            Shape arrow = SpinArrow(at, top, s, c, part == 1, pressed ? 1.0f : 0.0f);
            Fill(image, Grow(arrow, 1), Ink);
            Fill(image, arrow, disabled ? Rgb8(100, 94, 86) : Brass);
        }
    }
    return image;
}
