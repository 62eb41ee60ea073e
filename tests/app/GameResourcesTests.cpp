/*
 * Tests GameResources as the installed WorldResources, through which world definitions turn sound
 * and picture names into objects held by a HeadlessSoundSystem or a GraphicsManager. Each test
 * parses text records, has the sound system or graphics manager read them over in-memory files,
 * installs the resources, and then builds definitions. What a definition found is compared with a
 * direct lookup. Definitions built with nothing installed keep only their names. WorldPicturesTest
 * fills a memory tree with PNG and data files that the picture tests share.
 */
#include "app/GameResources.h"
#include "foundation/datatree/Document.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "media/pictures/IconFamily.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/support/HeapCheck.h"
#include "world/battlefield/Animation.h"
#include "world/battlefield/Scenery.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Material.h"
#include "world/map/Map.h"
#include "world/rules/Entity.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes the text into a memory stream and rewinds it to its first byte, so the Document reads
// what was just written. The Write result is discarded.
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
    // Stone names a sound that the Fortress bank lacks, so it stays null even once resources are
    // installed.
    auto material = Parse("Timber { Sound(Fortress.TimberCollapse); Wall { Strength(5); } }\n"
                          "Stone { Sound(Fortress.Nothing); }\n");

    // Nothing installed: definitions keep the names only.
    Material before(material->FindChild("Timber"));
    // Built before any install, the material finds no sound and keeps only the name.
    EXPECT_EQ(before.GetSound(), nullptr);
    EXPECT_STREQ(before.GetSoundName(), "Fortress.TimberCollapse");

    {
        HeadlessSoundSystem system;
        system.ReadBanks(sounds->FindChild("Sounds"), files.Root());
        // Installed after the banks are read; the materials are built after the install because
        // the one built before found nothing.
        GameResources resources;
        WorldResources::Install(&resources);
        Material timber(material->FindChild("Timber"));
        Material stone(material->FindChild("Stone"));
        EXPECT_EQ(timber.GetSound(), system.FindSound("Fortress.TimberCollapse"));
        EXPECT_NE(timber.GetSound(), nullptr);
        EXPECT_EQ(stone.GetSound(), nullptr);
        // A name without its bank, "Intro", is still found as Music.Intro.
        EXPECT_EQ(FindWorldSound("Intro"), system.FindSound("Music.Intro"));
        EXPECT_EQ(FindWorldSound("Silence"), nullptr);
    }
    // The resources uninstall themselves; without a sound system they find nothing either.
    EXPECT_EQ(WorldResources::Current(), nullptr);
    GameResources alone;
    // Uninstalled GameResources with no sound system alive give null for a name that was found
    // before.
    EXPECT_EQ(alone.FindSound("Music.Intro"), nullptr);
}

namespace
{
// Pictures of a world on a memory tree: the set Units and a map and a blueprint with their own
// pictures.
class WorldPicturesTest : public ::testing::Test
{
protected:
    // Knight and the plan are 4×4, Heads is 4 wide and 2 high, and Map.png is 6×6. Units' pictures
    // are read from files named after their entries.
    void SetUp() override
    {
        const std::vector<u8> square = TextPng(std::vector<std::string>(4, "####"), false);
        files.Add("Graphics/Units/Knight.png", square);
        files.Add("Graphics/Units/Heads.png", TextPng(std::vector<std::string>(2, "####"), false));
        files.Add("Maps/Vale/Thumb.png", square);
        files.Add("Maps/Vale/Map.png", TextPng(std::vector<std::string>(6, "######"), false));
        // The map's Thumb and Bitmap are resolved beside Map.dat. NoScale keeps the bitmap at its
        // own size whatever the display ratio.
        mapFile = files.Add("Maps/Vale/Map.dat",
                            Text("Vale { LandsCount(2); Population(100); Thumb: PortableNG(\"Thumb.png\"); "
                                 "Bitmap: PortableNG(\"Map.png\") { .NoScale; } }"));
        // The blueprint's icon family lays out three named icons horizontally from Icons.png.
        blueprintFile = files.Add("Blueprints/Keep/Blueprint.dat",
                                  Text("Keep { Name(\"Keep\"); Picture: PortableNG(\"Plan.png\"); Icons: "
                                       "IconFamily(ipHorizontal, 2) { .Bitmap: PortableNG(\"Icons.png\"); "
                                       "Foundation; Partial; Complete; } }"));
        files.Add("Blueprints/Keep/Plan.png", square);
        files.Add("Blueprints/Keep/Icons.png", TextPng(std::vector<std::string>(2, "######"), false));
        // Neither Knight nor Heads names a file, so Graphics/Units/Knight.png and Heads.png are
        // the files read for them.
        graphics = Parse("G(\"Graphics\") { Units(\"Units\") { Knight: PortableNG; Heads: IconFamily { "
                         ".Bitmap: PortableNG; King; Queen; } } }");
    }

    static std::vector<u8> Text(const std::string& text) { return std::vector<u8>(text.begin(), text.end()); }

    PictureFiles files;
    FileEntry* mapFile = nullptr;
    FileEntry* blueprintFile = nullptr;
    std::unique_ptr<Document> graphics;
};
} // namespace

TEST_F(WorldPicturesTest, DefinitionsFindTheirIconsAndPicturesThroughTheGraphicsManager)
{
    // Queen's icon omits the Units prefix yet resolves to Units.Heads.Queen. Nobody asks for a
    // plain picture as its icon and for a picture no set holds.
    auto entities = Parse("Knight { Icon(Units.Heads.King); Picture(Units.Knight); }\n"
                          "Queen { Icon(Heads.Queen); Picture(Units.Heads.Queen); }\n"
                          "Nobody { Icon(Units.Knight); Picture(Units.Nobody); }\n");
    GraphicsManager manager;
    manager.ReadPictureSets(*graphics->FindChild("G"), files.files.Root());
    GameResources resources;
    WorldResources::Install(&resources);
    Entity knight(entities->FindChild("Knight"));
    Entity queen(entities->FindChild("Queen"));
    Entity nobody(entities->FindChild("Nobody"));
    EXPECT_EQ(knight.GetIcon(), manager.FindIcon("Units.Heads.King"));
    EXPECT_NE(knight.GetIcon(), nullptr);
    EXPECT_EQ(knight.GetPicture(), manager.FindPicture("Units.Knight"));
    EXPECT_NE(knight.GetPicture(), nullptr);
    EXPECT_EQ(queen.GetIcon(), manager.FindIcon("Units.Heads.Queen"));
    // An icon is accepted where a picture is asked for.
    EXPECT_EQ(queen.GetPicture(), static_cast<Picture*>(manager.FindIcon("Units.Heads.Queen")))
        << "a picture may be an icon";
    // Units.Knight is a plain picture, so it is refused as an icon.
    EXPECT_EQ(nobody.GetIcon(), nullptr) << "a picture is no icon";
    EXPECT_EQ(nobody.GetPicture(), nullptr);
    EXPECT_STREQ(nobody.GetPictureName(), "Units.Nobody");
}

TEST_F(WorldPicturesTest, MapsAndBlueprintsHoldTheirOwnPicturesWhenTheResourcesAreInstalled)
{
    {
        Map map(mapFile);
        EXPECT_EQ(map.GetThumb().GetPicture(), nullptr);
        EXPECT_STREQ(map.GetThumb().file.CStr(), "Thumb.png");
        ASSERT_TRUE(map.Load());
        EXPECT_EQ(map.GetBitmap().GetPicture(), nullptr);
        EXPECT_STREQ(map.GetBitmap().reader.CStr(), "PortableNG");
        Blueprint blueprint(blueprintFile);
        EXPECT_EQ(blueprint.GetPicture(), nullptr);
        EXPECT_EQ(blueprint.GetIcons(), nullptr);
        EXPECT_EQ(blueprint.GetCompleteIcon(), nullptr);
    }
    GraphicsManager manager;
    // Halves pictures that scale, so the 4-pixel thumb comes out 2 wide.
    manager.SetDisplayRatio(Ratio(50, 100));
    GameResources resources;
    WorldResources::Install(&resources);
    Map map(mapFile);
    ASSERT_NE(map.GetThumb().GetPicture(), nullptr);
    EXPECT_EQ(map.GetThumb().GetPicture()->Width(), 2) << "the thumb is shrunk to the display";
    EXPECT_EQ(map.GetBitmap().GetPicture(), nullptr) << "the map picture comes with Load";
    ASSERT_TRUE(map.Load());
    ASSERT_NE(map.GetBitmap().GetPicture(), nullptr);
    EXPECT_EQ(map.GetBitmap().GetPicture()->Width(), 6) << "NoScale";
    EXPECT_EQ(map.GetCanvas().GetPicture(), nullptr);
    // Unload drops only the bitmap that Load brought; the thumb stays.
    map.Unload();
    EXPECT_EQ(map.GetBitmap().GetPicture(), nullptr);
    EXPECT_NE(map.GetThumb().GetPicture(), nullptr);

    // The blueprint's document is gone once it is read: its family keeps names of its own.
    Blueprint blueprint(blueprintFile);
    ASSERT_NE(blueprint.GetPicture(), nullptr);
    EXPECT_EQ(blueprint.GetPicture()->Width(), 2);
    ASSERT_NE(blueprint.GetIcons(), nullptr);
    EXPECT_EQ(blueprint.GetIcons()->Icons().Count(), 3);
    ASSERT_NE(blueprint.GetCompleteIcon(), nullptr);
    EXPECT_TRUE(blueprint.GetCompleteIcon()->IsNamed("Complete"));
    EXPECT_EQ(blueprint.GetCompleteIcon()->Offset().x, 2);
    EXPECT_EQ(blueprint.GetFoundationIcon(), blueprint.GetIcons()->FindIcon("Foundation"));
    EXPECT_NE(blueprint.GetPartialIcon(), nullptr);
}

// The battle field's animations and sceneries find their frames and pictures in the picture set
// named like them: the frames of a sequence are the icon of its name, else its numbered icons.
TEST_F(WorldPicturesTest, AnimationsAndSceneriesFindTheirFramesThroughTheGraphicsManager)
{
    // Knight.png is 8×2 for the four icons of KnightN. Hedge reuses Grass.png, and Stone has no
    // entry in the set.
    files.Add("Graphics/Riders/Knight.png", TextPng(std::vector<std::string>(2, "########"), false));
    files.Add("Graphics/Riders/Grass.png", TextPng(std::vector<std::string>(2, "##"), false));
    auto sets =
        Parse("G(\"Graphics\") { Riders(\"Riders\") { Grass: PortableNG; Hedge: PortableNG(\"Grass.png\"); "
              "KnightN: IconFamily { .Bitmap: PortableNG(\"Knight.png\"); Stand; Move1; Move2; Fall1; } } }");
    auto field =
        Parse("Riders { Knight { North (KnightN); } }\n"
              "Riders { GroundTexture (Grass); Hedge : Obstacle (Hedge); Stone : Obstacle (Stone); }\n");
    GraphicsManager manager;
    manager.ReadPictureSets(*sets->FindChild("G"), files.files.Root());
    GameResources resources;
    WorldResources::Install(&resources);

    // Both records are named Riders, so they are taken by index: the first is the animation, the
    // second the scenery.
    Animation riders(field->Child(0));
    DirectionAnimation* north = riders.Find("Knight")->GetDirection(0);
    // An icon named exactly Stand exists, so Stand has that single frame.
    FrameSequence* stand = north->ForAction(DirectionAnimation::Stand);
    ASSERT_EQ(stand->GetCount(), 1);
    EXPECT_EQ(stand->GetFrame(0), manager.FindIcon("Riders.KnightN.Stand"));
    EXPECT_NE(stand->GetFrame(0), nullptr);
    // No icon is named Move, so the numbered Move1 and Move2 give two frames. Fall has only Fall1
    // and gives one frame, and Wait has none and gives zero.
    FrameSequence* move = north->ForAction(DirectionAnimation::Move);
    ASSERT_EQ(move->GetCount(), 2);
    EXPECT_EQ(move->GetFrame(1), manager.FindIcon("Riders.KnightN.Move2"));
    EXPECT_EQ(north->ForAction(DirectionAnimation::Fall)->GetCount(), 1);
    EXPECT_EQ(north->ForAction(DirectionAnimation::Wait)->GetCount(), 0);

    Scenery scenery(field->Child(1));
    EXPECT_EQ(scenery.GetGroundTexture(), manager.FindPicture("Riders.Grass"));
    EXPECT_NE(scenery.GetGroundTexture(), nullptr);
    EXPECT_EQ(scenery.GetObstacles().At(0)->GetPicture(), manager.FindPicture("Riders.Hedge"));
    EXPECT_NE(scenery.GetObstacles().At(0)->GetPicture(), nullptr);
    // Stone names nothing in the Riders set, so its obstacle has no picture.
    EXPECT_EQ(scenery.GetObstacles().At(1)->GetPicture(), nullptr);
}
