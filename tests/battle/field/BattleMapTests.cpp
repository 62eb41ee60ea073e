#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/GateFieldObject.h"
#include "battle/field/MoatFieldObject.h"
#include "battle/field/ObstacleObject.h"
#include "battle/field/PieceFieldObject.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/battle/support/FieldFixture.h"
#include "world/battlefield/Obstacle.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// What stands on each cell, column by column: "." ground, the obstacle's first letter, "P" a piece.
std::string Terrain(const BattleMap& map)
{
    std::string terrain;
    for (i32 x = 0; x < map.GetSize(); x++)
        for (i32 y = 0; y < map.GetSize(); y++)
        {
            FieldObject* cell = map.GetCell(x, y);
            if (auto* obstacle = dynamic_cast<ObstacleObject*>(cell))
                terrain += obstacle->GetObstacle()->GetName()[0];
            else if (dynamic_cast<PieceFieldObject*>(cell))
                terrain += 'P';
            else
                terrain += '.';
        }
    return terrain;
}

struct Weight
{
    char obstacle;
    int occurence;
};
// The Heath's obstacles (a Pond of weight 0 last) and the Meadow's.
const std::vector<Weight> Heath = {{'G', 100}, {'C', 50}, {'P', 0}};
const std::vector<Weight> Meadow = {{'H', 40}, {'R', 10}};

// The terrain the map must draw from the generator's current state: one rand() % 1000 per cell
// that no piece holds ('P' in `pieces`), column by column, walked over the weights in order.
std::string Expected(const std::string& pieces, const std::vector<Weight>& weights)
{
    std::string terrain;
    for (char piece : pieces)
    {
        if (piece == 'P')
        {
            terrain += 'P';
            continue;
        }
        int draw = std::rand() % 1000;
        char drawn = '.';
        for (const Weight& weight : weights)
        {
            draw -= weight.occurence;
            if (draw < 0)
            {
                drawn = weight.obstacle;
                break;
            }
        }
        terrain += drawn;
    }
    return terrain;
}

std::string Bytes(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

// The terrain of the land's battle map built with the generator seeded so, and the number the
// generator gives next.
struct Built
{
    std::string terrain;
    int next;
};
Built Build(Land* land, unsigned seed)
{
    std::srand(seed);
    std::string terrain;
    {
        BattleMap map(land);
        terrain = Terrain(map);
    }
    return {terrain, std::rand()};
}

std::string SavedForm(Fortress* fortress)
{
    MemoryStream stream;
    fortress->Save(stream);
    return Bytes(stream);
}
} // namespace

// The field is the fortress's extent plus 12 cells, at least FieldSize (12 here), with the
// fortress centred by signed offsets, however far from the blueprint's origin it was drawn.
TEST(BattleMapTest, SizesTheFieldAndCentresTheFortress)
{
    FieldFixture fixture;
    struct Case
    {
        const char* name;
        std::string drafts;
        u8 size;
        i16 xOffset, yOffset;
        u8 towerX, towerY;
    };
    const Case cases[] = {
        {"one tower", "Tower (2, 2, 3);", 12, 4, 4, 6, 6},
        {"a long wall", "Tower (2, 2, 3); Wall (3, 2, 20, 2, stNorth);", 32, 4, 14, 6, 16},
        {"an odd span", "Tower (0, 0, 3); Tower (3, 0, 3);", 15, 6, 7, 6, 7},
        {"far from the origin", "Tower (200, 230, 3); Tower (210, 236, 3);", 22, -194, -222, 6, 8},
        {"the widest", "Tower (0, 0, 1); Tower (115, 115, 1);", 127, 6, 6, 6, 6},
    };
    for (const Case& c : cases)
    {
        Land* land = fixture.FortressLand(c.drafts, "", false);
        ASSERT_NE(land, nullptr) << c.name;
        BattleMap map(land);
        EXPECT_EQ(BattleMap::Current(), &map);
        EXPECT_EQ(map.GetFortress(), land->GetFortress()) << c.name;
        EXPECT_EQ(map.GetSize(), c.size) << c.name;
        EXPECT_EQ(map.GetXOffset(), c.xOffset) << c.name;
        EXPECT_EQ(map.GetYOffset(), c.yOffset) << c.name;
        PieceObject* tower = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
        EXPECT_EQ(tower->GetX(), c.towerX) << c.name;
        EXPECT_EQ(tower->GetY(), c.towerY) << c.name;
        auto* cell = dynamic_cast<PieceFieldObject*>(map.GetCell(c.towerX, c.towerY));
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(cell->GetPiece(), tower) << c.name;
        EXPECT_EQ(cell->GetX(), c.towerX);
        EXPECT_EQ(cell->GetY(), c.towerY);
    }
    EXPECT_EQ(BattleMap::Current(), nullptr);

    BattleMap open(fixture.OpenLand("Heath"));
    EXPECT_EQ(open.GetSize(), 12);
    EXPECT_EQ(open.GetFortress(), nullptr);
    EXPECT_EQ(open.GetCell(12, 0), nullptr);
    EXPECT_EQ(open.GetCell(0, -1), nullptr);
    ASSERT_NE(open.GetCell(11, 11), nullptr);
    EXPECT_EQ(open.GetCell(11, 11)->GetX(), 11);
}

// Every piece object has a field object of its kind in its cell: gates let their defenders
// through, the moat holds water; courts, towers, walls and gates alert the defenders.
TEST(BattleMapTest, PutsEveryPieceIntoItsCell)
{
    FieldFixture fixture;
    Land* land =
        fixture.FortressLand("Tower (2, 2, 3); Wall (3, 2, 2, 2, stNorth); Gate (5, 2, 1, 3, stNorth); "
                             "Court (3, 3, 2, 1);",
                             "Moat { SouthEast (1, 1); WestEast (2, 1, 4); NorthSouth (1, 2, 3); "
                             "Bridge : Bridge (3, 1); }");
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    u16 placed = 0;
    for (FortressPart* part : land->GetFortress()->GetParts())
        for (PieceObject* piece : part->GetObjects())
        {
            auto* cell = dynamic_cast<PieceFieldObject*>(map.GetCell(piece->GetX(), piece->GetY()));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->GetPiece(), piece);
            EXPECT_EQ(cell->GetMoatFlag(), piece->AsMoat() ? 1 : 0);
            EXPECT_EQ(cell->GetFortressFlag(), piece->AsMoat() ? 0 : 1);
            EXPECT_EQ(dynamic_cast<GateFieldObject*>(cell) != nullptr, piece->IsGate());
            EXPECT_EQ(dynamic_cast<MoatFieldObject*>(cell) != nullptr, piece->AsMoat() != nullptr);
            placed++;
        }
    // 1 tower, 2 wall cells, 1 gate, 2 court cells, 1 + 4 + 3 moat cells.
    EXPECT_EQ(placed, 14);
    std::string terrain = Terrain(map);
    EXPECT_EQ(std::count(terrain.begin(), terrain.end(), 'P'), 14);
}

// Column by column, one draw per cell that no piece holds, walked over the weights in order; a
// weight of 0 never wins.
TEST(BattleMapTest, DrawsTheTerrainColumnByColumnOverTheWeights)
{
    FieldFixture fixture;
    Built built = Build(fixture.OpenLand("Heath"), 77);
    std::srand(77);
    EXPECT_EQ(built.terrain, Expected(std::string(144, '.'), Heath));
    // No System is installed, so nothing reseeds: the map took exactly one number per cell.
    EXPECT_EQ(built.next, std::rand());
    EXPECT_NE(built.terrain.find('G'), std::string::npos);
    EXPECT_NE(built.terrain.find('C'), std::string::npos);
    EXPECT_EQ(built.terrain.find('P'), std::string::npos);
}

// A land with a fortress seeds the generator with its index in the map's lands (Ash, the first:
// 0) once the pieces are placed, so it gets the same terrain every time; cells of pieces draw
// nothing. Ash takes the default scenery, the Meadow.
TEST(BattleMapTest, AFortressLandAlwaysGetsTheSameTerrain)
{
    FieldFixture fixture;
    Land* land =
        fixture.FortressLand("Tower (2, 2, 3); Wall (3, 2, 4, 2, stNorth); Court (3, 3, 4, 3);", "", false);
    ASSERT_NE(land, nullptr);
    ASSERT_EQ(fixture.Vale()->GetLands().IndexOf(land), 0);
    std::string first = Build(land, 1).terrain;
    EXPECT_EQ(std::count(first.begin(), first.end(), 'P'), 1 + 4 + 12);
    std::srand(0);
    EXPECT_EQ(first, Expected(first, Meadow));
    EXPECT_EQ(Build(land, 2).terrain, first);
}

// Without a fortress the terrain comes from the running sequence: two battles differ.
TEST(BattleMapTest, AnOpenLandTakesItsTerrainFromTheRunningSequence)
{
    FieldFixture fixture;
    Land* heath = fixture.OpenLand("Heath");
    std::srand(5);
    std::string first;
    {
        BattleMap map(heath);
        first = Terrain(map);
    }
    BattleMap second(heath);
    EXPECT_NE(Terrain(second), first);
}

// Weights of 1000 or more cover every free cell; a scenery the world does not know, like one
// without obstacles (the Lawn's daisies are no "Obstacle"), gives plain ground, and every cell
// still draws its number.
TEST(BattleMapTest, WeightsDecideHowMuchTheObstaclesCover)
{
    FieldFixture fixture;
    struct Case
    {
        const char* scenery;
        char everywhere;
    };
    const Case cases[] = {{"Thicket", 'B'}, {"Marsh", '.'}, {"Lawn", '.'}};
    for (const Case& c : cases)
    {
        Built built = Build(fixture.OpenLand(c.scenery), 3);
        EXPECT_EQ(built.terrain, std::string(144, c.everywhere)) << c.scenery;
        std::srand(3);
        for (int i = 0; i < 144; i++)
            (void)std::rand();
        EXPECT_EQ(built.next, std::rand()) << c.scenery;
    }
}

// The piece field objects read and write the fortress's own piece objects: a level lost in battle
// is in the fortress at once, the grid changes nothing in the fortress's stored form, and the map
// clears the damage toward the next level when it goes.
TEST(BattleMapTest, LostLevelsStayInTheFortressAndDamageGoesWithTheMap)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3); Wall (3, 2, 2, 2, stNorth);", "", false);
    ASSERT_NE(land, nullptr);
    Fortress* fortress = land->GetFortress();
    PieceObject* tower = fortress->GetParts().At(0)->GetObjects().At(0);
    std::string before = SavedForm(fortress);
    {
        BattleMap map(land);
        EXPECT_EQ(SavedForm(fortress), before);
        FieldObject* cell = map.GetCell(tower->GetX(), tower->GetY());
        EXPECT_EQ(cell->GetRawHeight(), 3);
        cell->SetDamage(7);
        EXPECT_EQ(tower->GetDamage(), 7);
        cell->Collapse();
        EXPECT_EQ(tower->GetHeight(), 2);
        EXPECT_LT(fortress->GetIntegrity(), 100);
    }
    EXPECT_EQ(tower->GetHeight(), 2);
    EXPECT_EQ(tower->GetDamage(), 0);
    EXPECT_EQ(BattleMap::Current(), nullptr);
}
