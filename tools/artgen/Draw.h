#pragma once

// Vector drawing for the generators: shapes are signed distance functions (negative inside, in
// pixels), filled with anti-aliased edges by a paint that may vary over the shape. Shading
// helpers give shapes a rounded, lit look with one light from the upper left, the light of every
// picture of the game.

#include "tools/artgen/Image.h"

#include <functional>
#include <vector>

struct Vec2
{
    float x = 0, y = 0;
};

using Shape = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Box(float x0, float y0, float x1, float y1, float radius = 0);
Shape Segment(float x0, float y0, float x1, float y1, float halfWidth);
Shape Polygon(std::vector<Vec2> points);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The shape grown by d pixels (shrunk for negative d).
Shape Grow(Shape a, float d);
Shape Moved(Shape a, float dx, float dy);

Paint Solid(Rgba c);
// A linear gradient from a at p0 to b at p1.
Paint Linear(Rgba a, Rgba b, Vec2 p0, Vec2 p1);

// Fills the shape (bounded by the rectangle to save time; the whole picture when w is 0).
void Fill(Image& image, const Shape& shape, const Paint& paint, int x0 = 0, int y0 = 0, int w = 0, int h = 0);
void Fill(Image& image, const Shape& shape, Rgba c);
// Fills the shape lit as a rounded solid: its rim of width bevel slopes away from the light.
void FillLit(Image& image, const Shape& shape, Rgba c, float bevel, float strength = 1);
// A dark rim of the given width around the shape (drawn first so the shape covers its inner half).
void Outline(Image& image, const Shape& shape, float width, Rgba c);
// A soft shadow of the shape, offset and blurred by the given radius.
void Shadow(Image& image, const Shape& shape, float dx, float dy, float blur, float opacity);
