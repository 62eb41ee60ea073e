/*
 * Builds shapes as signed distance functions in pixels and paints as colour functions of position,
 * then rasterises them into an Image. Primitives capture their parameters by value and combinators
 * wrap other shapes, so a shape is a tree of lambdas evaluated afresh at each pixel centre. Fill
 * turns that distance into anti-aliased coverage; FillLit, Outline and Shadow are Fill with
 * derived shapes or paints.
 */
#include "tools/artgen/Draw.h"

#include <algorithm>
#include <cmath>

Shape Circle(float cx, float cy, float radius)
{
    // Exact Euclidean distance: radius 3 at (0, 0) gives 2 at (5, 0) and -3 at the centre.
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Ellipse(float cx, float cy, float rx, float ry)
{
    // A close approximation of the distance: the radial distance scaled by the local radius.
    return [=](float x, float y)
    {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        float k = std::hypot(dx, dy);
        // At the centre the direction is undefined, so the smaller radius stands in as the depth.
        if (k < 1e-6f)
            return -std::min(rx, ry);
        // r is the ellipse's radius in pixels along the point's direction, so the value is exact
        // on the axes: rx 4, ry 2 and a point 6 pixels right of centre give k 1.5, r 4 and a
        // distance of 2.
        float r = std::hypot(dx / k * rx, dy / k * ry);
        return (k - 1) * r;
    };
}

Shape Box(float x0, float y0, float x1, float y1, float radius)
{
    // The half sizes shrink by the radius so that rounding restores the outer edge: Box(0, 0, 10,
    // 4, 1) has hx 4 and hy 1, and its centre gives -1 - 1 = -2, its distance to the long edges.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return [=](float x, float y)
    {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape Segment(float x0, float y0, float x1, float y1, float halfWidth)
{
    return [=](float x, float y)
    {
        float vx = x1 - x0, vy = y1 - y0, length = vx * vx + vy * vy;
        // The projection is clamped to the ends, so past either end the distance is to that
        // endpoint; a zero-length segment becomes a circle at its start.
        float t = length > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / length, 0.0f, 1.0f) : 0;
        return std::hypot(x - (x0 + vx * t), y - (y0 + vy * t)) - halfWidth;
    };
}

Shape Polygon(std::vector<Vec2> points)
{
    return [points](float x, float y)
    {
        size_t n = points.size();
        // With fewer than three points the huge distance leaves every pixel uncovered.
        if (n < 3)
            return 1e9f;
        float best = 1e9f;
        bool inside = false;
        // j trails i by one, so the first pass pairs the last point with the first and closes the
        // outline.
        for (size_t i = 0, j = n - 1; i < n; j = i++)
        {
            const Vec2& a = points[i];
            const Vec2& b = points[j];
            float vx = b.x - a.x, vy = b.y - a.y, length = vx * vx + vy * vy;
            float t = length > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / length, 0.0f, 1.0f) : 0;
            best = std::min(best, std::hypot(x - (a.x + vx * t), y - (a.y + vy * t)));
            // Even-odd test on a ray to the right: each straddling edge crossed right of x flips
            // the side, so the winding direction of the points does not matter.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape Union(Shape a, Shape b)
{
    // Union, intersection and difference by min and max keep the sign exact; away from the edges
    // the value may differ from the true distance.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Intersect(Shape a, Shape b)
{
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Subtract(Shape a, Shape b)
{
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Shape Grow(Shape a, float d)
{
    // A circle of radius 3 grown by 2 reads as a circle of radius 5.
    return [=](float x, float y) { return a(x, y) - d; };
}

Shape Moved(Shape a, float dx, float dy)
{
    return [=](float x, float y) { return a(x - dx, y - dy); };
}

Paint Solid(Rgba c)
{
    return [c](float, float) { return c; };
}

Paint Linear(Rgba a, Rgba b, Vec2 p0, Vec2 p1)
{
    return [=](float x, float y)
    {
        float vx = p1.x - p0.x, vy = p1.y - p0.y, length = vx * vx + vy * vy;
        float t = length > 0 ? std::clamp(((x - p0.x) * vx + (y - p0.y) * vy) / length, 0.0f, 1.0f) : 0;
        return Mix(a, b, t);
    };
}

void Fill(Image& image, const Shape& shape, const Paint& paint, int x0, int y0, int w, int h)
{
    // No width or height means the whole picture; the loops below clip to the picture either way.
    if (w <= 0 || h <= 0)
    {
        x0 = 0;
        y0 = 0;
        w = image.Width();
        h = image.Height();
    }
    for (int y = std::max(y0, 0); y < std::min(y0 + h, image.Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x0 + w, image.Width()); ++x)
        {
            float px = x + 0.5f, py = y + 0.5f;
            // Coverage ramps over one pixel: a distance of -0.5 at the pixel centre gives 1, 0
            // gives 0.5 and 0.5 or more gives nothing, and the paint is evaluated only where
            // coverage is positive.
            float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage > 0)
                image.Blend(x, y, paint(px, py), coverage);
        }
}

void Fill(Image& image, const Shape& shape, Rgba c)
{
    Fill(image, shape, Solid(c));
}

void FillLit(Image& image, const Shape& shape, Rgba c, float bevel, float strength)
{
    // The light comes from the upper left and a little from the front.
    const float lx = -0.55f, ly = -0.65f, lz = 0.52f;
    Fill(image, shape,
         [&](float x, float y)
         {
             float d = shape(x, y);
             // t runs from 0 at the edge to 1 at bevel pixels deep; the floor of 0.01 keeps the
             // division finite.
             float t = std::clamp(-d / std::max(bevel, 0.01f), 0.0f, 1.0f);
             // Central differences one pixel apart point outward from the shape; after normalising
             // only the direction remains, and a zero gradient stays zero.
             float gx = shape(x + 0.5f, y) - shape(x - 0.5f, y), gy = shape(x, y + 0.5f) - shape(x, y - 0.5f);
             float g = std::hypot(gx, gy);
             if (g > 0)
             {
                 gx /= g;
                 gy /= g;
             }
             // A quarter-round rim: steep at the edge, flat inside.
             float slope = 1 - t;
             float nx = gx * slope, ny = gy * slope,
                   nz = std::sqrt(std::max(0.0f, 1 - slope * slope)) + 0.15f;
             float n = std::sqrt(nx * nx + ny * ny + nz * nz);
             // On the flat inside, slope 0 gives the normal (0, 0, 1.15) and light exactly lz,
             // 0.52, so k is 1 and the colour is kept; the rim darkens where it faces away from
             // the light.
             float light = (nx * lx + ny * ly + nz * lz) / n;
             float k = 1 + (light - 0.52f) * 0.9f * strength;
             Rgba shaded = Scaled(c, k);
             // A soft highlight where the rim faces the light.
             float shine = std::pow(std::max(light, 0.0f), 12.0f) * 0.35f * strength;
             // The highlight mixes toward white with the colour's own alpha, so it never changes
             // the shape's opacity.
             return Mix(shaded, Rgba{1, 1, 1, c.a}, shine);
         });
}

void Outline(Image& image, const Shape& shape, float width, Rgba c)
{
    Fill(image, Grow(shape, width), c);
}

void Shadow(Image& image, const Shape& shape, float dx, float dy, float blur, float opacity)
{
    Fill(image, Grow(Moved(shape, dx, dy), blur),
         [&](float x, float y)
         {
             float d = shape(x - dx, y - dy);
             // t is 1 where the moved shape is blur pixels deep and 0 at its grown edge: blur 4 at
             // distance 0 gives t 0.5 and alpha a quarter of the opacity.
             float t = std::clamp(1 - (d + blur) / (2 * blur), 0.0f, 1.0f);
             return Rgba{0, 0, 0, opacity * t * t};
         });
}
