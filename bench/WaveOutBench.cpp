// The device's sound channels on the host's wave output, played by the clock (the null sink's way)
// on the headless backend's virtual clock, so that a minute of playing takes what the program
// computes:
//
// - Refill: one buffer of 200 ms (22050 Hz stereo, 17640 bytes) handed back by the device, refilled
//   from its stream and written again, beside a memcpy of the same bytes (Memcpy/17640, in
//   DisplayBench.cpp).
// - RefillShortLoop: the same for a looping sound of one or two frames, which the refill repeats
//   from the buffer; "x_baseline" is its time over a memcpy of the buffer's bytes.
// - Session: eight looping channels for 60 s with the program's loop taking its 10 ms ticks, every
//   5 s a stall of the given milliseconds in which the program does not pump: the counters give the
//   delay from a buffer's end to its refill (p50, p99, in virtual ms), the underruns, and the
//   framework heap per channel and for all eight against the device's 8 MB.

#include "bench/BaselineMeasure.h"
#include "bench/IterationClock.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "media/sound/WaveSound.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeSound.h"
#include "platform/wince/CeSoundChannel.h"
#include "platform/wince/CeSystem.h"
#include "ui/events/SystemEvent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr u32 Rate = 22050;

void PutU16(std::string& out, u32 value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, u32 value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// A 16-bit stereo WAVE image of that many frames of changing samples.
std::string WaveOfFrames(u32 frames, u32 seed)
{
    u32 bytes = frames * 4;
    std::string image = "RIFF";
    PutU32(image, 36 + bytes);
    image += "WAVEfmt ";
    PutU32(image, 16);
    PutU16(image, 1);
    PutU16(image, 2);
    PutU32(image, Rate);
    PutU32(image, Rate * 4);
    PutU16(image, 4);
    PutU16(image, 16);
    image += "data";
    PutU32(image, bytes);
    for (u32 i = 0; i < bytes; ++i)
        image.push_back(static_cast<char>((i * 31 + seed) & 0xFF));
    return image;
}

// The same of that many milliseconds.
std::string Wave(u32 milliseconds, u32 seed)
{
    return WaveOfFrames(Rate * milliseconds / 1000, seed);
}

// A running system with looping sounds ready to play.
struct Player
{
    explicit Player(int count)
    {
        HostBackend::Install(&host);
        system = std::make_unique<CeSystem>(u"Marchfeud", nullptr);
        for (int i = 0; i < count; ++i)
            Add(Wave(300 + 70 * static_cast<u32>(i), static_cast<u32>(i)));
    }

    void Add(const std::string& image)
    {
        std::string name = "Loop" + std::to_string(sounds.size()) + ".wav";
        FileEntry* file = files.AddFile(name.c_str(), image.data(), static_cast<u32>(image.size()));
        sounds.push_back(std::make_unique<WaveSound>("Loop", file));
        // Loaded before anything is measured.
        sounds.back()->Lock();
    }

    ~Player()
    {
        system.reset();
        for (auto& sound : sounds)
            sound->Unlock();
    }

    HeadlessBackend host;
    MemoryFileSystem files;
    std::unique_ptr<CeSystem> system;
    std::vector<std::unique_ptr<Sound>> sounds;
};

// The one channel of a player playing its first sound in a loop, with buffers completed on demand.
CeSoundChannel* PlayOnDemand(Player& player)
{
    player.host.WaveOut().SetClock(HostWaveOut::Clock::OnDemand);
    player.host.WaveOut().KeepPlayed(false);
    PlaySound(player.sounds[0].get(), true);
    return static_cast<CeSoundChannel*>(CeSound::Current()->ChannelAt(0));
}

// One buffer handed back and refilled: the completion is posted by the pump and refilled by the
// window's handler.
void CompleteAndRefill(Player& player, CeSoundChannel* channel)
{
    player.host.WaveOut().CompleteNext(channel->Device());
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

void Refill(benchmark::State& state)
{
    Player player(1);
    CeSoundChannel* channel = PlayOnDemand(player);
    for (auto _ : state)
    {
        IterationClock clock(state);
        CompleteAndRefill(player, channel);
    }
    state.SetBytesProcessed(state.iterations() * channel->BufferBytes());
    state.counters["buffer_bytes"] = channel->BufferBytes();
}

void RefillShortLoop(benchmark::State& state)
{
    Player player(0);
    player.Add(WaveOfFrames(static_cast<u32>(state.range(0)), 1));
    CeSoundChannel* channel = PlayOnDemand(player);
    std::vector<u8> from(channel->BufferBytes(), 7);
    std::vector<u8> to(from.size());
    Measure(
        state, channel->BufferBytes(), [&] { CompleteAndRefill(player, channel); },
        [&]
        {
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::ClobberMemory();
        });
    state.counters["buffer_bytes"] = channel->BufferBytes();
}

void Session(benchmark::State& state)
{
    const DWORD stall = static_cast<DWORD>(state.range(0));
    for (auto _ : state)
    {
        IterationClock clock(state);
        clock.Pause();
        Player player(8);
        Heap* heap = Heap::Current();
        const u64 before = MemoryFigure::InUse(heap);
        for (auto& sound : player.sounds)
            PlaySound(sound.get(), true);
        const double playing = double(MemoryFigure::InUse(heap) - before);
        player.host.WaveOut().ClearStatistics();
        clock.Resume();

        const DWORD start = GetTickCount();
        DWORD nextStall = start + 5000;
        while (GetTickCount() - start < 60000)
        {
            delete player.system->WaitEvent();
            if (stall > 0 && static_cast<std::int32_t>(GetTickCount() - nextStall) >= 0)
            {
                // The program is busy: nothing pumps.
                player.host.SleepFor(stall);
                nextStall += 5000;
            }
        }

        clock.Pause();
        std::vector<DWORD> delays = player.host.WaveOut().RefillDelays();
        std::sort(delays.begin(), delays.end());
        auto percentile = [&](double p)
        {
            return delays.empty()
                       ? 0.0
                       : static_cast<double>(delays[static_cast<std::size_t>(p * (delays.size() - 1))]);
        };
        state.counters["refills"] = static_cast<double>(delays.size());
        state.counters["delay_p50_ms"] = percentile(0.50);
        state.counters["delay_p99_ms"] = percentile(0.99);
        state.counters["delay_max_ms"] = delays.empty() ? 0.0 : static_cast<double>(delays.back());
        state.counters["underruns"] = static_cast<double>(player.host.WaveOut().Underruns());
        state.counters["heap_per_channel"] = playing / 8.0;
        state.counters["heap_of_8MB_pct"] = MemoryFigure::PercentOfDevice(playing);
        clock.Resume();
    }
}

} // namespace

BENCHMARK(Refill)->UseManualTime();
BENCHMARK(RefillShortLoop)->Arg(1)->Arg(2)->UseManualTime();
BENCHMARK(Session)
    ->Arg(0)
    ->Arg(300)
    ->Arg(600)
    ->Arg(900)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
