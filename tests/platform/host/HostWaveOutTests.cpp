/*
 * Tests the waveOut functions served by the headless host. The cases cover which formats and how
 * many devices an open accepts, and when each written buffer comes back as MM_WOM_DONE to its
 * callback window. Others cover how reset and close treat queued buffers, how devices are mixed
 * and saturated into the captured output, and the on-demand and device clocks. The fixture creates
 * a hidden window, opens devices with window callbacks, and reads completions with GetMessageW,
 * timed against a host clock that starts at 5000 ms. Completions name buffers by the header
 * address in lParam, so a Buffer must stay in place while queued.
 */
#include "platform/host/WinWave.h"
#include "platform/host/WinWindows.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Hands every message to DefWindowProcW; completions are read with GetMessageW and never
// dispatched.
LRESULT WaveQuietProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// A buffer of the program: a header over bytes of its own.
struct Buffer
{
    // header.lpData points into this object's own vector, and the device reports the buffer by the
    // address of `header`, so a Buffer is not copied once written.
    explicit Buffer(const std::vector<std::uint8_t>& content) : bytes(content)
    {
        header.lpData = reinterpret_cast<char*>(bytes.data());
        header.dwBufferLength = static_cast<DWORD>(bytes.size());
    }
    std::vector<std::uint8_t> bytes;
    WAVEHDR header{};
};

// Builds a PCM format whose fields agree: for 2 channels of 16 bits at 22050 Hz, block align is 4
// and bytes per second 88200. The final 0 is cbSize.
WAVEFORMATEX Format(WORD channels, DWORD rate, WORD bits)
{
    WORD align = static_cast<WORD>(channels * bits / 8);
    return WAVEFORMATEX{WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

// Bytes first, first + 1, and so on, wrapping past 255, so a played copy can be checked byte by
// byte.
std::vector<std::uint8_t> Ramp(std::size_t count, std::uint8_t first = 0)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

// 16-bit samples, every one the same value.
std::vector<std::uint8_t> Level(std::size_t samples, std::int16_t value)
{
    // Each sample is stored little-endian: -1000 is 0xFC18 and goes out as 0x18 then 0xFC.
    std::vector<std::uint8_t> bytes(samples * 2);
    for (std::size_t i = 0; i < samples; ++i)
    {
        bytes[i * 2] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[i * 2 + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
    return bytes;
}

class WaveOutTest : public HeadlessHost
{
protected:
    // The clock starts at 5000 unless another start is given; Completions subtracts 5000, so its
    // times are milliseconds since the fixture began.
    explicit WaveOutTest(DWORD start = 5000) : HeadlessHost(start)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WaveQuietProc;
        windowClass.lpszClassName = u"Sound";
        RegisterClassW(&windowClass);
        // Not shown, so that no paint comes between the completions.
        window =
            CreateWindowExW(0, u"Sound", u"Sound", 0, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    }

    // Uses EXPECT rather than ASSERT because a fatal gtest assertion only works in a function
    // returning void; on failure the test goes on with a null device.
    HWAVEOUT Open(const WAVEFORMATEX& format)
    {
        HWAVEOUT device = nullptr;
        EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0,
                              CALLBACK_WINDOW),
                  MMSYSERR_NOERROR);
        return device;
    }

    // A failed ASSERT here returns from Write only, not from the calling test.
    void Write(HWAVEOUT device, Buffer& buffer)
    {
        ASSERT_EQ(waveOutPrepareHeader(device, &buffer.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
        ASSERT_EQ(waveOutWrite(device, &buffer.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    }

    // The completions GetMessageW delivers until nothing more comes: "buffer@milliseconds since the
    // start" with the buffers named by their place in `buffers`.
    std::string Completions(const std::vector<Buffer*>& buffers)
    {
        std::string out;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0))
        {
            // Other messages reaching the hidden window are skipped.
            if (message.message != MM_WOM_DONE)
                continue;
            std::string name = "?";
            // A completion's lParam is the header address; one matching none of the given buffers
            // is named "?".
            for (std::size_t i = 0; i < buffers.size(); ++i)
                if (reinterpret_cast<LPARAM>(&buffers[i]->header) == message.lParam)
                    name = std::to_string(i);
            out += (out.empty() ? "" : " ") + name + "@" + std::to_string(GetTickCount() - 5000);
        }
        return out;
    }

    HWND window;
};
} // namespace

TEST_F(WaveOutTest, OpeningRefusesFormatsAndDevicesItCannotServe)
{
    struct Case
    {
        const char* what;
        WAVEFORMATEX format;
        MMRESULT expected;
    };
    // badAlign sets 2 where 2 channels of 16 bits need 4. badRate sets 11025 where 22050 Hz at 1
    // byte a frame needs 22050. notPcm sets a tag other than WAVE_FORMAT_PCM.
    WAVEFORMATEX badAlign = Format(2, 22050, 16);
    badAlign.nBlockAlign = 2;
    WAVEFORMATEX badRate = Format(1, 22050, 8);
    badRate.nAvgBytesPerSec = 11025;
    WAVEFORMATEX notPcm = Format(1, 22050, 8);
    notPcm.wFormatTag = 2;
    // Accepted formats have 1 or 2 channels, 8 or 16 bits and 1000 to 192000 Hz, with align and
    // bytes per second as Format computes them.
    const Case cases[] = {
        {"8-bit mono at the lowest rate", Format(1, 1000, 8), MMSYSERR_NOERROR},
        {"16-bit stereo at the highest rate", Format(2, 192000, 16), MMSYSERR_NOERROR},
        {"not PCM", notPcm, WAVERR_BADFORMAT},
        {"no channel", Format(0, 22050, 16), WAVERR_BADFORMAT},
        {"three channels", Format(3, 22050, 16), WAVERR_BADFORMAT},
        {"12 bits", Format(1, 22050, 12), WAVERR_BADFORMAT},
        {"24 bits", Format(2, 22050, 24), WAVERR_BADFORMAT},
        {"rate too low", Format(1, 999, 8), WAVERR_BADFORMAT},
        {"rate too high", Format(1, 192001, 8), WAVERR_BADFORMAT},
        {"block align not channels x bits / 8", badAlign, WAVERR_BADFORMAT},
        {"bytes per second not rate x align", badRate, WAVERR_BADFORMAT},
    };
    for (const Case& test : cases)
    {
        HWAVEOUT device = nullptr;
        EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &test.format, reinterpret_cast<DWORD_PTR>(window), 0,
                              CALLBACK_WINDOW),
                  test.expected)
            << test.what;
        // A refused open leaves the handle null, and only an opened device is closed.
        EXPECT_EQ(device != nullptr, test.expected == MMSYSERR_NOERROR) << test.what;
        if (device)
        {
            EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
        }
    }

    WAVEFORMATEX format = Format(1, 11025, 8);
    HWAVEOUT device = nullptr;
    // Only window callbacks are served: a null window, or flags without CALLBACK_WINDOW, is an
    // invalid parameter.
    EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_WINDOW), MMSYSERR_INVALPARAM)
        << "no window to report to";
    EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0, 0),
              MMSYSERR_INVALPARAM)
        << "no window callback";
    // Fills every slot up to MaxDevices; one more open is refused, and closing them all brings the
    // open count back to 0.
    std::vector<HWAVEOUT> open;
    for (int i = 0; i < HostWaveOut::MaxDevices; ++i)
        open.push_back(Open(format));
    EXPECT_EQ(
        waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW),
        MMSYSERR_ALLOCATED)
        << "a seventeenth device";
    for (HWAVEOUT each : open)
        EXPECT_EQ(waveOutClose(each), MMSYSERR_NOERROR);
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
}

TEST_F(WaveOutTest, EachBufferComesBackOnceInWriteOrderWhenItsLastByteHasPlayed)
{
    // 1000 frames a second: a buffer of 100 bytes plays 100 ms.
    HWAVEOUT device = Open(Format(1, 1000, 8));
    // At 1000 bytes a second, 100, 50 and 250 bytes finish at 100, 150 and 400 ms, each after
    // those written before it.
    Buffer first(Ramp(100)), second(Ramp(50)), third(Ramp(250));
    Write(device, first);
    Write(device, second);
    Write(device, third);
    // Nothing comes back from inside a call.
    EXPECT_EQ(host.Queue().PostedCount(), 0u);
    // Queued, and not yet done until the pump delivers the completion.
    EXPECT_EQ(first.header.dwFlags & (WHDR_INQUEUE | WHDR_DONE), WHDR_INQUEUE);
    EXPECT_EQ(Completions({&first, &second, &third}), "0@100 1@150 2@400");
    EXPECT_EQ(first.header.dwFlags & (WHDR_INQUEUE | WHDR_DONE), WHDR_DONE);
    // A done header can be unprepared, after which the device closes.
    EXPECT_EQ(waveOutUnprepareHeader(device, &first.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
}

TEST_F(WaveOutTest, WritingCopiesTheBytesAndPlaysWholeFramesOnly)
{
    // 2 channels of 16 bits make 4-byte frames, at 4000 bytes a second.
    HWAVEOUT device = Open(Format(2, 1000, 16));
    // The serial names this device's record in Played; it is taken while the device is open.
    std::uint32_t serial = host.WaveOut().Serial(device);
    Buffer buffer(Ramp(403));
    Write(device, buffer);
    std::vector<std::uint8_t> written = buffer.bytes;
    // Overwriting the program's bytes after the write must not change what plays, since the device
    // took its copy at the write.
    std::memset(buffer.bytes.data(), 0xEE, buffer.bytes.size());
    // 403 bytes hold 100 whole frames, so 400 bytes play in 100 ms and the last 3 bytes never
    // play.
    EXPECT_EQ(Completions({&buffer}), "0@100");
    written.resize(400);
    EXPECT_EQ(host.WaveOut().Played(serial), written);
    waveOutClose(device);
}

TEST_F(WaveOutTest, HeadersFollowTheDevicesRules)
{
    HWAVEOUT device = Open(Format(1, 1000, 8));
    Buffer buffer(Ramp(10));
    // A write needs a prepared header, and preparing needs the full WAVEHDR size.
    EXPECT_EQ(waveOutWrite(device, &buffer.header, sizeof(WAVEHDR)), WAVERR_UNPREPARED);
    EXPECT_EQ(waveOutPrepareHeader(device, &buffer.header, sizeof(WAVEHDR) - 1), MMSYSERR_INVALPARAM);
    Write(device, buffer);
    // While the buffer is queued, writing it again, unpreparing it and closing the device are all
    // refused as still playing.
    EXPECT_EQ(waveOutWrite(device, &buffer.header, sizeof(WAVEHDR)), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutUnprepareHeader(device, &buffer.header, sizeof(WAVEHDR)), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutClose(device), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutWrite(nullptr, &buffer.header, sizeof(WAVEHDR)), MMSYSERR_INVALHANDLE);
    // 10 bytes at 1000 bytes a second come back at 10 ms; close then succeeds, and the closed
    // handle is invalid afterwards.
    EXPECT_EQ(Completions({&buffer}), "0@10");
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutReset(device), MMSYSERR_INVALHANDLE);
}

TEST_F(WaveOutTest, ResetReturnsEveryQueuedBufferThroughThePumpAndCloseDropsWhatWasNotDelivered)
{
    HWAVEOUT device = Open(Format(1, 1000, 8));
    Buffer first(Ramp(100)), second(Ramp(100)), third(Ramp(100));
    Write(device, first);
    Write(device, second);
    Write(device, third);
    // At 130 ms the first 100-byte buffer, done at 100 ms, has played and the second is part-way.
    host.SleepFor(130);
    ASSERT_EQ(waveOutReset(device), MMSYSERR_NOERROR);
    // Reset posts nothing itself; completions are posted by the pump.
    EXPECT_EQ(host.Queue().PostedCount(), 0u);
    // Returned buffers are done at once and may be unprepared before their messages arrive.
    EXPECT_EQ(second.header.dwFlags & (WHDR_INQUEUE | WHDR_DONE), WHDR_DONE);
    // The third buffer is unprepared before its completion message has been read.
    EXPECT_EQ(waveOutUnprepareHeader(device, &third.header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    // The first had played by then; all three come back in write order, at once.
    EXPECT_EQ(Completions({&first, &second, &third}), "0@130 1@130 2@130");

    Buffer fourth(Ramp(100));
    Write(device, fourth);
    waveOutReset(device);
    MSG message;
    // PM_NOREMOVE shows the fourth buffer's completion waiting without taking it; the close below
    // then removes it.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, MM_WOM_DONE);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    EXPECT_EQ(host.Queue().PostedCount(), 0u) << "the completion of a closed device is dropped";
}

TEST_F(WaveOutTest, DevicesAreMixedWithSaturationAndRunningDryCountsAnUnderrun)
{
    // Capture keeps every mixed output sample for Captured.
    host.WaveOut().Capture(true);
    // 44100 Hz 16-bit mono at 30000 and 8-bit stereo at 22050 Hz at +127: both sides saturate.
    HWAVEOUT loud = Open(Format(1, 44100, 16));
    HWAVEOUT other = Open(Format(2, 22050, 8));
    // 4410 samples at 44100 Hz, and 4410 bytes of 8-bit stereo (2205 frames at 22050 Hz), each
    // last 100 ms.
    Buffer a(Level(4410, 30000));
    Buffer b(std::vector<std::uint8_t>(4410, 255));
    Write(loud, a);
    Write(other, b);
    Completions({&a, &b});
    std::vector<std::int16_t> heard = host.WaveOut().Captured();
    // Captured holds interleaved stereo at 44100 frames a second: 4410 frames for the 100 ms, two
    // values each, with the mono device heard on both sides.
    ASSERT_EQ(heard.size(), 2u * 4410);
    EXPECT_EQ(heard[0], 32767);
    EXPECT_EQ(heard[1], 32767);
    EXPECT_EQ(heard[2 * 4409 + 1], 32767);
    // 10 ms with both devices empty adds 441 frames of silence, during which each device runs dry.
    host.SleepFor(10);
    waveOutClose(loud);
    waveOutClose(other);
    EXPECT_EQ(host.WaveOut().Underruns(), 2u) << "each device ran dry once, at its end";
    // Nothing plays any more: the output goes on in silence, and a new sound starts when written.
    host.SleepFor(10);
    Buffer next(Level(441, -1000));
    HWAVEOUT last = Open(Format(1, 44100, 16));
    Write(last, next);
    Completions({&next});
    waveOutClose(last);
    heard = host.WaveOut().Captured();
    // 4410 frames of sound, 441 for each of the two 10 ms of silence, and 441 for the new sound.
    ASSERT_EQ(heard.size(), 2u * (4410 + 441 + 441 + 441));
    // Both silent spans are zero in both channels, and the new sound starts right after them.
    for (std::size_t i = 2 * 4410; i < 2 * (4410 + 882); ++i)
        ASSERT_EQ(heard[i], 0) << i;
    EXPECT_EQ(heard[2 * (4410 + 882)], -1000);
    EXPECT_EQ(heard.back(), -1000);
}

TEST_F(WaveOutTest, OnDemandNothingPlaysUntilATestCompletesIt)
{
    // On demand, buffers complete only through CompleteNext or CompleteAll.
    host.WaveOut().SetClock(HostWaveOut::Clock::OnDemand);
    HWAVEOUT device = Open(Format(1, 1000, 8));
    Buffer first(Ramp(100)), second(Ramp(100));
    Write(device, first);
    Write(device, second);
    // Ten seconds of host time would finish both buffers on the default clock; here nothing is
    // posted.
    host.SleepFor(10000);
    MSG message;
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    // Completes the device's oldest queued buffer, posting MM_WOM_DONE with the device in wParam
    // and the header in lParam.
    EXPECT_TRUE(host.WaveOut().CompleteNext(device));
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(&first.header));
    EXPECT_EQ(message.wParam, reinterpret_cast<WPARAM>(device));
    host.WaveOut().CompleteAll();
    // CompleteAll has already completed the second buffer, so the device has nothing left and
    // CompleteNext returns false.
    EXPECT_FALSE(host.WaveOut().CompleteNext(device));
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(&second.header));
    waveOutClose(device);
}

TEST_F(WaveOutTest, AnAudioThreadOnlyMixesAndWakesThePump)
{
    // On the device clock buffers finish as Mix consumes them; the host clock never moves here, so
    // every completion below comes at 0 ms.
    host.WaveOut().SetClock(HostWaveOut::Clock::Device);
    HWAVEOUT device = Open(Format(2, 44100, 16));
    // A deque keeps each element in place as more are added at the back, so every header address
    // given to waveOutWrite still matches its completion's lParam.
    std::deque<Buffer> buffers;
    for (int i = 0; i < 8; ++i)
    {
        // 2 * 1000 16-bit samples make 1000 stereo frames, each buffer at its own level of i *
        // 100.
        buffers.emplace_back(Level(2 * 1000, static_cast<std::int16_t>(i * 100)));
        Write(device, buffers.back());
    }
    // A second thread mixes 40 blocks of 256 stereo frames; the completions it causes are read by
    // the pump on this thread after the join.
    std::thread audio(
        [&]
        {
            std::vector<std::int16_t> out(2 * 256);
            for (int i = 0; i < 40; ++i)
                host.WaveOut().Mix(out.data(), 256);
        });
    audio.join();
    std::vector<Buffer*> order;
    for (Buffer& buffer : buffers)
        order.push_back(&buffer);
    // 40 x 256 frames cover ten buffers' worth: all eight are back, in order, through the pump.
    EXPECT_EQ(Completions(order), "0@0 1@0 2@0 3@0 4@0 5@0 6@0 7@0");
    waveOutClose(device);
}
