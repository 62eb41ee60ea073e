#pragma once

// The PCM source of one playing sound: 16-bit or 8-bit little-endian samples (8-bit unsigned),
// channels interleaved.
//
// A stream made for playing holds one lock of its sound, taken by whoever opened it (the sound
// system's Play), and gives it back when it is deleted; so a sound is locked exactly while a stream
// of it exists. Streams made straight over bytes (the tools, the fuzz targets) have no sound.
//
// Only what the wave output can play is ever opened: one or two channels of 8 or 16 bits at a rate
// from MinRate to MaxRate (IsPlayable). Read delivers whole sample frames only, so a reader asking
// for less than one frame gets nothing.

#include "foundation/Types.h"

class Sound;

class SoundStream
{
public:
    static constexpr u32 MinRate = 1000;
    static constexpr u32 MaxRate = 96000;

    explicit SoundStream(Sound* sound);
    // Gives the stream's lock of its sound back.
    virtual ~SoundStream();

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    virtual void Rewind() = 0;
    virtual bool AtEnd() const = 0;
    // Delivers up to count bytes, whole frames only; 0 once the stream has nothing more.
    virtual u32 Read(void* buffer, u32 count) = 0;

    Sound* GetSound() const { return sound; }
    // PCM bytes in all.
    u32 Size() const { return size; }
    u32 Rate() const { return rate; }
    u8 Channels() const { return channels; }
    u8 Bits() const { return bits; }
    u32 BytesPerSecond() const { return static_cast<u32>(bits) * channels * rate / 8; }
    // The bytes of one sample frame: one sample of every channel.
    u32 FrameBytes() const { return static_cast<u32>(bits) * channels / 8; }

    static bool IsPlayable(u32 channels, u32 bits, u32 rate);

protected:
    Sound* sound;
    u32 size = 0;
    u32 rate = 0;
    u8 channels = 0;
    u8 bits = 0;
};
