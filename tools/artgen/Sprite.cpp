/*
 * Renders a Model by ray casting. Move first places each primitive's points by the pose; they are
 * then turned to the facing and scaled, and a screen-space bounding rectangle is stored for each.
 * Every pixel then casts one orthographic ray along the view direction against the primitives
 * whose rectangle contains it, keeping the nearest hit's colour and normal. Hits are shaded in
 * coarse Lambert steps, with a darker rim where the surface turns away. The output is built in
 * three passes over the same buffers: a translucent ground shadow, then an ink outline around the
 * solid pixels, then the shaded model on top.
 */
#include "tools/artgen/Sprite.h"

#include <algorithm>
#include <cmath>

namespace
{

Vec3 Add(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 Sub(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3 Mul(Vec3 a, float k)
{
    return {a.x * k, a.y * k, a.z * k};
}

float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalised(Vec3 a)
{
    float n = std::sqrt(Dot(a, a));
    // A zero vector comes back unchanged, without a division by zero.
    return n > 0 ? Mul(a, 1 / n) : a;
}

// Rotation about the x axis (pitch: forward is +y, up is +z) around a pivot.
Vec3 Pitch(Vec3 p, Vec3 pivot, float angle)
{
    Vec3 q = Sub(p, pivot);
    float c = std::cos(angle), s = std::sin(angle);
    // The rotation turns +y towards +z. At an angle of π/2, a point one unit below the pivot
    // swings to one unit in front of it, so a positive angle moves a hanging limb forward.
    return Add(pivot, {q.x, q.y * c - q.z * s, q.y * s + q.z * c});
}

// Turns about the vertical axis through the origin: (1, 0, 0) at π/2 becomes (0, 1, 0).
Vec3 Yaw(Vec3 p, float angle)
{
    float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A primitive placed by the pose; directions (radii, half sizes) are turned with its points by
// sampling: every primitive is intersected in its own frame, given by three axes.
struct Placed
{
    Primitive::Kind kind;
    // Unit axes of the primitive after the pose and the facing turn; size is measured along these
    // axes.
    Vec3 centre, ex, ey, ez; // frame axes
    Vec3 a, b;               // capsule ends
    float radius;
    Vec3 size; // ellipsoid radii or block half sizes along the axes
    Rgba colour;
    // These come from the bounding sphere plus one pixel, in the same ground-relative units as a
    // pixel's sx and sy.
    float minX, maxX, minY, maxY; // bounds on the screen, relative to the ground point
};

// Moves a point of the model by the pose of its part; the axes go along by moving the tips.
Vec3 Move(Vec3 p, Part part, const Model& m, const Pose& pose)
{
    // The joint turns use the model's rest-position pivots, so they must come before the lean, bob
    // and fall move the whole body. The legs and arms take opposite signs, so one swings forward
    // while the other swings back.
    switch (part)
    {
    case Part::LeftLeg:
        p = Pitch(p, m.hipLeft, pose.legSwing);
        break;
    case Part::RightLeg:
        p = Pitch(p, m.hipRight, -pose.legSwing);
        break;
    case Part::LeftArm:
        p = Pitch(p, m.shoulderLeft, pose.armSwing + pose.leftArm);
        break;
    case Part::RightArm:
        p = Pitch(p, m.shoulderRight, -pose.armSwing + pose.rightArm);
        break;
    case Part::Head:
        p = Add(m.neck, Yaw(Sub(p, m.neck), pose.headTurn));
        break;
    case Part::MountFrontLegs:
        p = Pitch(p, m.mountFront, pose.mountGait);
        break;
    case Part::MountHindLegs:
        p = Pitch(p, m.mountHind, -pose.mountGait);
        break;
    case Part::Beam:
        p.y += pose.beam;
        break;
    default:
        break;
    }
    // The upper body leans forward about the waist.
    if (part == Part::Torso || part == Part::Head || part == Part::LeftArm || part == Part::RightArm)
        p = Pitch(p, m.waist, pose.lean);
    // The bob lifts every part, after the lean.
    p.z += pose.bob;
    // Falling tips everything backwards about the ground and sinks it a little.
    if (pose.fall > 0)
    {
        // At fall = 1 the model turns 1.45 radians backwards about the ground origin and sinks 2
        // pixels. The clamp keeps every point at z >= -1.
        p = Pitch(p, {0, 0, 0}, -pose.fall * 1.45f);
        p.z = std::max(p.z - pose.fall * 2, -1.0f);
    }
    return p;
}

} // namespace

Image RenderModel(const Model& model, const Pose& pose, int direction, int width, int height, float groundX,
                  float groundY, float scale)
{
    // Each direction step turns the model by an eighth of a turn, negated so that steps go
    // clockwise as seen from above.
    const float yaw = -direction * 0.785398f;
    // The camera looks north and down at the battle view's angle (cells are 2/3 as high as wide).
    const float sinA = 0.66f, cosA = std::sqrt(1 - sinA * sinA);
    // With sinA = 0.66, cosA ≈ 0.75. A point 10 units above the ground origin lands 7.5 screen
    // pixels up; a point 10 units north lands 6.6 pixels up. up and right are unit vectors
    // perpendicular to view.
    const Vec3 view = {0, cosA, -sinA}, up = {0, sinA, cosA}, right = {1, 0, 0};
    const Vec3 light = Normalised({-0.55f, 0.45f, 0.75f});

    std::vector<Placed> placed;
    for (const Primitive& p : model.primitives)
    {
        // Order matters: the pose in model space first, then the facing turn, then the scale.
        auto world = [&](Vec3 v) { return Mul(Yaw(Move(v, p.part, model, pose), yaw), scale); };
        Placed q{};
        q.kind = p.kind;
        q.colour = p.colour;
        if (p.kind == Primitive::Capsule)
        {
            q.a = world(p.a);
            q.b = world(p.b);
            // For a capsule only the ends and the radius are kept; the frame axes are left unset.
            q.radius = p.radius * scale;
        }
        else
        {
            q.centre = world(p.a);
            // Each axis is found by moving a point one unit along the model axis and subtracting
            // the moved centre, so the frame turns with the part. The axes are normalised, so the
            // sizes are scaled separately.
            q.ex = Normalised(Sub(world(Add(p.a, {1, 0, 0})), q.centre));
            q.ey = Normalised(Sub(world(Add(p.a, {0, 1, 0})), q.centre));
            q.ez = Normalised(Sub(world(Add(p.a, {0, 0, 1})), q.centre));
            q.size = Mul(p.b, scale);
        }
        // Screen bounds from a bounding sphere: rays outside them cannot hit the primitive.
        Vec3 centre = q.kind == Primitive::Capsule ? Mul(Add(q.a, q.b), 0.5f) : q.centre;
        // For a capsule, half its length plus the radius; for a block, its half diagonal; for an
        // ellipsoid, its largest radius.
        float reach = q.kind == Primitive::Capsule
                          ? std::sqrt(Dot(Sub(q.b, q.a), Sub(q.b, q.a))) / 2 + q.radius
                      : q.kind == Primitive::Block ? std::sqrt(Dot(q.size, q.size))
                                                   : std::max({q.size.x, q.size.y, q.size.z});
        // Projects the centre onto the screen axes relative to the ground point, the same frame as
        // sx and sy.
        float cx = Dot(centre, right), cy = Dot(centre, up);
        q.minX = cx - reach - 1;
        q.maxX = cx + reach + 1;
        q.minY = cy - reach - 1;
        q.maxY = cy + reach + 1;
        placed.push_back(q);
    }

    Image out(width, height);
    // The starting value 1e9 means no hit; best below it marks a covered pixel.
    std::vector<float> depth(static_cast<size_t>(width) * height, 1e9f);
    std::vector<uint8_t> solid(static_cast<size_t>(width) * height, 0);
    std::vector<Rgba> colour(static_cast<size_t>(width) * height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
        {
            // The ray through the pixel centre, starting well in front of the model.
            float sx = px + 0.5f - groundX, sy = groundY - (py + 0.5f);
            // t measures distance from this origin, 120 units back along the view. A surface at t
            // ≤ 0 is ignored.
            Vec3 origin = Sub(Add(Mul(right, sx), Mul(up, sy)), Mul(view, 120));
            float best = 1e9f;
            Vec3 normal{};
            Rgba hit{};
            for (const Placed& q : placed)
            {
                // Rays outside the primitive's rectangle skip its intersection test entirely.
                if (sx < q.minX || sx > q.maxX || sy < q.minY || sy > q.maxY)
                    continue;
                float t = -1;
                Vec3 n{};
                if (q.kind == Primitive::Capsule)
                {
                    // Ray against a capsule: the closest approach to the segment, solved by sampling
                    // the segment's parameter in the ray's frame (exact enough at sprite sizes).
                    // In double precision: thin shafts are far thinner than the ray's length.
                    Vec3 ba = Sub(q.b, q.a), oa = Sub(origin, q.a);
                    // These are the terms of the quadratic for the ray against the infinite
                    // cylinder around the segment, each multiplied by baba = |ba|². h < 0 is a
                    // miss. a near 0 means the ray runs along the axis, and it is treated as no
                    // hit.
                    double baba = Dot(ba, ba), bard = Dot(ba, view), baoa = Dot(ba, oa), rdoa = Dot(view, oa),
                           oaoa = Dot(oa, oa), r2 = static_cast<double>(q.radius) * q.radius;
                    double a = baba - bard * bard, b = baba * rdoa - baoa * bard,
                           c = baba * oaoa - baoa * baoa - r2 * baba;
                    double h = b * b - a * c;
                    if (h >= 0 && a > 1e-9)
                    {
                        // tt is the nearer root. y measures the hit along the axis, scaled by
                        // baba. Between 0 and baba the hit is on the cylinder's side; otherwise
                        // the sphere cap at the nearer end is tested.
                        double tt = (-b - std::sqrt(h)) / a, y = baoa + tt * bard;
                        if (y > 0 && y < baba)
                            t = static_cast<float>(tt);
                        else
                        {
                            Vec3 oc = y <= 0 ? oa : Sub(origin, q.b);
                            // This is the ray-sphere test for the end cap. It depends on view
                            // being a unit vector.
                            double bb = Dot(view, oc), cc = Dot(oc, oc) - r2, hh = bb * bb - cc;
                            if (hh > 0)
                                t = static_cast<float>(-bb - std::sqrt(hh));
                        }
                    }
                    if (t > 0)
                    {
                        Vec3 p = Add(origin, Mul(view, t)), pa = Sub(p, q.a);
                        // The normal points from the nearest point of the segment (its parameter
                        // clamped to [0, 1]) to the hit.
                        float k = std::clamp(static_cast<float>(Dot(pa, ba) / baba), 0.0f, 1.0f);
                        n = Normalised(Sub(pa, Mul(ba, k)));
                    }
                }
                else
                {
                    // Into the primitive's frame.
                    Vec3 o = Sub(origin, q.centre);
                    // Projects onto the unit frame axes, giving the ray in the primitive's own
                    // coordinates.
                    Vec3 lo = {Dot(o, q.ex), Dot(o, q.ey), Dot(o, q.ez)};
                    Vec3 ld = {Dot(view, q.ex), Dot(view, q.ey), Dot(view, q.ez)};
                    if (q.kind == Primitive::Ellipsoid)
                    {
                        // Dividing by the radii turns the ellipsoid into the unit sphere. The
                        // quadratic then uses half-b form, h = b² - ac.
                        Vec3 so = {lo.x / q.size.x, lo.y / q.size.y, lo.z / q.size.z};
                        Vec3 sd = {ld.x / q.size.x, ld.y / q.size.y, ld.z / q.size.z};
                        float a = Dot(sd, sd), b = Dot(so, sd), c = Dot(so, so) - 1, h = b * b - a * c;
                        if (h >= 0)
                        {
                            // This is the nearer root. If the origin were inside, t would be
                            // negative and rejected below.
                            t = (-b - std::sqrt(h)) / a;
                            Vec3 lp = Add(lo, Mul(ld, t));
                            // The normal is the gradient of the ellipsoid, lp / size², mapped back
                            // to the world through the frame axes.
                            Vec3 ln = {lp.x / (q.size.x * q.size.x), lp.y / (q.size.y * q.size.y),
                                       lp.z / (q.size.z * q.size.z)};
                            n = Normalised(Add(Add(Mul(q.ex, ln.x), Mul(q.ey, ln.y)), Mul(q.ez, ln.z)));
                        }
                    }
                    else
                    {
                        // Slab test. tNear is the latest entry and tFar the earliest exit over the
                        // three axes. axis and sign record the face of entry, which gives the
                        // normal.
                        float tNear = -1e9f, tFar = 1e9f;
                        int axis = 0;
                        float sign = 1;
                        const float o3[3] = {lo.x, lo.y, lo.z}, d3[3] = {ld.x, ld.y, ld.z},
                                    s3[3] = {q.size.x, q.size.y, q.size.z};
                        bool miss = false;
                        for (int i = 0; i < 3 && !miss; ++i)
                        {
                            // A ray parallel to a slab misses if it lies outside the slab;
                            // otherwise that axis sets no limit.
                            if (std::fabs(d3[i]) < 1e-6f)
                            {
                                miss = std::fabs(o3[i]) > s3[i];
                                continue;
                            }
                            float t1 = (-s3[i] - o3[i]) / d3[i], t2 = (s3[i] - o3[i]) / d3[i];
                            float s = -1;
                            // A negative direction enters through the + face. Example: o = -10, d
                            // = +1, size 2 gives t1 = 8 and t2 = 12, no swap, so the entry is the
                            // -x face with sign -1.
                            if (t1 > t2)
                            {
                                std::swap(t1, t2);
                                s = 1;
                            }
                            if (t1 > tNear)
                            {
                                tNear = t1;
                                axis = i;
                                sign = s;
                            }
                            tFar = std::min(tFar, t2);
                        }
                        // tNear > 0 rejects a ray that starts inside the box.
                        if (!miss && tNear <= tFar && tNear > 0)
                        {
                            t = tNear;
                            Vec3 axes[3] = {q.ex, q.ey, q.ez};
                            n = Mul(axes[axis], sign);
                        }
                    }
                }
                // Keeps the nearest hit over all primitives.
                if (t > 0 && t < best)
                {
                    best = t;
                    normal = n;
                    hit = q.colour;
                }
            }
            size_t i = static_cast<size_t>(py) * width + px;
            if (best < 1e9f)
            {
                float lambert = std::max(0.0f, Dot(normal, light));
                // Few, clear steps of light read better at sprite sizes than smooth shading.
                float k = 0.55f + 0.6f * std::round(lambert * 4) / 4;
                // Surfaces nearly edge-on to the viewer (cosine below 0.25) are darkened to 85%.
                float rim = Dot(normal, Mul(view, -1)) < 0.25f ? 0.85f : 1.0f;
                colour[i] = Scaled(hit, k * rim);
                solid[i] = 1;
                depth[i] = best;
            }
        }
    // The shadow on the ground, then the outline, then the model.
    Rgba ink = Rgb8(28, 22, 20);
    // The shadow is an ellipse of 13 by 6 pixels at scale 1, centred 2 pixels right of and 1 pixel
    // below the ground point. It is black at 40% alpha.
    float shadowRx = 13 * scale, shadowRy = 6 * scale;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
        {
            float dx = (px + 0.5f - groundX - 2) / shadowRx, dy = (py + 0.5f - groundY - 1) / shadowRy;
            if (dx * dx + dy * dy <= 1)
                out.At(px, py) = Rgba{0, 0, 0, 0.4f};
        }
    // Pixels outside the picture count as empty, so the outline never reads past the buffers.
    auto isSolid = [&](int x, int y)
    { return x >= 0 && y >= 0 && x < width && y < height && solid[static_cast<size_t>(y) * width + x]; };
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
        {
            if (isSolid(px, py))
                continue;
            bool near = false;
            // Manhattan distance ≤ 2 forms a diamond, which gives the two-pixel outline. The ink
            // overwrites the shadow where they meet.
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = std::abs(dx) + std::abs(dy) <= 2 && isSolid(px + dx, py + dy);
            if (near)
                out.At(px, py) = ink;
        }
    // The model goes on last and is forced opaque, over both the shadow and the outline.
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (isSolid(px, py))
                out.At(px, py) = WithAlpha(colour[static_cast<size_t>(py) * width + px], 1);
    return out;
}
