/*
 * Reads a WAVE image's fixed 44-byte header as little-endian fields, refuses images the output
 * cannot play, and copies whole frames of samples from after the header into the caller's buffer.
 * Streams can be made only through Open, since the constructor is private. Read advances position,
 * Rewind sets it back to 0, and AtEnd compares it with the size that Open clamped.
 */
#include "media/sound/WaveStream.h"

#include <cstring>

namespace
{
u16 U16At(const u8* bytes)
{
    return static_cast<u16>(bytes[0] | bytes[1] << 8);
}

u32 U32At(const u8* bytes)
{
    return static_cast<u32>(bytes[0]) | static_cast<u32>(bytes[1]) << 8 | static_cast<u32>(bytes[2]) << 16 |
           static_cast<u32>(bytes[3]) << 24;
}
} // namespace

WaveStream::WaveStream(Sound* sound, const u8* image) : SoundStream(sound), image(image) {}

WaveStream* WaveStream::Open(Sound* sound, const u8* image, u32 imageSize)
{
    if (!image || imageSize < HeaderSize)
        return nullptr;
    u16 channels = U16At(image + 22);
    u32 rate = U32At(image + 24);
    u16 bits = U16At(image + 34);
    if (!IsPlayable(channels, bits, rate))
        return nullptr;
    WaveStream* stream = new WaveStream(sound, image);
    stream->channels = static_cast<u8>(channels);
    stream->bits = static_cast<u8>(bits);
    stream->rate = rate;
    // The size field is not trusted: the samples end where the image does.
    u32 size = U32At(image + 40);
    // Open has already checked that imageSize is at least HeaderSize, so this subtraction cannot
    // wrap; a 1044-byte image caps size at 1000.
    if (size > imageSize - HeaderSize)
        size = imageSize - HeaderSize;
    // This drops a trailing part frame: 1001 bytes with a FrameBytes of 4 keep 1000.
    stream->size = size - size % stream->FrameBytes();
    return stream;
}

void WaveStream::Rewind()
{
    position = 0;
}

bool WaveStream::AtEnd() const
{
    return position >= size;
}

u32 WaveStream::Read(void* buffer, u32 count)
{
    u32 left = size - position;
    u32 m = count < left ? count : left;
    // Rounding down to whole frames means a count smaller than one frame copies nothing and leaves
    // position where it was.
    m -= m % FrameBytes();
    if (m > 0)
        std::memcpy(buffer, image + HeaderSize + position, m);
    position += m;
    return m;
}
