/*
 * Gives every playing sound its own CeSoundChannel and maps a returned wave header back to the
 * channel that owns it.
 */
#include "platform/wince/CeSound.h"

#include "platform/wince/CeSoundChannel.h"

CeSound::CeSound() = default;

CeSound::~CeSound()
{
    // Each pass deletes the last channel, so the loop ends only because deleting a channel takes
    // it off the list.
    while (ChannelCount() > 0)
        delete ChannelAt(static_cast<u16>(ChannelCount() - 1));
}

SoundChannel* CeSound::OpenChannel(SoundStream* stream, bool looping)
{
    if (!stream)
        return nullptr;
    CeSoundChannel* channel = new CeSoundChannel(stream, looping);
    if (channel->Failed() || !channel->IsListed())
    {
        // The stream is taken back before the delete, so it stays with the caller.
        channel->TakeStream();
        delete channel;
        return nullptr;
    }
    return channel;
}

CeSoundChannel* CeSound::ChannelOf(const void* header) const
{
    for (u16 i = 0; i < ChannelCount(); i++)
    {
        auto* channel = static_cast<CeSoundChannel*>(ChannelAt(i));
        // IsReturned compares the pointer with the channel's own buffers before it reads any
        // flags.
        if (channel->IsReturned(static_cast<const WAVEHDR*>(header)))
            return channel;
    }
    return nullptr;
}
