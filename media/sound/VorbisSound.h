#pragma once

// A sound read from an ".ogg" file (Ogg Vorbis). The loaded sound holds the file's bytes only; every
// stream opens a decoder of its own over them (see VorbisStream.h).

#include "media/sound/Sound.h"

class VorbisSound : public Sound
{
public:
    static constexpr const char* Extension = ".ogg";

    using Sound::Sound;
    VorbisSound(const Node* node, Directory* folder) : Sound(node, folder, Extension) {}

    SoundStream* OpenStream() override;
};
