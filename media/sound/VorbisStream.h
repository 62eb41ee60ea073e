#pragma once

// Ogg Vorbis decoded to 16-bit samples while playing, by libvorbisidec (the integer decoder).
//
// Every stream has a decoder of its own, reading through a DataBlockStream over the sound's loaded
// file, so two streams of one sound play independently. The stream holds a reference to the block
// for as long as the decoder reads it. The stream never reports its end: Read gives 0 once the
// decoder has nothing more, and Rewind starts again from the first byte.

#include "foundation/Types.h"
#include "media/sound/SoundStream.h"

class DataBlock;
struct OggVorbis_File;

class VorbisStream : public SoundStream
{
public:
    // A stream over the Ogg file in the block, or null when the decoder cannot open it, its format
    // cannot be played or its headers come out of order (VorbisHeaders); nothing is left behind then.
    static VorbisStream* Open(Sound* sound, DataBlock& file);
    ~VorbisStream() override;

    void Rewind() override;
    bool AtEnd() const override;
    u32 Read(void* buffer, u32 count) override;

private:
    VorbisStream(Sound* sound, DataBlock& file, OggVorbis_File* decoder);

    DataBlock& file;
    OggVorbis_File* decoder;
};
