#pragma once

// The sound system of the device: every sound that starts plays on a CeSoundChannel, a wave-output
// device of its own, so that several sounds play at once without mixing in the program.
//
// Every channel of this system is a CeSoundChannel. Destroying the system deletes every channel that
// is left, buffers out or not: a channel's destructor resets and closes its device and frees its
// buffers (see CeSoundChannel.h).

#include "foundation/CurrentInstance.h"
#include "media/sound/SoundSystem.h"

class CeSoundChannel;

class CeSound : public SoundSystem, public CurrentInstance<CeSound>
{
public:
    CeSound();
    ~CeSound() override;

    // A channel on a device of its own, or none when no device opens (the stream stays with the
    // caller then).
    SoundChannel* OpenChannel(SoundStream* stream, bool looping) override;

    // The channel whose buffer the device has handed back with this header, or none: a completion
    // message is trusted only as far as it names a buffer that is out and back. Only pointers are
    // compared until the header is known to be ours.
    CeSoundChannel* ChannelOf(const void* header) const;

    using CurrentInstance<CeSound>::Current;
};
