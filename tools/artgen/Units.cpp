#include "tools/artgen/Units.h"

#include "tools/artgen/Emblem.h"

#include <cmath>

const Sequence Sequences[6] = {{"Stand", 1},  {"Wait", 2},   {"Move", 4},
                               {"Defend", 2}, {"Attack", 4}, {"Fall", 4}};

namespace
{

// The parts that take the player's colour (tabards, caparisons, banners) are a light neutral
// tone: the battle tints every unit through a blend filter, which shows most on them.
const Rgba Neutral = Rgb8(210, 206, 198);

struct Gear
{
    Rgba hose, coat, helmet, skin, leather, wood, steel;
    bool kettleHat; // lowland: broad-brimmed kettle hats; highland: pointed helms
};

Gear GearOf(const std::string& animation)
{
    if (animation == "Highland")
        return {Rgb8(86, 96, 60),  Rgb8(120, 84, 52), Rgb8(150, 154, 162), Rgb8(222, 172, 134),
                Rgb8(110, 70, 38), Rgb8(140, 96, 54), Rgb8(176, 182, 194), false};
    return {Rgb8(70, 84, 112), Rgb8(176, 160, 120), Rgb8(140, 146, 156), Rgb8(230, 180, 140),
            Rgb8(126, 84, 46), Rgb8(150, 104, 60),  Rgb8(180, 186, 198), true};
}

void Add(Model& m, Primitive::Kind kind, Part part, Vec3 a, Vec3 b, float radius, Rgba colour)
{
    m.primitives.push_back({kind, part, a, b, radius, colour});
}

void Ellipsoid(Model& m, Part part, Vec3 centre, Vec3 radii, Rgba c)
{
    Add(m, Primitive::Ellipsoid, part, centre, radii, 0, c);
}

void Block(Model& m, Part part, Vec3 centre, Vec3 half, Rgba c)
{
    Add(m, Primitive::Block, part, centre, half, 0, c);
}

void Capsule(Model& m, Part part, Vec3 a, Vec3 b, float r, Rgba c)
{
    Add(m, Primitive::Capsule, part, a, b, r, c);
}

// A standing soldier, feet at the origin, facing +y; z0 lifts him (a rider).
void Soldier(Model& m, const Gear& g, Rgba body, Rgba tabard, Rgba helmet, bool mounted, float z0 = 0)
{
    m.shoulderLeft = {-7, 0, z0 + 25};
    m.shoulderRight = {7, 0, z0 + 25};
    m.hipLeft = {-3, 0, z0 + 15};
    m.hipRight = {3, 0, z0 + 15};
    m.neck = {0, 0, z0 + 27};
    m.waist = {0, 0, z0 + 15};
    if (mounted)
    {
        Capsule(m, Part::Body, {-4, 0, z0 + 15}, {-7, 2, z0 + 6}, 2.4f, g.hose);
        Capsule(m, Part::Body, {4, 0, z0 + 15}, {7, 2, z0 + 6}, 2.4f, g.hose);
    }
    else
    {
        Capsule(m, Part::LeftLeg, {-3, 0, z0 + 15}, {-3, 0, z0 + 3}, 2.6f, g.hose);
        Capsule(m, Part::RightLeg, {3, 0, z0 + 15}, {3, 0, z0 + 3}, 2.6f, g.hose);
        Ellipsoid(m, Part::LeftLeg, {-3, 1.5f, z0 + 1.6f}, {2.4f, 3.6f, 1.8f}, g.leather);
        Ellipsoid(m, Part::RightLeg, {3, 1.5f, z0 + 1.6f}, {2.4f, 3.6f, 1.8f}, g.leather);
    }
    Ellipsoid(m, Part::Torso, {0, 0, z0 + 20}, {6.5f, 4.2f, 7.5f}, body);
    Block(m, Part::Torso, {0, 0.4f, z0 + 17}, {5.2f, 4.0f, 5.5f}, tabard);
    Ellipsoid(m, Part::Torso, {0, 0, z0 + 13.5f}, {5.6f, 4.0f, 2.2f}, g.leather);
    // Heads are drawn large, as small figures need to be read by them, with the face forward.
    Ellipsoid(m, Part::Head, {0, 0.6f, z0 + 31}, {4.9f, 4.9f, 5.0f}, g.skin);
    Ellipsoid(m, Part::Head, {0, 3.6f, z0 + 30.2f}, {3.2f, 2.2f, 2.6f}, Scaled(g.skin, 1.08f));
    if (g.kettleHat)
    {
        Ellipsoid(m, Part::Head, {0, 0.2f, z0 + 34}, {5.1f, 5.1f, 3.2f}, helmet);
        Ellipsoid(m, Part::Head, {0, 0.2f, z0 + 33.4f}, {6.6f, 6.6f, 0.8f}, helmet);
    }
    else
    {
        Ellipsoid(m, Part::Head, {0, 0.0f, z0 + 34.2f}, {5.3f, 5.3f, 4.0f}, helmet);
        Capsule(m, Part::Head, {0, 5.2f, z0 + 34}, {0, 5.6f, z0 + 30}, 0.8f, helmet);
    }
    Capsule(m, Part::LeftArm, {-7, 0, z0 + 25}, {-7.5f, 1.5f, z0 + 15.5f}, 2.2f, body);
    Capsule(m, Part::RightArm, {7, 0, z0 + 25}, {7.5f, 1.5f, z0 + 15.5f}, 2.2f, body);
    Ellipsoid(m, Part::LeftArm, {-7.5f, 1.8f, z0 + 14.5f}, {1.9f, 1.9f, 1.9f}, g.skin);
    Ellipsoid(m, Part::RightArm, {7.5f, 1.8f, z0 + 14.5f}, {1.9f, 1.9f, 1.9f}, g.skin);
}

void Horse(Model& m, Rgba coat, Rgba caparison)
{
    m.mountFront = {0, 9, 12};
    m.mountHind = {0, -9, 12};
    Ellipsoid(m, Part::Mount, {0, 0, 16}, {6, 14, 6.5f}, coat);
    Block(m, Part::Mount, {0, 0, 14.5f}, {6.6f, 12, 4.6f}, caparison);
    Capsule(m, Part::Mount, {0, 11, 19}, {0, 17, 27}, 3.3f, coat);
    Ellipsoid(m, Part::Mount, {0, 20, 26}, {2.8f, 6, 3}, coat);
    Ellipsoid(m, Part::Mount, {0, 16, 30}, {1.2f, 1.4f, 2.5f}, coat);
    Capsule(m, Part::Mount, {0, -14, 19}, {0, -17, 8}, 1.6f, Scaled(coat, 0.6f));
    for (int side : {-1, 1})
    {
        Capsule(m, Part::MountFrontLegs, {side * 3.5f, 9, 12}, {side * 3.5f, 9.5f, 1}, 1.9f, coat);
        Capsule(m, Part::MountHindLegs, {side * 3.5f, -9, 12}, {side * 3.5f, -9.5f, 1}, 1.9f, coat);
    }
}

} // namespace

bool MakeUnit(const std::string& type, const std::string& animation, UnitLook& out)
{
    Gear g = GearOf(animation);
    Model& m = out.model;
    const Rgba wood = g.wood, steel = g.steel;
    if (type == "Militia")
    {
        Soldier(m, g, g.coat, Neutral, g.leather, false);
        Capsule(m, Part::RightArm, {7.5f, -3, 6}, {7.5f, 6, 46}, 0.9f, wood);
        Ellipsoid(m, Part::RightArm, {7.5f, 6.3f, 48}, {1.3f, 1.3f, 3}, steel);
    }
    else if (type == "Archer")
    {
        Soldier(m, g, Rgb8(84, 112, 60), Neutral, Rgb8(70, 96, 50), false);
        // The bow in the left hand, the quiver on the back.
        Capsule(m, Part::LeftArm, {-7.5f, 3.5f, 26}, {-7.5f, 5, 15}, 0.9f, wood);
        Capsule(m, Part::LeftArm, {-7.5f, 5, 15}, {-7.5f, 3.5f, 4}, 0.9f, wood);
        Capsule(m, Part::Torso, {3, -4.6f, 16}, {-2, -4.6f, 28}, 1.8f, g.leather);
    }
    else if (type == "Pikeman")
    {
        Soldier(m, g, steel, Neutral, g.helmet, false);
        Capsule(m, Part::RightArm, {7.5f, -10, 6}, {7.5f, 26, 32}, 0.8f, wood);
        Ellipsoid(m, Part::RightArm, {7.5f, 27.5f, 33}, {1.1f, 2.6f, 1.6f}, steel);
    }
    else if (type == "Knight")
    {
        out.width = 64;
        out.height = 72;
        out.groundX = 32;
        out.groundY = 54;
        Horse(m, Rgb8(120, 80, 48), Neutral);
        Soldier(m, g, Rgb8(200, 204, 212), Neutral, Rgb8(200, 204, 212), true, 14);
        Capsule(m, Part::RightArm, {7.5f, -8, 26}, {7.5f, 30, 36}, 1.0f, wood);
        Ellipsoid(m, Part::LeftArm, {-9.5f, 2, 32}, {1.2f, 4.6f, 5.6f}, Neutral);
    }
    else if (type == "Sapper")
    {
        Soldier(m, g, g.leather, Scaled(g.leather, 1.2f), g.helmet, false);
        Ellipsoid(m, Part::Torso, {0, -5.5f, 21}, {5, 3.4f, 5.6f}, Scaled(g.coat, 0.8f));
        Capsule(m, Part::RightArm, {7.5f, 1.5f, 15}, {7.5f, 12, 30}, 1.0f, wood);
        Block(m, Part::RightArm, {7.5f, 12, 30.5f}, {1.2f, 7, 1.4f}, Rgb8(96, 98, 104));
    }
    else if (type == "Ram")
    {
        out.width = 64;
        out.height = 64;
        out.groundX = 32;
        out.groundY = 46;
        // A roofed frame on four wheels with a slung beam.
        Block(m, Part::Body, {0, 0, 9}, {8, 15, 1.2f}, Scaled(wood, 0.8f));
        for (int side : {-1, 1})
        {
            Block(m, Part::Body, {side * 7.0f, 0, 13}, {1, 14, 4.5f}, wood);
            Block(m, Part::Body, {side * 4.5f, 0, 19.5f}, {4.6f, 15.5f, 1.2f}, Rgb8(150, 120, 82));
            Ellipsoid(m, Part::Body, {side * 9.0f, 9, 4}, {1.4f, 4, 4}, Scaled(wood, 0.6f));
            Ellipsoid(m, Part::Body, {side * 9.0f, -9, 4}, {1.4f, 4, 4}, Scaled(wood, 0.6f));
        }
        Block(m, Part::Body, {0, 0, 22}, {1.5f, 15.5f, 1.5f}, Neutral);
        Capsule(m, Part::Beam, {0, -14, 13}, {0, 17, 13}, 2.4f, Scaled(wood, 0.9f));
        Ellipsoid(m, Part::Beam, {0, 19, 13}, {3.2f, 3.2f, 3.2f}, Rgb8(90, 92, 100));
    }
    else if (type == "Elite")
    {
        Soldier(m, g, Rgb8(206, 210, 218), Neutral, Rgb8(206, 210, 218), false);
        Ellipsoid(m, Part::Head, {0, -1, 39}, {1.4f, 3.8f, 2.6f}, Rgb8(180, 40, 36));
        // The great blade held upright, and the banner on the back.
        Capsule(m, Part::RightArm, {7.5f, 2, 13}, {7.5f, 4, 40}, 1.2f, Rgb8(220, 226, 236));
        Capsule(m, Part::RightArm, {5, 2, 18}, {10, 2, 18}, 0.9f, Rgb8(220, 180, 60));
        Capsule(m, Part::Torso, {0, -5, 12}, {0, -5, 50}, 0.8f, wood);
        Block(m, Part::Torso, {5, -5, 45}, {5, 0.5f, 4}, Neutral);
    }
    else
        return false;
    return true;
}

Pose PoseOf(const std::string& type, const std::string& sequence, int frame)
{
    Pose pose;
    const float pi = 3.14159265f;
    bool mounted = type == "Knight", ram = type == "Ram";
    if (type == "Sapper")
        pose.lean = 0.25f;
    if (sequence == "Wait")
    {
        pose.headTurn = frame == 0 ? 0.35f : -0.35f;
        pose.bob = frame == 0 ? 0.0f : 0.6f;
    }
    else if (sequence == "Move")
    {
        float phase = frame * pi / 2;
        pose.legSwing = 0.5f * std::sin(phase);
        pose.armSwing = 0.3f * std::sin(phase);
        pose.bob = 0.8f * std::fabs(std::cos(phase));
        pose.mountGait = 0.45f * std::sin(phase);
        if (ram)
            pose.bob = 0.4f * (frame % 2);
    }
    else if (sequence == "Defend")
    {
        pose.leftArm = 1.1f;
        pose.rightArm = 0.4f;
        pose.lean -= 0.1f + 0.05f * frame;
        if (ram)
            pose.beam = -2.0f;
    }
    else if (sequence == "Attack")
    {
        static const float arm[4] = {-0.6f, 1.5f, 1.0f, 0.2f};
        static const float lean[4] = {-0.12f, 0.3f, 0.18f, 0.0f};
        static const float beam[4] = {-4, 6, 2, 0};
        pose.rightArm = arm[frame];
        pose.lean += lean[frame];
        pose.beam = beam[frame];
        if (type == "Archer")
        {
            pose.leftArm = 1.45f;
            pose.rightArm = frame == 1 ? 1.2f : 1.45f;
            pose.lean = 0;
        }
        if (mounted)
            pose.mountGait = frame % 2 ? 0.3f : -0.3f;
    }
    else if (sequence == "Fall")
    {
        static const float fall[4] = {0.15f, 0.45f, 0.8f, 1.0f};
        // A broken ram settles on its side; soldiers fall on their backs.
        pose.fall = ram ? fall[frame] * 0.3f : fall[frame];
        pose.rightArm = 0.6f * fall[frame];
        if (ram)
            pose.bob = -frame * 1.2f;
    }
    return pose;
}
