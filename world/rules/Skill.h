#pragma once

// One skill of the world's "Skills" section; its identifier is the name the game's formulas use
// ("Combat", "Spy", "Diplomacy", "Trade", "Construction").

#include "world/rules/Entity.h"

class Skill : public Entity
{
public:
    explicit Skill(const Node* node) : Entity(node) {}
};
