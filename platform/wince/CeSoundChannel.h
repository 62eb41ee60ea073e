#pragma once

// One sound playing on a wave-output device of its own, opened through the wave mapper for the
// stream's format and reporting to the program's window.
//
// The channel keeps up to four buffers of 200 ms queued (bytes per second x 200 / 1000, rounded
// down to whole frames), each a WAVEHDR and a data buffer from the framework heap, made once and
// reused until the sound ends. Every buffer the device has played comes back as MM_WOM_DONE to the
// window, whose handler gives it to Refill: the buffer is filled again and requeued, or, once the
// sound is over, freed. A looping sound rewinds its stream whenever the stream runs dry; a stream
// that yields nothing right after a rewind ends the sound instead. A loop that fits in the rest of a
// buffer is read once and repeated from the buffer, giving the bytes the rewinds would. The channel
// deletes itself when its last buffer has come back after the end.
//
// The channel keeps its buffers. Deleting it while buffers are out (the sound system going away)
// resets the device, closes it (which drops completions not yet delivered) and frees them, so nothing
// is left for a completion to reach.

#include "foundation/Types.h"
#include "media/sound/SoundChannel.h"
#include "platform/wince/WinApi.h"

class CeSoundChannel : public SoundChannel
{
public:
    static constexpr u8 MaxQueued = 4;
    static constexpr u32 BufferMilliseconds = 200;

    CeSoundChannel(SoundStream* stream, bool looping);
    ~CeSoundChannel() override;

    void Play() override;
    void Stop() override;
    bool IsFinished() const override { return finished != 0; }
    bool HasBuffersOut() const override { return inFlight > 0; }

    // True when the device could not be opened; read right after construction.
    bool Failed() const { return finished != 0; }

    // Fills the returned buffer (none: a new one) and queues it; true when one was queued. False
    // when the sound is over or nothing could be queued; the channel may have deleted itself then.
    bool Refill(WAVEHDR* header);

    // True when the header is one of this channel's buffers and the device has handed it back.
    bool IsReturned(const WAVEHDR* header) const;

    HWAVEOUT Device() const { return device; }
    u32 BufferBytes() const { return bufferBytes; }
    u8 InFlight() const { return inFlight; }

private:
    // Gives back a buffer the device has returned (or never took); deletes the channel when it was
    // the last one out, and then answers true.
    bool Free(WAVEHDR* header);

    HWAVEOUT device = nullptr;
    u32 bufferBytes = 0;
    u8 inFlight = 0;
    u8 finished = 0;
    WAVEHDR* buffers[MaxQueued] = {};
};
