#pragma once

// Icons and emblems drawn in unit coordinates (0 to 1 across the picture), so that one drawing
// serves a 32-pixel icon and a large picture alike. Shapes are collected and then drawn in two
// passes, a dark outline under all of them and the lit shapes over it, so that touching shapes
// read as one object with one outline, as small icons need to at 16 pixels.

#include "tools/artgen/Draw.h"

#include <vector>

class Emblem
{
public:
    // Draws into the square of the given size at (x, y) of the picture.
    Emblem(Image& image, float x, float y, float size);
    ~Emblem();

    void Circle(float cx, float cy, float r, Rgba c);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void Box(float x0, float y0, float x1, float y1, Rgba c, float radius = 0.02f);
    void Line(float x0, float y0, float x1, float y1, float width, Rgba c);
    void Poly(std::vector<Vec2> points, Rgba c);
    void Add(Shape unitShape, Rgba c);
    // Draws what was collected (also done by the destructor); later shapes go on top.
    void Flush();
    // Flat details drawn on top without outline or light (veins, seams, eyes).
    void Mark(float x0, float y0, float x1, float y1, float width, Rgba c);
    void Dot(float cx, float cy, float r, Rgba c);

    Shape ToPixels(Shape unitShape) const;
    float Size() const { return size; }

private:
    struct Item
    {
        Shape shape;
        Rgba colour;
    };
    Image& image;
    float x, y, size;
    std::vector<Item> items;
};

// The palette every icon shares.
namespace Palette
{
extern const Rgba Gold, Silver, Iron, Steel, Wood, DarkWood, Straw, Stone, Leather, Cloth, Red, Blue, Green,
    Skin, Black, White, Parchment, Fire, Water, Ink;
}
