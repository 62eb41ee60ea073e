#include "world/rules/World.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Material.h"
#include "world/map/Map.h"
#include "world/rules/NodeValues.h"
#include "world/rules/OwnedAppend.h"

namespace
{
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

void World::LoadFortressStyles(const Node* battleField)
{
    const Node* materialsNode = battleField ? battleField->FindChild("Materials") : nullptr;
    for (u16 i = 0; materialsNode && i < materialsNode->ChildCount(); i++)
        AppendOwned(materials, new Material(materialsNode->Child(i)));
    // Architectures find their materials through the world, so they come after them.
    const Node* architecturesNode = battleField ? battleField->FindChild("Architectures") : nullptr;
    for (u16 i = 0; architecturesNode && i < architecturesNode->ChildCount(); i++)
        AppendOwned(architectures, new Architecture(architecturesNode->Child(i)));
    defaultArchitecture = FindArchitecture(defaultArchitectureName);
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
        Blueprint* blueprint = new Blueprint(file);
        if (!blueprint->IsValid())
        {
            delete blueprint;
            continue;
        }
        AppendOwned(blueprints, blueprint);
    }
    // An insertion sort: stable, and the list holds at most a few dozen designs.
    for (u16 i = 1; i < blueprints.Count(); i++)
        for (u16 j = i; j > 0 && Blueprint::ComesBefore(blueprints.At(j), blueprints.At(j - 1)); j--)
            blueprints.Move(j, j - 1);
    while (blueprints.Count() > Blueprint::MaxBlueprints)
        delete blueprints.RemoveAt(blueprints.Count() - 1);
}

void World::LoadMaps(Directory* folder)
{
    FileList files;
    CollectFiles(folder, "Map.dat", files);
    for (FileEntry* file : files)
        AppendOwned(maps, new Map(file));
}
