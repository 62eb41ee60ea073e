/*
 * Lookups in the current text table and the current world. When either is missing, texts fall back
 * to the key, and pictures and icons fall back to null.
 */
#include "world/records/WorldText.h"

#include "foundation/datatree/TextTable.h"
#include "world/rules/World.h"

const char* WorldText(const char* key)
{
    TextTable* table = TextTable::Current();
    return table ? table->Lookup("World", key, key) : key;
}

Picture* WorldPicture(const char* name)
{
    World* world = World::Current();
    return world ? world->FindPicture(name) : nullptr;
}

Icon* WorldIcon(const char* name)
{
    World* world = World::Current();
    return world ? world->FindIcon(name) : nullptr;
}
