/*
 * Gives the world its resources through whichever graphics manager and sound system is current,
 * and makes pictures and icon families from nodes.
 */
#include "app/GameResources.h"

#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/IconFamily.h"
#include "media/sound/SoundSystem.h"

Icon* GameResources::FindIcon(const char* dottedName)
{
    GraphicsManager* manager = GraphicsManager::Current();
    return manager ? manager->FindIcon(dottedName) : nullptr;
}

Picture* GameResources::FindPicture(const char* dottedName)
{
    GraphicsManager* manager = GraphicsManager::Current();
    return manager ? manager->FindGraphic(dottedName) : nullptr;
}

Sound* GameResources::FindSound(const char* dottedName)
{
    SoundSystem* system = SoundSystem::Current();
    return system ? system->FindSound(dottedName) : nullptr;
}

Picture* GameResources::CreatePicture(const Node& node, Directory* folder)
{
    // The qualified call reaches the free function of the media layer, not this method.
    Bitmap* picture = ::CreatePicture(node, folder);
    // The name is cleared so the picture keeps no pointer into the node's document.
    if (picture)
        picture->SetName(nullptr);
    return picture;
}

IconFamily* GameResources::CreateIconFamily(const Node& node, Directory* folder)
{
    IconFamily* family = ::CreateIconFamily(node, folder);
    // The family copies its names for the same reason, since it outlives the document.
    if (family)
        family->CopyNames();
    return family;
}

void GameResources::Release(Picture* picture)
{
    // Release deletes what the two Create methods allocated; a null pointer is accepted.
    delete picture;
}

void GameResources::Release(IconFamily* family)
{
    delete family;
}

Icon* GameResources::FindFamilyIcon(const IconFamily* family, const char* name)
{
    // A null family finds nothing.
    return family ? family->FindIcon(name) : nullptr;
}
