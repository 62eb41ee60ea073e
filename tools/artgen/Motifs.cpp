/*
 * Holds a table of named motifs, each a function that draws into an Emblem in unit coordinates,
 * and a lookup that runs one and flushes it. Small helpers build recurring parts such as coins,
 * wheat, trees, blades, towers, flames and arrows out of Emblem calls. Shapes queued between
 * flushes share one outline pass and are lit in the order they were added, so later shapes cover
 * earlier ones; a Flush inside a drawing, or a Mark or Dot, starts a new layer over everything
 * before it.
 */
#include "tools/artgen/Motifs.h"

#include "tools/artgen/Emblem.h"

#include <cmath>
#include <functional>
#include <map>

using namespace Palette;

namespace
{

void Coin(Emblem& e, float cx, float cy, float r)
{
    // A flattened ellipse whose height is 0.38 of its width: radius 0.26 spans 0.52 across and
    // about 0.2 down.
    e.Ellipse(cx, cy, r, r * 0.38f, Gold);
}

void Wheat(Emblem& e, float cx, float bottom, float height, float lean, Rgba c)
{
    float top = bottom - height;
    // The stalk runs from the base to just below the ear's tip and leans by lean at the top.
    e.Line(cx, bottom, cx + lean, top + 0.12f, 0.035f, c);
    for (int i = 0; i < 4; ++i)
    {
        // Grain pairs shift by the lean in proportion to their height: for Wheat(0.34, 0.92, 0.8,
        // -0.1) the top is 0.12 and the first pair at y 0.17 centres on x 0.34 - 0.1 × 0.9375 ≈
        // 0.246, one grain 0.035 either side.
        float y = top + 0.05f + i * 0.06f, x = cx + lean * (1 - (y - top) / height);
        e.Ellipse(x - 0.035f, y, 0.03f, 0.05f, c);
        e.Ellipse(x + 0.035f, y, 0.03f, 0.05f, c);
    }
    // A single grain caps the ear at the stalk's leaning top.
    e.Ellipse(cx + lean, top + 0.02f, 0.025f, 0.05f, c);
}

void Tree(Emblem& e, float cx, float bottom, float height, Rgba leaves)
{
    // The trunk reaches 0.35 of the height and the crown comes down to 0.25, so the crown, added
    // later, covers the trunk's top.
    e.Box(cx - 0.03f, bottom - height * 0.35f, cx + 0.03f, bottom, DarkWood, 0.01f);
    e.Poly({{cx, bottom - height},
            {cx + height * 0.34f, bottom - height * 0.25f},
            {cx - height * 0.34f, bottom - height * 0.25f}},
           leaves);
}

void Blade(Emblem& e, float x0, float y0, float x1, float y1, float width)
{
    // A sword: blade, cross guard and grip along the line from the point (x0, y0) to the pommel.
    float dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // The point and the pommel must differ, since the direction is divided by their distance;
    // (-uy, ux) is the perpendicular used for the widths.
    float ux = dx / length, uy = dy / length;
    // The guard sits 72 percent of the way from point to pommel, and the blade widens from the
    // point to width either side there.
    float gx = x0 + dx * 0.72f, gy = y0 + dy * 0.72f;
    e.Poly({{x0, y0}, {gx - uy * width, gy + ux * width}, {gx + uy * width, gy - ux * width}}, Steel);
    // The guard spans 2.6 times the width either side: for the upright Warblade (width 0.08, guard
    // at y ≈ 0.70) it runs from x 0.292 to 0.708.
    e.Line(gx - uy * width * 2.6f, gy + ux * width * 2.6f, gx + uy * width * 2.6f, gy - ux * width * 2.6f,
           width * 0.9f, Gold);
    // Grip then pommel are added after the guard, so the pommel's fill covers the grip's end.
    e.Line(gx, gy, x1, y1, width * 0.9f, Leather);
    e.Circle(x1, y1, width * 0.8f, Gold);
}

void Tower(Emblem& e, float cx, float bottom, float w, float h, Rgba c)
{
    e.Box(cx - w / 2, bottom - h, cx + w / 2, bottom, c, 0.01f);
    // Three merlons at 0, 0.4 and 0.8 of the width, each 0.22 wide, rise 0.08 above the top and
    // overlap the wall by 0.01 so they join its outline; the last ends at 1.02 of the width.
    for (int i = 0; i < 3; ++i)
        e.Box(cx - w / 2 + i * w * 0.4f - 0.01f, bottom - h - 0.08f, cx - w / 2 + i * w * 0.4f + w * 0.22f,
              bottom - h + 0.01f, c, 0.005f);
}

void Banner(Emblem& e, Rgba c)
{
    // The pole's right edge is at 0.25 where the cloth starts, so the two touch and share an
    // outline; the cloth's notch is at (0.74, 0.36).
    e.Line(0.22f, 0.1f, 0.22f, 0.92f, 0.06f, DarkWood);
    e.Poly({{0.25f, 0.14f}, {0.86f, 0.14f}, {0.74f, 0.36f}, {0.86f, 0.58f}, {0.25f, 0.58f}}, c);
}

void Flame(Emblem& e, float cx, float bottom, float h)
{
    e.Poly({{cx, bottom - h},
            {cx + h * 0.4f, bottom - h * 0.35f},
            {cx + h * 0.25f, bottom},
            {cx - h * 0.25f, bottom},
            {cx - h * 0.4f, bottom - h * 0.35f}},
           Fire);
    // The flush draws the outer flame together with everything queued before it, so the core gets
    // its own outline over the flame; the core is queued without flushing and drawn at the
    // caller's next flush.
    e.Flush();
    e.Add(Polygon({{cx, bottom - h * 0.6f},
                   {cx + h * 0.18f, bottom - h * 0.2f},
                   {cx, bottom},
                   {cx - h * 0.18f, bottom - h * 0.2f}}),
          Straw);
}

// A chevron pointing up (dir -1) or down (dir 1) around the middle.
void Chevron(Emblem& e, float cy, float dir, Rgba c)
{
    // An outer and an inner V: with cy 0.56 and dir 1 the outer runs (0.14, 0.42), (0.5, 0.76),
    // (0.86, 0.42) and the inner lies 0.2 above it, so the tip points down.
    e.Poly({{0.14f, cy - dir * 0.14f},
            {0.5f, cy + dir * 0.2f},
            {0.86f, cy - dir * 0.14f},
            {0.86f, cy - dir * 0.34f},
            {0.5f, cy},
            {0.14f, cy - dir * 0.34f}},
           c);
}

// A thick arrow from left to right (dir 1) or back (dir -1) at the height y.
void Arrow(Emblem& e, float y, float dir, float half, Rgba c)
{
    // With dir 1 the tail is at 0.12, the neck at 0.58 and the tip at 0.9; dir -1 mirrors these
    // about 0.5, and the shaft is 0.45 of the head's half-height either side.
    const float tail = 0.5f - dir * 0.38f, neck = 0.5f + dir * 0.08f, tip = 0.5f + dir * 0.4f;
    e.Poly({{tail, y - half * 0.45f},
            {neck, y - half * 0.45f},
            {neck, y - half},
            {tip, y},
            {neck, y + half},
            {neck, y + half * 0.45f},
            {tail, y + half * 0.45f}},
           c);
}

// A thick arc around (cx, cy) from angle `from` to `to` (radians, y down) ending in an arrowhead
// that points along the turn.
void TurnArrow(Emblem& e, float cx, float cy, float r, float from, float to, Rgba c)
{
    const int steps = 16;
    const float width = 0.1f;
    // Sixteen round-ended segments trace the arc, so their joints meet without gaps.
    for (int i = 0; i < steps; ++i)
    {
        const float a0 = from + (to - from) * float(i) / steps;
        const float a1 = from + (to - from) * float(i + 1) / steps;
        e.Line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1),
               width, c);
    }
    // The head: a triangle across the arc's end, its tip a little further along the turn.
    const float dir = to > from ? 1.0f : -1.0f;
    const float ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
    // (tx, ty) is the arc's tangent in the direction of travel and (nx, ny) the outward radius:
    // the head spans head either side of the arc's end, its tip 1.4 times head along the tangent.
    const float tx = -std::sin(to) * dir, ty = std::cos(to) * dir;
    const float nx = std::cos(to), ny = std::sin(to);
    const float head = 0.13f;
    e.Poly({{ex + nx * head, ey + ny * head},
            {ex + tx * head * 1.4f, ey + ty * head * 1.4f},
            {ex - nx * head, ey - ny * head}},
           c);
}

// A play triangle pointing right, its left edge at x.
void PlayMark(Emblem& e, float x, float width, Rgba c)
{
    // The triangle is 0.6 high, from 0.2 to 0.8, its tip at mid-height.
    e.Poly({{x, 0.2f}, {x + width, 0.5f}, {x, 0.8f}}, c);
}

void Waves(Emblem& e, float top, Rgba c)
{
    for (int i = 0; i < 2; ++i)
    {
        float y = top + i * 0.14f;
        // Ellipses 0.28 apart with radius 0.15 overlap, so each row shows one outline; the second
        // row lies 0.14 lower.
        for (int k = 0; k < 3; ++k)
            e.Ellipse(0.22f + k * 0.28f, y, 0.15f, 0.06f, c);
    }
}

using Drawing = std::function<void(Emblem&)>;

const std::map<std::string, Drawing>& Drawings()
{
    // Built on the first call and reused afterwards; a lookup matches the name exactly as written
    // here.
    static const std::map<std::string, Drawing> drawings = {
        // Goods.
        {"Crowns",
         [](Emblem& e)
         {
             // The coins alternate between 0.42 and 0.50 across and climb 0.13 each, from 0.78 to
             // 0.39; each higher coin is added later and covers the one below.
             for (int i = 0; i < 4; ++i)
                 Coin(e, 0.42f + (i % 2) * 0.08f, 0.78f - i * 0.13f, 0.26f);
             Coin(e, 0.72f, 0.8f, 0.16f);
         }},
        {"Grain",
         [](Emblem& e)
         {
             Wheat(e, 0.34f, 0.92f, 0.8f, -0.1f, Straw);
             Wheat(e, 0.66f, 0.92f, 0.8f, 0.1f, Straw);
             Wheat(e, 0.5f, 0.92f, 0.86f, 0, Straw);
             // The band is added after all three ears, so it lies over their stalks.
             e.Box(0.36f, 0.62f, 0.64f, 0.7f, Leather, 0.02f);
         }},
        {"Timber",
         [](Emblem& e)
         {
             for (int i = 0; i < 3; ++i)
             {
                 float y = 0.35f + i * 0.2f;
                 // Rounding 0.08 equals the half-height, so each log has round ends, and the pale
                 // ellipse added after it covers its right end.
                 e.Box(0.1f, y - 0.08f, 0.8f, y + 0.08f, Wood, 0.08f);
                 e.Ellipse(0.82f, y, 0.08f, 0.09f, Straw);
             }
         }},
        {"Stone",
         [](Emblem& e)
         {
             // The gaps of 0.04 between blocks are narrower than the outline at small sizes (1.28
             // pixels against 1.44 at size 32), so ink fills them.
             e.Box(0.08f, 0.55f, 0.48f, 0.9f, Stone);
             e.Box(0.52f, 0.55f, 0.92f, 0.9f, Stone);
             e.Box(0.28f, 0.18f, 0.72f, 0.52f, Stone);
         }},
        {"Iron",
         [](Emblem& e)
         {
             // Three stacked trapezoids with gaps of 0.04, the top one in the lighter steel.
             e.Poly({{0.12f, 0.85f}, {0.2f, 0.62f}, {0.8f, 0.62f}, {0.88f, 0.85f}}, Iron);
             e.Poly({{0.22f, 0.58f}, {0.3f, 0.35f}, {0.7f, 0.35f}, {0.78f, 0.58f}}, Iron);
             e.Poly({{0.32f, 0.31f}, {0.38f, 0.12f}, {0.62f, 0.12f}, {0.68f, 0.31f}}, Steel);
         }},
        {"Horses",
         [](Emblem& e)
         {
             e.Poly({{0.3f, 0.92f},
                     {0.34f, 0.45f},
                     {0.5f, 0.16f},
                     {0.56f, 0.08f},
                     {0.62f, 0.2f},
                     {0.84f, 0.5f},
                     {0.86f, 0.62f},
                     {0.74f, 0.66f},
                     {0.6f, 0.52f},
                     {0.62f, 0.92f}},
                    Leather);
             // The darker polygon shares edges with the body and is added after it, so it lies on
             // top; the Dot then flushes both.
             e.Poly({{0.34f, 0.45f}, {0.5f, 0.16f}, {0.44f, 0.5f}, {0.4f, 0.9f}, {0.3f, 0.92f}}, DarkWood);
             e.Dot(0.62f, 0.34f, 0.03f, Ink);
         }},
        {"Harness",
         [](Emblem& e)
         {
             e.Poly({{0.2f, 0.88f}, {0.2f, 0.4f}, {0.5f, 0.1f}, {0.8f, 0.4f}, {0.8f, 0.88f}}, Steel);
             // The first Mark flushes the plate so both lines lie on it; the second finds nothing
             // left to flush.
             e.Mark(0.28f, 0.5f, 0.72f, 0.5f, 0.06f, Ink);
             e.Mark(0.5f, 0.5f, 0.5f, 0.8f, 0.05f, Ink);
         }},
        // Works.
        {"Tithes",
         [](Emblem& e)
         {
             e.Poly({{0.24f, 0.92f},
                     {0.16f, 0.6f},
                     {0.34f, 0.34f},
                     {0.66f, 0.34f},
                     {0.84f, 0.6f},
                     {0.76f, 0.92f}},
                    Leather);
             e.Poly({{0.34f, 0.34f}, {0.3f, 0.16f}, {0.5f, 0.26f}, {0.7f, 0.16f}, {0.66f, 0.34f}}, Leather);
             // The gold band at y 0.36 is added after both bag parts and covers their join at
             // 0.34.
             e.Line(0.32f, 0.36f, 0.68f, 0.36f, 0.05f, Gold);
             Coin(e, 0.5f, 0.66f, 0.14f);
         }},
        {"Farms",
         [](Emblem& e)
         {
             e.Circle(0.74f, 0.26f, 0.14f, Straw);
             e.Poly({{0.04f, 0.96f}, {0.04f, 0.56f}, {0.96f, 0.48f}, {0.96f, 0.96f}}, Green);
             for (int i = 0; i < 4; ++i)
                 e.Mark(0.1f + i * 0.22f, 0.95f, 0.3f + i * 0.18f, 0.55f, 0.04f, Scaled(Green, 0.6f));
         }},
        {"Woods",
         [](Emblem& e)
         {
             Tree(e, 0.32f, 0.92f, 0.78f, Green);
             // The second tree's leaves are 0.8 of the first's green, and being added later it
             // stands in front where the two overlap.
             Tree(e, 0.66f, 0.92f, 0.64f, Scaled(Green, 0.8f));
         }},
        {"Quarry",
         [](Emblem& e)
         {
             e.Poly(
                 {{0.06f, 0.94f}, {0.2f, 0.5f}, {0.46f, 0.4f}, {0.62f, 0.6f}, {0.94f, 0.62f}, {0.94f, 0.94f}},
                 Stone);
             // The handle is added before the iron head, so the head covers its top.
             e.Line(0.3f, 0.14f, 0.74f, 0.6f, 0.06f, Wood);
             e.Poly({{0.16f, 0.3f}, {0.3f, 0.12f}, {0.58f, 0.06f}, {0.36f, 0.2f}}, Iron);
         }},
        {"Bloomery",
         [](Emblem& e)
         {
             e.Poly({{0.18f, 0.94f}, {0.26f, 0.3f}, {0.74f, 0.3f}, {0.82f, 0.94f}}, Stone);
             e.Box(0.36f, 0.1f, 0.64f, 0.32f, Stone);
             // The ink box is lit like any shape; the flame's internal flush draws it, with the
             // stone body, before the flame's core.
             e.Box(0.36f, 0.62f, 0.64f, 0.94f, Ink, 0.08f);
             Flame(e, 0.5f, 0.92f, 0.26f);
         }},
        {"Stud",
         [](Emblem& e)
         {
             // Subtract, Union, Circle and Box here are the free shape builders in unit
             // coordinates, and Add maps the result to pixels: the ring between radii 0.2 and 0.38
             // loses its lower middle, where the box covers x 0.3 to 0.7 below the centre.
             e.Add(Subtract(Circle(0.5f, 0.5f, 0.38f),
                            Union(Circle(0.5f, 0.5f, 0.2f), Box(0.3f, 0.5f, 0.7f, 1.0f))),
                   Iron);
             for (int i = 0; i < 3; ++i)
             {
                 // Three dots on either side step 0.14 down and 0.02 inward.
                 e.Dot(0.2f + i * 0.02f, 0.34f + i * 0.14f, 0.025f, Ink);
                 e.Dot(0.8f - i * 0.02f, 0.34f + i * 0.14f, 0.025f, Ink);
             }
         }},
        {"Armoury",
         [](Emblem& e)
         {
             e.Poly({{0.08f, 0.44f},
                     {0.92f, 0.44f},
                     {0.76f, 0.62f},
                     {0.66f, 0.62f},
                     {0.66f, 0.8f},
                     {0.82f, 0.92f},
                     {0.18f, 0.92f},
                     {0.34f, 0.8f},
                     {0.34f, 0.62f},
                     {0.2f, 0.58f}},
                    Iron);
             e.Line(0.5f, 0.38f, 0.78f, 0.1f, 0.06f, Wood);
             e.Box(0.56f, 0.06f, 0.76f, 0.2f, Steel, 0.02f);
         }},
        {"Saltpans",
         [](Emblem& e)
         {
             Waves(e, 0.76f, Water);
             e.Poly({{0.2f, 0.66f}, {0.5f, 0.16f}, {0.8f, 0.66f}}, White);
         }},
        // Skills.
        {"Combat",
         [](Emblem& e)
         {
             // Two blades cross corner to corner; the second is lit over the first where they
             // cross.
             Blade(e, 0.14f, 0.12f, 0.84f, 0.86f, 0.055f);
             Blade(e, 0.86f, 0.12f, 0.16f, 0.86f, 0.055f);
         }},
        {"Spy",
         [](Emblem& e)
         {
             // Two circles of radius 0.62 with centres 0.9 apart intersect in a lens from y 0.33
             // to 0.67; at mid-height it spans about 0.85, since sqrt(0.62² - 0.45²) ≈ 0.43 either
             // side.
             e.Add(Intersect(Circle(0.5f, 0.95f, 0.62f), Circle(0.5f, 0.05f, 0.62f)), White);
             e.Circle(0.5f, 0.5f, 0.17f, Blue);
             // The Dot flushes the lens and iris, then the dark pupil and the small white dot lie
             // flat on top.
             e.Dot(0.5f, 0.5f, 0.08f, Ink);
             e.Dot(0.45f, 0.45f, 0.03f, White);
         }},
        {"Diplomacy",
         [](Emblem& e)
         {
             e.Box(0.14f, 0.16f, 0.86f, 0.78f, Parchment, 0.04f);
             // Scaled(Ink, 2) doubles the ink's components, giving lines lighter than the ink
             // itself.
             e.Mark(0.24f, 0.32f, 0.76f, 0.32f, 0.03f, Scaled(Ink, 2));
             e.Mark(0.24f, 0.44f, 0.7f, 0.44f, 0.03f, Scaled(Ink, 2));
             e.Mark(0.24f, 0.56f, 0.6f, 0.56f, 0.03f, Scaled(Ink, 2));
             e.Line(0.62f, 0.7f, 0.56f, 0.94f, 0.05f, Red);
             e.Line(0.66f, 0.7f, 0.74f, 0.94f, 0.05f, Red);
             // The ribbons are added before the disc, so the disc covers their tops.
             e.Circle(0.64f, 0.7f, 0.12f, Red);
         }},
        {"Trade",
         [](Emblem& e)
         {
             e.Line(0.5f, 0.12f, 0.5f, 0.84f, 0.05f, Wood);
             e.Line(0.14f, 0.24f, 0.86f, 0.24f, 0.05f, Gold);
             e.Poly({{0.04f, 0.56f}, {0.36f, 0.56f}, {0.3f, 0.66f}, {0.1f, 0.66f}}, Gold);
             e.Poly({{0.64f, 0.56f}, {0.96f, 0.56f}, {0.9f, 0.66f}, {0.7f, 0.66f}}, Gold);
             e.Box(0.3f, 0.82f, 0.7f, 0.92f, Wood);
             // The cords run 0.12 out either side from the beam's ends to the pans; the first Mark
             // flushes post, beam, pans and base, so all cords lie over them.
             e.Mark(0.2f, 0.24f, 0.08f, 0.56f, 0.02f, Ink);
             e.Mark(0.2f, 0.24f, 0.32f, 0.56f, 0.02f, Ink);
             e.Mark(0.8f, 0.24f, 0.68f, 0.56f, 0.02f, Ink);
             e.Mark(0.8f, 0.24f, 0.92f, 0.56f, 0.02f, Ink);
         }},
        {"Construction",
         [](Emblem& e)
         {
             Tower(e, 0.42f, 0.94f, 0.4f, 0.6f, Stone);
             e.Poly({{0.6f, 0.5f}, {0.94f, 0.42f}, {0.86f, 0.64f}}, Steel);
             e.Line(0.62f, 0.56f, 0.5f, 0.66f, 0.06f, Wood);
         }},
        // Armour.
        {"Quilt",
         [](Emblem& e)
         {
             e.Poly({{0.24f, 0.1f}, {0.76f, 0.1f}, {0.9f, 0.3f}, {0.8f, 0.9f}, {0.2f, 0.9f}, {0.1f, 0.3f}},
                    Cloth);
             for (int i = 0; i < 4; ++i)
                 e.Mark(0.2f, 0.3f + i * 0.15f, 0.8f, 0.3f + i * 0.15f, 0.025f, Scaled(Cloth, 0.6f));
         }},
        {"Leather",
         [](Emblem& e)
         {
             e.Poly({{0.24f, 0.1f}, {0.76f, 0.1f}, {0.9f, 0.3f}, {0.8f, 0.9f}, {0.2f, 0.9f}, {0.1f, 0.3f}},
                    Leather);
             e.Mark(0.5f, 0.16f, 0.5f, 0.86f, 0.03f, Scaled(Leather, 0.6f));
             for (int i = 0; i < 3; ++i)
                 e.Dot(0.42f, 0.34f + i * 0.18f, 0.03f, Gold);
         }},
        {"Ringmail",
         [](Emblem& e)
         {
             e.Poly(
                 {{0.24f, 0.1f}, {0.76f, 0.1f}, {0.92f, 0.4f}, {0.82f, 0.92f}, {0.18f, 0.92f}, {0.08f, 0.4f}},
                 Steel);
             for (int j = 0; j < 5; ++j)
                 for (int i = 0; i < 4; ++i)
                     e.Dot(0.26f + i * 0.16f + (j % 2) * 0.08f, 0.26f + j * 0.14f, 0.035f,
                           Scaled(Steel, 0.6f));
         }},
        {"Plate",
         [](Emblem& e)
         {
             e.Poly({{0.2f, 0.12f},
                     {0.38f, 0.2f},
                     {0.62f, 0.2f},
                     {0.8f, 0.12f},
                     {0.86f, 0.5f},
                     {0.7f, 0.92f},
                     {0.3f, 0.92f},
                     {0.14f, 0.5f}},
                    Silver);
             e.Mark(0.5f, 0.22f, 0.5f, 0.88f, 0.04f, Scaled(Silver, 0.7f));
         }},
        {"Mantlet",
         [](Emblem& e)
         {
             // Planks 0.18 wide at a pitch of 0.19 leave gaps of 0.01, which the outline fills
             // with ink; the iron Marks then flush the planks and lie across all of them.
             for (int i = 0; i < 4; ++i)
                 e.Box(0.12f + i * 0.19f, 0.14f, 0.3f + i * 0.19f, 0.9f, Wood, 0.03f);
             e.Mark(0.12f, 0.34f, 0.88f, 0.34f, 0.06f, Iron);
             e.Mark(0.12f, 0.7f, 0.88f, 0.7f, 0.06f, Iron);
         }},
        // Weapons.
        {"Spear",
         [](Emblem& e)
         {
             e.Line(0.18f, 0.9f, 0.7f, 0.3f, 0.06f, Wood);
             // The head's base runs from (0.78, 0.36) to (0.64, 0.24) and crosses the shaft's end
             // at (0.7, 0.3), covering it.
             e.Poly({{0.88f, 0.1f}, {0.78f, 0.36f}, {0.64f, 0.24f}}, Steel);
         }},
        {"Bow",
         [](Emblem& e)
         {
             // A circle of radius 0.62 minus one of 0.6 shifted 0.08 left leaves a crescent 0.1
             // thick at the right, its outer edge at 0.78 and inner at 0.68; its left part lies
             // outside the picture.
             e.Add(Subtract(Circle(0.16f, 0.5f, 0.62f), Circle(0.08f, 0.5f, 0.6f)), Wood);
             // The string Mark flushes the limb; the shaft and head queued after it are drawn at
             // the final flush, over the string.
             e.Mark(0.3f, 0.06f, 0.3f, 0.94f, 0.02f, White);
             e.Line(0.3f, 0.5f, 0.9f, 0.5f, 0.035f, Wood);
             e.Poly({{0.96f, 0.5f}, {0.84f, 0.44f}, {0.84f, 0.56f}}, Steel);
         }},
        {"Pike",
         [](Emblem& e)
         {
             e.Line(0.08f, 0.96f, 0.78f, 0.22f, 0.05f, Wood);
             e.Poly({{0.94f, 0.04f}, {0.84f, 0.26f}, {0.72f, 0.16f}}, Steel);
         }},
        {"Lance",
         [](Emblem& e)
         {
             e.Poly({{0.92f, 0.08f}, {0.3f, 0.6f}, {0.4f, 0.7f}}, Red);
             e.Poly({{0.46f, 0.6f}, {0.22f, 0.74f}, {0.3f, 0.82f}}, Steel);
             e.Line(0.16f, 0.88f, 0.3f, 0.74f, 0.06f, Wood);
             Blade(e, 0.86f, 0.6f, 0.54f, 0.94f, 0.04f);
         }},
        {"Mattock",
         [](Emblem& e)
         {
             e.Line(0.2f, 0.9f, 0.66f, 0.3f, 0.07f, Wood);
             e.Poly({{0.38f, 0.14f}, {0.66f, 0.28f}, {0.92f, 0.5f}, {0.62f, 0.36f}}, Iron);
             e.Poly({{0.66f, 0.28f}, {0.74f, 0.12f}, {0.8f, 0.16f}, {0.7f, 0.34f}}, Iron);
         }},
        {"Ramhead",
         [](Emblem& e)
         {
             e.Box(0.04f, 0.38f, 0.62f, 0.62f, Wood, 0.1f);
             e.Poly({{0.56f, 0.3f}, {0.8f, 0.3f}, {0.96f, 0.5f}, {0.8f, 0.7f}, {0.56f, 0.7f}}, Iron);
             e.Line(0.3f, 0.38f, 0.3f, 0.62f, 0.06f, Iron);
         }},
        {"Warblade", [](Emblem& e) { Blade(e, 0.5f, 0.04f, 0.5f, 0.96f, 0.08f); }},
        // Realms' arms (drawn pale: the map tints flags with the player's colour).
        {"Corvel",
         [](Emblem& e)
         {
             e.Poly({{0.16f, 0.5f},
                     {0.42f, 0.36f},
                     {0.52f, 0.22f},
                     {0.66f, 0.22f},
                     {0.8f, 0.3f},
                     {0.66f, 0.34f},
                     {0.64f, 0.46f},
                     {0.9f, 0.8f},
                     {0.6f, 0.66f},
                     {0.5f, 0.82f},
                     {0.44f, 0.64f}},
                    Black);
             // The Dot flushes the eleven-point polygon and lies flat on it.
             e.Dot(0.6f, 0.28f, 0.025f, White);
         }},
        {"Brannock",
         [](Emblem& e)
         {
             // A circle of 0.36 minus one of 0.26 set 0.08 higher leaves a crescent 0.18 thick at
             // the bottom and 0.02 at the top.
             e.Add(Subtract(Circle(0.44f, 0.38f, 0.36f), Circle(0.44f, 0.3f, 0.26f)), White);
             e.Poly({{0.76f, 0.34f}, {0.9f, 0.2f}, {0.92f, 0.44f}}, White);
             e.Line(0.2f, 0.58f, 0.7f, 0.7f, 0.04f, Leather);
         }},
        {"Saltreach",
         [](Emblem& e)
         {
             e.Poly({{0.12f, 0.6f}, {0.88f, 0.6f}, {0.74f, 0.8f}, {0.26f, 0.8f}}, DarkWood);
             e.Line(0.5f, 0.12f, 0.5f, 0.6f, 0.04f, DarkWood);
             e.Poly({{0.52f, 0.16f}, {0.82f, 0.52f}, {0.52f, 0.52f}}, White);
             Waves(e, 0.88f, Water);
         }},
        {"Emberfold",
         [](Emblem& e)
         {
             e.Poly({{0.1f, 0.56f},
                     {0.9f, 0.56f},
                     {0.74f, 0.7f},
                     {0.66f, 0.7f},
                     {0.66f, 0.84f},
                     {0.8f, 0.92f},
                     {0.2f, 0.92f},
                     {0.34f, 0.84f},
                     {0.34f, 0.7f},
                     {0.2f, 0.66f}},
                    Iron);
             // The flame's flush draws the iron shape with the outer fire; the core follows at
             // DrawMotif's final flush.
             Flame(e, 0.5f, 0.52f, 0.44f);
         }},
        {"Wendmere",
         [](Emblem& e)
         {
             for (int i = 0; i < 3; ++i)
             {
                 float x = 0.3f + i * 0.2f;
                 // The stalks lean by (i - 1) × 0.06 at the top, left, upright and right, and each
                 // head sits 0.07 × (i - 1) out, a little past its stalk.
                 e.Line(x, 0.9f, x + (i - 1) * 0.06f, 0.3f, 0.035f, Green);
                 e.Ellipse(x + (i - 1) * 0.07f, 0.26f, 0.045f, 0.12f, Leather);
             }
             Waves(e, 0.82f, Water);
         }},
        {"Galdhaven",
         [](Emblem& e)
         {
             Tower(e, 0.5f, 0.9f, 0.3f, 0.5f, White);
             // The roof's base at 0.32 meets the tops of the merlons, so the two touch and share
             // an outline.
             e.Poly({{0.5f, 0.06f}, {0.68f, 0.32f}, {0.32f, 0.32f}}, Red);
             e.Box(0.45f, 0.62f, 0.55f, 0.9f, DarkWood, 0.04f);
             Wheat(e, 0.16f, 0.92f, 0.5f, 0, Straw);
             Wheat(e, 0.84f, 0.92f, 0.5f, 0, Straw);
         }},
        // Standing between rulers.
        {"War",
         [](Emblem& e)
         {
             Blade(e, 0.14f, 0.12f, 0.84f, 0.86f, 0.055f);
             Blade(e, 0.86f, 0.12f, 0.16f, 0.86f, 0.055f);
             // The red Dot flushes the crossed blades and lies flat on their crossing.
             e.Dot(0.5f, 0.5f, 0.09f, Red);
         }},
        {"Hostile",
         [](Emblem& e)
         {
             Blade(e, 0.5f, 0.06f, 0.5f, 0.94f, 0.07f);
             e.Dot(0.5f, 0.5f, 0.06f, Red);
         }},
        {"Neutral",
         [](Emblem& e)
         {
             e.Circle(0.5f, 0.5f, 0.36f, Stone);
             // The Mark flushes the disc and lies flat across it, 0.4 long.
             e.Mark(0.3f, 0.5f, 0.7f, 0.5f, 0.08f, Ink);
         }},
        {"Friendly",
         [](Emblem& e)
         {
             e.Line(0.2f, 0.84f, 0.78f, 0.2f, 0.05f, Green);
             for (int i = 0; i < 4; ++i)
             {
                 float t = 0.2f + i * 0.17f;
                 // t steps 0.2, 0.37, 0.54 and 0.71 along the stem from (0.2, 0.84), which reaches
                 // (0.78, 0.2) at t 0.8; two leaves sit at each step.
                 float x = 0.2f + 0.58f * t / 0.8f, y = 0.84f - 0.64f * t / 0.8f;
                 e.Ellipse(x - 0.08f, y - 0.04f, 0.08f, 0.04f, Green);
                 e.Ellipse(x + 0.06f, y + 0.06f, 0.04f, 0.08f, Green);
             }
         }},
        {"Alliance",
         [](Emblem& e)
         {
             // Two rings 0.09 thick with centres 0.24 apart overlap; both are outlined before
             // either is filled, so the right ring's fill lies over the left where they cross.
             e.Add(Subtract(Circle(0.38f, 0.5f, 0.26f), Circle(0.38f, 0.5f, 0.17f)), Gold);
             e.Add(Subtract(Circle(0.62f, 0.5f, 0.26f), Circle(0.62f, 0.5f, 0.17f)), Gold);
         }},
        // Chance events.
        {"Fever",
         [](Emblem& e)
         {
             e.Circle(0.5f, 0.42f, 0.3f, White);
             // The round top and the box below overlap and share one outline; the first Dot then
             // flushes them, and the dots and Marks lie flat.
             e.Box(0.34f, 0.56f, 0.66f, 0.84f, White, 0.06f);
             e.Dot(0.39f, 0.42f, 0.08f, Ink);
             e.Dot(0.61f, 0.42f, 0.08f, Ink);
             e.Dot(0.5f, 0.58f, 0.04f, Ink);
             e.Mark(0.42f, 0.72f, 0.42f, 0.84f, 0.03f, Ink);
             e.Mark(0.58f, 0.72f, 0.58f, 0.84f, 0.03f, Ink);
         }},
        {"Desertion",
         [](Emblem& e)
         {
             e.Line(0.14f, 0.9f, 0.6f, 0.12f, 0.05f, Wood);
             e.Poly({{0.66f, 0.02f}, {0.62f, 0.22f}, {0.5f, 0.14f}}, Steel);
             // Three ellipses step 0.16 up and right.
             for (int i = 0; i < 3; ++i)
                 e.Ellipse(0.5f + i * 0.16f, 0.86f - i * 0.16f, 0.06f, 0.09f, Leather);
         }},
        {"Blight",
         [](Emblem& e)
         {
             // Straw scaled to 0.55 gives a faded ear leaning 0.22 at the top; the Dots flush it
             // and lie flat on it.
             Wheat(e, 0.5f, 0.92f, 0.76f, 0.22f, Scaled(Straw, 0.55f));
             e.Dot(0.62f, 0.36f, 0.05f, Black);
             e.Dot(0.56f, 0.5f, 0.04f, Black);
         }},
        {"Flood",
         [](Emblem& e)
         {
             e.Poly({{0.2f, 0.62f}, {0.2f, 0.38f}, {0.5f, 0.14f}, {0.8f, 0.38f}, {0.8f, 0.62f}}, Wood);
             // The red shape is added after the wooden one and covers its top edge at 0.14.
             e.Poly({{0.12f, 0.42f}, {0.5f, 0.1f}, {0.88f, 0.42f}, {0.5f, 0.2f}}, Red);
             Waves(e, 0.66f, Water);
         }},
        {"Settlers",
         [](Emblem& e)
         {
             e.Box(0.14f, 0.4f, 0.8f, 0.7f, Wood, 0.03f);
             // The ellipse centred at y 0.42 loses everything below that line, leaving its upper
             // half, which overlaps the box's top at 0.4.
             e.Add(Subtract(Ellipse(0.47f, 0.42f, 0.34f, 0.28f), Box(0, 0.42f, 1, 1)), Cloth);
             e.Circle(0.28f, 0.76f, 0.12f, DarkWood);
             e.Circle(0.68f, 0.76f, 0.12f, DarkWood);
         }},
        {"Volunteers",
         [](Emblem& e)
         {
             for (int i = 0; i < 3; ++i)
             {
                 float x = 0.26f + i * 0.24f;
                 // Three shafts 0.24 apart, each capped by a steel head whose base at 0.22
                 // overlaps the shaft's top at 0.2.
                 e.Line(x, 0.94f, x, 0.2f, 0.045f, Wood);
                 e.Poly({{x, 0.04f}, {x + 0.06f, 0.22f}, {x - 0.06f, 0.22f}}, Steel);
             }
         }},
        {"Harvest",
         [](Emblem& e)
         {
             Wheat(e, 0.3f, 0.92f, 0.8f, -0.14f, Straw);
             Wheat(e, 0.7f, 0.92f, 0.8f, 0.14f, Straw);
             Wheat(e, 0.42f, 0.92f, 0.86f, -0.05f, Straw);
             Wheat(e, 0.58f, 0.92f, 0.86f, 0.05f, Straw);
             // The band is added after all four ears and lies over their stalks.
             e.Box(0.3f, 0.64f, 0.7f, 0.72f, Red, 0.02f);
         }},
        {"NewVein",
         [](Emblem& e)
         {
             e.Poly({{0.04f, 0.96f}, {0.1f, 0.4f}, {0.5f, 0.3f}, {0.96f, 0.46f}, {0.96f, 0.96f}}, Stone);
             // The first Mark flushes the rock; the gold Marks meet at (0.5, 0.56), and the handle
             // and head queued after them are drawn at the final flush, over the marks.
             e.Mark(0.2f, 0.8f, 0.5f, 0.56f, 0.05f, Gold);
             e.Mark(0.5f, 0.56f, 0.86f, 0.7f, 0.05f, Gold);
             e.Line(0.3f, 0.1f, 0.66f, 0.5f, 0.05f, Wood);
             e.Poly({{0.2f, 0.26f}, {0.36f, 0.06f}, {0.58f, 0.04f}}, Iron);
         }},
        {"Hunger",
         [](Emblem& e)
         {
             // Removing the box above y 0.5 keeps the lower half of the ellipse; the flatter dark
             // ellipse on the same centre, added after it, lies across the open top.
             e.Add(Subtract(Ellipse(0.5f, 0.5f, 0.42f, 0.3f), Box(0, 0, 1, 0.5f)), Wood);
             e.Ellipse(0.5f, 0.5f, 0.42f, 0.1f, DarkWood);
             e.Line(0.74f, 0.14f, 0.56f, 0.46f, 0.05f, Iron);
         }},
        {"Arrears",
         [](Emblem& e)
         {
             e.Poly({{0.28f, 0.92f},
                     {0.2f, 0.66f},
                     {0.38f, 0.44f},
                     {0.62f, 0.44f},
                     {0.8f, 0.66f},
                     {0.72f, 0.92f}},
                    Leather);
             // The upper part is the leather scaled to 0.8; the Mark flushes both parts and draws
             // the tie across their join at 0.44.
             e.Poly({{0.38f, 0.44f}, {0.3f, 0.18f}, {0.7f, 0.18f}, {0.62f, 0.44f}}, Scaled(Leather, 0.8f));
             e.Mark(0.36f, 0.46f, 0.64f, 0.46f, 0.04f, Ink);
         }},
        {"Uprising",
         [](Emblem& e)
         {
             e.Line(0.3f, 0.94f, 0.46f, 0.36f, 0.06f, Wood);
             // The flame's flush draws the first stick and the outer fire; the second stick and
             // the three iron lines are drawn with the core at DrawMotif's final flush.
             Flame(e, 0.48f, 0.38f, 0.3f);
             e.Line(0.82f, 0.94f, 0.64f, 0.2f, 0.045f, Wood);
             for (int i = 0; i < 3; ++i)
                 e.Line(0.58f + i * 0.06f, 0.06f, 0.6f + i * 0.05f, 0.24f, 0.035f, Iron);
         }},
        // Reports.
        {"Robbery",
         [](Emblem& e)
         {
             e.Box(0.16f, 0.4f, 0.84f, 0.88f, Wood, 0.04f);
             e.Add(Subtract(Ellipse(0.5f, 0.42f, 0.34f, 0.2f), Box(0, 0.42f, 1, 1)), DarkWood);
             e.Box(0.44f, 0.5f, 0.56f, 0.64f, Gold);
             // The red Mark flushes the chest and lies flat across it, corner to corner.
             e.Mark(0.06f, 0.14f, 0.94f, 0.94f, 0.06f, Red);
         }},
        {"Capture",
         [](Emblem& e)
         {
             Tower(e, 0.5f, 0.92f, 0.44f, 0.56f, Stone);
             // The pole is added after the tower and the flag after the pole, so the flag covers
             // its top.
             e.Line(0.5f, 0.28f, 0.5f, 0.04f, 0.04f, DarkWood);
             e.Poly({{0.52f, 0.04f}, {0.86f, 0.1f}, {0.52f, 0.18f}}, Red);
         }},
        {"Victory",
         [](Emblem& e)
         {
             e.Add(Subtract(Circle(0.5f, 0.5f, 0.4f), Circle(0.5f, 0.5f, 0.28f)), Green);
             // The blade is added after the ring and lies across it.
             Blade(e, 0.5f, 0.06f, 0.5f, 0.94f, 0.06f);
         }},
        {"Defeat",
         [](Emblem& e)
         {
             Blade(e, 0.2f, 0.3f, 0.86f, 0.8f, 0.055f);
             e.Poly({{0.1f, 0.9f},
                     {0.3f, 0.86f},
                     {0.5f, 0.92f},
                     {0.7f, 0.86f},
                     {0.9f, 0.92f},
                     {0.9f, 0.96f},
                     {0.1f, 0.96f}},
                    Stone);
         }},
        {"VictoryFortress",
         [](Emblem& e)
         {
             Tower(e, 0.5f, 0.94f, 0.5f, 0.5f, Stone);
             e.Poly({{0.5f, 0.04f}, {0.66f, 0.2f}, {0.5f, 0.36f}, {0.34f, 0.2f}}, Green);
         }},
        {"DefeatFortress",
         [](Emblem& e)
         {
             e.Poly({{0.25f, 0.94f},
                     {0.25f, 0.4f},
                     {0.38f, 0.32f},
                     {0.46f, 0.46f},
                     {0.58f, 0.36f},
                     {0.75f, 0.5f},
                     {0.75f, 0.94f}},
                    Stone);
             // The flame's flush draws the broken wall with the outer fire over it; the core
             // follows at the final flush.
             Flame(e, 0.5f, 0.6f, 0.3f);
         }},
        // Map markers.
        {"FreeLand", [](Emblem& e) { Banner(e, White); }},
        {"Fortress",
         [](Emblem& e)
         {
             Tower(e, 0.5f, 0.94f, 0.56f, 0.64f, Stone);
             e.Box(0.42f, 0.66f, 0.58f, 0.94f, DarkWood, 0.06f);
         }},
        {"Land",
         [](Emblem& e)
         {
             e.Poly({{0.5f, 0.96f}, {0.2f, 0.44f}, {0.3f, 0.14f}, {0.7f, 0.14f}, {0.8f, 0.44f}}, Red);
             // The Dot flushes the red shape and lies flat on it at y 0.34.
             e.Dot(0.5f, 0.34f, 0.1f, White);
         }},
        // The age of old news: an hourglass, its sand run mostly through.
        {"History",
         [](Emblem& e)
         {
             e.Box(0.2f, 0.06f, 0.8f, 0.16f, DarkWood, 0.03f);
             e.Box(0.2f, 0.84f, 0.8f, 0.94f, DarkWood, 0.03f);
             e.Poly({{0.28f, 0.16f},
                     {0.72f, 0.16f},
                     {0.54f, 0.5f},
                     {0.72f, 0.84f},
                     {0.28f, 0.84f},
                     {0.46f, 0.5f}},
                    Parchment);
             // The flush finishes frame and glass, so the sand gets its own outlines over the
             // parchment.
             e.Flush();
             // The stream Mark has nothing left to flush; the two heaps queued after it are drawn
             // at the final flush, over it.
             e.Mark(0.5f, 0.5f, 0.5f, 0.74f, 0.04f, Straw);
             e.Poly({{0.34f, 0.84f}, {0.5f, 0.66f}, {0.66f, 0.84f}}, Straw);
             e.Poly({{0.4f, 0.28f}, {0.6f, 0.28f}, {0.5f, 0.4f}}, Straw);
         }},
        // The game screens' status icons: a battery with a short charge (amber when low, red and
        // a warning stroke when critical) and a memory chip with a red low mark.
        {"BatteryLow",
         [](Emblem& e)
         {
             // Case, cap and face are nested boxes: all outlines go first, then each later fill
             // covers the one before, leaving an ink rim 0.05 wide around the face.
             e.Box(0.12f, 0.3f, 0.82f, 0.7f, Ink, 0.06f);
             e.Box(0.82f, 0.42f, 0.9f, 0.58f, Ink, 0.02f);
             e.Box(0.17f, 0.35f, 0.77f, 0.65f, Parchment, 0.03f);
             // The charge fills 0.18 of the face's 0.6 width.
             e.Box(0.2f, 0.38f, 0.38f, 0.62f, Fire, 0.02f);
         }},
        {"BatteryCritical",
         [](Emblem& e)
         {
             e.Box(0.12f, 0.3f, 0.82f, 0.7f, Ink, 0.06f);
             e.Box(0.82f, 0.42f, 0.9f, 0.58f, Ink, 0.02f);
             e.Box(0.17f, 0.35f, 0.77f, 0.65f, Parchment, 0.03f);
             // A narrower charge, 0.07 wide; the flush then lets the two red strokes lie flat
             // above and below the case, outside it.
             e.Box(0.2f, 0.38f, 0.27f, 0.62f, Red, 0.02f);
             e.Flush();
             e.Mark(0.5f, 0.06f, 0.5f, 0.2f, 0.08f, Red);
             e.Mark(0.5f, 0.8f, 0.5f, 0.94f, 0.08f, Red);
         }},
        {"MemoryLow",
         [](Emblem& e)
         {
             for (float x : {0.3f, 0.43f, 0.57f, 0.7f})
             {
                 // The pins are drawn flat first; the body queued next spans 0.22 to 0.78, so its
                 // outline covers their inner ends at 0.24 and 0.76.
                 e.Mark(x, 0.1f, x, 0.24f, 0.05f, Silver);
                 e.Mark(x, 0.76f, x, 0.9f, 0.05f, Silver);
             }
             e.Box(0.2f, 0.22f, 0.8f, 0.78f, Ink, 0.06f);
             e.Box(0.26f, 0.28f, 0.74f, 0.72f, Iron, 0.04f);
             // The flush draws the body so the red bar lies over it.
             e.Flush();
             e.Mark(0.36f, 0.5f, 0.64f, 0.5f, 0.1f, Red);
         }},
        {"Flag", [](Emblem& e) { Banner(e, White); }},
        // The map screen's commands.
        {"Menu",
         [](Emblem& e)
         {
             // Three bars 0.14 high at a pitch of 0.24.
             for (float y : {0.26f, 0.5f, 0.74f})
                 e.Box(0.16f, y - 0.07f, 0.84f, y + 0.07f, Parchment, 0.04f);
         }},
        {"Help",
         [](Emblem& e)
         {
             e.Poly({{0.08f, 0.2f}, {0.48f, 0.26f}, {0.48f, 0.9f}, {0.08f, 0.84f}}, Parchment);
             // The pages leave a gap of 0.04 in the middle; after the flush, each page's lines
             // tilt by 0.03 the same way as its top edge.
             e.Poly({{0.52f, 0.26f}, {0.92f, 0.2f}, {0.92f, 0.84f}, {0.52f, 0.9f}}, Parchment);
             e.Flush();
             for (int i = 0; i < 3; ++i)
             {
                 e.Mark(0.16f, 0.38f + i * 0.14f, 0.4f, 0.41f + i * 0.14f, 0.03f, Scaled(Ink, 2));
                 e.Mark(0.6f, 0.41f + i * 0.14f, 0.84f, 0.38f + i * 0.14f, 0.03f, Scaled(Ink, 2));
             }
         }},
        {"Leave",
         [](Emblem& e)
         {
             e.Box(0.12f, 0.08f, 0.6f, 0.94f, DarkWood, 0.03f);
             // The lighter leaf covers part of the frame; the flush draws both before the knob,
             // and the arrow queued after the knob is drawn at the final flush, across the door.
             e.Poly({{0.2f, 0.16f}, {0.5f, 0.08f}, {0.5f, 0.94f}, {0.2f, 0.86f}}, Wood);
             e.Flush();
             e.Dot(0.42f, 0.52f, 0.04f, Gold);
             Arrow(e, 0.5f, 1, 0.2f, Green);
         }},
        {"EndTurn",
         [](Emblem& e)
         {
             e.Circle(0.5f, 0.5f, 0.4f, Parchment);
             e.Flush();
             // The flush puts both hands flat on the face, one up to 0.2 and one toward the lower
             // right; the red Dot goes last over their meeting point.
             e.Mark(0.5f, 0.5f, 0.5f, 0.2f, 0.07f, Ink);
             e.Mark(0.5f, 0.5f, 0.72f, 0.6f, 0.07f, Ink);
             e.Dot(0.5f, 0.5f, 0.06f, Red);
         }},
        {"Location",
         [](Emblem& e)
         {
             e.Poly({{0.5f, 0.12f}, {0.88f, 0.86f}, {0.12f, 0.86f}}, Cloth);
             e.Flush();
             // The Mark is the cloth scaled to 0.45 and lies flat on the triangle; the pole and
             // flag queued next are drawn at the final flush.
             e.Mark(0.5f, 0.4f, 0.5f, 0.84f, 0.1f, Scaled(Cloth, 0.45f));
             e.Line(0.5f, 0.14f, 0.5f, 0.02f, 0.04f, DarkWood);
             e.Poly({{0.52f, 0.02f}, {0.74f, 0.06f}, {0.52f, 0.11f}}, Red);
         }},
        {"Lands",
         [](Emblem& e)
         {
             e.Poly({{0.06f, 0.2f},
                     {0.36f, 0.12f},
                     {0.64f, 0.2f},
                     {0.94f, 0.12f},
                     {0.94f, 0.8f},
                     {0.64f, 0.88f},
                     {0.36f, 0.8f},
                     {0.06f, 0.88f}},
                    Parchment);
             e.Flush();
             // The fold lines lie at the polygon's inner corners, x 0.36 and 0.64.
             e.Mark(0.36f, 0.14f, 0.36f, 0.8f, 0.03f, Scaled(Parchment, 0.7f));
             e.Mark(0.64f, 0.2f, 0.64f, 0.86f, 0.03f, Scaled(Parchment, 0.7f));
             e.Dot(0.5f, 0.46f, 0.09f, Red);
             e.Mark(0.2f, 0.6f, 0.8f, 0.46f, 0.03f, Green);
         }},
        {"Report",
         [](Emblem& e)
         {
             // A letter of the turn's news under a red seal.
             e.Box(0.14f, 0.12f, 0.86f, 0.88f, Parchment, 0.04f);
             // The flush puts the four lines, 0.13 apart, on the sheet, and the seal Dot goes last
             // over them.
             e.Flush();
             for (int i = 0; i < 4; ++i)
                 e.Mark(0.24f, 0.26f + i * 0.13f, 0.76f, 0.26f + i * 0.13f, 0.03f, Scaled(Ink, 2));
             e.Dot(0.68f, 0.76f, 0.1f, Red);
         }},
        {"Warnings",
         [](Emblem& e)
         {
             e.Poly({{0.5f, 0.08f}, {0.94f, 0.9f}, {0.06f, 0.9f}}, Straw);
             e.Flush();
             // After the flush the red stroke from 0.34 to 0.64 and the dot at 0.77 lie flat on
             // the triangle.
             e.Mark(0.5f, 0.34f, 0.5f, 0.64f, 0.1f, Red);
             e.Dot(0.5f, 0.77f, 0.06f, Red);
         }},
        {"ChevronDown", [](Emblem& e) { Chevron(e, 0.56f, 1, Parchment); }},
        {"ChevronUp", [](Emblem& e) { Chevron(e, 0.44f, -1, Parchment); }},
        {"Production",
         [](Emblem& e)
         {
             e.Poly({{0.1f, 0.5f},
                     {0.9f, 0.5f},
                     {0.76f, 0.66f},
                     {0.62f, 0.66f},
                     {0.66f, 0.9f},
                     {0.34f, 0.9f},
                     {0.38f, 0.66f},
                     {0.2f, 0.66f}},
                    Iron);
             e.Line(0.3f, 0.44f, 0.72f, 0.08f, 0.07f, Wood);
             e.Box(0.6f, 0.06f, 0.9f, 0.22f, Steel, 0.03f);
         }},
        {"ShowCastle",
         [](Emblem& e)
         {
             Tower(e, 0.5f, 0.94f, 0.56f, 0.56f, Stone);
             e.Box(0.42f, 0.7f, 0.58f, 0.94f, DarkWood, 0.06f);
             // The pole rises from the merlons' tops at 0.3; the flag is added last and covers its
             // top.
             e.Line(0.5f, 0.3f, 0.5f, 0.04f, 0.04f, DarkWood);
             e.Poly({{0.52f, 0.04f}, {0.84f, 0.1f}, {0.52f, 0.18f}}, Green);
         }},
        {"Transfer",
         [](Emblem& e)
         {
             Arrow(e, 0.32f, 1, 0.2f, Gold);
             // The arrows point opposite ways, their heads spanning 0.12 to 0.52 and 0.5 to 0.9,
             // so they overlap by 0.02 and share an outline where they meet.
             Arrow(e, 0.7f, -1, 0.2f, Straw);
         }},
        {"March", [](Emblem& e) { Arrow(e, 0.5f, 1, 0.32f, Green); }},
        // The battle screen's commands.
        {"TurnLeft", [](Emblem& e) { TurnArrow(e, 0.5f, 0.54f, 0.3f, -0.25f, -2.9f, Parchment); }},
        {"TurnRight", [](Emblem& e) { TurnArrow(e, 0.5f, 0.54f, 0.3f, 3.39f, 6.04f, Parchment); }},
        {"TurnRound", [](Emblem& e) { TurnArrow(e, 0.5f, 0.5f, 0.3f, 2.2f, -2.4f, Parchment); }},
        {"Walls",
         [](Emblem& e)
         {
             // A curtain wall between two towers.
             e.Box(0.18f, 0.5f, 0.82f, 0.9f, Scaled(Stone, 0.85f), 0.01f);
             for (int i = 0; i < 3; ++i)
                 e.Box(0.3f + i * 0.15f, 0.42f, 0.38f + i * 0.15f, 0.51f, Scaled(Stone, 0.85f), 0.005f);
             // The towers are added after the darker wall and stand in front of its ends; the
             // flush lets the door get its own outline over the wall.
             Tower(e, 0.18f, 0.9f, 0.26f, 0.62f, Stone);
             Tower(e, 0.82f, 0.9f, 0.26f, 0.62f, Stone);
             e.Flush();
             e.Box(0.44f, 0.68f, 0.56f, 0.9f, DarkWood, 0.05f);
         }},
        {"Play", [](Emblem& e) { PlayMark(e, 0.3f, 0.5f, Green); }},
        {"Pause",
         [](Emblem& e)
         {
             e.Box(0.26f, 0.2f, 0.42f, 0.8f, Parchment, 0.03f);
             // Two bars 0.16 wide with a gap of 0.16.
             e.Box(0.58f, 0.2f, 0.74f, 0.8f, Parchment, 0.03f);
         }},
        {"Hasten",
         [](Emblem& e)
         {
             PlayMark(e, 0.12f, 0.4f, Gold);
             // Triangles 0.4 wide starting 0.36 apart overlap by 0.04, and both are outlined
             // before either fills, so they read as one mark.
             PlayMark(e, 0.48f, 0.4f, Gold);
         }},
    };
    return drawings;
}

} // namespace

bool DrawMotif(const std::string& motif, Emblem& e)
{
    // An unknown name draws nothing and returns false.
    auto found = Drawings().find(motif);
    if (found == Drawings().end())
        return false;
    found->second(e);
    // The flush draws whatever the drawing left queued, such as a flame's core.
    e.Flush();
    return true;
}
