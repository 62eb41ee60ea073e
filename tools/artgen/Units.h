#pragma once

#include "tools/artgen/Sprite.h"

#include <string>

// The models of the troops by unit type and animation ("Lowland" or "Highland" gear), their
// sprite sizes and the poses of each sequence frame.
struct UnitLook
{
    Model model;
    int width = 48, height = 56;
    float groundX = 24, groundY = 40;
};

bool MakeUnit(const std::string& type, const std::string& animation, UnitLook& out);

struct Sequence
{
    const char* name;
    int frames;
};
extern const Sequence Sequences[6];
Pose PoseOf(const std::string& type, const std::string& sequence, int frame);
