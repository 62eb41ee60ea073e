#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/PieceFieldObject.h"
#include "tests/world/support/StagedWorld.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/PieceKind.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Cell = std::pair<int, int>;

// The cells the blueprint's piece covers by its extent; a gate is one cell whatever its length.
std::vector<Cell> CellsOf(const PlacedPiece* piece)
{
    u8 minX = 0;
    u8 minY = 0;
    u8 maxX = 0;
    u8 maxY = 0;
    piece->GetExtent(minX, minY, maxX, maxY);
    if (dynamic_cast<const GatePiece*>(piece))
        return {{piece->GetX(), piece->GetY()}};
    std::vector<Cell> cells;
    for (int x = minX; x <= maxX; x++)
        for (int y = minY; y <= maxY; y++)
            cells.emplace_back(x, y);
    return cells;
}

// The cells reached from the field's edge over cells of no height; a diagonal step needs both
// straight cells it passes unraised too, as the path search asks of raised pieces.
std::set<Cell> ReachableFromTheEdge(const BattleMap& map)
{
    int size = map.GetSize();
    auto open = [&map](int x, int y)
    {
        const FieldObject* cell = map.GetCell(x, y);
        return cell && cell->GetRawHeight() == 0;
    };
    std::set<Cell> reached;
    std::vector<Cell> work;
    for (int i = 0; i < size; i++)
        for (const Cell& edge : {Cell{i, 0}, Cell{i, size - 1}, Cell{0, i}, Cell{size - 1, i}})
            if (open(edge.first, edge.second) && reached.insert(edge).second)
                work.push_back(edge);
    while (!work.empty())
    {
        Cell at = work.back();
        work.pop_back();
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
            {
                int x = at.first + dx;
                int y = at.second + dy;
                if (!open(x, y) ||
                    (dx && dy && (!open(at.first + dx, at.second) || !open(at.first, at.second + dy))))
                    continue;
                if (reached.insert({x, y}).second)
                    work.push_back({x, y});
            }
    }
    return reached;
}

} // namespace

// Every blueprint of the game's own world, built complete with its moat on a land of a real map
// and placed on the land's battle map, covers every cell its pieces claim, and holds its courts
// shut: no court can be reached from the field's edge without breaking a raised piece.
TEST(FortressSweepTest, EveryBlueprintStandsClosedOnItsBattleField)
{
    std::filesystem::path root = StagedWorldFolder();
    if (!IsStagedWorld(root))
        GTEST_SKIP() << "the world data is not staged";
    StagedWorld staged(root);
    ASSERT_TRUE(staged.IsLoaded());
    World& world = staged.world();
    ASSERT_TRUE(world.IsUsable()) << world.GetLoadError().CStr();
    ASSERT_GT(world.GetMaps().Count(), 0);
    Map* map = world.GetMaps().At(0);
    ASSERT_TRUE(map->Load());
    ASSERT_TRUE(map->LoadLands());
    Land* site = nullptr;
    for (Land* land : map->GetLands())
        if (!site && land->HasFortressSite())
            site = land;
    ASSERT_NE(site, nullptr) << "no fortress site on " << map->GetId().CStr();

    ASSERT_GT(world.GetBlueprints().Count(), 0);
    for (Blueprint* blueprint : world.GetBlueprints())
    {
        SCOPED_TRACE(blueprint->GetId());
        site->RemoveFortress();
        ASSERT_TRUE(site->BuildFortress(blueprint, true, true));
        Fortress* fortress = site->GetFortress();
        BattleMap field(site);
        EXPECT_LE(field.GetSize(), World::MaxFieldSize);

        for (u16 i = 0; i < blueprint->GetPieces().Count(); i++)
        {
            const PlacedPiece* piece = blueprint->GetPieces().At(i);
            const FortressPart* part = fortress->GetParts().At(i);
            for (const Cell& cell : CellsOf(piece))
            {
                int x = cell.first + field.GetXOffset();
                int y = cell.second + field.GetYOffset();
                auto* object = dynamic_cast<PieceFieldObject*>(field.GetCell(x, y));
                ASSERT_NE(object, nullptr) << piece->GetKind()->GetName() << " " << i + 1 << ": ("
                                           << cell.first << ", " << cell.second << ") holds no piece";
                EXPECT_EQ(object->GetPiece()->GetPart(), part)
                    << piece->GetKind()->GetName() << " " << i + 1 << ": (" << cell.first << ", "
                    << cell.second << ") holds another piece";
            }
        }

        std::set<Cell> reached = ReachableFromTheEdge(field);
        for (const FortressPart* part : fortress->GetParts())
            if (dynamic_cast<const CourtPiece*>(part->GetPiece()))
                for (const PieceObject* court : part->GetObjects())
                {
                    EXPECT_EQ(reached.count({court->GetX(), court->GetY()}), 0u)
                        << "the court at (" << court->GetX() - field.GetXOffset() << ", "
                        << court->GetY() - field.GetYOffset() << ") is open to the field";
                }
    }
    site->RemoveFortress();
    map->Unload();
}
