/*
 * Emulates wave output devices for the program: each open device holds a queue of PCM buffers
 * copied at write time. The mixer walks each device's front buffer at its own rate in 32.32 fixed
 * point, producing 16-bit stereo at OutputRate; it sums the devices and saturates the result.
 * Mixing runs either through Mix, called from outside the pump with the backend woken afterwards,
 * or under the pump clock through Advance, which mixes as many frames as the elapsed milliseconds
 * call for. Finished buffers collect on each device's done list until the pump, running this as a
 * service, marks their headers and posts MM_WOM_DONE. All shared state sits behind one mutex,
 * which Advance locks itself, so callers advance before they take it.
 */
#include "platform/host/HostWaveOut.h"

#include "platform/host/HostBackend.h"
#include "platform/host/HostOutputFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Output frames mixed at a time when the clock has moved far.
constexpr std::size_t MixChunk = 4096;

std::int16_t Saturate(std::int32_t value)
{
    // Several devices can overflow the sum: 30000 + 10000 gives 32767.
    return static_cast<std::int16_t>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}

void PutU16(std::FILE* file, std::uint32_t value)
{
    // WAV fields are little-endian, low byte first.
    std::fputc(static_cast<int>(value & 0xFF), file);
    std::fputc(static_cast<int>((value >> 8) & 0xFF), file);
}

void PutU32(std::FILE* file, std::uint32_t value)
{
    PutU16(file, value & 0xFFFF);
    PutU16(file, value >> 16);
}
} // namespace

struct HostWaveOut::Buffer
{
    // `bytes` holds whole frames only; `frames` is their count.
    WAVEHDR* header;
    std::vector<std::uint8_t> bytes;
    std::uint32_t frames;
};

struct HostWaveDevice
{
};

// Devices are handed out as HWAVEOUT: the handle is the address of the device's record.
struct HostWaveOut::Device : HostWaveDevice
{
    // Taken from ++lastSerial, so never 0. It keys `played`, which keeps a device's record after
    // it is closed.
    std::uint32_t serial = 0;
    HWND window = nullptr;
    int channels = 1;
    int bits = 16;
    DWORD rate = 0;
    DWORD frameBytes = 0;
    // The frame of the front buffer that plays next, in 32.32 fixed point, and how far one output
    // frame moves it.
    std::uint64_t position = 0;
    std::uint64_t step = 0;
    std::deque<Buffer> queue;
    std::deque<WAVEHDR*> done;
    // True until a non-empty write arrives; the queue running dry while this is false counts one
    // underrun.
    bool dry = true;
    // When each played buffer not yet written again finished, in milliseconds of the pump clock,
    // oldest first; for the refill delays.
    std::deque<std::uint64_t> finishedAt;

    HWAVEOUT Handle() { return this; }

    // One frame of the front buffer as 16-bit left and right.
    void Sample(const Buffer& buffer, std::uint32_t frame, std::int32_t& left, std::int32_t& right) const
    {
        // 8-bit samples are unsigned around 128: 0 maps to -32768 and 255 to 32512. A mono frame
        // is used for both sides.
        const std::uint8_t* at = buffer.bytes.data() + static_cast<std::size_t>(frame) * frameBytes;
        if (bits == 16)
        {
            left = static_cast<std::int16_t>(at[0] | (at[1] << 8));
            right = channels == 2 ? static_cast<std::int16_t>(at[2] | (at[3] << 8)) : left;
        }
        else
        {
            left = (static_cast<std::int32_t>(at[0]) - 128) * 256;
            right = channels == 2 ? (static_cast<std::int32_t>(at[1]) - 128) * 256 : left;
        }
    }
};

HostWaveOut::HostWaveOut(HostBackend& backend) : backend(backend) {}

HostWaveOut::~HostWaveOut() = default;

void HostWaveOut::SetClock(Clock newClock)
{
    std::lock_guard<std::mutex> guard(lock);
    clock = newClock;
}

void HostWaveOut::Capture(bool on)
{
    std::lock_guard<std::mutex> guard(lock);
    capture = on;
}

HostWaveOut::Device* HostWaveOut::Find(HWAVEOUT handle) const
{
    for (const auto& device : devices)
        if (device->Handle() == handle)
            return device.get();
    return nullptr;
}

MMRESULT HostWaveOut::Open(HWAVEOUT* out, const WAVEFORMATEX* format, DWORD_PTR callback, DWORD flags)
{
    if (!out || !format)
        return MMSYSERR_INVALPARAM;
    *out = nullptr;
    auto* window = reinterpret_cast<HWND>(callback);
    // Only window callbacks are accepted, and the window must exist.
    if ((flags & CALLBACK_WINDOW) == 0 || !backend.IsWindow(window))
        return MMSYSERR_INVALPARAM;
    const DWORD channels = format->nChannels;
    const DWORD bits = format->wBitsPerSample;
    const DWORD rate = format->nSamplesPerSec;
    // For 2 channels of 16 bits, nBlockAlign must be 4 and nAvgBytesPerSec 4 × rate.
    if (format->wFormatTag != WAVE_FORMAT_PCM || channels < 1 || channels > 2 || (bits != 8 && bits != 16) ||
        rate < MinRate || rate > MaxRate || format->nBlockAlign != channels * bits / 8 ||
        format->nAvgBytesPerSec != rate * format->nBlockAlign)
        return WAVERR_BADFORMAT;
    // Mixing up to now first keeps the new device out of time that passed before it opened.
    // Advance takes the lock itself, so it must run before the guard.
    Advance(backend.Now());
    std::lock_guard<std::mutex> guard(lock);
    if (devices.size() >= MaxDevices)
        return MMSYSERR_ALLOCATED;
    auto device = std::make_unique<Device>();
    device->serial = ++lastSerial;
    device->window = window;
    device->channels = static_cast<int>(channels);
    device->bits = static_cast<int>(bits);
    device->rate = rate;
    device->frameBytes = format->nBlockAlign;
    // Rounded up, so that a buffer of a whole number of milliseconds ends on the output frame of
    // that millisecond.
    device->step = ((static_cast<std::uint64_t>(rate) << 32) + OutputRate - 1) / OutputRate;
    *out = device->Handle();
    devices.push_back(std::move(device));
    return MMSYSERR_NOERROR;
}

MMRESULT HostWaveOut::Close(HWAVEOUT handle)
{
    Advance(backend.Now());
    {
        std::lock_guard<std::mutex> guard(lock);
        Device* device = Find(handle);
        if (!device)
            return MMSYSERR_INVALHANDLE;
        // A device with queued buffers cannot be closed; the program resets it first.
        if (!device->queue.empty())
            return WAVERR_STILLPLAYING;
        devices.erase(std::find_if(devices.begin(), devices.end(),
                                   [&](const std::unique_ptr<Device>& known)
                                   { return known.get() == device; }));
    }
    // Completions already posted name headers that the program frees once the device is closed.
    backend.Queue().DropPosted(MM_WOM_DONE, reinterpret_cast<WPARAM>(handle));
    return MMSYSERR_NOERROR;
}

MMRESULT HostWaveOut::Prepare(HWAVEOUT handle, WAVEHDR* header, UINT size)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!Find(handle))
        return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR) || !header->lpData)
        return MMSYSERR_INVALPARAM;
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT HostWaveOut::Unprepare(HWAVEOUT handle, WAVEHDR* header, UINT size)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!Find(handle))
        return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT HostWaveOut::Write(HWAVEOUT handle, WAVEHDR* header, UINT size)
{
    DWORD now = backend.Now();
    Advance(now);
    std::lock_guard<std::mutex> guard(lock);
    Device* device = Find(handle);
    if (!device)
        return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR) || !header->lpData)
        return MMSYSERR_INVALPARAM;
    if ((header->dwFlags & WHDR_PREPARED) == 0)
        return WAVERR_UNPREPARED;
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    // 1001 bytes at 4 bytes a frame give 250 frames, and the last byte is dropped.
    Buffer buffer{header, {}, header->dwBufferLength / device->frameBytes};
    // A part frame at the end cannot be played and is left out.
    buffer.bytes.assign(header->lpData,
                        header->lpData + static_cast<std::size_t>(buffer.frames) * device->frameBytes);
    header->dwFlags = (header->dwFlags | WHDR_INQUEUE) & ~WHDR_DONE;
    if (!device->finishedAt.empty())
    {
        // The delay is measured from the oldest unanswered completion, in pump milliseconds. The
        // min keeps the value from wrapping when that time lies ahead of `elapsed`.
        refillDelays.push_back(static_cast<DWORD>(elapsed - std::min(elapsed, device->finishedAt.front())));
        device->finishedAt.pop_front();
    }
    if (buffer.frames == 0)
    {
        // Nothing to play: it is done at once, and still comes back through the pump.
        device->done.push_back(header);
        return MMSYSERR_NOERROR;
    }
    // Position is reset only when the queue was empty. Otherwise the fraction left by the buffer
    // before carries into this one.
    if (device->queue.empty())
        device->position = 0;
    device->queue.push_back(std::move(buffer));
    device->dry = false;
    return MMSYSERR_NOERROR;
}

MMRESULT HostWaveOut::Reset(HWAVEOUT handle)
{
    Advance(backend.Now());
    std::lock_guard<std::mutex> guard(lock);
    Device* device = Find(handle);
    if (!device)
        return MMSYSERR_INVALHANDLE;
    while (!device->queue.empty())
        Finish(*device, false);
    // Marking the device dry means the emptied queue is not counted as an underrun.
    device->dry = true;
    device->finishedAt.clear();
    return MMSYSERR_NOERROR;
}

void HostWaveOut::Finish(Device& device, bool wasPlayed)
{
    // The caller must ensure the queue is not empty. Position restarts at 0; MixLocked restores
    // any carried fraction afterwards.
    Buffer& front = device.queue.front();
    if (wasPlayed && keepPlayed)
    {
        std::vector<std::uint8_t>& record = played[device.serial];
        record.insert(record.end(), front.bytes.begin(), front.bytes.end());
    }
    // A buffer returned by a reset is marked done at once, as the device does; played buffers are
    // marked when their completion is posted, since the audio thread never touches headers.
    if (!wasPlayed)
        front.header->dwFlags = (front.header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    device.done.push_back(front.header);
    device.queue.pop_front();
    device.position = 0;
}

bool HostWaveOut::MixLocked(std::int16_t* out, std::size_t frames)
{
    // The caller holds the lock. A null `out` advances positions and the frame count without
    // producing samples. The return value tells whether any buffer finished.
    bool finished = false;
    if (out)
    {
        mixing.assign(frames * 2, 0);
    }
    for (const auto& pointer : devices)
    {
        Device& device = *pointer;
        for (std::size_t i = 0; i < frames; ++i)
        {
            if (device.queue.empty())
            {
                if (!device.dry)
                {
                    device.dry = true;
                    ++underruns;
                }
                // The remaining frames of this device add nothing, so they are silence.
                break;
            }
            const Buffer& front = device.queue.front();
            if (out)
            {
                std::int32_t left;
                std::int32_t right;
                device.Sample(front, static_cast<std::uint32_t>(device.position >> 32), left, right);
                mixing[i * 2] += left;
                mixing[i * 2 + 1] += right;
            }
            device.position += device.step;
            const std::uint64_t end = static_cast<std::uint64_t>(front.frames) << 32;
            if (device.position >= end)
            {
                // The next buffer goes on from where this one's last frame left the position.
                std::uint64_t beyond = device.position - end;
                Finish(device, true);
                device.position = beyond;
                finished = true;
                if (clock == Clock::Pump)
                    device.finishedAt.push_back((mixedFrames + i + 1) * 1000 / OutputRate);
            }
        }
    }
    if (out)
    {
        for (std::size_t i = 0; i < frames * 2; ++i)
            out[i] = Saturate(mixing[i]);
        if (capture)
            captured.insert(captured.end(), out, out + frames * 2);
    }
    // Counts every frame mixed, written out or not; the pump clock measures against this.
    mixedFrames += frames;
    return finished;
}

void HostWaveOut::Mix(std::int16_t* out, std::size_t frames)
{
    bool finished;
    {
        std::lock_guard<std::mutex> guard(lock);
        finished = MixLocked(out, frames);
    }
    // Woken outside the lock, so the pump can post the completions.
    if (finished)
        backend.Wake();
}

void HostWaveOut::Advance(DWORD now)
{
    std::lock_guard<std::mutex> guard(lock);
    if (clock != Clock::Pump)
        return;
    // The first call only sets the base time; nothing is mixed for time before it.
    if (!clockStarted)
    {
        clockStarted = true;
        lastNow = now;
        return;
    }
    // The clock is compared across the wrap of its 32 bits; it never goes back.
    DWORD moved = now - lastNow;
    if (static_cast<std::int32_t>(moved) <= 0)
        return;
    lastNow = now;
    elapsed += moved;
    std::uint64_t target = elapsed * OutputRate / 1000;
    std::vector<std::int16_t> chunk;
    while (mixedFrames < target)
    {
        std::size_t frames =
            static_cast<std::size_t>(std::min<std::uint64_t>(target - mixedFrames, MixChunk));
        // Samples are produced only when they are captured; otherwise only positions move.
        if (capture)
        {
            chunk.resize(frames * 2);
            MixLocked(chunk.data(), frames);
        }
        else
        {
            MixLocked(nullptr, frames);
        }
    }
}

DWORD HostWaveOut::DueIn(DWORD now)
{
    std::lock_guard<std::mutex> guard(lock);
    std::uint64_t soonest = NoDeadline;
    for (const auto& device : devices)
    {
        // Completions waiting to be posted make the service due at once.
        if (!device->done.empty())
            return 0;
        if (clock != Clock::Pump || device->queue.empty())
            continue;
        // The output frame at which the front buffer ends, and the clock time that brings it.
        const Buffer& front = device->queue.front();
        std::uint64_t remaining = (static_cast<std::uint64_t>(front.frames) << 32) - device->position;
        // Rounded up: the number of output frames that carry the position to the buffer's end.
        std::uint64_t outputFrames = (remaining + device->step - 1) / device->step;
        // Rounded up to a millisecond, so that Advance at that time has mixed past the end.
        std::uint64_t endMs = ((mixedFrames + outputFrames) * 1000 + OutputRate - 1) / OutputRate;
        DWORD since = clockStarted ? now - lastNow : 0;
        // Adds pump time that has passed but is not yet mixed; a `now` behind lastNow adds
        // nothing.
        std::uint64_t nowMs = elapsed + (static_cast<std::int32_t>(since) > 0 ? since : 0);
        std::uint64_t in = endMs > nowMs ? endMs - nowMs : 0;
        soonest = std::min(soonest, in);
    }
    return static_cast<DWORD>(soonest);
}

void HostWaveOut::Run(DWORD now)
{
    Advance(now);
    // Mixing to now first lets buffers that finish by now be posted in the same run.
    PostCompletions();
}

void HostWaveOut::PostCompletions()
{
    // Headers are collected under the lock and posted after it is released.
    std::vector<std::pair<Device*, WAVEHDR*>> ready;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const auto& device : devices)
        {
            for (WAVEHDR* header : device->done)
                ready.emplace_back(device.get(), header);
            device->done.clear();
        }
    }
    // Headers are the program's memory: only this thread touches them.
    for (auto& [device, header] : ready)
    {
        header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
        backend.Queue().Post(MSG{device->window, MM_WOM_DONE, reinterpret_cast<WPARAM>(device->Handle()),
                                 reinterpret_cast<LPARAM>(header)});
    }
}

bool HostWaveOut::CompleteNext(HWAVEOUT handle)
{
    std::lock_guard<std::mutex> guard(lock);
    Device* device = Find(handle);
    if (!device || device->queue.empty())
        return false;
    // Completes the front buffer without mixing it, as played. Its header is marked and posted
    // later by PostCompletions, and the backend is not woken.
    Finish(*device, true);
    return true;
}

void HostWaveOut::CompleteAll()
{
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& device : devices)
        while (!device->queue.empty())
            Finish(*device, true);
}

int HostWaveOut::OpenDevices() const
{
    std::lock_guard<std::mutex> guard(lock);
    return static_cast<int>(devices.size());
}

std::uint32_t HostWaveOut::Serial(HWAVEOUT handle) const
{
    std::lock_guard<std::mutex> guard(lock);
    Device* device = Find(handle);
    return device ? device->serial : 0;
}

std::vector<std::uint8_t> HostWaveOut::Played(std::uint32_t serial) const
{
    std::lock_guard<std::mutex> guard(lock);
    auto it = played.find(serial);
    // Returned by value; empty for an unknown serial or when played buffers are not kept.
    return it == played.end() ? std::vector<std::uint8_t>() : it->second;
}

std::size_t HostWaveOut::Queued(HWAVEOUT handle) const
{
    std::lock_guard<std::mutex> guard(lock);
    Device* device = Find(handle);
    return device ? device->queue.size() : 0;
}

std::uint64_t HostWaveOut::Underruns() const
{
    std::lock_guard<std::mutex> guard(lock);
    return underruns;
}

void HostWaveOut::ClearStatistics()
{
    std::lock_guard<std::mutex> guard(lock);
    // Captured samples are left as they are.
    underruns = 0;
    refillDelays.clear();
}

std::vector<std::int16_t> HostWaveOut::Captured() const
{
    std::lock_guard<std::mutex> guard(lock);
    return captured;
}

bool HostWaveOut::WriteCapture(const std::string& path) const
{
    // Takes a copy under the lock, so the file is written without holding it.
    std::vector<std::int16_t> samples = Captured();
    HostOutputFile output(path);
    std::FILE* file = output.File();
    if (!file)
        return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, file);
    // A 44-byte header: the RIFF size counts everything after its own 8 bytes, 36 header bytes
    // plus the data.
    PutU32(file, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file);
    // A 16-byte PCM format: tag 1, 2 channels, OutputRate, 4 bytes a second per sample pair, block
    // align 4, 16 bits.
    PutU32(file, 16);
    PutU16(file, 1);
    PutU16(file, 2);
    PutU32(file, OutputRate);
    PutU32(file, OutputRate * 4);
    PutU16(file, 4);
    PutU16(file, 16);
    std::fwrite("data", 1, 4, file);
    PutU32(file, dataBytes);
    for (std::int16_t sample : samples)
        PutU16(file, static_cast<std::uint16_t>(sample));
    return output.Commit();
}
