#pragma once

// The wave output of the host stand-in: up to MaxDevices open devices, each playing the buffers
// written to it in write order, all mixed into one output of 16-bit stereo at OutputRate.
//
// Buffers. waveOutWrite copies the bytes, so that whatever plays them never touches the program's
// memory. A buffer comes back exactly once: when its last frame has been mixed, or when
// waveOutReset returns it unplayed. It comes back as a posted MM_WOM_DONE to the device's window,
// in write order, and never from inside a call: completions wait in the device's done list until
// the pump runs this service, which posts them. waveOutClose drops the completions of its device
// that were not delivered yet (the program frees those headers itself); closing a device that still
// has buffers queued is refused, as on the device.
//
// Who plays. By the clock (Clock::Pump), the output advances with the backend's clock whenever the
// pump runs the service, and the service asks to run when the next buffer ends: with the real
// clock this is the null sink of a desktop without sound, with the headless backend's virtual clock
// the tests' sink. Before a device changes (open, write, reset, close) the output is brought up to
// the present, so that what is written starts playing now. By an audio device (Clock::Device), the
// audio thread asks for output through Mix and only wakes the pump when a buffer has finished; the
// one lock guards what both threads share. On demand (Clock::OnDemand), nothing plays until a test
// completes buffers by hand.
//
// Mixing: every device's frames are converted to the output (8-bit samples to 16, mono to both
// sides, the rate by the nearest sample) and summed with saturation. A device whose queue runs dry
// while it has been playing counts an underrun; the end of a sound counts as one too.
//
// What was heard can be kept: every finished buffer's bytes per device (KeepPlayed), and the mixed
// output from the first mixing on (Capture), silence included.

#include "platform/host/HostService.h"
#include "platform/host/WinWave.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class HostBackend;

class HostWaveOut : public HostService
{
public:
    static constexpr int MaxDevices = 16;
    static constexpr DWORD OutputRate = 44100;
    static constexpr DWORD MinRate = 1000;
    static constexpr DWORD MaxRate = 192000;

    enum class Clock
    {
        Pump,
        Device,
        OnDemand
    };

    explicit HostWaveOut(HostBackend& backend);
    ~HostWaveOut() override;

    HostWaveOut(const HostWaveOut&) = delete;
    HostWaveOut& operator=(const HostWaveOut&) = delete;

    // The calls of WinWave.h.
    MMRESULT Open(HWAVEOUT* device, const WAVEFORMATEX* format, DWORD_PTR callback, DWORD flags);
    MMRESULT Close(HWAVEOUT device);
    MMRESULT Prepare(HWAVEOUT device, WAVEHDR* header, UINT size);
    MMRESULT Unprepare(HWAVEOUT device, WAVEHDR* header, UINT size);
    MMRESULT Write(HWAVEOUT device, WAVEHDR* header, UINT size);
    MMRESULT Reset(HWAVEOUT device);

    DWORD DueIn(DWORD now) override;
    void Run(DWORD now) override;

    // The audio thread's side: the next `frames` frames of output (interleaved left and right), or,
    // for null, the same playing without output. Wakes the pump when a buffer has finished.
    void Mix(std::int16_t* out, std::size_t frames);

    // Set before any device opens.
    void SetClock(Clock clock);
    Clock GetClock() const { return clock; }
    void KeepPlayed(bool keep) { keepPlayed = keep; }
    bool KeepsPlayed() const { return keepPlayed; }
    void Capture(bool capture);

    // On demand: the front buffer of the device finishes playing; false when none is queued.
    bool CompleteNext(HWAVEOUT device);
    // On demand: every queued buffer of every device finishes playing.
    void CompleteAll();

    int OpenDevices() const;
    // The number of the device, counting the devices opened so far from 1; 0 for none.
    std::uint32_t Serial(HWAVEOUT device) const;
    std::uint32_t LastSerial() const { return lastSerial; }
    // The bytes of every buffer that finished playing on the device of that number, in order; empty
    // unless KeepPlayed was set.
    std::vector<std::uint8_t> Played(std::uint32_t serial) const;
    // Buffers queued on the device and not yet finished.
    std::size_t Queued(HWAVEOUT device) const;
    std::uint64_t Underruns() const;
    // Milliseconds from each played buffer's end to the write that follows it on its device (the
    // program's refill), by the pump clock; kept for the benchmarks.
    const std::vector<DWORD>& RefillDelays() const { return refillDelays; }
    void ClearStatistics();

    // The mixed output so far (interleaved left and right), and as a 16-bit stereo WAV file; false
    // when the file cannot be written.
    std::vector<std::int16_t> Captured() const;
    bool WriteCapture(const std::string& path) const;

private:
    struct Buffer;
    struct Device;

    Device* Find(HWAVEOUT device) const;
    // Plays by the clock up to now (Clock::Pump only).
    void Advance(DWORD now);
    // Mixes with the lock held; true when a buffer finished.
    bool MixLocked(std::int16_t* out, std::size_t frames);
    void Finish(Device& device, bool played);
    void PostCompletions();

    HostBackend& backend;
    Clock clock = Clock::Pump;
    bool keepPlayed = false;
    bool capture = false;

    mutable std::mutex lock;
    std::vector<std::unique_ptr<Device>> devices;
    std::map<std::uint32_t, std::vector<std::uint8_t>> played;
    std::vector<std::int16_t> captured;
    std::vector<std::int32_t> mixing;
    std::uint64_t underruns = 0;
    std::uint32_t lastSerial = 0;

    // The pump clock: milliseconds since the first advance, and the frames mixed in that time.
    bool clockStarted = false;
    DWORD lastNow = 0;
    std::uint64_t elapsed = 0;
    std::uint64_t mixedFrames = 0;

    std::vector<DWORD> refillDelays;
};
