/*
 * Streams are opened over the loaded image; without one, OpenStream returns null.
 */
#include "media/sound/WaveSound.h"

#include "foundation/memory/DataBlock.h"
#include "media/sound/WaveStream.h"

SoundStream* WaveSound::OpenStream()
{
    DataBlock* image = Data();
    return image ? WaveStream::Open(this, image->Data(), image->Size()) : nullptr;
}
