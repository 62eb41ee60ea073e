#pragma once

// The one owner of the sound banks and of the playing channels.
//
// The system finds sounds by name, plays and stops them, keeps one current music that loops, and
// can be disabled as a whole. Every sound plays on a channel of its own, which only the platform can
// make (OpenChannel); the base makes none, so with the base alone nothing ever plays, and the
// headless system gives channels that play into memory for the tests and tools.
//
// Names: a path with a "." names a bank (the text before the first ".") and a sound in it; a bare
// name is looked for in every bank in load order, and the first bank that has it wins. "Silence"
// and a null name are no sound.
//
// A sound is playing while it is locked: each playing stream holds one lock. The music operations
// rely on it.
//
// The platform makes the one system at start (its constructor makes it the current one) and deletes
// it at the end. The destructor stops every channel and deletes those whose output holds no more
// buffers; the others lose their streams at once (their sounds go with the banks) and delete
// themselves when their last buffer comes back. Then the banks and their sounds are deleted.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "media/sound/SoundBank.h"

class Directory;
class Node;
class Sound;
class SoundChannel;
class SoundStream;

class SoundSystem : public CurrentInstance<SoundSystem>
{
public:
    SoundSystem();
    virtual ~SoundSystem();

    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // True in the base; a platform whose output cannot play says false.
    virtual bool IsReady() const;
    // A flag of the platform's, kept and used nowhere else.
    virtual bool SpareFlag() const;
    virtual void SetSpareFlag(bool flag);
    // A new channel playing the stream, or none (then the stream stays with the caller). None in
    // the base.
    virtual SoundChannel* OpenChannel(SoundStream* stream, bool looping);

    // Every child of the node becomes a bank, appended in order; files are looked up in the folder,
    // or in the folder the node's first value names below it.
    void ReadBanks(const Node* node, Directory* folder);
    // Takes ownership; a bank the list cannot hold is deleted and false returned.
    bool AddBank(SoundBank* bank);
    // Deletes the bank; nothing when it is not one of the system's. Channels playing its sounds are
    // stopped and lose their streams first, and a music of it is forgotten.
    void RemoveBank(SoundBank* bank);
    void ClearBanks();
    SoundBank* FindBank(const char* name) const;
    Sound* FindSound(const char* path) const;
    u16 BankCount() const { return banks.Count(); }
    SoundBank* BankAt(u16 index) const { return banks.At(index); }

    // Plays the sound once or in a loop when the system is ready and enabled; every failure on the
    // way gives back exactly what was taken.
    void Play(Sound* sound, bool looping);
    void PlayNamed(const char* path, bool looping);
    // Stops the first channel still playing the sound; nothing when none does.
    void Stop(Sound* sound);
    void StopNamed(const char* path);

    bool Enabled() const { return enabled; }
    // Only stores the flag: channels already playing go on.
    void SetEnabled(bool flag) { enabled = flag; }
    void Disable() { SetEnabled(false); }

    // Makes the sound the current music and plays it in a loop, unless it is the current music
    // and playing already; the old music is stopped first.
    void PlayMusic(Sound* sound);
    // Plays the current music again when it is not playing.
    void RestartMusic();
    // Stops the current music and forgets it.
    void StopMusic();
    Sound* Music() const { return music; }

    // The first channel whose stream plays the sound, or none.
    SoundChannel* FindChannel(Sound* sound) const;
    u16 ChannelCount() const { return channels.Count(); }
    SoundChannel* ChannelAt(u16 index) const { return channels.At(index); }

private:
    friend class SoundChannel;

    void ForgetSoundsOf(const SoundBank* bank);
    bool AddChannel(SoundChannel* channel);
    void RemoveChannel(SoundChannel* channel);

    ObjectList<SoundBank> banks;
    // Not owning: channels delete themselves, and the destructor deals with those left.
    PointerArray<SoundChannel> channels;
    bool enabled = true;
    bool spareFlag = false;
    Sound* music = nullptr;
};

// Play and Stop on the current sound system; nothing when there is none.
void PlaySound(Sound* sound, bool looping);
void StopSound(Sound* sound);
