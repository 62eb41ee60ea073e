/*
 * Drives CeSound and CeSoundChannel on a headless host whose wave-out device records every byte it
 * plays and posts completions to the program's window. Each test builds a WAVE file in a memory
 * file system and starts it with PlaySound, or builds a channel directly on a hand-made stream.
 * The test then pumps the system's loop so that completions refill and requeue buffers. The checks
 * cover buffer sizes, part and looped buffers, stopping, devices that cannot be opened, heap
 * failures and teardown while completions are still queued. CeSoundHeapTest runs on a private heap
 * so that every block it takes can be counted back.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "media/sound/SoundStream.h"
#include "media/sound/WaveSound.h"
#include "platform/host/WinWave.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeHeap.h"
#include "platform/wince/CeSound.h"
#include "platform/wince/CeSoundChannel.h"
#include "platform/wince/CeSystem.h"
#include "tests/media/support/SoundFixture.h"
#include "tests/platform/support/HeadlessHost.h"
#include "tests/support/HeapCheck.h"
#include "ui/events/SystemEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Fixture that owns the system, the memory files and the sounds, and takes them down in the order
// their channels need.
class CeSoundTest : public HeadlessHost
{
protected:
    // With `ownHeap` the whole test runs on a private heap of the host, whose failures are knobs.
    explicit CeSoundTest(bool ownHeap = false)
        : heap(ownHeap ? std::make_unique<CeHeap>(0x800000) : nullptr),
          files(std::make_unique<MemoryFileSystem>()),
          system(std::make_unique<CeSystem>(u"Marchfeud", nullptr))
    {
    }

    ~CeSoundTest() override
    {
        // Channels still playing go with the system and unlock their sounds: the sounds go after.
        system.reset();
        sounds.clear();
    }

    // A sound of a WAVE file made in memory.
    Sound* Add(const char* name, u16 channels, u32 rate, u16 bits, const std::string& samples)
    {
        std::string image = WaveImage(channels, rate, bits, samples);
        FileEntry* file = files->AddFile(name, image.data(), static_cast<u32>(image.size()));
        // The fixture keeps each sound until teardown, so the pointer returned stays valid for the
        // whole test.
        sounds.push_back(std::make_unique<WaveSound>(name, file));
        return sounds.back().get();
    }

    CeSound& Sounds() { return *CeSound::Current(); }
    CeSoundChannel* Channel(u16 index = 0)
    {
        // An index past the last channel gives null, which tests use to see that no channel was
        // made or that it has gone.
        return index < Sounds().ChannelCount() ? static_cast<CeSoundChannel*>(Sounds().ChannelAt(index))
                                               : nullptr;
    }

    // Runs the program's loop for that long: every completion reaches its channel.
    void RunFor(DWORD milliseconds)
    {
        // The signed difference copes with a clock that wraps: with end at 4 after a wrap and the
        // clock at 0xFFFFFFF8, the difference 0xFFFFFFF4 reads as -12 and the loop goes on. Each
        // event is deleted without being executed.
        DWORD end = GetTickCount() + milliseconds;
        while (static_cast<std::int32_t>(GetTickCount() - end) < 0)
            delete system->WaitEvent();
    }

    std::vector<std::uint8_t> Played(HWAVEOUT device)
    {
        // Tests that read the bytes after the channel has closed its device take the serial
        // beforehand and ask with it instead.
        return host.WaveOut().Played(host.WaveOut().Serial(device));
    }

    // Destroyed last: the test-wide heap is the current one again.
    struct RestoreTestHeap
    {
        ~RestoreTestHeap() { HeapCheck::TestHeap().MakeCurrent(); }
    } restore;
    // Fields are built in declaration order and destroyed in reverse, so restore outlives the
    // private heap and everything made while it was current.
    std::unique_ptr<CeHeap> heap;
    std::unique_ptr<MemoryFileSystem> files;
    std::unique_ptr<CeSystem> system;
    std::vector<std::unique_ptr<Sound>> sounds;
};

// A stream that gives its bytes once and nothing after a rewind: a sound that cannot be decoded
// again.
class OnceStream : public SoundStream
{
public:
    // At 11025 Hz, 8 bits and mono a buffer holds 2205 bytes, so a stream of 1500 bytes fits
    // wholly in the first one.
    explicit OnceStream(u32 bytes) : SoundStream(nullptr), left(bytes)
    {
        rate = 11025;
        channels = 1;
        bits = 8;
        size = bytes;
    }
    // Counts but never moves back: left stays at zero after the first pass, so every later read
    // gives nothing.
    void Rewind() override { rewinds++; }
    bool AtEnd() const override { return left == 0; }
    u32 Read(void* buffer, u32 count) override
    {
        u32 given = count < left ? count : left;
        // Every byte given is 128; only the count given matters to the tests.
        std::fill_n(static_cast<u8*>(buffer), given, u8(128));
        left -= given;
        return given;
    }

    u32 left;
    int rewinds = 0;
};

// A loop of the given bytes that counts its rewinds. With `stop` a read that starts before that
// byte ends there, as a decoder's read ends at a hole in its stream.
class LoopStream : public SoundStream
{
public:
    LoopStream(u8 channelCount, u8 bitCount, u32 frequency, std::string bytes, u32 stop)
        : SoundStream(nullptr), bytes(std::move(bytes)), stop(stop)
    {
        channels = channelCount;
        bits = bitCount;
        rate = frequency;
        size = static_cast<u32>(this->bytes.size());
    }
    void Rewind() override
    {
        position = 0;
        rewinds++;
    }
    bool AtEnd() const override { return position >= size; }
    u32 Read(void* buffer, u32 count) override
    {
        // A read from before stop ends at stop and one from stop onward runs to the end; a stop of
        // 0 or past the end never cuts. With 300 bytes and stop 120, a read from 0 gives at most
        // 120 bytes and one from 120 gives at most 180.
        u32 end = position < stop && stop < size ? stop : size;
        u32 given = end - position < count ? end - position : count;
        // Trimmed to whole frames, as a decoder's read would be, so position always stays on a
        // frame boundary.
        given -= given % FrameBytes();
        std::copy_n(bytes.data() + position, given, static_cast<char*>(buffer));
        position += given;
        return given;
    }

    std::string bytes;
    u32 stop;
    u32 position = 0;
    int rewinds = 0;
};

// The buffers a looping channel queues when it fills each by rewinding and reading until it is
// full, one read per rewind.
std::vector<std::uint8_t> RewoundBuffers(SoundStream& stream, u32 bufferBytes, int count)
{
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> buffer(bufferBytes);
    for (int i = 0; i < count; ++i)
    {
        // Each buffer starts with a read from where the last one stopped, then rewinds and reads
        // again until it is full. When a read after a rewind gives nothing, the buffer is left
        // part-filled and the next one begins.
        u32 length = stream.Read(buffer.data(), bufferBytes);
        while (length < bufferBytes)
        {
            stream.Rewind();
            u32 got = stream.Read(buffer.data() + length, bufferBytes - length);
            if (got == 0)
                break;
            length += got;
        }
        // Only the bytes read are appended, so a stream that has run dry adds less than a buffer,
        // or nothing.
        out.insert(out.end(), buffer.begin(), buffer.begin() + length);
    }
    return out;
}

class CeSoundHeapTest : public CeSoundTest
{
protected:
    CeSoundHeapTest() : CeSoundTest(true) {}

    // Everything taken from the private heap has gone back to it.
    void ExpectHeapBack()
    {
        // Same order as the base destructor, and then the files as well, so nothing made on the
        // private heap is still alive when the counts are read.
        system.reset();
        sounds.clear();
        files.reset();
        EXPECT_EQ(heap->LiveBlocks(), 0u);
        EXPECT_EQ(heap->BytesInUse(), 0u);
    }
};
} // namespace

TEST_F(CeSoundTest, BuffersHoldTwoHundredMillisecondsOfWholeFrames)
{
    struct Case
    {
        u16 channels;
        u32 rate;
        u16 bits;
        u32 expected;
    };
    const Case cases[] = {
        {2, 22050, 16, 17640},
        {1, 11025, 8, 2205},
        {1, 44100, 16, 17640},
        // 401.2 and 802.4 bytes: cut to whole frames, 400 and 800.
        {2, 1003, 8, 400},
        {2, 1003, 16, 800},
    };
    for (const Case& test : cases)
    {
        // 200000 bytes exceed even the largest case's four buffers of 17640 bytes, 70560 in all,
        // so the queue always fills to MaxQueued.
        Sound* sound = Add("Tone.wav", test.channels, test.rate, test.bits, Samples(200000));
        PlaySound(sound, false);
        ASSERT_NE(Channel(), nullptr);
        // For instance, 2 channels of 16 bits at 22050 Hz take 88200 bytes a second, which is
        // 17640 in 200 ms; 1 channel of 8 bits at 11025 Hz takes 2205.
        EXPECT_EQ(Channel()->BufferBytes(), test.expected)
            << test.channels << " x " << test.bits << " at " << test.rate;
        EXPECT_EQ(Channel()->InFlight(), CeSoundChannel::MaxQueued);
        StopSound(sound);
        // Stopping only marks the channel finished; the short run lets its queued buffers come
        // back, so the channel can go and close its device before the next case.
        RunFor(20);
        EXPECT_EQ(Sounds().ChannelCount(), 0u);
        EXPECT_FALSE(sound->IsLocked());
    }
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
}

TEST_F(CeSoundTest, ASoundShorterThanABufferQueuesOnePartBufferAndGoesWhenItComesBack)
{
    std::string samples = Samples(1000);
    Sound* sound = Add("Short.wav", 1, 11025, 8, samples);
    PlaySound(sound, false);
    CeSoundChannel* channel = Channel();
    ASSERT_NE(channel, nullptr);
    // 1000 bytes are fewer than the 2205 of one buffer, so the whole sound is read at once and the
    // channel is finished as soon as it starts.
    EXPECT_EQ(channel->InFlight(), 1u);
    EXPECT_TRUE(channel->IsFinished());
    HWAVEOUT device = channel->Device();
    std::uint32_t serial = host.WaveOut().Serial(device);
    // 1000 bytes at 11025 bytes a second play in about 91 ms, so the single completion arrives
    // within the 150.
    RunFor(150);
    EXPECT_EQ(Sounds().ChannelCount(), 0u);
    EXPECT_FALSE(sound->IsLocked());
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
    std::vector<std::uint8_t> played = host.WaveOut().Played(serial);
    EXPECT_EQ(std::string(played.begin(), played.end()), samples);
}

TEST_F(CeSoundTest, ALoopingSoundFillsEveryBufferByRewindingAndStopReturnsThemAll)
{
    // 300 ms: every buffer of 200 ms spans a rewind now and then.
    std::string samples = Samples(3307);
    Sound* sound = Add("Loop.wav", 1, 11025, 8, samples);
    PlaySound(sound, true);
    CeSoundChannel* channel = Channel();
    ASSERT_NE(channel, nullptr);
    std::uint32_t serial = host.WaveOut().Serial(channel->Device());
    RunFor(1000);
    ASSERT_EQ(Channel(), channel);
    EXPECT_EQ(channel->InFlight(), CeSoundChannel::MaxQueued);
    std::vector<std::uint8_t> played = host.WaveOut().Played(serial);
    // In 1000 ms five buffers of 2205 bytes have played. The bytes follow the 3307-byte loop
    // without a gap: byte i equals loop byte i mod 3307.
    ASSERT_EQ(played.size(), 5u * 2205);
    for (std::size_t i = 0; i < played.size(); ++i)
        ASSERT_EQ(played[i], static_cast<std::uint8_t>(samples[i % samples.size()])) << i;

    StopSound(sound);
    EXPECT_TRUE(channel->IsFinished());
    EXPECT_EQ(channel->InFlight(), CeSoundChannel::MaxQueued) << "the buffers are on their way back";
    RunFor(10);
    EXPECT_EQ(Sounds().ChannelCount(), 0u);
    EXPECT_FALSE(sound->IsLocked());
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
}

TEST_F(CeSoundTest, AShortLoopIsRepeatedFromTheBufferWithTheBytesRewindingWouldGive)
{
    struct Case
    {
        const char* what;
        u8 channels;
        u8 bits;
        u32 rate;
        u32 loopBytes;
        u32 stop;
    };
    const Case cases[] = {
        {"one frame", 1, 8, 11025, 1, 0},
        {"two frames of 16-bit stereo", 2, 16, 22050, 8, 0},
        {"three frames filling the buffer exactly", 1, 16, 11025, 6, 0},
        {"thirteen frames, a part copy at the end", 1, 8, 11025, 13, 0},
        {"a loop just short of a buffer", 1, 8, 11025, 2204, 0},
        {"a loop longer than the buffer", 2, 16, 11025, 10000, 0},
        {"a read that ends early at every pass", 2, 8, 11025, 300, 120},
    };
    for (const Case& test : cases)
    {
        const std::string loop = Samples(test.loopBytes);
        auto* stream = new LoopStream(test.channels, test.bits, test.rate, loop, test.stop);
        // Built directly on the stream rather than through PlaySound, so the test keeps a pointer
        // to the stream and can read its rewinds and position.
        auto* channel = new CeSoundChannel(stream, true);
        ASSERT_FALSE(channel->Failed()) << test.what;
        const u32 bufferBytes = channel->BufferBytes();
        const std::uint32_t serial = host.WaveOut().Serial(channel->Device());
        channel->Play();
        RunFor(1000);
        std::vector<std::uint8_t> played = host.WaveOut().Played(serial);
        ASSERT_GE(played.size(), 4u * bufferBytes) << test.what;

        LoopStream rewound(test.channels, test.bits, test.rate, loop, test.stop);
        // The reference reads what has played plus the MaxQueued buffers still queued, so its
        // stream ends where the channel's own stream should stand.
        const int buffers = static_cast<int>(played.size() / bufferBytes) + CeSoundChannel::MaxQueued;
        // For a 13-byte loop and 2205-byte buffers, the reference's first buffer takes one read
        // and 169 rewinds, the last read giving 8 bytes; the channel must stay within two rewinds
        // a buffer.
        std::vector<std::uint8_t> expected = RewoundBuffers(rewound, bufferBytes, buffers);
        expected.resize(played.size());
        EXPECT_EQ(played, expected) << test.what;
        // A handful of rewinds a buffer, not one a loop.
        EXPECT_LE(stream->rewinds, 2 * buffers) << test.what;
        EXPECT_EQ(stream->position, rewound.position) << test.what << ": the stream stands where it would";

        channel->Stop();
        RunFor(10);
        EXPECT_EQ(Sounds().ChannelCount(), 0u) << test.what;
    }
}

TEST_F(CeSoundTest, WhenNoDeviceOpensNothingPlaysAndTheStreamIsDeletedOnce)
{
    WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 11025, 11025, 1, 8, 0};
    // Every device the host has is held by the test, so the channel cannot open one.
    std::vector<HWAVEOUT> taken(HostWaveOut::MaxDevices);
    for (HWAVEOUT& device : taken)
        ASSERT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(system->Window()), 0,
                              CALLBACK_WINDOW),
                  MMSYSERR_NOERROR);
    Sound* sound = Add("Click.wav", 1, 11025, 8, Samples(5000));
    PlaySound(sound, false);
    // The failed start leaves no channel behind and the sound unlocked again.
    EXPECT_EQ(Sounds().ChannelCount(), 0u);
    EXPECT_FALSE(sound->IsLocked());
    for (HWAVEOUT device : taken)
        waveOutClose(device);
    // With a device free again it plays.
    PlaySound(sound, false);
    EXPECT_EQ(Sounds().ChannelCount(), 1u);
}

TEST_F(CeSoundTest, ALoopThatGivesNothingAfterARewindEnds)
{
    // An empty file gives no channel at all, even when looped.
    Sound* empty = Add("Empty.wav", 1, 11025, 8, "");
    PlaySound(empty, true);
    EXPECT_EQ(Sounds().ChannelCount(), 0u);
    EXPECT_FALSE(empty->IsLocked());

    auto* stream = new OnceStream(1500);
    auto* channel = new CeSoundChannel(stream, true);
    ASSERT_FALSE(channel->Failed());
    channel->Play();
    // Only the first buffer gets bytes, so just one is queued.
    EXPECT_EQ(channel->InFlight(), 1u);
    // Once in the first buffer, once for the second, which stays empty and ends the sound.
    EXPECT_EQ(stream->rewinds, 2);
    RunFor(300);
    EXPECT_EQ(Sounds().ChannelCount(), 0u) << "the loop ended and the channel went";
}

TEST_F(CeSoundHeapTest, ABufferThatCannotBeHadFinishesTheChannel)
{
    Sound* sound = Add("Long.wav", 1, 11025, 8, Samples(20000));
    // What a start takes besides its four buffers (a header and its bytes each).
    sound->Lock();
    // The sound is locked before the count is taken and unlocked only at the end, so both starts
    // run with it held and their block counts compare like for like.
    u32 before = heap->LiveBlocks();
    PlaySound(sound, false);
    u32 others = heap->LiveBlocks() - before - 2 * CeSoundChannel::MaxQueued;
    StopSound(sound);
    RunFor(10);
    ASSERT_EQ(Sounds().ChannelCount(), 0u);
    // Two buffers, then the heap refuses.
    host.FailAllocationsAfter(static_cast<int>(others) + 4);
    PlaySound(sound, false);
    host.FailAllocationsAfter(-1);
    CeSoundChannel* channel = Channel();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->IsFinished());
    EXPECT_EQ(channel->InFlight(), 2u);
    // Two buffers of 2205 bytes at 11025 bytes a second play in 400 ms, which is within the 500.
    RunFor(500);
    EXPECT_EQ(Sounds().ChannelCount(), 0u);
    sound->Unlock();
    ExpectHeapBack();
}

TEST_F(CeSoundHeapTest, TheSystemGoingAwayFreesTheBuffersOfChannelsStillPlaying)
{
    Sound* once = Add("Once.wav", 2, 22050, 16, Samples(100000));
    Sound* loop = Add("Loop.wav", 1, 11025, 8, Samples(3307));
    PlaySound(once, false);
    PlaySound(loop, true);
    ASSERT_EQ(Sounds().ChannelCount(), 2u);
    // The first buffers have played and their completions wait in the queue.
    host.SleepFor(250);
    MSG message;
    // A completion is still waiting when the system goes; the buffers must be freed without it
    // ever being handled.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    ExpectHeapBack();
    EXPECT_EQ(host.WaveOut().OpenDevices(), 0);
}

TEST_F(CeSoundTest, ADelayKeepsTheSoundGoing)
{
    Sound* sound = Add("Loop.wav", 1, 11025, 8, Samples(3307));
    PlaySound(sound, true);
    CeSoundChannel* channel = Channel();
    ASSERT_NE(channel, nullptr);
    std::uint32_t serial = host.WaveOut().Serial(channel->Device());
    // Delay services completions itself: after 1000 ms, five buffers have played, the queue is
    // full again and no underrun has occurred.
    system->Delay(1000);
    EXPECT_EQ(host.WaveOut().Played(serial).size(), 5u * 2205);
    EXPECT_EQ(channel->InFlight(), CeSoundChannel::MaxQueued);
    EXPECT_EQ(host.WaveOut().Underruns(), 0u);
}

TEST_F(CeSoundTest, ACompletionIsTakenOnlyForABufferTheDeviceHandedBack)
{
    Sound* sound = Add("Long.wav", 2, 22050, 16, Samples(200000));
    PlaySound(sound, false);
    CeSoundChannel* channel = Channel();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(system->HandleMessage(MM_WOM_DONE, 0, 0x1234)) << "a pointer that is no buffer";
    host.SleepFor(250);
    MSG message{};
    // Other messages are dispatched until the first completion, which is then handed to the window
    // exactly as the device posted it.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != MM_WOM_DONE)
        DispatchMessageW(&message);
    ASSERT_EQ(message.message, MM_WOM_DONE);
    DispatchMessageW(&message);
    EXPECT_EQ(host.WaveOut().Queued(channel->Device()), 4u) << "refilled and queued again";
    // The same completion once more: the buffer is queued, not back.
    system->HandleMessage(MM_WOM_DONE, message.wParam, message.lParam);
    EXPECT_EQ(channel->InFlight(), CeSoundChannel::MaxQueued);
    EXPECT_FALSE(channel->IsFinished());
    EXPECT_EQ(host.WaveOut().Queued(channel->Device()), 4u);
}
