#pragma once

#include "tools/artgen/Sprite.h"

#include <string>
#include <vector>

// The models of the troops by unit type and animation ("Lowland" or "Highland" gear), their
// sprite sizes and the poses of each sequence frame.
struct UnitLook
{
    Model model;
    int width = 48, height = 56;
    float groundX = 24, groundY = 40;
};

// Reads the model of each type from FOLDER/<Type>.txt (see data/art/README.md); false with a
// message when one is missing.
bool LoadUnitModels(const std::string& folder, const std::vector<std::string>& types, std::string& error);
// The type's model in the animation's gear; false when its model was not loaded or has a line
// that is not understood.
bool MakeUnit(const std::string& type, const std::string& animation, UnitLook& out);

struct Sequence
{
    const char* name;
    int frames;
};
extern const Sequence Sequences[6];
Pose PoseOf(const std::string& type, const std::string& sequence, int frame);
