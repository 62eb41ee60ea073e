#include "app/GameResources.h"
#include "foundation/datatree/Document.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "tests/support/HeapCheck.h"
#include "world/fortress/Material.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
std::unique_ptr<Document> Parse(const std::string& text)
{
    MemoryStream stream;
    (void)stream.Write(text.data(), static_cast<u32>(text.size()));
    stream.Rewind();
    return std::make_unique<Document>(stream);
}
} // namespace

TEST(GameResourcesTest, DefinitionsFindTheirSoundsThroughTheSoundSystem)
{
    HeapDataBlockRegistry registry;
    MemoryFileSystem files;
    auto sounds = Parse("Sounds : Sounds { Fortress { TimberCollapse : Wave; } Music { Intro : Vorbis; } }");
    auto material = Parse("Timber { Sound(Fortress.TimberCollapse); Wall { Strength(5); } }\n"
                          "Stone { Sound(Fortress.Nothing); }\n");

    // Nothing installed: definitions keep the names only.
    Material before(material->FindChild("Timber"));
    EXPECT_EQ(before.GetSound(), nullptr);
    EXPECT_STREQ(before.GetSoundName(), "Fortress.TimberCollapse");

    {
        HeadlessSoundSystem system;
        system.ReadBanks(sounds->FindChild("Sounds"), files.Root());
        GameResources resources;
        WorldResources::Install(&resources);
        Material timber(material->FindChild("Timber"));
        Material stone(material->FindChild("Stone"));
        EXPECT_EQ(timber.GetSound(), system.FindSound("Fortress.TimberCollapse"));
        EXPECT_NE(timber.GetSound(), nullptr);
        EXPECT_EQ(stone.GetSound(), nullptr);
        EXPECT_EQ(FindWorldSound("Intro"), system.FindSound("Music.Intro"));
        EXPECT_EQ(FindWorldSound("Silence"), nullptr);
    }
    // The resources uninstall themselves; without a sound system they find nothing either.
    EXPECT_EQ(WorldResources::Current(), nullptr);
    GameResources alone;
    EXPECT_EQ(alone.FindSound("Music.Intro"), nullptr);
}
