/*
 * Builds a bank from a data-tree node, making a WaveSound or VorbisSound for each child of those
 * types. It also finds sounds by name for playing on the current sound system. The sounds sit in
 * an owning list, so Clear and the destructor delete them.
 */
#include "media/sound/SoundBank.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "media/sound/SoundSystem.h"
#include "media/sound/VorbisSound.h"
#include "media/sound/WaveSound.h"

#include <cstring>

SoundBank::SoundBank(const char* name) : name(name) {}

// A null node leaves the name null, and Load returns at once, so the bank stays empty.
SoundBank::SoundBank(const Node* node, Directory* folder) : name(node ? node->GetName() : nullptr)
{
    Load(node, folder);
}

SoundBank::~SoundBank() = default;

void SoundBank::Load(const Node* node, Directory* folder)
{
    if (!node)
        return;
    if (const char* path = node->GetText(0))
        folder = folder ? folder->FindFolder(path, false) : nullptr;
    for (u16 i = 0; i < node->ChildCount(); i++)
    {
        const Node* child = node->Child(i);
        if (child->IsType("Wave"))
            Add(new WaveSound(child, folder));
        else if (child->IsType("Vorbis"))
            Add(new VorbisSound(child, folder));
    }
}

Sound* SoundBank::Find(const char* soundName) const
{
    if (!soundName || std::strcmp(soundName, "Silence") == 0)
        return nullptr;
    // The first match wins, so of two sounds with one name, the one loaded earlier hides the
    // later.
    for (Sound* sound : sounds)
    {
        if (sound->Matches(soundName))
            return sound;
    }
    return nullptr;
}

bool SoundBank::Matches(const char* text) const
{
    return Sound::NamesMatch(name, text);
}

bool SoundBank::Add(Sound* sound)
{
    if (!sound)
        return false;
    return sounds.Adopt(sound) != nullptr;
}

void SoundBank::Clear()
{
    sounds.Clear();
}

void SoundBank::PlayNamed(const char* soundName, bool looping) const
{
    PlaySound(Find(soundName), looping);
}
