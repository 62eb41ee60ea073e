/*
 * Defines the shared palette and the Emblem drawer: shapes given in unit coordinates are mapped
 * into the emblem's square by ToPixels and queued, and Flush draws the queue as ink outlines under
 * lit fills. Marks and dots flush first and draw flat at once, so the order of calls decides the
 * layering, and the destructor flushes whatever is left.
 */
#include "tools/artgen/Emblem.h"

#include <algorithm>
#include <cmath>

namespace Palette
{
const Rgba Gold = Rgb8(232, 184, 56);
const Rgba Silver = Rgb8(196, 200, 208);
const Rgba Iron = Rgb8(110, 114, 124);
const Rgba Steel = Rgb8(170, 178, 190);
const Rgba Wood = Rgb8(160, 108, 58);
const Rgba DarkWood = Rgb8(104, 66, 34);
const Rgba Straw = Rgb8(226, 196, 92);
const Rgba Stone = Rgb8(150, 146, 136);
const Rgba Leather = Rgb8(150, 92, 48);
const Rgba Cloth = Rgb8(214, 208, 190);
const Rgba Red = Rgb8(186, 44, 36);
const Rgba Blue = Rgb8(52, 92, 170);
const Rgba Green = Rgb8(76, 140, 56);
const Rgba Skin = Rgb8(226, 176, 136);
const Rgba Black = Rgb8(36, 30, 28);
const Rgba White = Rgb8(244, 240, 230);
const Rgba Parchment = Rgb8(232, 214, 170);
const Rgba Fire = Rgb8(244, 128, 36);
const Rgba Water = Rgb8(70, 130, 196);
const Rgba Ink = Rgb8(34, 26, 22);
} // namespace Palette

Emblem::Emblem(Image& target, float left, float top, float side) : image(target), x(left), y(top), size(side)
{
}

Emblem::~Emblem()
{
    Flush();
}

Shape Emblem::ToPixels(Shape unitShape) const
{
    float ox = x, oy = y, k = size;
    // The distance is scaled back by the size so edges stay one pixel soft: with size 32 at (0,
    // 0), pixel (16, 16) samples unit (0.5, 0.5) and a unit distance of 0.1 reads as 3.2 pixels.
    return [=](float px, float py) { return unitShape((px - ox) / k, (py - oy) / k) * k; };
}

void Emblem::Add(Shape unitShape, Rgba c)
{
    items.push_back({ToPixels(std::move(unitShape)), c});
}

void Emblem::Circle(float cx, float cy, float r, Rgba c)
{
    Add(::Circle(cx, cy, r), c);
}

void Emblem::Ellipse(float cx, float cy, float rx, float ry, Rgba c)
{
    Add(::Ellipse(cx, cy, rx, ry), c);
}

void Emblem::Box(float x0, float y0, float x1, float y1, Rgba c, float radius)
{
    Add(::Box(x0, y0, x1, y1, radius), c);
}

void Emblem::Line(float x0, float y0, float x1, float y1, float width, Rgba c)
{
    Add(::Segment(x0, y0, x1, y1, width / 2), c);
}

void Emblem::Poly(std::vector<Vec2> points, Rgba c)
{
    Add(::Polygon(std::move(points)), c);
}

void Emblem::Flush()
{
    if (items.empty())
        return;
    // The outline is about a sixteenth of a small icon, never below a pixel and a half.
    float outline = std::max(1.4f, size * 0.045f);
    if (size <= 1)
        outline = 1.5f; // drawn in pixel units
    // Every outline goes down before any fill, so where shapes touch a later fill covers the
    // earlier outline and the group shows one outer outline.
    for (const Item& item : items)
        Fill(image, Grow(item.shape, outline), Palette::Ink);
    for (const Item& item : items)
        FillLit(image, item.shape, item.colour, size <= 1 ? 3.0f : std::max(1.5f, size * 0.09f));
    items.clear();
}

void Emblem::Mark(float x0, float y0, float x1, float y1, float width, Rgba c)
{
    // Flushing first puts the mark over every shape queued so far.
    Flush();
    Fill(image, ToPixels(::Segment(x0, y0, x1, y1, width / 2)), c);
}

void Emblem::Dot(float cx, float cy, float r, Rgba c)
{
    Flush();
    Fill(image, ToPixels(::Circle(cx, cy, r)), c);
}
