#pragma once

// The world's resources as the application provides them: icons and pictures are found through
// the current graphics manager by their dotted names (GraphicsManager::FindIcon, and FindGraphic
// for pictures, so that a picture may also be an icon), sounds through the current sound system
// (SoundSystem::FindSound). Maps and blueprints have their own pictures and icon families made here
// from their picture nodes; those keep nothing of the node (a picture has no name, a family copies
// its names), since the world releases the documents after reading them.
//
// The application installs one instance (WorldResources::Install) before the World is built and
// uninstalls it after the World is gone, before the graphics manager and the sound system go.

#include "world/rules/WorldResources.h"

class GameResources : public WorldResources
{
public:
    Icon* FindIcon(const char* dottedName) override;
    Picture* FindPicture(const char* dottedName) override;
    Sound* FindSound(const char* dottedName) override;

    Picture* CreatePicture(const Node& node, Directory* folder) override;
    IconFamily* CreateIconFamily(const Node& node, Directory* folder) override;
    void Release(Picture* picture) override;
    void Release(IconFamily* family) override;
    Icon* FindFamilyIcon(const IconFamily* family, const char* name) override;
};
