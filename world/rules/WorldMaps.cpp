/*
 * Loads and looks up the World's battle-field sections, blueprints and maps.
 * LoadBattleFieldSections fills five lists from the battle-field node in a fixed order. After each
 * of the animation, scenery and architecture lists, it resolves the default from the name read
 * earlier, so those names must be set before it runs. Each lookup is a linear scan that returns
 * the first match. LoadBlueprints and LoadMaps take their files from CollectFiles.
 */
#include "world/rules/World.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "world/battlefield/Animation.h"
#include "world/battlefield/Formation.h"
#include "world/battlefield/Scenery.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Material.h"
#include "world/map/Map.h"
#include "world/rules/NodeValues.h"

namespace
{
// A null name finds nothing. Otherwise the first element in list order whose name equals it is
// returned, so a later duplicate can never be found by name.
template <class T> T* FindByName(const ObjectList<T>& list, const char* name)
{
    if (!name)
        return nullptr;
    for (T* element : list)
        if (SameId(element->GetName(), name))
            return element;
    return nullptr;
}
} // namespace

// The battle field's sections in their order: architectures find their materials through the
// world, so they come after them.
void World::LoadBattleFieldSections(const Node* battleField)
{
    // Each list takes its room once, for the whole section (the world's lists are never stored).
    auto each = [battleField](const char* section, auto& list, auto make)
    {
        const Node* node = battleField ? battleField->FindChild(section) : nullptr;
        // Room is reserved only while the list is still empty. The result of Reserve is ignored,
        // and every child is adopted either way.
        if (node && list.Count() == 0)
            (void)list.Reserve(node->ChildCount());
        for (u16 i = 0; node && i < node->ChildCount(); i++)
            list.Adopt(make(node->Child(i)));
    };
    each("Formations", formations, [](const Node* child) { return new Formation(child); });
    each("Animations", animations, [](const Node* child) { return new Animation(child); });
    // This must run after the animations are loaded. A null name, or one that matches no
    // animation, leaves the default null.
    defaultAnimation = FindAnimation(defaultAnimationName);
    each("Materials", materials, [](const Node* child) { return new Material(child); });
    each("Sceneries", sceneries, [](const Node* child) { return new Scenery(child); });
    defaultScenery = FindScenery(defaultSceneryName);
    each("Architectures", architectures, [](const Node* child) { return new Architecture(child); });
    defaultArchitecture = FindArchitecture(defaultArchitectureName);
}

Formation* World::FindFormation(const char* id) const
{
    return FindByName(formations, id);
}

Animation* World::FindAnimation(const char* id) const
{
    return FindByName(animations, id);
}

Scenery* World::FindScenery(const char* id) const
{
    return FindByName(sceneries, id);
}

Material* World::FindMaterial(const char* id) const
{
    return FindByName(materials, id);
}

Architecture* World::FindArchitecture(const char* id) const
{
    return FindByName(architectures, id);
}

Blueprint* World::FindBlueprint(const char* id) const
{
    if (!id)
        return nullptr;
    for (Blueprint* blueprint : blueprints)
        if (blueprint->HasId(id))
            return blueprint;
    return nullptr;
}

Map* World::FindMap(const char* id) const
{
    if (!id)
        return nullptr;
    for (Map* map : maps)
        if (map->GetId().Equals(id))
            return map;
    return nullptr;
}

void World::LoadBlueprints(Directory* folder)
{
    FileList files;
    CollectFiles(folder, "Blueprint.dat", files);
    for (FileEntry* file : files)
    {
        // Invalid designs are deleted at once, so only valid ones take part in the sort and the
        // cap.
        Blueprint* blueprint = new Blueprint(file);
        if (!blueprint->IsValid())
        {
            delete blueprint;
            continue;
        }
        blueprints.Adopt(blueprint);
    }
    // An insertion sort: stable, and the list holds at most a few dozen designs.
    for (u16 i = 1; i < blueprints.Count(); i++)
        for (u16 j = i; j > 0 && Blueprint::ComesBefore(blueprints.At(j), blueprints.At(j - 1)); j--)
            blueprints.Move(j, j - 1);
    // The list is trimmed from the end after sorting, so the designs that ComesBefore puts first
    // are the ones kept. For example, 20 valid designs with a cap of 15 delete the last 5.
    while (blueprints.Count() > Blueprint::MaxBlueprints)
        delete blueprints.RemoveAt(blueprints.Count() - 1);
}

void World::LoadMaps(Directory* folder)
{
    FileList files;
    CollectFiles(folder, "Map.dat", files);
    // Every file found becomes a map, in the order CollectFiles gives. None is checked or dropped
    // here.
    for (FileEntry* file : files)
        maps.Adopt(new Map(file));
}
