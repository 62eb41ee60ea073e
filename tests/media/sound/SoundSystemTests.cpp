#include "foundation/files/Directory.h"
#include "foundation/streams/MemoryStream.h"
#include "media/sound/HeadlessSoundChannel.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "media/sound/SoundBank.h"
#include "media/sound/SoundStream.h"
#include "media/sound/WaveSound.h"
#include "tests/media/support/SoundFixture.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Two banks in a sounds folder: Effects (Click, Short, Empty, Shared) and Music (Theme, Shared).
// Short is 8-bit mono 11025 Hz of 300 ms; Empty is a header without samples.
struct SystemFixture : SoundFixture
{
    SystemFixture()
    {
        AddFile("Sounds/Effects/Click.wav", FixtureBytes("click.wav"));
        AddFile("Sounds/Effects/Short.wav", shortSound);
        AddFile("Sounds/Effects/Empty.wav", WaveImage(1, 11025, 8, ""));
        AddFile("Sounds/Effects/Shared.wav", FixtureBytes("tone8.wav"));
        AddFile("Sounds/Music/Theme.ogg", FixtureBytes("mono.ogg"));
        AddFile("Sounds/Music/Shared.wav", FixtureBytes("tone8.wav"));
        document = ParseSoundDocument(
            "Effects : Sounds (\"Sounds\")\n"
            "{\n"
            "    Effects (\"Effects\") { Click : Wave; Short : Wave; Empty : Wave; Shared : Wave; }\n"
            "    Music (\"Music\") { Theme : Vorbis; Shared : Wave; }\n"
            "}\n");
        system.ReadBanks(document->FindChild("Effects"), files.Root());
    }

    Sound* Find(const char* path) { return system.FindSound(path); }
    // Pumps until no channel is left, at most the given number of times.
    int PumpUntilQuiet(int limit)
    {
        int pumps = 0;
        while (system.ChannelCount() > 0 && pumps < limit)
        {
            system.Pump();
            pumps++;
        }
        return pumps;
    }

    std::string shortSound = WaveImage(1, 11025, 8, Samples(3307));
    std::unique_ptr<Document> document;
    HeadlessSoundSystem system;
    MemoryStream recording;
};

std::string Recorded(const MemoryStream& recording)
{
    return std::string(reinterpret_cast<const char*>(recording.Data()), recording.Size());
}
} // namespace

TEST(SoundSystemTest, FindsSoundsByBankAndName)
{
    SystemFixture fixture;
    ASSERT_EQ(fixture.system.BankCount(), 2u);
    ASSERT_NE(fixture.system.FindBank("Music"), nullptr);
    EXPECT_EQ(fixture.system.FindBank("Nothing"), nullptr);

    Sound* effectsShared = fixture.system.FindBank("Effects")->Find("Shared");
    Sound* musicShared = fixture.system.FindBank("Music")->Find("Shared");
    ASSERT_NE(effectsShared, musicShared);
    struct Case
    {
        const char* path;
        Sound* expected;
    };
    const Case cases[] = {
        {"Shared", effectsShared},
        {"Music.Shared", musicShared},
        {"Effects.Shared", effectsShared},
        {"Theme", fixture.system.FindBank("Music")->Find("Theme")},
        {"Effects.Theme", nullptr},
        {"Nothing.Click", nullptr},
        {"Silence", nullptr},
        {"Music.Silence", nullptr},
        {"", nullptr},
        {".Click", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixture.Find(c.path), c.expected) << (c.path ? c.path : "null");

    SoundBank* music = fixture.system.FindBank("Music");
    fixture.system.RemoveBank(music);
    EXPECT_EQ(fixture.system.BankCount(), 1u);
    EXPECT_EQ(fixture.Find("Theme"), nullptr);
}

TEST(SoundSystemTest, APlayedSoundIsRecordedWholeAndItsChannelGoesWhenDrained)
{
    SystemFixture fixture;
    fixture.system.SetRecording(&fixture.recording);
    Sound* sound = fixture.Find("Short");
    fixture.system.PlayNamed("Short", false);
    ASSERT_EQ(fixture.system.ChannelCount(), 1u);
    EXPECT_TRUE(sound->IsLocked());
    auto* channel = static_cast<HeadlessSoundChannel*>(fixture.system.ChannelAt(0));
    // 8-bit mono at 11025 Hz: buffers of 2205 bytes; 3307 bytes fill one and part of another.
    EXPECT_EQ(channel->BufferBytes(), 2205u);
    EXPECT_EQ(channel->Queued(), 2u);
    EXPECT_EQ(fixture.system.FindChannel(sound), channel);

    EXPECT_EQ(fixture.PumpUntilQuiet(10), 2);
    EXPECT_EQ(Recorded(fixture.recording), fixture.shortSound.substr(44));
    EXPECT_FALSE(sound->IsLocked());
    EXPECT_EQ(fixture.system.FindChannel(sound), nullptr);

    // A 16-bit stereo sound at 22050 Hz takes buffers of 17640 bytes.
    fixture.system.PlayNamed("Click", false);
    EXPECT_EQ(static_cast<HeadlessSoundChannel*>(fixture.system.ChannelAt(0))->BufferBytes(), 17640u);
}

TEST(SoundSystemTest, ALoopFillsEveryBufferAndAnEmptyLoopEnds)
{
    SystemFixture fixture;
    fixture.system.SetRecording(&fixture.recording);
    fixture.system.PlayNamed("Short", true);
    for (int i = 0; i < 6; i++)
        fixture.system.Pump();
    ASSERT_EQ(fixture.system.ChannelCount(), 1u);
    std::string pcm = fixture.shortSound.substr(44);
    std::string expected;
    while (expected.size() < 6 * 2205)
        expected += pcm;
    EXPECT_EQ(Recorded(fixture.recording), expected.substr(0, 6 * 2205));

    // Stopping returns the queued buffers unplayed; the channel then goes.
    fixture.system.StopNamed("Short");
    EXPECT_TRUE(fixture.system.ChannelAt(0)->IsFinished());
    EXPECT_EQ(fixture.PumpUntilQuiet(10), 1);
    EXPECT_EQ(fixture.recording.Size(), 6u * 2205);
    EXPECT_FALSE(fixture.Find("Short")->IsLocked());

    // A looping sound that yields nothing even after rewinding plays nothing at all.
    fixture.system.PlayNamed("Empty", true);
    EXPECT_EQ(fixture.system.ChannelCount(), 0u);
    EXPECT_FALSE(fixture.Find("Empty")->IsLocked());
}

TEST(SoundSystemTest, StopTakesTheFirstChannelStillPlaying)
{
    SystemFixture fixture;
    Sound* sound = fixture.Find("Short");
    fixture.system.Play(sound, true);
    fixture.system.Play(sound, true);
    ASSERT_EQ(fixture.system.ChannelCount(), 2u);
    SoundChannel* first = fixture.system.ChannelAt(0);
    SoundChannel* second = fixture.system.ChannelAt(1);
    EXPECT_EQ(sound->LockCount(), 2u);

    fixture.system.Stop(sound);
    EXPECT_TRUE(first->IsFinished());
    EXPECT_FALSE(second->IsFinished());
    // The first is draining but still there; a second Stop reaches the second channel.
    fixture.system.Stop(sound);
    EXPECT_TRUE(second->IsFinished());
    EXPECT_EQ(fixture.PumpUntilQuiet(10), 1);
    EXPECT_FALSE(sound->IsLocked());
    fixture.system.Stop(sound);
    fixture.system.Stop(nullptr);
}

TEST(SoundSystemTest, FailuresOnTheWayGiveBackWhatWasTaken)
{
    SystemFixture fixture;
    fixture.AddFile("Broken.wav", "RIFF");
    WaveSound broken("Broken", fixture.files.Root()->FindFile("Broken.wav", false));
    WaveSound missing("Missing");
    Sound* sound = fixture.Find("Short");

    // No stream: the sound is unlocked again.
    fixture.system.Play(&broken, false);
    fixture.system.Play(&missing, false);
    EXPECT_FALSE(broken.IsLocked());
    EXPECT_FALSE(missing.IsLocked());

    // No channel: the stream is deleted once, which unlocks the sound.
    fixture.system.SetRefuseChannels(true);
    fixture.system.Play(sound, false);
    EXPECT_EQ(fixture.system.ChannelCount(), 0u);
    EXPECT_FALSE(sound->IsLocked());
    fixture.system.SetRefuseChannels(false);

    // Disabled: nothing new plays, but what plays goes on; "Silence" and none play nothing.
    fixture.system.PlayNamed("Short", true);
    fixture.system.Disable();
    EXPECT_FALSE(fixture.system.Enabled());
    fixture.system.PlayNamed("Click", false);
    fixture.system.PlayNamed("Silence", false);
    fixture.system.Play(nullptr, false);
    EXPECT_EQ(fixture.system.ChannelCount(), 1u);
    fixture.system.Pump();
    EXPECT_FALSE(fixture.system.ChannelAt(0)->IsFinished());
    fixture.system.SetEnabled(true);
    fixture.system.PlayNamed("Click", false);
    EXPECT_EQ(fixture.system.ChannelCount(), 2u);
}

TEST(SoundSystemTest, MusicLoopsAndIsReplacedOnlyByAnotherSound)
{
    SystemFixture fixture;
    Sound* theme = fixture.Find("Theme");
    Sound* other = fixture.Find("Shared");
    fixture.system.PlayMusic(theme);
    EXPECT_EQ(fixture.system.Music(), theme);
    ASSERT_EQ(fixture.system.ChannelCount(), 1u);
    SoundChannel* channel = fixture.system.ChannelAt(0);
    EXPECT_TRUE(channel->IsLooping());

    // The music playing already is not started again.
    fixture.system.PlayMusic(theme);
    EXPECT_EQ(fixture.system.ChannelCount(), 1u);
    // A Vorbis loop of 500 ms plays on for many buffers.
    for (int i = 0; i < 8; i++)
        fixture.system.Pump();
    EXPECT_FALSE(channel->IsFinished());

    // Another music stops the old one first.
    fixture.system.PlayMusic(other);
    EXPECT_TRUE(channel->IsFinished());
    EXPECT_EQ(fixture.system.Music(), other);
    fixture.PumpUntilQuiet(1);
    EXPECT_FALSE(theme->IsLocked());
    EXPECT_TRUE(other->IsLocked());

    // Disabled, the music goes on; stopped, it is forgotten; restarting with none does nothing.
    fixture.system.Disable();
    fixture.system.Pump();
    EXPECT_TRUE(other->IsLocked());
    fixture.system.StopMusic();
    EXPECT_EQ(fixture.system.Music(), nullptr);
    fixture.PumpUntilQuiet(10);
    EXPECT_FALSE(other->IsLocked());
    fixture.system.RestartMusic();
    EXPECT_EQ(fixture.system.ChannelCount(), 0u);

    // Restarting plays the current music when it is not playing.
    fixture.system.SetEnabled(true);
    fixture.system.PlayMusic(theme);
    fixture.system.Stop(theme);
    fixture.PumpUntilQuiet(10);
    fixture.system.RestartMusic();
    EXPECT_EQ(fixture.system.ChannelCount(), 1u);
    EXPECT_TRUE(theme->IsLocked());
}

TEST(SoundSystemTest, DestroyingTheSystemWithChannelsPlayingLeavesNothingBehind)
{
    // Channels in every state: playing, looping, stopped and draining; the heap check of the test
    // run sees every buffer, stream and block go.
    auto fixture = std::make_unique<SystemFixture>();
    fixture->system.PlayNamed("Short", false);
    fixture->system.PlayNamed("Theme", true);
    fixture->system.PlayNamed("Click", true);
    fixture->system.Pump();
    fixture->system.StopNamed("Click");
    EXPECT_EQ(fixture->system.ChannelCount(), 3u);
    EXPECT_TRUE(fixture->system.ChannelAt(0)->IsFinished());
    fixture.reset();
    EXPECT_EQ(SoundSystem::Current(), nullptr);
}

TEST(SoundSystemTest, RemovingABankStopsItsSounds)
{
    SystemFixture fixture;
    fixture.system.PlayMusic(fixture.Find("Theme"));
    fixture.system.PlayNamed("Short", true);
    fixture.system.RemoveBank(fixture.system.FindBank("Music"));
    EXPECT_EQ(fixture.system.Music(), nullptr);
    fixture.system.Pump();
    EXPECT_EQ(fixture.system.ChannelCount(), 1u);
    EXPECT_FALSE(fixture.system.ChannelAt(0)->IsFinished());
    fixture.system.ClearBanks();
    EXPECT_EQ(fixture.system.ChannelAt(0)->Stream(), nullptr);
    fixture.PumpUntilQuiet(10);
    EXPECT_EQ(fixture.system.ChannelCount(), 0u);
}
