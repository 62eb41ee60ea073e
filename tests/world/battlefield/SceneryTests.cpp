#include "foundation/datatree/Document.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/world/support/IconPalette.h"
#include "tests/world/support/MapFixture.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/battlefield/Scenery.h"
#include "world/map/Land.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Resolves every picture name to a pointer of its own and remembers the names asked for.
struct NamedPictures : WorldResources
{
    NamedPictures() { Install(this); }
    Picture* FindPicture(const char* name) override
    {
        names.push_back(name);
        return reinterpret_cast<Picture*>(uintptr_t(names.size()) * 16);
    }
    std::string NameOf(const Picture* picture) const
    {
        uintptr_t index = reinterpret_cast<uintptr_t>(picture) / 16;
        return index >= 1 && index <= names.size() ? names[index - 1] : std::string("none");
    }
    std::vector<std::string> names;
};

const char* const Fen = R"(
Fen {
    GroundTexture (Mud);
    Reeds : Obstacle (Reeds) { Occurence (50); Strength (15); }
    Pool : Obstacle (Water.Pool);
    Frogs (Frogs) { Occurence (900); }
    Willow : Obstacle { Occurence (250); Strength (0); }
}
)";
// Documents parsed by the test itself need a block registry.
class SceneryTest : public ::testing::Test
{
protected:
    HeapDataBlockRegistry registry;
};

} // namespace

// Only "Obstacle" children are obstacles; "Occurence" (so spelled) defaults to 5, "Strength" to 100.
TEST_F(SceneryTest, ReadsItsObstaclesWithTheirDefaults)
{
    std::unique_ptr<Document> document(ParseDocument(Fen));
    Scenery fen(document->FirstChild());
    EXPECT_STREQ(fen.GetName(), "Fen");
    EXPECT_STREQ(fen.GetGroundTextureName().CStr(), "Fen.Mud");
    EXPECT_EQ(fen.GetGroundTexture(), nullptr);
    struct Expected
    {
        const char* name;
        const char* picture;
        u8 occurence;
        u8 strength;
    };
    const Expected expected[] = {
        {"Reeds", "Fen.Reeds", 50, 15}, {"Pool", "Fen.Water.Pool", 5, 100}, {"Willow", "", 250, 0}};
    ASSERT_EQ(fen.GetObstacles().Count(), 3);
    for (u16 i = 0; i < 3; i++)
    {
        const Obstacle* obstacle = fen.GetObstacles().At(i);
        EXPECT_STREQ(obstacle->GetName(), expected[i].name);
        EXPECT_STREQ(obstacle->GetPictureName().CStr() ? obstacle->GetPictureName().CStr() : "",
                     expected[i].picture);
        EXPECT_EQ(obstacle->GetPicture(), nullptr);
        EXPECT_EQ(obstacle->GetOccurence(), expected[i].occurence);
        EXPECT_EQ(obstacle->GetStrength(), expected[i].strength);
    }
    EXPECT_EQ(fen.TotalOccurence(), 305);
}

TEST_F(SceneryTest, FindsItsPicturesInItsOwnSet)
{
    NamedPictures pictures;
    std::unique_ptr<Document> document(ParseDocument(Fen));
    Scenery fen(document->FirstChild());
    EXPECT_EQ(pictures.NameOf(fen.GetGroundTexture()), "Fen.Mud");
    EXPECT_EQ(pictures.NameOf(fen.GetObstacles().At(1)->GetPicture()), "Fen.Water.Pool");
    // An obstacle that names no picture asks for none.
    EXPECT_EQ(fen.GetObstacles().At(2)->GetPicture(), nullptr);
}

// A land takes the scenery it names, the world's default when it names none, and none when it
// names one the world does not know; it stores the identifier of what it has.
TEST(SceneryWorldTest, LandsResolveTheirScenery)
{
    MapFixture fixture;
    World& world = fixture.world();
    Scenery* meadow = world.FindScenery("Meadow");
    ASSERT_NE(meadow, nullptr);
    EXPECT_EQ(world.GetDefaultScenery(), meadow);
    EXPECT_EQ(world.FindScenery("meadow"), nullptr);
    ASSERT_EQ(world.GetSceneries().Count(), 2);

    std::unique_ptr<Document> lands(
        ParseDocument("Plain { Name (\"Plain\"); }\nHeath { Scenery (Moor); }\nSwamp { Scenery (Bog); }"));
    struct Case
    {
        u16 record;
        Scenery* scenery;
    };
    const Case cases[] = {{0, meadow}, {1, world.FindScenery("Moor")}, {2, nullptr}};
    for (const Case& c : cases)
    {
        Land land(lands->Child(c.record));
        EXPECT_EQ(land.GetScenery(), c.scenery) << c.record;
        MemoryStream stream;
        land.Save(stream);
        stream.Rewind();
        Land restored(9000, Persistent::LoadTag{});
        restored.Load(stream);
        EXPECT_EQ(restored.GetScenery(), c.scenery) << c.record;
    }
}

// An obstacle stands centred across its cell on the cell's bottom edge (halves truncated toward
// zero, so a picture wider than the cell starts left of it); one whose picture is missing draws
// nothing.
TEST_F(SceneryTest, ObstaclesStandCentredOnTheBottomOfTheirCell)
{
    IconPalette palette;
    palette.Size("Fen.Reeds", 10, 6);
    palette.Size("Fen.Willow", 31, 20);
    palette.Refuse("Fen.Gone");
    std::unique_ptr<Document> document(
        ParseDocument("Reeds : Obstacle (Reeds);\nWillow : Obstacle (Willow);\nGone : Obstacle (Gone);"));
    const FieldDrawing drawing{24, 16, 8, 0, 0};
    struct Case
    {
        u16 record;
        Rect drawn;
    };
    const Case cases[] = {{0, Rect(37, 30, 10, 6)}, {1, Rect(27, 16, 31, 20)}, {2, Rect()}};
    for (const Case& c : cases)
    {
        Obstacle obstacle(document->Child(c.record), "Fen");
        PixelCanvas canvas(80, 60);
        canvas.MakeCurrent();
        obstacle.Draw(Point(30, 20), drawing);
        const u16 colour = palette.ColourOf(std::string("Fen.") + obstacle.GetName());
        std::string wrong;
        for (i16 y = 0; y < 60 && wrong.empty(); ++y)
            for (i16 x = 0; x < 80 && wrong.empty(); ++x)
                if (canvas.At(x, y) != (c.drawn.Contains(Point(x, y)) ? colour : 0))
                    wrong = std::to_string(x) + "," + std::to_string(y);
        EXPECT_EQ(wrong, "") << obstacle.GetName();
    }
}
