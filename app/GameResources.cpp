#include "app/GameResources.h"

#include "media/sound/SoundSystem.h"

Sound* GameResources::FindSound(const char* dottedName)
{
    SoundSystem* system = SoundSystem::Current();
    return system ? system->FindSound(dottedName) : nullptr;
}
