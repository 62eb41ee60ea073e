// Sounds: Ogg Vorbis decoding of 44.1 kHz stereo and 22.05 kHz mono as a multiple of real time
// (the counter realtime_x) with the slowest single 200 ms buffer; WAVE stream reads beside a memcpy
// of the same pieces; and the framework heap's peak while four channels play on the headless system.

#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "foundation/datatree/Document.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "media/sound/VorbisStream.h"
#include "media/sound/WaveStream.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// This reads the whole named file from the MARCHFEUD_SOUND_FIXTURES directory as binary. If the
// file does not open, the stream reads nothing and an empty string comes back.
std::string Fixture(const char* name)
{
    std::ifstream in(std::string(MARCHFEUD_SOUND_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DecodeVorbis(benchmark::State& state, const char* name)
{
    // The benchmark's own, gone with it: the benchmarks after it install theirs.
    HeapDataBlockRegistry registry;
    std::string bytes = Fixture(name);
    DataBlock* file = registry.Add(static_cast<u32>(bytes.size()));
    file->CopyFrom(bytes.data());
    double audioSeconds = 0;
    double worst = 0;
    // 44100 * 4 / 5 = 35280 bytes, which is 200 ms of 16-bit stereo at 44.1 kHz: 176400 bytes per
    // second divided by 5.
    std::vector<u8> buffer(44100 * 4 / 5);
    for (auto _ : state)
    {
        IterationClock clock(state);
        // The stream is opened anew in each iteration, so every pass decodes the fixture from its
        // start.
        VorbisStream* stream = VorbisStream::Open(nullptr, *file);
        if (!stream)
        {
            state.SkipWithError("the fixture does not open");
            break;
        }
        // A piece is a fifth of a second of this stream's output. For 16-bit mono at 22.05 kHz
        // that is 44100 / 5 = 8820 bytes. A piece fits in the buffer while BytesPerSecond stays at
        // or below 176400.
        u32 piece = stream->BytesPerSecond() / 5;
        for (;;)
        {
            const double start = ThreadSeconds();
            u32 got = stream->Read(buffer.data(), piece);
            double seconds = ThreadSeconds() - start;
            // The read that returns 0 ends the pass and is left out of the worst time.
            if (got == 0)
                break;
            // The worst read time is kept across all iterations, not reset for each pass.
            if (seconds > worst)
                worst = seconds;
        }
        audioSeconds = static_cast<double>(stream->Size()) / stream->BytesPerSecond();
        delete stream;
    }
    file->Release();
    // kIsRate divides by the elapsed time, so this counter gives audio seconds decoded per second
    // spent. For example, 5 passes over a 10 s file in 2.5 s gives 20.
    state.counters["realtime_x"] = benchmark::Counter(audioSeconds * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    state.counters["worst_200ms_buffer_ms"] = worst * 1000;
}

void DecodeVorbisStereo44k(benchmark::State& state)
{
    DecodeVorbis(state, "music.ogg");
}

void DecodeVorbisMono22k(benchmark::State& state)
{
    DecodeVorbis(state, "mono.ogg");
}

// One second of 16-bit stereo at 44.1 kHz, read in 200 ms pieces.
std::string SecondOfStereo()
{
    // 176400 bytes is 44100 frames of 2 channels at 2 bytes each, filled with the repeating byte
    // pattern i * 31.
    std::string samples(176400, '\0');
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = static_cast<char>(i * 31);
    // In the 44-byte WAVE header, only these fields are set: channels (2) at offset 22, the
    // little-endian sample rate 0xAC44 = 44100 at offset 24, bits per sample (16) at offset 34,
    // and the data size at offset 40. Every other header byte stays zero.
    std::string image(44, '\0');
    const u8 format[] = {2, 0, 0x44, 0xAC, 0, 0};
    std::memcpy(&image[22], format, sizeof format);
    image[34] = 16;
    u32 size = static_cast<u32>(samples.size());
    std::memcpy(&image[40], &size, 4);
    return image + samples;
}

void MemcpyBaseline(benchmark::State& state)
{
    std::string image = SecondOfStereo();
    // Copying starts after the 44-byte header. Since 44 + 5 * 35280 = 176444, the image size, each
    // pass makes exactly five full copies.
    std::vector<u8> buffer(35280);
    for (auto _ : state)
    {
        IterationClock clock(state);
        for (size_t at = 44; at < image.size(); at += buffer.size())
        {
            std::memcpy(buffer.data(), image.data() + at, buffer.size());
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    // Only the sample bytes are counted, not the header, matching WaveStreamReads.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 176400);
}

void WaveStreamReads(benchmark::State& state)
{
    std::string image = SecondOfStereo();
    std::vector<u8> buffer(35280);
    for (auto _ : state)
    {
        IterationClock clock(state);
        WaveStream* stream = WaveStream::Open(nullptr, reinterpret_cast<const u8*>(image.data()),
                                              static_cast<u32>(image.size()));
        while (stream->Read(buffer.data(), 35280) > 0)
            benchmark::DoNotOptimize(buffer.data());
        delete stream;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 176400);
}

// Two Ogg and two WAVE sounds playing at once, pumped for two seconds of sound.
void FourChannelsPlaying(benchmark::State& state)
{
    std::string music = Fixture("music.ogg");
    std::string mono = Fixture("mono.ogg");
    std::string click = Fixture("click.wav");
    std::string tone = Fixture("tone8.wav");
    u32 peak = 0;
    u32 baseline = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        // A fresh NestedHeap in each iteration means the peak belongs to this iteration alone. The
        // inner braces destroy the sound system and registry before the peak is read, so the peak
        // includes their whole life.
        NestedHeap nested;
        MallocHeap& heap = nested.Get();
        {
            HeapDataBlockRegistry registry;
            MemoryFileSystem files;
            files.AddFile("Music.ogg", music.data(), static_cast<u32>(music.size()));
            files.AddFile("Mono.ogg", mono.data(), static_cast<u32>(mono.size()));
            files.AddFile("Click.wav", click.data(), static_cast<u32>(click.size()));
            files.AddFile("Tone.wav", tone.data(), static_cast<u32>(tone.size()));
            MemoryStream text;
            const char document[] =
                "Effects : Sounds { All { Music : Vorbis; Mono : Vorbis; Click : Wave; Tone : Wave; } }";
            (void)text.Write(document, sizeof document - 1);
            text.Rewind();
            Document sounds(text);
            HeadlessSoundSystem system;
            system.ReadBanks(sounds.FindChild("Effects"), files.Root());
            // The baseline is taken after the banks are read and before anything plays, so
            // heap_peak_playing_bytes is what playback added on top.
            baseline = heap.BytesInUse();
            system.PlayNamed("Music", true);
            system.PlayNamed("Mono", true);
            system.PlayNamed("Click", true);
            system.PlayNamed("Tone", true);
            for (int pump = 0; pump < 10; pump++)
                system.Pump();
            // The run is marked failed if fewer or more than four channels remain after the ten
            // pumps.
            if (system.ChannelCount() != 4)
                state.SkipWithError("a channel stopped");
        }
        peak = heap.PeakBytes();
    }
    state.counters["heap_peak_bytes"] = peak;
    state.counters["heap_peak_playing_bytes"] = peak - baseline;
}
} // namespace

BENCHMARK(DecodeVorbisStereo44k)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DecodeVorbisMono22k)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(MemcpyBaseline)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(WaveStreamReads)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(FourChannelsPlaying)->Unit(benchmark::kMillisecond)->UseManualTime();
