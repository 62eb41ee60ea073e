/*
 * Deleting a stream gives its sound's lock back. For example, 2 channels, 16 bits at 44100 Hz is
 * playable; 3 channels is not.
 */
#include "media/sound/SoundStream.h"

#include "media/sound/Sound.h"

SoundStream::SoundStream(Sound* sound) : sound(sound) {}

SoundStream::~SoundStream()
{
    if (sound)
        sound->Unlock();
}

bool SoundStream::IsPlayable(u32 channels, u32 bits, u32 rate)
{
    return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= MinRate &&
           rate <= MaxRate;
}
