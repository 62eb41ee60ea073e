#pragma once

// The samples of a RIFF WAVE image, copied straight out of it.
//
// The image is read with the canonical 44-byte header and no chunk parsing: channels at byte 22,
// the rate at 24, bits per sample at 34, the PCM size at 40 and the samples from 44. The stated size
// is bounded by the bytes the image holds and cut to whole frames; an image shorter than the header,
// or with a format the output cannot play, gives no stream.

#include "foundation/Types.h"
#include "media/sound/SoundStream.h"

class WaveStream : public SoundStream
{
public:
    static constexpr u32 HeaderSize = 44;

    // A stream over the image, or null when it cannot be played. The image is not owned and must
    // stay while the stream exists (the sound's lock keeps it loaded).
    static WaveStream* Open(Sound* sound, const u8* image, u32 imageSize);

    void Rewind() override;
    bool AtEnd() const override;
    u32 Read(void* buffer, u32 count) override;

private:
    WaveStream(Sound* sound, const u8* image);

    const u8* image;
    u32 position = 0;
};
