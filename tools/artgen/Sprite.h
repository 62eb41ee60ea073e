#pragma once

// A small renderer of models made of solid primitives (ellipsoids, boxes, capsules), seen from
// the battle view's angle: from the south, above, orthographic, lit from the upper left. Units
// are drawn with it in every direction and pose; each primitive belongs to a part that the pose
// turns about its joint.

#include "tools/artgen/Image.h"

#include <array>
#include <string>
#include <vector>

struct Vec3
{
    float x = 0, y = 0, z = 0;
};

enum class Part
{
    Body,
    Torso,
    Head,
    LeftArm,
    RightArm,
    LeftLeg,
    RightLeg,
    Mount,
    MountFrontLegs,
    MountHindLegs,
    Beam,
    Count
};

struct Primitive
{
    enum Kind
    {
        Ellipsoid,
        Block,
        Capsule
    } kind;
    Part part;
    Vec3 a;       // centre (ellipsoid, block) or first end (capsule)
    Vec3 b;       // radii (ellipsoid), half sizes (block) or second end (capsule)
    float radius; // capsule
    Rgba colour;
};

// A pose: angles in radians, lengths in design pixels.
struct Pose
{
    float legSwing = 0;  // left leg forward, right leg back
    float armSwing = 0;  // left arm forward, right arm back
    float rightArm = 0;  // extra forward raise of the right arm
    float leftArm = 0;   // extra forward raise of the left arm
    float lean = 0;      // upper body forward
    float bob = 0;       // whole model up
    float fall = 0;      // whole model tipped backwards, 0 to 1 (lying)
    float mountGait = 0; // the mount's legs
    float beam = 0;      // the ram's beam forward
    float headTurn = 0;
};

struct Model
{
    std::vector<Primitive> primitives;
    Vec3 shoulderLeft, shoulderRight, hipLeft, hipRight, neck, waist;
    Vec3 mountFront, mountHind;
};

// Renders the model facing direction d (0 north, clockwise in eighths) into a picture whose
// ground point (where the model stands) is at (groundX, groundY), with a soft shadow and a dark
// outline two pixels wide.
Image RenderModel(const Model& model, const Pose& pose, int direction, int width, int height, float groundX,
                  float groundY, float scale = 1);
