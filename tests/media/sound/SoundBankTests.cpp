#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/memory/DataBlock.h"
#include "media/sound/SoundBank.h"
#include "media/sound/SoundStream.h"
#include "media/sound/SoundSystem.h"
#include "media/sound/VorbisSound.h"
#include "media/sound/WaveSound.h"
#include "tests/media/support/SoundFixture.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Name(const FileEntry* file)
{
    return file && file->GetName() ? file->GetName() : "";
}
} // namespace

TEST(SoundBankTest, ReadsWaveAndVorbisChildrenWithTheirFiles)
{
    SoundFixture fixture;
    fixture.AddFile("Sounds/Ui/Click.wav", FixtureBytes("click.wav"));
    fixture.AddFile("Sounds/Ui/other.wav", FixtureBytes("tone8.wav"));
    fixture.AddFile("Sounds/Ui/Deep/x.wav", FixtureBytes("tone8.wav"));
    fixture.AddFile("Sounds/Music/intro.ogg", FixtureBytes("mono.ogg"));
    auto document = ParseSoundDocument(
        "Effects : Sounds (\"Sounds\")\n"
        "{\n"
        "    Ui (\"Ui\") { Click : Wave; Bell : Wave (\"other.wav\"); Deep : Wave (\"x.wav\");\n"
        "                Picture : Bitmap; Missing : Wave; }\n"
        "    Music (\"Music\") { Intro : Vorbis (\"intro.ogg\"); Silence : Wave (\"../x\"); }\n"
        "    Lost (\"NoSuchFolder\") { Gone : Wave; }\n"
        "}\n");
    const Node* record = document->FindChild("Effects");
    ASSERT_NE(record, nullptr);
    Directory* sounds = fixture.files.Root()->FindFolder("Sounds", false);

    SoundBank ui(record->FindChild("Ui"), sounds);
    EXPECT_STREQ(ui.GetName(), "Ui");
    // Picture is no sound; Missing has no file; Deep's file is in a subfolder, which is not searched.
    ASSERT_EQ(ui.Count(), 4u);
    EXPECT_EQ(Name(ui.Find("Click")->File()), "Click.wav");
    EXPECT_EQ(Name(ui.Find("Bell")->File()), "other.wav");
    EXPECT_EQ(ui.Find("Deep")->File(), nullptr);
    EXPECT_EQ(ui.Find("Missing")->File(), nullptr);
    EXPECT_EQ(ui.Find("Picture"), nullptr);
    EXPECT_EQ(ui.Find(nullptr), nullptr);
    EXPECT_TRUE(ui.Matches("Ui"));
    EXPECT_FALSE(ui.Matches(nullptr));

    // "Silence" is no sound even when a sound of that name exists.
    SoundBank music(record->FindChild("Music"), sounds);
    ASSERT_EQ(music.Count(), 2u);
    EXPECT_EQ(music.Find("Silence"), nullptr);
    EXPECT_NE(dynamic_cast<VorbisSound*>(music.Find("Intro")), nullptr);

    // A bank whose folder does not exist keeps its sounds without files.
    SoundBank lost(record->FindChild("Lost"), sounds);
    ASSERT_EQ(lost.Count(), 1u);
    EXPECT_EQ(lost.At(0)->File(), nullptr);
}

TEST(SoundBankTest, ASoundLoadsOnItsFirstLockAndCountsNothingInTheCache)
{
    SoundFixture fixture;
    std::string click = FixtureBytes("click.wav");
    fixture.AddFile("Click.wav", click);
    WaveSound sound("Click", fixture.files.Root()->FindFile("Click.wav", false));
    EXPECT_FALSE(sound.IsLoaded());
    EXPECT_EQ(sound.OpenStream(), nullptr);

    sound.Lock();
    ASSERT_NE(sound.Data(), nullptr);
    EXPECT_EQ(sound.Data()->Size(), click.size());
    EXPECT_EQ(sound.ByteSize(), 0u);
    EXPECT_EQ(fixture.cache.Total(), 0u);
    SoundStream* stream = sound.OpenStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSound(), &sound);
    EXPECT_EQ(stream->Size(), click.size() - 44);
    // The stream gives the lock back.
    delete stream;
    EXPECT_FALSE(sound.IsLocked());

    // Unloaded by the cache once unlocked: the data goes and comes back with the next lock.
    fixture.cache.UnloadAll();
    EXPECT_EQ(sound.Data(), nullptr);
    sound.Lock();
    EXPECT_NE(sound.Data(), nullptr);
    sound.Unlock();

    // Sounds without a file, or whose file is no sound, stay without data or open no stream.
    fixture.AddFile("Bad.ogg", "not an ogg file");
    WaveSound missing("Missing");
    VorbisSound bad("Bad", fixture.files.Root()->FindFile("Bad.ogg", false));
    missing.Lock();
    bad.Lock();
    EXPECT_EQ(missing.Data(), nullptr);
    EXPECT_EQ(missing.OpenStream(), nullptr);
    EXPECT_NE(bad.Data(), nullptr);
    EXPECT_EQ(bad.OpenStream(), nullptr);
    missing.Unlock();
    bad.Unlock();
}

TEST(SoundBankTest, MatchesComparesPointersFirstThenTexts)
{
    const char* name = "Click";
    WaveSound sound(name);
    WaveSound nameless(nullptr);
    std::string copy = "Click";
    EXPECT_TRUE(sound.Matches(name));
    EXPECT_TRUE(sound.Matches(copy.c_str()));
    EXPECT_FALSE(sound.Matches("Clack"));
    EXPECT_FALSE(sound.Matches(nullptr));
    EXPECT_TRUE(nameless.Matches(nullptr));
    EXPECT_FALSE(nameless.Matches(name));
}
