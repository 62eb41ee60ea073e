/*
 * Opens a decoding stream over the loaded bytes; none without data.
 */
#include "media/sound/VorbisSound.h"

#include "media/sound/VorbisStream.h"

SoundStream* VorbisSound::OpenStream()
{
    return Data() ? VorbisStream::Open(this, *Data()) : nullptr;
}
