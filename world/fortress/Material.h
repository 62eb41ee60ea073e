#pragma once

// A building material of the world's battle field ("Materials"): for each kind of fortress piece
// one MaterialEntry with what the piece costs to build, to restore and what it leaves as scrap,
// and how it stands up to a siege. Piece kinds find their entry by name ("Court", "Tower", "Wall",
// "Gate", "Moat").
//
// Names point into the World's documents, which the Library keeps for the life of the program.
// The sound a piece makes when it loses a level is found through the installed world resources;
// headless it stays none while its name is kept.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "world/economy/Stock.h"

class Node;
class Sound;

class MaterialEntry
{
public:
    explicit MaterialEntry(const Node* node);
    virtual ~MaterialEntry();

    MaterialEntry(const MaterialEntry&) = delete;
    MaterialEntry& operator=(const MaterialEntry&) = delete;

    const char* GetName() const { return name; }
    const Stock& GetCost() const { return cost; }
    const Stock& GetInputs() const { return inputs; }
    const Stock& GetScrap() const { return scrap; }
    u8 GetStrength() const { return strength; }
    u8 GetDefence() const { return defence; }
    u8 GetHazard() const { return hazard; }

private:
    const char* name = nullptr;
    Stock cost;
    Stock inputs;
    Stock scrap;
    u8 strength = 1;
    u8 defence = 0;
    u8 hazard = 0;
};

class Material
{
public:
    explicit Material(const Node* node);
    virtual ~Material();

    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    // The first entry of that name; none for a null name or no match.
    MaterialEntry* FindEntry(const char* name) const;

    const char* GetName() const { return name; }
    Sound* GetSound() const { return sound; }
    const char* GetSoundName() const { return soundName; }
    const ObjectList<MaterialEntry>& GetEntries() const { return entries; }

private:
    const char* name = nullptr;
    Sound* sound = nullptr;
    const char* soundName = nullptr;
    ObjectList<MaterialEntry> entries;
};
