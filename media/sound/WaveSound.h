#pragma once

// A sound read from a ".wav" file; its streams copy the samples out of the loaded image.

#include "media/sound/Sound.h"

class WaveSound : public Sound
{
public:
    static constexpr const char* Extension = ".wav";

    using Sound::Sound;
    WaveSound(const Node* node, Directory* folder) : Sound(node, folder, Extension) {}

    SoundStream* OpenStream() override;
};
