#pragma once

// A named collection of sounds, read from one child of a "Sounds" record.
//
// Record form: the bank's node name is its name and its optional first value a folder below the
// sounds folder; each child of type "Wave" or "Vorbis" is a sound named by the child, whose optional
// first value names its file below the bank's folder (else the file is the name plus ".wav" or
// ".ogg"). Other children are passed over. A bank whose folder does not exist keeps its sounds, all
// without files. The bank owns its sounds; the name points into the loaded document.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "media/sound/Sound.h"

class Directory;
class Node;

class SoundBank
{
public:
    explicit SoundBank(const char* name);
    SoundBank(const Node* node, Directory* folder);
    ~SoundBank();

    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Appends the sounds the node lists, files looked up in the folder (or its first value below it).
    void Load(const Node* node, Directory* folder);
    // None for a null name or "Silence"; otherwise the first sound of that name.
    Sound* Find(const char* soundName) const;
    // The name test of Sound::Matches.
    bool Matches(const char* text) const;
    // Takes ownership; a sound the list cannot hold is deleted and false returned.
    bool Add(Sound* sound);
    void Clear();
    // Find, then PlaySound on the current sound system.
    void PlayNamed(const char* soundName, bool looping) const;

    const char* GetName() const { return name; }
    u16 Count() const { return sounds.Count(); }
    Sound* At(u16 index) const { return sounds.At(index); }
    i32 IndexOf(const Sound* sound) const { return sounds.IndexOf(sound); }

private:
    const char* name;
    ObjectList<Sound> sounds;
};
