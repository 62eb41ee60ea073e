#include "media/sound/VorbisStream.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/streams/DataBlockStream.h"
#include "media/sound/VorbisHeaders.h"

#include <tremor/ivorbisfile.h>

namespace
{
// The decoder reads its file through these, with the block stream as its data source. The stream
// belongs to the decoder from a successful open on, and its close callback deletes it.
size_t ReadSource(void* buffer, size_t size, size_t count, void* source)
{
    if (size == 0 || count > 0xFFFFFFFFu / size)
        return 0;
    return static_cast<DataBlockStream*>(source)->Read(buffer, static_cast<u32>(size * count)) / size;
}

int SeekSource(void* source, ogg_int64_t offset, int origin)
{
    // A place outside the file is refused, so that the decoder never takes a failed seek for a
    // successful one.
    DataBlockStream* stream = static_cast<DataBlockStream*>(source);
    ogg_int64_t base = origin == 0 ? 0 : origin == 1 ? stream->Tell() : origin == 2 ? stream->Size() : -1;
    if (base < 0)
        return -1;
    ogg_int64_t target = base + offset;
    if (target < 0 || target > stream->Size())
        return -1;
    stream->Seek(static_cast<i32>(target), 0);
    return 0;
}

int CloseSource(void* source)
{
    delete static_cast<DataBlockStream*>(source);
    return 0;
}

long TellSource(void* source)
{
    return static_cast<long>(static_cast<DataBlockStream*>(source)->Tell());
}

const ov_callbacks Callbacks = {ReadSource, SeekSource, CloseSource, TellSource};
} // namespace

VorbisStream::VorbisStream(Sound* sound, DataBlock& file, OggVorbis_File* decoder)
    : SoundStream(sound), file(file), decoder(decoder)
{
    file.AddRef();
}

VorbisStream* VorbisStream::Open(Sound* sound, DataBlock& file)
{
    // A file whose headers the decoder would take out of order is refused before it reads them.
    if (file.Size() == 0 || !file.Data() || !VorbisHeaders::InOrder(file.Data(), file.Size()))
        return nullptr;
    OggVorbis_File* decoder = new OggVorbis_File();
    DataBlockStream* source = new DataBlockStream(file);
    if (ov_open_callbacks(source, decoder, nullptr, 0, Callbacks) != 0)
    {
        // A failed open leaves the data source with the caller.
        delete source;
        delete decoder;
        return nullptr;
    }
    vorbis_info* info = ov_info(decoder, -1);
    ogg_int64_t frames = ov_pcm_total(decoder, -1);
    if (!info || !IsPlayable(static_cast<u32>(info->channels), 16, static_cast<u32>(info->rate)))
    {
        ov_clear(decoder);
        delete decoder;
        return nullptr;
    }
    VorbisStream* stream = new VorbisStream(sound, file, decoder);
    stream->channels = static_cast<u8>(info->channels);
    stream->rate = static_cast<u32>(info->rate);
    stream->bits = 16;
    // The length comes from the last page's granule position, which a damaged file may put
    // anywhere up to 2^63: lengths past 4 GB are held at 4 GB.
    const u32 frameBytes = stream->FrameBytes();
    if (frames <= 0)
        stream->size = 0;
    else if (static_cast<u64>(frames) > 0xFFFFFFFFu / frameBytes)
        stream->size = 0xFFFFFFFFu;
    else
        stream->size = static_cast<u32>(frames) * frameBytes;
    return stream;
}

VorbisStream::~VorbisStream()
{
    ov_clear(decoder);
    delete decoder;
    file.Release();
}

void VorbisStream::Rewind()
{
    ov_raw_seek(decoder, 0);
}

bool VorbisStream::AtEnd() const
{
    return false;
}

u32 VorbisStream::Read(void* buffer, u32 count)
{
    // The decoder answers a request for part of a frame with nothing, which a looping player would
    // take for the end of the sound: only whole frames are asked for.
    u32 wanted = count - count % FrameBytes();
    if (wanted > 0x7FFFFFFF)
        wanted = 0x7FFFFFFF - 0x7FFFFFFF % FrameBytes();
    char* out = static_cast<char*>(buffer);
    u32 total = 0;
    while (total < wanted)
    {
        int section = 0;
        long got = ov_read(decoder, out + total, static_cast<int>(wanted - total), &section);
        // 0 is the end of the stream; a negative value (a hole, a bad link) ends this read too.
        if (got <= 0)
            break;
        total += static_cast<u32>(got);
    }
    return total;
}
