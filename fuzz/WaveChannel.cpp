// Plays arbitrary PCM in an arbitrary format on a channel of the device's sound system, over the
// host's wave output completing buffers on demand: once, in a loop, or in a loop whose stream gives
// nothing after a rewind; buffers come back one by one, all at once or after a stop, in the order
// the input says. Within a bounded number of rounds every channel ends: no device stays open, no
// channel is left, and the framework heap is back where it started.

#include "foundation/memory/MallocHeap.h"
#include "fuzz/HeapBalance.h"
#include "media/sound/SoundStream.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeSound.h"
#include "platform/wince/CeSoundChannel.h"
#include "platform/wince/CeSystem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int MaxRounds = 64;

// PCM of the input in the input's format, whole frames only; after a rewind it may give nothing.
class FuzzStream : public SoundStream
{
public:
    FuzzStream(const std::uint8_t* pcm, u32 bytes, u8 channelCount, u8 bitCount, u32 frequency,
               bool dryAfterRewind)
        : SoundStream(nullptr), pcm(pcm), dryAfterRewind(dryAfterRewind)
    {
        size = bytes;
        channels = channelCount;
        bits = bitCount;
        rate = frequency;
    }

    void Rewind() override
    {
        position = 0;
        dry = dryAfterRewind;
    }
    bool AtEnd() const override { return dry || position >= size; }
    u32 Read(void* buffer, u32 count) override
    {
        u32 frame = FrameBytes();
        if (dry || frame == 0 || position >= size)
            return 0;
        u32 given = size - position < count ? size - position : count;
        given -= given % frame;
        std::memcpy(buffer, pcm + position, given);
        position += given;
        return given;
    }

private:
    const std::uint8_t* pcm;
    bool dryAfterRewind;
    bool dry = false;
    u32 position = 0;
};

void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

CeSoundChannel* FirstChannel()
{
    CeSound* sounds = CeSound::Current();
    return sounds->ChannelCount() > 0 ? static_cast<CeSoundChannel*>(sounds->ChannelAt(0)) : nullptr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8 || size > 1 << 16)
        return 0;
    static MallocHeap heap;
    static HeadlessBackend host;
    static bool installed = false;
    if (!installed)
    {
        HostBackend::Install(&host);
        host.WaveOut().SetClock(HostWaveOut::Clock::OnDemand);
        host.WaveOut().KeepPlayed(false);
        installed = true;
    }
    static CeSystem system(u"Marchfeud", nullptr);
    if (!system.Window() || !CeSound::Current())
        std::abort();
    // The sound system's channel list takes its room with the first channel and keeps it; a channel
    // that cannot open, made once, leaves the heap as every later input must find it.
    static const bool listMade = []
    {
        FuzzStream unplayable(nullptr, 0, 0, 0, 0, false);
        return CeSound::Current()->OpenChannel(&unplayable, false) == nullptr;
    }();
    if (!listMade)
        std::abort();

    const HeapBalance balance(heap);
    const u8 channels = data[0] % 4;
    const u8 bitChoices[] = {8, 16, 12, 0};
    const u8 bits = bitChoices[data[1] % 4];
    u32 rate =
        static_cast<u32>(data[2]) | (static_cast<u32>(data[3]) << 8) | (static_cast<u32>(data[4]) << 16);
    // Mostly rates the output takes, now and then any at all.
    if (data[5] & 0x80)
        rate = 1000 + rate % 191001;
    const bool looping = (data[5] & 1) != 0;
    const bool dryAfterRewind = (data[5] & 2) != 0;
    const std::size_t rounds = data[6] % (MaxRounds + 1);
    const std::size_t opsStart = 7;
    const std::size_t opsEnd = opsStart + rounds < size ? opsStart + rounds : size;
    const std::uint8_t* pcm = data + opsEnd;
    const u32 pcmBytes = static_cast<u32>(size - opsEnd);

    auto* stream = new FuzzStream(pcm, pcmBytes, channels, bits, rate, dryAfterRewind);
    SoundChannel* channel = CeSound::Current()->OpenChannel(stream, looping);
    if (!channel)
    {
        delete stream;
    }
    else
    {
        channel->Play();
        for (std::size_t at = opsStart; at < opsEnd; ++at)
        {
            CeSoundChannel* playing = FirstChannel();
            if (!playing)
                break;
            switch (data[at] % 4)
            {
            case 0:
                host.WaveOut().CompleteNext(playing->Device());
                break;
            case 1:
                host.WaveOut().CompleteAll();
                break;
            case 2:
                playing->Stop();
                break;
            default:
                break;
            }
            Pump();
        }
        // Whatever still plays is stopped; its buffers come back and it goes.
        if (CeSoundChannel* playing = FirstChannel())
        {
            playing->Stop();
            Pump();
        }
    }
    if (CeSound::Current()->ChannelCount() != 0 || host.WaveOut().OpenDevices() != 0)
        std::abort();
    balance.Check();
    return 0;
}
