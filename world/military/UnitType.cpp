/*
 * Builds a unit type from its node, reading every key through one ChildIndex, looking up shield,
 * weapon and formation in the current World, and pictures, sounds and material entries by name.
 * Without a current World those links stay unset and MaxUnits keeps its own value. Latency is
 * derived from the speed, so speed is read before it.
 */
#include "world/military/UnitType.h"

#include "foundation/datatree/Node.h"
#include "world/rules/ChildIndex.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"
#include "world/rules/WorldResources.h"

#include <cstring>

UnitType::UnitType(const Node* node) : Entity(node)
{
    World* world = World::Current();
    // Some twenty keys, most of them often left out: the children are gathered once.
    ChildIndex keys(node);
    largePicture = FindWorldPicture(keys.Text("LargePicture"));
    if (node)
    {
        cost.ReadNode(keys.Find("Cost"));
        scrap.ReadNode(keys.Find("Scrap"));
        upkeep.ReadNode(keys.Find("Upkeep"));
    }
    // A MaxUnits of 0, given or absent, falls back to the world's value.
    maxNumber = u16(keys.Integer("MaxNumber", 0));
    maxUnits = u8(keys.Integer("MaxUnits", 0));
    if (maxUnits == 0 && world)
        maxUnits = world->GetMaxUnits();
    if (world)
    {
        shield = world->FindShield(keys.Text("Shield"));
        weapon = world->FindWeapon(keys.Text("Weapon"));
    }
    // Strength and Range default to 1, the other numbers to 0.
    strength = u8(keys.Integer("Strength", 1));
    speed = u8(keys.Integer("Speed", 0));
    attack = u8(keys.Integer("Attack", 0));
    defense = u8(keys.Integer("Defense", 0));
    range = u8(keys.Integer("Range", 1));
    reload = u8(keys.Integer("Reload", 0));
    digging = u8(keys.Integer("Digging", 0));
    siege = u8(keys.Integer("Siege", 0));
    latency = ComputeLatency(speed, keys.Integer("Latency", 1));
    formationName = keys.Text("Formation");
    formation = world ? world->FindFormation(formationName) : nullptr;
    // Only the text fpBack gives 0; any other text, or none, gives 1.
    position = SameId(keys.Text("Position"), "fpBack") ? 0 : 1;
    const Node* emplacementNode = keys.Find("Emplacement");
    // Children whose name finds no material entry are skipped.
    for (u16 i = 0; emplacementNode && i < emplacementNode->ChildCount(); i++)
        if (MaterialEntry* entry = FindMaterialEntry(emplacementNode->Child(i)->GetName()))
            emplacements.Append(entry);
    const Node* sounds = keys.Find("Sounds");
    if (sounds)
    {
        // The names are kept even when no sound of that name is found.
        attackSoundName = ChildText(sounds, "Attack");
        fallSoundName = ChildText(sounds, "Fall");
        attackSound = FindWorldSound(attackSoundName);
        fallSound = FindWorldSound(fallSoundName);
    }
}

// 0 for a key of 0 or less, and 255 for a speed of 0; otherwise 100 divided by the speed,
// truncated, times the key, capped at 255. Speed 30 and key 2 give 3 times 2, that is 6, and any
// speed above 100 gives 0.
u8 UnitType::ComputeLatency(u8 speed, i32 latencyKey)
{
    if (latencyKey <= 0)
        return 0;
    if (speed == 0)
        return 255;
    i64 value = i64(100 / speed) * latencyKey;
    return value > 255 ? 255 : u8(value);
}

MaterialEntry* UnitType::FindMaterialEntry(const char* name)
{
    World* world = World::Current();
    // Everything after the first dot names the entry, so a.b.c asks material a for entry b.c; the
    // material's whole name must equal the part before the dot.
    const char* dot = name ? std::strchr(name, '.') : nullptr;
    if (!world || !dot || dot - name > 0x7FFF)
        return nullptr;
    // The first material named by the part before the dot, as FindMaterial finds it, compared in
    // place rather than copied out.
    const size_t length = static_cast<size_t>(dot - name);
    for (Material* material : world->GetMaterials())
    {
        const char* materialName = material->GetName();
        if (materialName && std::strncmp(materialName, name, length) == 0 && materialName[length] == '\0')
            return material->FindEntry(dot + 1);
    }
    return nullptr;
}

bool UnitType::HasEmplacement(const MaterialEntry* entry) const
{
    // A null entry is never an emplacement.
    return entry && emplacements.Contains(entry);
}
