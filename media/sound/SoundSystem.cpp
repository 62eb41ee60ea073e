/*
 * The system owns its banks in an ObjectList but only points to its channels, which add and remove
 * themselves through AddChannel and RemoveChannel. Play takes a lock, opens a stream and asks
 * OpenChannel for a channel, giving back each step on failure. The music calls read the sound's
 * lock to tell whether it still plays. ForgetSoundsOf runs before banks are deleted, so no channel
 * keeps a stream of a deleted sound.
 */
#include "media/sound/SoundSystem.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/text/String.h"
#include "media/sound/Sound.h"
#include "media/sound/SoundChannel.h"
#include "media/sound/SoundStream.h"

#include <cstring>

SoundSystem::SoundSystem() = default;

SoundSystem::~SoundSystem()
{
    // Every channel is stopped before any is detached.
    for (u16 i = 0; i < channels.Count(); i++)
        channels.At(i)->Stop();
    while (channels.Count() > 0)
    {
        SoundChannel* channel = channels.RemoveAt(static_cast<u16>(channels.Count() - 1));
        // Clearing system first keeps the channel's destructor from calling RemoveChannel on a
        // list it has already left.
        channel->system = nullptr;
        // A channel still holding buffers outlives the system, so it drops its stream now, while
        // the sound that the stream unlocks still exists.
        if (channel->HasBuffersOut())
            channel->ReleaseStream();
        else
            delete channel;
    }
    ClearBanks();
}

bool SoundSystem::IsReady() const
{
    return true;
}

bool SoundSystem::SpareFlag() const
{
    return spareFlag;
}

void SoundSystem::SetSpareFlag(bool flag)
{
    spareFlag = flag;
}

SoundChannel* SoundSystem::OpenChannel(SoundStream*, bool)
{
    return nullptr;
}

void SoundSystem::ReadBanks(const Node* node, Directory* folder)
{
    if (!node)
        return;
    if (const char* path = node->GetText(0))
        folder = folder ? folder->FindFolder(path, false) : nullptr;
    for (u16 i = 0; i < node->ChildCount(); i++)
        AddBank(new SoundBank(node->Child(i), folder));
}

bool SoundSystem::AddBank(SoundBank* bank)
{
    if (!bank)
        return false;
    return banks.Adopt(bank) != nullptr;
}

void SoundSystem::ForgetSoundsOf(const SoundBank* bank)
{
    // Channels of the bank's sounds stop and lose their streams before the sounds go; a bank of
    // none forgets every sound.
    for (u16 i = 0; i < channels.Count(); i++)
    {
        SoundChannel* channel = channels.At(i);
        SoundStream* stream = channel->Stream();
        if (stream && (!bank || bank->IndexOf(stream->GetSound()) >= 0))
        {
            channel->Stop();
            channel->ReleaseStream();
        }
    }
    if (music && (!bank || bank->IndexOf(music) >= 0))
        music = nullptr;
}

void SoundSystem::RemoveBank(SoundBank* bank)
{
    // The membership check leaves the channels and music alone when the bank is not one of the
    // system's.
    if (banks.IndexOf(bank) < 0)
        return;
    ForgetSoundsOf(bank);
    banks.Delete(bank);
}

void SoundSystem::ClearBanks()
{
    ForgetSoundsOf(nullptr);
    banks.Clear();
}

SoundBank* SoundSystem::FindBank(const char* name) const
{
    for (SoundBank* bank : banks)
    {
        if (bank->Matches(name))
            return bank;
    }
    return nullptr;
}

Sound* SoundSystem::FindSound(const char* path) const
{
    if (!path || std::strcmp(path, "Silence") == 0)
        return nullptr;
    // For "Ui.Click" the bank name is "Ui" (dot - path is 2) and "Click" is looked for in that
    // bank alone; a missing bank gives none, not a search of every bank.
    if (const char* dot = std::strchr(path, '.'))
    {
        String bankName;
        if (!bankName.SetText(path, static_cast<i16>(dot - path)))
            return nullptr;
        SoundBank* bank = FindBank(bankName.CStr());
        return bank ? bank->Find(dot + 1) : nullptr;
    }
    for (SoundBank* bank : banks)
    {
        if (Sound* sound = bank->Find(path))
            return sound;
    }
    return nullptr;
}

void SoundSystem::Play(Sound* sound, bool looping)
{
    if (!IsReady() || !enabled || !sound)
        return;
    // The lock is taken before opening so the stream can hold it; each failure below gives it back
    // once, directly or through the stream's destructor.
    sound->Lock();
    SoundStream* stream = sound->OpenStream();
    if (!stream)
    {
        sound->Unlock();
        return;
    }
    SoundChannel* channel = OpenChannel(stream, looping);
    if (!channel)
    {
        // The stream gives the lock back.
        delete stream;
        return;
    }
    channel->Play();
}

void SoundSystem::PlayNamed(const char* path, bool looping)
{
    if (IsReady() && enabled)
        Play(FindSound(path), looping);
}

void SoundSystem::Stop(Sound* sound)
{
    if (!sound)
        return;
    // A stopped channel lingers until its output is drained: the first one still playing is meant.
    for (SoundChannel* channel : channels)
    {
        if (channel->Stream() && channel->Stream()->GetSound() == sound && !channel->IsFinished())
        {
            channel->Stop();
            return;
        }
    }
}

void SoundSystem::StopNamed(const char* path)
{
    Stop(FindSound(path));
}

void SoundSystem::PlayMusic(Sound* sound)
{
    // A locked current music is already playing, so asking for it again leaves it running instead
    // of restarting it.
    if (sound && sound == music && sound->IsLocked())
        return;
    StopMusic();
    music = sound;
    RestartMusic();
}

void SoundSystem::RestartMusic()
{
    // An unlocked music has no stream, so it starts again in a loop.
    if (music && !music->IsLocked())
        Play(music, true);
}

void SoundSystem::StopMusic()
{
    if (!music)
        return;
    if (music->IsLocked())
        Stop(music);
    music = nullptr;
}

SoundChannel* SoundSystem::FindChannel(Sound* sound) const
{
    for (SoundChannel* channel : channels)
    {
        // Unlike Stop, this also returns a channel already stopped and draining.
        if (channel->Stream() && channel->Stream()->GetSound() == sound)
            return channel;
    }
    return nullptr;
}

bool SoundSystem::AddChannel(SoundChannel* channel)
{
    return channels.Append(channel) != nullptr;
}

void SoundSystem::RemoveChannel(SoundChannel* channel)
{
    channels.Remove(channel);
}

void PlaySound(Sound* sound, bool looping)
{
    if (SoundSystem* system = SoundSystem::Current())
        system->Play(sound, looping);
}

void StopSound(Sound* sound)
{
    if (SoundSystem* system = SoundSystem::Current())
        system->Stop(sound);
}
