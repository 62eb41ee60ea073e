/*
 * The base channel joins the current sound system when made, leaves it when deleted and owns its
 * stream; its playback hooks do nothing.
 */
#include "media/sound/SoundChannel.h"

#include "media/sound/SoundStream.h"
#include "media/sound/SoundSystem.h"

SoundChannel::SoundChannel(SoundStream* stream, bool looping)
    : stream(stream), looping(looping), system(SoundSystem::Current())
{
    // Clearing system after a failed join keeps the destructor from removing a channel that was
    // never listed.
    if (system && !system->AddChannel(this))
        system = nullptr;
}

SoundChannel::~SoundChannel()
{
    if (system)
        system->RemoveChannel(this);
    delete stream;
}

void SoundChannel::Play() {}

void SoundChannel::Stop() {}

bool SoundChannel::IsFinished() const
{
    return false;
}

bool SoundChannel::HasBuffersOut() const
{
    return false;
}

SoundStream* SoundChannel::TakeStream()
{
    SoundStream* taken = stream;
    stream = nullptr;
    return taken;
}

void SoundChannel::ReleaseStream()
{
    SoundStream* old = stream;
    stream = nullptr;
    delete old;
}
