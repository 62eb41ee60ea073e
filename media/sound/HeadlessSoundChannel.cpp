/*
 * Plays a sound stream into memory through heap buffers. Play fills up to MaxQueued of them, and
 * each Pump takes the oldest, records it and refills it. inFlight counts the buffers allocated and
 * not yet freed; queued counts those waiting, oldest first. The channel deletes itself once the
 * sound is over and inFlight reaches zero, so nothing may touch it after a call that can delete
 * it.
 */
#include "media/sound/HeadlessSoundChannel.h"

#include "foundation/memory/Heap.h"
#include "foundation/streams/MemoryStream.h"
#include "media/sound/SoundStream.h"

HeadlessSoundChannel::HeadlessSoundChannel(SoundStream* stream, bool looping, MemoryStream* recording)
    : SoundChannel(stream, looping), recording(recording)
{
    // Without a stream or with zero-byte frames the channel is finished at once, and OpenChannel
    // then refuses it.
    u32 frame = stream ? stream->FrameBytes() : 0;
    if (frame == 0)
    {
        finished = true;
        return;
    }
    // For example, 176400 bytes per second with 4-byte frames gives 35280 bytes, already whole
    // frames.
    bufferBytes = stream->BytesPerSecond() * BufferMilliseconds / 1000;
    bufferBytes -= bufferBytes % frame;
    // A stream too slow for one frame in 200 ms still gets one-frame buffers rather than empty
    // ones.
    if (bufferBytes == 0)
        bufferBytes = frame;
}

HeadlessSoundChannel::~HeadlessSoundChannel()
{
    while (queued > 0)
    {
        Buffer* buffer = PopFront();
        FrameworkFree(buffer->data);
        FrameworkFree(buffer);
    }
}

HeadlessSoundChannel::Buffer* HeadlessSoundChannel::PopFront()
{
    // Needs queued > 0; the rest shift down so queue[0] stays the oldest.
    Buffer* front = queue[0];
    for (u8 i = 1; i < queued; i++)
        queue[i - 1] = queue[i];
    queue[--queued] = nullptr;
    return front;
}

void HeadlessSoundChannel::Play()
{
    if (finished)
        return;
    for (u8 i = 0; i < MaxQueued; i++)
    {
        // A false result may have deleted the channel.
        if (!Refill(nullptr))
            return;
    }
}

void HeadlessSoundChannel::Stop()
{
    finished = true;
    stopped = true;
}

bool HeadlessSoundChannel::Free(Buffer* buffer)
{
    if (buffer)
    {
        FrameworkFree(buffer->data);
        FrameworkFree(buffer);
        inFlight--;
    }
    // With a null buffer this only checks whether the channel may go.
    if (inFlight > 0)
        return false;
    delete this;
    return true;
}

bool HeadlessSoundChannel::Refill(Buffer* buffer)
{
    if (finished || !Stream())
    {
        finished = true;
        Free(buffer);
        return false;
    }
    // A null buffer means a new one for Play; a buffer that came back is reused.
    if (!buffer)
    {
        buffer = static_cast<Buffer*>(FrameworkAlloc(sizeof(Buffer)));
        u8* data = buffer ? static_cast<u8*>(FrameworkAlloc(bufferBytes)) : nullptr;
        if (!data)
        {
            // No memory for another buffer: play on with those already queued.
            FrameworkFree(buffer);
            // With buffers still out, the channel lives until they return; with none, it deletes
            // itself now.
            if (inFlight == 0)
            {
                finished = true;
                Free(nullptr);
            }
            return false;
        }
        buffer->data = data;
        inFlight++;
    }
    SoundStream& stream = *Stream();
    buffer->length = stream.Read(buffer->data, bufferBytes);
    if (IsLooping())
    {
        while (buffer->length < bufferBytes)
        {
            stream.Rewind();
            u32 got = stream.Read(buffer->data + buffer->length, bufferBytes - buffer->length);
            // A rewind that yields nothing, as with an empty stream, ends the loop instead of
            // spinning for ever.
            if (got == 0)
                break;
            buffer->length += got;
        }
    }
    // A short buffer is still queued; only an empty one ends the sound.
    if (buffer->length > 0)
    {
        queue[queued++] = buffer;
        return true;
    }
    finished = true;
    Free(buffer);
    return false;
}

void HeadlessSoundChannel::Pump()
{
    if (stopped)
    {
        Drain();
        return;
    }
    if (queued == 0)
        return;
    Buffer* played = PopFront();
    if (recording)
        recording->Write(played->data, played->length);
    // Refill may delete the channel, so nothing follows it.
    Refill(played);
}

void HeadlessSoundChannel::Drain()
{
    finished = true;
    if (inFlight == 0)
    {
        delete this;
        return;
    }
    while (queued > 0)
    {
        // Free returns true after deleting the channel, and the loop must stop before reading
        // queued again.
        if (Free(PopFront()))
            return;
    }
}
