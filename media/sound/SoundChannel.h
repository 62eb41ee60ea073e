#pragma once

// One playing sound: the stream it plays and whether it loops. The platform derives the channel
// that feeds its wave output (the headless one feeds nothing but a recording).
//
// A channel joins the current sound system's list of channels when it is made and leaves it when
// it is deleted. It owns its stream: deleting the channel deletes the stream, which unlocks the
// sound. A channel lives on after Stop until its output has handed back every buffer; then it
// deletes itself.

#include "foundation/Types.h"

class SoundStream;
class SoundSystem;

class SoundChannel
{
public:
    SoundChannel(SoundStream* stream, bool looping);
    virtual ~SoundChannel();

    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Starts feeding the output; nothing in the base.
    virtual void Play();
    // Ends the sound: nothing more is fed, and the channel deletes itself once drained.
    virtual void Stop();
    // True once the channel was stopped, its stream ran out or its output failed.
    virtual bool IsFinished() const;
    // True while the output still holds buffers of this channel, which the channel must wait for
    // before it may be deleted.
    virtual bool HasBuffersOut() const;

    // None once the stream was released.
    SoundStream* Stream() const { return stream; }
    bool IsLooping() const { return looping; }
    // False when the channel could not join the sound system's list (or there was none).
    bool IsListed() const { return system != nullptr; }

    // Hands the stream back to the caller, for a channel deleted because it could not start; the
    // channel then has none.
    SoundStream* TakeStream();
    // Deletes the stream now (unlocking its sound), for a channel that must outlive its sounds: the
    // sound system's destructor leaves draining channels behind without them.
    void ReleaseStream();

private:
    friend class SoundSystem;

    SoundStream* stream;
    bool looping;
    SoundSystem* system;
};
