#pragma once

// The world's resources as the application provides them: sounds are found through the current
// sound system by their dotted names (see SoundSystem::FindSound). Pictures and icons are none until
// the graphics manager takes them on.
//
// The application installs one instance (WorldResources::Install) before the World is built and
// uninstalls it before the sound system goes.

#include "world/rules/WorldResources.h"

class GameResources : public WorldResources
{
public:
    Sound* FindSound(const char* dottedName) override;
};
