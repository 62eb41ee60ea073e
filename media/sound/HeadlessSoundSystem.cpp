#include "media/sound/HeadlessSoundSystem.h"

#include "media/sound/HeadlessSoundChannel.h"

HeadlessSoundSystem::~HeadlessSoundSystem()
{
    while (ChannelCount() > 0)
        static_cast<HeadlessSoundChannel*>(ChannelAt(static_cast<u16>(ChannelCount() - 1)))->Drain();
}

SoundChannel* HeadlessSoundSystem::OpenChannel(SoundStream* stream, bool looping)
{
    if (refuseChannels || !stream)
        return nullptr;
    HeadlessSoundChannel* channel = new HeadlessSoundChannel(stream, looping, recording);
    if (channel->IsFinished() || !channel->IsListed())
    {
        // The stream stays with the caller.
        channel->TakeStream();
        delete channel;
        return nullptr;
    }
    return channel;
}

void HeadlessSoundSystem::Pump()
{
    // A channel that ends deletes itself and leaves the list: walk from the end.
    for (u16 i = ChannelCount(); i > 0; i--)
    {
        if (i <= ChannelCount())
            static_cast<HeadlessSoundChannel*>(ChannelAt(static_cast<u16>(i - 1)))->Pump();
    }
}
