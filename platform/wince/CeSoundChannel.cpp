#include "platform/wince/CeSoundChannel.h"

#include "foundation/memory/Heap.h"
#include "media/sound/SoundStream.h"
#include "platform/wince/CeSystem.h"

#include <cstring>

CeSoundChannel::CeSoundChannel(SoundStream* stream, bool looping) : SoundChannel(stream, looping)
{
    CeSystem* system = CeSystem::Current();
    const u32 frame = stream ? stream->FrameBytes() : 0;
    if (frame == 0 || !system || !system->Window())
    {
        finished = 1;
        return;
    }
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = stream->Channels();
    format.nSamplesPerSec = stream->Rate();
    format.nBlockAlign = static_cast<WORD>(frame);
    format.nAvgBytesPerSec = frame * stream->Rate();
    format.wBitsPerSample = stream->Bits();
    format.cbSize = 0;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(system->Window()), 0,
                    CALLBACK_WINDOW) != MMSYSERR_NOERROR)
    {
        device = nullptr;
        finished = 1;
        return;
    }
    // Whole frames only: a buffer ending inside a frame would shift every later sample.
    bufferBytes = stream->BytesPerSecond() * BufferMilliseconds / 1000;
    bufferBytes -= bufferBytes % frame;
    if (bufferBytes == 0)
        bufferBytes = frame;
}

CeSoundChannel::~CeSoundChannel()
{
    if (device)
    {
        // Every buffer comes back at once; closing drops the completions not yet delivered.
        waveOutReset(device);
        for (WAVEHDR* header : buffers)
            if (header)
                waveOutUnprepareHeader(device, header, sizeof(WAVEHDR));
        waveOutClose(device);
    }
    for (WAVEHDR*& header : buffers)
    {
        if (!header)
            continue;
        FrameworkFree(header->lpData);
        FrameworkFree(header);
        header = nullptr;
    }
}

bool CeSoundChannel::IsReturned(const WAVEHDR* header) const
{
    for (const WAVEHDR* kept : buffers)
        if (kept && kept == header)
            return (header->dwFlags & WHDR_INQUEUE) == 0;
    return false;
}

void CeSoundChannel::Play()
{
    if (finished)
        return;
    for (u8 i = 0; i < MaxQueued && inFlight < MaxQueued; i++)
    {
        // A false answer may have deleted the channel.
        if (!Refill(nullptr))
            return;
    }
}

void CeSoundChannel::Stop()
{
    if (device)
        waveOutReset(device);
    finished = 1;
}

bool CeSoundChannel::Free(WAVEHDR* header)
{
    if (header)
    {
        waveOutUnprepareHeader(device, header, sizeof(WAVEHDR));
        for (WAVEHDR*& kept : buffers)
            if (kept == header)
                kept = nullptr;
        FrameworkFree(header->lpData);
        FrameworkFree(header);
        inFlight--;
    }
    if (inFlight > 0)
        return false;
    delete this;
    return true;
}

bool CeSoundChannel::Refill(WAVEHDR* header)
{
    if (finished)
    {
        Free(header);
        return false;
    }
    if (!header)
    {
        u8 slot = 0;
        while (slot < MaxQueued && buffers[slot])
            slot++;
        header = slot < MaxQueued ? static_cast<WAVEHDR*>(FrameworkAlloc(sizeof(WAVEHDR))) : nullptr;
        char* data = header ? static_cast<char*>(FrameworkAlloc(bufferBytes)) : nullptr;
        if (data)
        {
            std::memset(header, 0, sizeof(WAVEHDR));
            header->lpData = data;
            header->dwBufferLength = bufferBytes;
            header->dwUser = reinterpret_cast<DWORD_PTR>(this);
        }
        if (!data || waveOutPrepareHeader(device, header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        {
            // No buffer to be had: the sound ends with the buffers already out.
            FrameworkFree(data);
            FrameworkFree(header);
            finished = 1;
            Free(nullptr);
            return false;
        }
        buffers[slot] = header;
        inFlight++;
    }
    SoundStream* stream = Stream();
    char* data = header->lpData;
    u32 length = stream ? stream->Read(data, bufferBytes) : 0;
    if (stream && IsLooping())
    {
        while (length < bufferBytes)
        {
            stream->Rewind();
            const u32 start = length;
            u32 got = stream->Read(data + start, bufferBytes - start);
            // A stream that gives nothing right after a rewind would never fill the buffer.
            if (got == 0)
                break;
            length += got;
            // A read after a rewind that left room gave the whole loop, and each further rewind
            // would read these same bytes again while they fit: they are repeated from the buffer
            // instead (a sound of a frame or two would cost a rewind and a read per frame). Only a
            // last, partial copy is read again, which leaves the stream where it would be.
            while (length < bufferBytes && bufferBytes - length >= got)
            {
                const u32 fits = (bufferBytes - length) / got * got;
                const u32 run = length - start < fits ? length - start : fits;
                std::memcpy(data + length, data + start, run);
                length += run;
            }
        }
    }
    header->dwBufferLength = length;
    if (length > 0 && waveOutWrite(device, header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR)
        return true;
    finished = 1;
    Free(header);
    return false;
}
