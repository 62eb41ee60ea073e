/*
 * Reads a material from the data tree: the material node gives its name and its sound, and each of
 * its other children becomes one MaterialEntry holding three stocks and three byte ratings.
 * Entries keep child order, and FindEntry returns the first whose name matches, so a repeated
 * piece name hides any later entry of that name.
 */
#include "world/fortress/Material.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"
#include "world/rules/WorldResources.h"

MaterialEntry::MaterialEntry(const Node* node)
{
    if (!node)
        return;
    name = node->GetName();
    cost.ReadNode(node->FindChild("Cost"));
    inputs.ReadNode(node->FindChild("Inputs"));
    scrap.ReadNode(node->FindChild("Scrap"));
    // Missing ratings fall back to strength 1, defence 0 and hazard 0; the cast keeps only the low
    // byte, so a value of 300 would become 44.
    strength = static_cast<u8>(ChildInteger(node, "Strength", 1));
    defence = static_cast<u8>(ChildInteger(node, "Defense", 0));
    hazard = static_cast<u8>(ChildInteger(node, "Hazard", 0));
}

MaterialEntry::~MaterialEntry() = default;

Material::Material(const Node* node)
{
    if (!node)
        return;
    name = node->GetName();
    // The sound is written as a property or as a child; a child of that name is no piece entry.
    const Node* soundProperty = node->FindProperty("Sound");
    soundName = soundProperty ? soundProperty->GetText(0) : ChildText(node, "Sound");
    sound = FindWorldSound(soundName);
    for (u16 i = 0; i < node->ChildCount(); ++i)
    {
        const Node* child = node->Child(i);
        if (child->IsName("Sound"))
            continue;
        MaterialEntry* entry = new MaterialEntry(child);
        entries.Adopt(entry);
    }
}

Material::~Material() = default;

MaterialEntry* Material::FindEntry(const char* entryName) const
{
    if (!entryName)
        return nullptr;
    for (MaterialEntry* entry : entries)
        if (SameId(entry->GetName(), entryName))
            return entry;
    return nullptr;
}
