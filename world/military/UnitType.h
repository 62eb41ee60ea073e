#pragma once

// A unit type of the world's "Military" section: its shield, weapon, prices in goods and battle
// values. Every Army holds one count per unit type in the section's order.
//
// The formation is found among the battle field's formations, which the world reads before its
// unit types; the sounds resolve through the installed WorldResources when there are any (the names
// are kept for headless runs). The fortress emplacements resolve when the type is read: each child
// of "Emplacement" names a material, a dot and one of its entries ("Timber.Wall"), so the world's
// materials must be read before its unit types.

#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"
#include "world/economy/Stock.h"
#include "world/fortress/Material.h"
#include "world/rules/Entity.h"

class Formation;
class Picture;
class Shield;
class Sound;
class Weapon;

class UnitType : public Entity
{
public:
    explicit UnitType(const Node* node);

    // The battle latency: (100 / Speed) x the "Latency" key (1 when absent), at most 255. A type
    // without Speed cannot move: it waits the longest, 255, unless its Latency key is 0.
    static u8 ComputeLatency(u8 speed, i32 latencyKey);
    // The entry a "Material.Entry" name gives in the current world; none when either part is
    // unknown or the name has no dot.
    static MaterialEntry* FindMaterialEntry(const char* name);

    Picture* GetLargePicture() const { return largePicture; }
    const Stock& GetCost() const { return cost; }
    const Stock& GetScrap() const { return scrap; }
    const Stock& GetUpkeep() const { return upkeep; }
    u16 GetMaxNumber() const { return maxNumber; }
    u8 GetMaxUnits() const { return maxUnits; }
    Shield* GetShield() const { return shield; }
    Weapon* GetWeapon() const { return weapon; }
    u8 GetStrength() const { return strength; }
    u8 GetSpeed() const { return speed; }
    u8 GetAttack() const { return attack; }
    u8 GetDefense() const { return defense; }
    u8 GetRange() const { return range; }
    u8 GetReload() const { return reload; }
    u8 GetDigging() const { return digging; }
    u8 GetSiege() const { return siege; }
    u8 GetLatency() const { return latency; }
    Formation* GetFormation() const { return formation; }
    const char* GetFormationName() const { return formationName; }
    // 0 when the type's groups deploy behind ("fpBack"), 1 in front.
    u32 GetPosition() const { return position; }
    // The material entries of the fortress pieces the type's units may stand on; names whose
    // material or entry the world lacks are left out.
    const PointerArray<MaterialEntry>& GetEmplacements() const { return emplacements; }
    bool HasEmplacement(const MaterialEntry* entry) const;
    Sound* GetAttackSound() const { return attackSound; }
    Sound* GetFallSound() const { return fallSound; }
    const char* GetAttackSoundName() const { return attackSoundName; }
    const char* GetFallSoundName() const { return fallSoundName; }

private:
    Picture* largePicture = nullptr;
    Stock cost;
    Stock scrap;
    Stock upkeep;
    u16 maxNumber = 0;
    u8 maxUnits = 0;
    Shield* shield = nullptr;
    Weapon* weapon = nullptr;
    u8 strength = 1;
    u8 speed = 0;
    u8 attack = 0;
    u8 defense = 0;
    u8 range = 1;
    u8 reload = 0;
    u8 digging = 0;
    u8 siege = 0;
    u8 latency = 0;
    Formation* formation = nullptr;
    const char* formationName = nullptr;
    u32 position = 1;
    PointerArray<MaterialEntry> emplacements;
    Sound* attackSound = nullptr;
    Sound* fallSound = nullptr;
    const char* attackSoundName = nullptr;
    const char* fallSoundName = nullptr;
};
