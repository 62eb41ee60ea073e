/*
 * Builds the troop models from text files and gives the pose of each sequence frame.
 * LoadUnitModels reads each type's file once into a static cache of word lines. MakeUnit, which
 * needs that cache filled first, turns each line into primitives, coloured from the gear its
 * animation picks. The soldier and horse lines add whole figures and set the model's joint points.
 * PoseOf works from the type, sequence and frame index alone, without any model.
 */
#include "tools/artgen/Units.h"

#include "tools/artgen/Emblem.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

// Each sequence with its frame count; PoseOf's Attack and Fall tables hold four entries, so the
// frame index it gets must stay below these counts.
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

// Any animation other than "Highland", an unknown name included, gets the lowland gear.
Gear GearOf(const std::string& animation)
{
    if (animation == "Highland")
        return {Rgb8(86, 96, 60),  Rgb8(120, 84, 52), Rgb8(150, 154, 162), Rgb8(222, 172, 134),
                Rgb8(110, 70, 38), Rgb8(140, 96, 54), Rgb8(176, 182, 194), false};
    return {Rgb8(70, 84, 112), Rgb8(176, 160, 120), Rgb8(140, 146, 156), Rgb8(230, 180, 140),
            Rgb8(126, 84, 46), Rgb8(150, 104, 60),  Rgb8(180, 186, 198), true};
}

// What a and b mean depends on the kind: an ellipsoid's centre and radii, a block's centre and
// half-size, or a capsule's two ends with its radius.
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
    // The joint points sit where the arm, leg and torso primitives below begin, all lifted by z0.
    m.shoulderLeft = {-7, 0, z0 + 25};
    m.shoulderRight = {7, 0, z0 + 25};
    m.hipLeft = {-3, 0, z0 + 15};
    m.hipRight = {3, 0, z0 + 15};
    m.neck = {0, 0, z0 + 27};
    m.waist = {0, 0, z0 + 15};
    // A rider's legs are tagged Body rather than LeftLeg or RightLeg, get no boots, and spread
    // from x ±4 to ±7 to straddle the horse.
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
    // A smaller, slightly brighter skin ellipsoid at the front of the head gives the face its
    // forward side.
    Ellipsoid(m, Part::Head, {0, 3.6f, z0 + 30.2f}, {3.2f, 2.2f, 2.6f}, Scaled(g.skin, 1.08f));
    if (g.kettleHat)
    {
        // A kettle hat is a low crown plus a wide brim only 0.8 thick.
        Ellipsoid(m, Part::Head, {0, 0.2f, z0 + 34}, {5.1f, 5.1f, 3.2f}, helmet);
        Ellipsoid(m, Part::Head, {0, 0.2f, z0 + 33.4f}, {6.6f, 6.6f, 0.8f}, helmet);
    }
    else
    {
        Ellipsoid(m, Part::Head, {0, 0.0f, z0 + 34.2f}, {5.3f, 5.3f, 4.0f}, helmet);
        // The pointed helm gets a thin capsule down in front of the face.
        Capsule(m, Part::Head, {0, 5.2f, z0 + 34}, {0, 5.6f, z0 + 30}, 0.8f, helmet);
    }
    Capsule(m, Part::LeftArm, {-7, 0, z0 + 25}, {-7.5f, 1.5f, z0 + 15.5f}, 2.2f, body);
    Capsule(m, Part::RightArm, {7, 0, z0 + 25}, {7.5f, 1.5f, z0 + 15.5f}, 2.2f, body);
    Ellipsoid(m, Part::LeftArm, {-7.5f, 1.8f, z0 + 14.5f}, {1.9f, 1.9f, 1.9f}, g.skin);
    Ellipsoid(m, Part::RightArm, {7.5f, 1.8f, z0 + 14.5f}, {1.9f, 1.9f, 1.9f}, g.skin);
}

void Horse(Model& m, Rgba coat, Rgba caparison)
{
    // The mount points match the tops of the leg capsules below, at y ±9 and height 12.
    m.mountFront = {0, 9, 12};
    m.mountHind = {0, -9, 12};
    Ellipsoid(m, Part::Mount, {0, 0, 16}, {6, 14, 6.5f}, coat);
    Block(m, Part::Mount, {0, 0, 14.5f}, {6.6f, 12, 4.6f}, caparison);
    Capsule(m, Part::Mount, {0, 11, 19}, {0, 17, 27}, 3.3f, coat);
    Ellipsoid(m, Part::Mount, {0, 20, 26}, {2.8f, 6, 3}, coat);
    Ellipsoid(m, Part::Mount, {0, 16, 30}, {1.2f, 1.4f, 2.5f}, coat);
    // The tail is the coat colour darkened to 60%.
    Capsule(m, Part::Mount, {0, -14, 19}, {0, -17, 8}, 1.6f, Scaled(coat, 0.6f));
    for (int side : {-1, 1})
    {
        Capsule(m, Part::MountFrontLegs, {side * 3.5f, 9, 12}, {side * 3.5f, 9.5f, 1}, 1.9f, coat);
        Capsule(m, Part::MountHindLegs, {side * 3.5f, -9, 12}, {side * 3.5f, -9.5f, 1}, 1.9f, coat);
    }
}

} // namespace

namespace
{

// The model files, read once: each type's lines, split into words.
std::map<std::string, std::vector<std::vector<std::string>>>& ModelFiles()
{
    // The cache lives for the whole run; loading a type again replaces its lines.
    static std::map<std::string, std::vector<std::vector<std::string>>> files;
    return files;
}

Rgba ColourOf(const std::string& word, const Gear& g, bool& ok)
{
    std::string name = word;
    float k = 1;
    // A colour word may carry a factor after '*': "coat*0.8" is the coat colour scaled by 0.8;
    // text strtof cannot read gives a factor of 0.
    size_t star = word.find('*');
    if (star != std::string::npos)
    {
        name = word.substr(0, star);
        k = std::strtof(word.c_str() + star + 1, nullptr);
    }
    Rgba c;
    // Seven characters starting with '#' are six hex digits, red, green, blue: "#102030" gives 16,
    // 32 and 48.
    if (name.size() == 7 && name[0] == '#')
    {
        unsigned value = static_cast<unsigned>(std::strtoul(name.c_str() + 1, nullptr, 16));
        c = Rgb8(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 255),
                 static_cast<int>(value & 255));
    }
    else if (name == "hose")
        c = g.hose;
    else if (name == "coat")
        c = g.coat;
    else if (name == "helmet")
        c = g.helmet;
    else if (name == "skin")
        c = g.skin;
    else if (name == "leather")
        c = g.leather;
    else if (name == "wood")
        c = g.wood;
    else if (name == "steel")
        c = g.steel;
    else if (name == "neutral")
        c = Neutral;
    else
        ok = false;
    // ok is only ever cleared here, so the caller sets it true once and a single bad word among
    // several leaves it false; an unknown name still returns a scaled default colour.
    return Scaled(c, k);
}

// Fills part and returns true only for one of these exact names; anything else leaves part
// untouched.
bool PartOf(const std::string& word, Part& part)
{
    static const std::map<std::string, Part> parts = {{"Body", Part::Body},
                                                      {"Torso", Part::Torso},
                                                      {"Head", Part::Head},
                                                      {"LeftArm", Part::LeftArm},
                                                      {"RightArm", Part::RightArm},
                                                      {"LeftLeg", Part::LeftLeg},
                                                      {"RightLeg", Part::RightLeg},
                                                      {"Mount", Part::Mount},
                                                      {"MountFrontLegs", Part::MountFrontLegs},
                                                      {"MountHindLegs", Part::MountHindLegs},
                                                      {"Beam", Part::Beam}};
    auto found = parts.find(word);
    if (found == parts.end())
        return false;
    part = found->second;
    return true;
}

} // namespace

// Stops at the first missing file; types read before it stay in the cache.
bool LoadUnitModels(const std::string& folder, const std::vector<std::string>& types, std::string& error)
{
    for (const std::string& type : types)
    {
        std::ifstream in(folder + "/" + type + ".txt");
        if (!in)
        {
            error = "no model " + folder + "/" + type + ".txt";
            return false;
        }
        std::vector<std::vector<std::string>> lines;
        std::string line;
        while (std::getline(in, line))
        {
            // Only a line that starts with '#' is dropped as a comment; a '#' later on is kept, as
            // hex colours need it. Lines with no words are skipped.
            line = line.substr(0, line.find('#') == 0 ? 0 : line.size());
            std::istringstream words(line);
            std::vector<std::string> split;
            for (std::string word; words >> word;)
                split.push_back(word);
            if (!split.empty())
                lines.push_back(split);
        }
        ModelFiles()[type] = lines;
    }
    return true;
}

// Primitives are appended to out.model, so it adds to whatever the model already holds.
bool MakeUnit(const std::string& type, const std::string& animation, UnitLook& out)
{
    auto file = ModelFiles().find(type);
    if (file == ModelFiles().end())
        return false;
    Gear g = GearOf(animation);
    Model& m = out.model;
    // A missing word reads as 0.
    auto number = [](const std::vector<std::string>& w, size_t i)
    { return i < w.size() ? std::strtof(w[i].c_str(), nullptr) : 0.0f; };
    for (const std::vector<std::string>& w : file->second)
    {
        bool ok = true;
        Part part = Part::Body;
        // The size line sets the sprite's width and height and the ground point within it.
        if (w[0] == "size" && w.size() == 5)
        {
            out.width = static_cast<int>(number(w, 1));
            out.height = static_cast<int>(number(w, 2));
            out.groundX = number(w, 3);
            out.groundY = number(w, 4);
        }
        else if (w[0] == "soldier" && (w.size() == 4 || w.size() == 6))
            Soldier(m, g, ColourOf(w[1], g, ok), ColourOf(w[2], g, ok), ColourOf(w[3], g, ok), w.size() == 6,
                    number(w, 5));
        else if (w[0] == "horse" && w.size() == 3)
            Horse(m, ColourOf(w[1], g, ok), ColourOf(w[2], g, ok));
        else if ((w[0] == "ellipsoid" || w[0] == "block") && w.size() == 9 && PartOf(w[1], part))
            (w[0] == "ellipsoid" ? Ellipsoid : Block)(m, part, {number(w, 2), number(w, 3), number(w, 4)},
                                                      {number(w, 5), number(w, 6), number(w, 7)},
                                                      ColourOf(w[8], g, ok));
        else if (w[0] == "capsule" && w.size() == 10 && PartOf(w[1], part))
            Capsule(m, part, {number(w, 2), number(w, 3), number(w, 4)},
                    {number(w, 5), number(w, 6), number(w, 7)}, number(w, 8), ColourOf(w[9], g, ok));
        else
            ok = false;
        // The first line not understood ends the build; primitives added before it stay in
        // out.model.
        if (!ok)
            return false;
    }
    return true;
}

// Starts from a default pose and sets only the fields the sequence moves; Stand and unknown
// sequences keep the default, apart from the Sapper's lean.
Pose PoseOf(const std::string& type, const std::string& sequence, int frame)
{
    Pose pose;
    const float pi = 3.14159265f;
    // Only "Knight" counts as mounted and only "Ram" gets the ram's special cases.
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
        // The four frames step a quarter turn each, so legSwing runs 0, 0.5, 0, -0.5 and bob runs
        // 0.8, 0, 0.8, 0; a ram instead bobs 0, 0.4, 0, 0.4.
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
        // Lean is reduced from its start, so a Sapper's 0.25 becomes 0.15 at frame 0 and 0.1 at
        // frame 1.
        pose.lean -= 0.1f + 0.05f * frame;
        if (ram)
            pose.beam = -2.0f;
    }
    else if (sequence == "Attack")
    {
        // Indexed by frame, so the frame must be 0 to 3.
        static const float arm[4] = {-0.6f, 1.5f, 1.0f, 0.2f};
        static const float lean[4] = {-0.12f, 0.3f, 0.18f, 0.0f};
        static const float beam[4] = {-4, 6, 2, 0};
        pose.rightArm = arm[frame];
        pose.lean += lean[frame];
        pose.beam = beam[frame];
        // Archers ignore the swing tables: both arms stay raised, the right drops a little on
        // frame 1 only, and they stand upright.
        if (type == "Archer")
        {
            pose.leftArm = 1.45f;
            pose.rightArm = frame == 1 ? 1.2f : 1.45f;
            pose.lean = 0;
        }
        // The horse's gait alternates -0.3 and 0.3 across the frames.
        if (mounted)
            pose.mountGait = frame % 2 ? 0.3f : -0.3f;
    }
    else if (sequence == "Fall")
    {
        static const float fall[4] = {0.15f, 0.45f, 0.8f, 1.0f};
        // A broken ram settles on its side; soldiers fall on their backs.
        pose.fall = ram ? fall[frame] * 0.3f : fall[frame];
        // The right arm rises with the fall; a ram also sinks 1.2 per frame, reaching -3.6 at
        // frame 3.
        pose.rightArm = 0.6f * fall[frame];
        if (ram)
            pose.bob = -frame * 1.2f;
    }
    return pose;
}
