#pragma once

// A channel of the headless sound system: it plays into memory, in the rhythm of a wave output.
//
// Like a device's channel it keeps up to four buffers of 200 ms queued (bytes per second x 200 /
// 1000, cut to whole frames), taken from the framework heap once and reused. Each Pump is 200 ms of
// playing: the oldest buffer comes back played, is appended to the recording when there is one, and
// is refilled and queued again. A looping stream is rewound whenever it runs dry within a buffer;
// a rewind that yields nothing ends the sound instead of rewinding for ever. A sound that is used up
// queues nothing more, its buffers come back one pump at a time, and the channel deletes itself when
// the last has come back. Stop returns every queued buffer unplayed at the next pump.

#include "foundation/Types.h"
#include "media/sound/SoundChannel.h"

class MemoryStream;

class HeadlessSoundChannel : public SoundChannel
{
public:
    static constexpr u8 MaxQueued = 4;
    static constexpr u32 BufferMilliseconds = 200;

    // recording, when given, is not owned and must outlive the channel.
    HeadlessSoundChannel(SoundStream* stream, bool looping, MemoryStream* recording);
    ~HeadlessSoundChannel() override;

    void Play() override;
    void Stop() override;
    bool IsFinished() const override { return finished; }
    bool HasBuffersOut() const override { return inFlight > 0; }

    // One 200 ms step; the channel may delete itself.
    void Pump();
    // Returns every buffer at once, as a closed device would; the channel deletes itself.
    void Drain();

    u32 BufferBytes() const { return bufferBytes; }
    u8 Queued() const { return queued; }

private:
    struct Buffer
    {
        u8* data;
        u32 length;
    };

    // Fills the given buffer (or a new one) and queues it: true. False when the sound is over; the
    // buffer is freed then, and the channel deletes itself when it was the last one out.
    bool Refill(Buffer* buffer);
    // Frees a returned buffer; deletes the channel when none is left out. True when it did.
    bool Free(Buffer* buffer);
    Buffer* PopFront();

    MemoryStream* recording;
    u32 bufferBytes = 0;
    Buffer* queue[MaxQueued] = {};
    u8 queued = 0;
    u8 inFlight = 0;
    bool finished = false;
    bool stopped = false;
};
