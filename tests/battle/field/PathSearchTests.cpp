#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/Direction.h"
#include "battle/field/FieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "tests/battle/support/FieldFixture.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/military/UnitType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Cells = std::vector<std::pair<int, int>>;

// The path as cells, goal first.
Cells CellsOf(const ReferenceList<FieldObject>& path)
{
    Cells cells;
    for (FieldObject* cell : path)
        cells.emplace_back(cell->GetX(), cell->GetY());
    return cells;
}

// The search exactly as a plain list would run it: every cost hook first, then the open list
// scanned from its start for the lowest f, the earliest of equals winning. Returns the path goal
// first and counts the nodes taken.
struct PlainSearch
{
    struct Node
    {
        bool open = false, closed = false;
        int f = 0, g = 0, h = 0, parent = -1, arrival = 0;
    };

    Cells Run(BattleMap& map, BattleUnit& unit, int goalX, int goalY, bool avoidFriends)
    {
        int size = map.GetSize();
        auto index = [size](const FieldObject* cell) { return cell->GetX() * size + cell->GetY(); };
        for (int x = 0; x < size; x++)
            for (int y = 0; y < size; y++)
                map.GetCell(x, y)->GetPathCost(&unit);
        std::vector<Node> nodes(size * size);
        int speed = unit.GetType()->GetSpeed();
        int straight = 100 / speed;
        int diagonal = 141 / speed;
        FieldObject* goal = map.GetCell(goalX, goalY);
        std::vector<FieldObject*> open{unit.GetCell()};
        Node& start = nodes[index(unit.GetCell())];
        start.open = true;
        start.arrival = int(unit.GetFacing());
        while (!open.empty())
        {
            taken++;
            size_t best = 0;
            for (size_t i = 1; i < open.size(); i++)
                if (nodes[index(open[i])].f < nodes[index(open[best])].f)
                    best = i;
            FieldObject* current = open[best];
            open.erase(open.begin() + long(best));
            Node& node = nodes[index(current)];
            if (current == goal)
            {
                Cells cells;
                for (int at = index(goal); at != index(unit.GetCell()); at = nodes[at].parent)
                    cells.emplace_back(at / size, at % size);
                return cells;
            }
            node.open = false;
            node.closed = true;
            for (u32 direction = 0; direction < 8; direction++)
            {
                FieldObject* next = current->GetNeighbour(direction);
                if (!next || nodes[index(next)].closed)
                    continue;
                if (avoidFriends && next->GetOccupant() && next->GetOccupant()->GetSide() == unit.GetSide())
                    continue;
                int turn = std::abs(node.arrival - int(direction));
                int step = (direction % 2 ? diagonal : straight) + (turn < 5 ? turn : 8 - turn);
                int tentative = node.g + next->GetCost() + step;
                Node& other = nodes[index(next)];
                if (!other.open)
                {
                    open.push_back(next);
                    other.open = true;
                    int dx = std::abs(next->GetX() - goalX);
                    int dy = std::abs(next->GetY() - goalY);
                    other.h = (std::max(dx, dy) - std::min(dx, dy)) * straight + std::min(dx, dy) * diagonal;
                }
                else if (tentative >= other.g)
                    continue;
                other.g = tentative;
                other.parent = index(current);
                other.f = other.g + other.h;
                other.arrival = int(direction);
            }
        }
        return {};
    }

    int taken = 0;
};

// A search with a full budget; the path, goal first.
Cells Search(BattleMap& map, BattleUnit& unit, int goalX, int goalY, bool avoidFriends = false)
{
    unit.SetPathBudget(BattleUnit::MaxPathBudget);
    ReferenceList<FieldObject> path;
    EXPECT_TRUE(map.FindPath(&unit, goalX, goalY, path, avoidFriends));
    return CellsOf(path);
}

} // namespace

TEST(PathSearchTest, EstimatesOctileDistancesInTenths)
{
    struct Case
    {
        int x1, y1, x2, y2;
        u32 tenths;
    };
    const Case cases[] = {{0, 0, 1, 0, 10}, {0, 0, 1, 1, 14}, {5, 5, 5, 5, 0},
                          {0, 0, 4, 2, 48}, {7, 3, 4, 9, 72}, {0, 126, 126, 0, 1764}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(BattleMap::Estimate(c.x1, c.y1, c.x2, c.y2), c.tenths);
        EXPECT_EQ(BattleMap::Estimate(c.x2, c.y2, c.x1, c.y1), c.tenths);
    }
}

// The line steps along the larger difference (x on a tie); the cells strictly between the ends
// are tested by their raw height byte, the ends never.
TEST(PathSearchTest, SightLinesTestTheCellsBetween)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Lawn"));
    struct Case
    {
        int x1, y1, x2, y2;
        Cells tested;
    };
    const Case cases[] = {
        {0, 0, 4, 0, {{1, 0}, {2, 0}, {3, 0}}},
        {4, 0, 0, 0, {{3, 0}, {2, 0}, {1, 0}}},
        {0, 0, 2, 2, {{1, 1}}},
        {0, 0, 4, 2, {{1, 1}, {2, 1}, {3, 2}}},
        {0, 0, 1, 3, {{0, 1}, {1, 2}}},
        {3, 3, 4, 4, {}},
        {3, 3, 3, 3, {}},
    };
    for (const Case& c : cases)
    {
        std::string line = std::to_string(c.x1) + "," + std::to_string(c.y1) + " to " + std::to_string(c.x2) +
                           "," + std::to_string(c.y2);
        for (int x = 0; x < 5; x++)
            for (int y = 0; y < 5; y++)
            {
                FieldObject* cell = map.GetCell(x, y);
                cell->SetRawHeight(1);
                bool tested = false;
                for (const auto& at : c.tested)
                    tested = tested || (at.first == x && at.second == y);
                EXPECT_EQ(map.IsLineClear(c.x1, c.y1, c.x2, c.y2), !tested)
                    << line << " raised " << x << "," << y;
                cell->SetRawHeight(0);
            }
    }
}

// A gate's raw height blocks sight even where its defenders walk through it.
TEST(PathSearchTest, GatesBlockSightForEverybody)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Gate (2, 2, 1, 3, stNorth);", "", false);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    PieceObject* gate = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    EXPECT_FALSE(map.IsLineClear(gate->GetX() - 1, gate->GetY(), gate->GetX() + 1, gate->GetY()));
}

// Hand-reckoned paths at Speed 10 (straight 10, diagonal 14, one per 45 degrees of turn), for a
// runner alone, to whom a bush costs 700.
TEST(PathSearchTest, FindsTheCheapestPathWithTurnPenalties)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Thicket"));
    Carve(map, {".....", ".....", ".....", "....."});
    struct Case
    {
        const char* name;
        int x, y;
        u32 facing;
        int goalX, goalY;
        Cells path;
    };
    const Case cases[] = {
        {"straight ahead", 0, 0, 2, 3, 0, {{3, 0}, {2, 0}, {1, 0}}},
        // Facing south: south (10) then south-east (15) beats south-east (15) then south (11).
        {"south first", 0, 0, 4, 1, 2, {{1, 2}, {0, 1}}},
        // Facing east: south-east (15) then south (11) beats south (12) then south-east (15).
        {"diagonal first", 0, 0, 2, 1, 2, {{1, 2}, {1, 1}}},
        // Turning back costs 4: the straight reversal (14 + 10) still beats the curve (17 + 16).
        {"about turn", 2, 0, 2, 0, 0, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases)
    {
        BattleUnit unit(nullptr, fixture.Type("Runner"), 1);
        ASSERT_TRUE(unit.Occupy(c.x, c.y, c.facing));
        EXPECT_EQ(Search(map, unit, c.goalX, c.goalY), c.path) << c.name;
        map.GetCell(c.x, c.y)->SetOccupant(nullptr);
    }

    // A tie: with a friend east of it, a runner facing east reaches (2, 1) round the north or the
    // south for 15 + 16 either way. (1, 0) is opened first, so its way keeps the goal.
    BattleUnit runner(nullptr, fixture.Type("Runner"), 1);
    BattleUnit friendUnit(nullptr, fixture.Type("Runner"), 1);
    ASSERT_TRUE(runner.Occupy(0, 1, 2));
    ASSERT_TRUE(friendUnit.Occupy(1, 1, 0));
    EXPECT_EQ(Search(map, runner, 2, 1, true), (Cells{{2, 1}, {1, 0}}));
}

// Bushes for a unit that can break them cost their Strength times the chance that its whole
// volley misses; a unit without Attack cannot break them and goes around, or nowhere.
TEST(PathSearchTest, ObstaclesCostWhatBreakingThemTakes)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Thicket"));
    Carve(map, {
                   "..#..",
                   "..#..",
                   ".....",
               });
    BattleUnit few(nullptr, fixture.Type("Runner"), 1);
    BattleUnit many(nullptr, fixture.Type("Runner"), 40);
    BattleUnit ram(nullptr, fixture.Type("Ram"), 40);
    ASSERT_TRUE(few.Occupy(1, 0, 2));
    map.GetCell(2, 0)->GetPathCost(&few);
    // Strength 10 x 70 (one soldier misses 70 in 100).
    EXPECT_EQ(map.GetCell(2, 0)->GetCost(), 700);
    EXPECT_TRUE(map.GetCell(2, 0)->IsPassable());
    // Around the bushes: no diagonal may cut past one.
    const Cells around{{3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 1}};
    EXPECT_EQ(Search(map, few, 3, 0), around);
    map.GetCell(1, 0)->SetOccupant(nullptr);

    ASSERT_TRUE(many.Occupy(1, 0, 2));
    map.GetCell(2, 0)->GetPathCost(&many);
    EXPECT_EQ(map.GetCell(2, 0)->GetCost(), 0);
    EXPECT_EQ(Search(map, many, 3, 0), (Cells{{3, 0}, {2, 0}}));
    map.GetCell(1, 0)->SetOccupant(nullptr);

    // A chance of 0 breaks nothing: the bush is blocked, not merely dear.
    ASSERT_TRUE(ram.Occupy(1, 0, 2));
    map.GetCell(2, 0)->GetPathCost(&ram);
    EXPECT_FALSE(map.GetCell(2, 0)->IsPassable());
    EXPECT_EQ(Search(map, ram, 3, 0), around);
    EXPECT_TRUE(Search(map, ram, 4, 6).empty());
    // Cleared, the cell is free for everybody again, also where a search had blocked it.
    map.GetCell(2, 0)->Collapse();
    EXPECT_EQ(Search(map, ram, 3, 0), (Cells{{3, 0}, {2, 0}}));
}

// The open list taken from a heap chooses as the plain list does, node for node: random thickets
// with random costs, facings, speeds and goals give the same paths and the same work.
TEST(PathSearchTest, TheHeapChoosesAsThePlainListDoes)
{
    FieldFixture fixture;
    Land* land = fixture.OpenLand("Thicket");
    Battle battle(nullptr, new BattleSide);
    const char* types[] = {"Runner", "Sapper", "Knight", "Ram"};
    int paths = 0;
    std::srand(31);
    for (int round = 0; round < 60; round++)
    {
        BattleMap map(land);
        for (int x = 0; x < map.GetSize(); x++)
            for (int y = 0; y < map.GetSize(); y++)
                if (std::rand() % 100 < 65)
                    map.GetCell(x, y)->Flatten();
        BattleUnit unit(nullptr, fixture.Type(types[round % 4]), u16(1 + std::rand() % 4));
        int x = std::rand() % 12;
        int y = std::rand() % 12;
        map.GetCell(x, y)->Flatten();
        ASSERT_TRUE(unit.Occupy(x, y, u32(std::rand() % 8)));
        int goalX = std::rand() % 12;
        int goalY = std::rand() % 12;
        bool avoid = std::rand() % 2;
        u32 before = BattleMap::GetSearchCount();
        Cells found = Search(map, unit, goalX, goalY, avoid);
        u32 nodes = BattleMap::GetSearchCount() - before;
        PlainSearch plain;
        Cells expected = (x == goalX && y == goalY) ? Cells{} : plain.Run(map, unit, goalX, goalY, avoid);
        EXPECT_EQ(found, expected) << "round " << round;
        paths += found.empty() ? 0 : 1;
        EXPECT_EQ(nodes, u32(plain.taken)) << "round " << round;
        EXPECT_EQ(unit.GetPathBudget(), BattleUnit::MaxPathBudget - i16(nodes)) << "round " << round;
        map.GetCell(x, y)->SetOccupant(nullptr);
    }
    EXPECT_GT(paths, 20) << "most rounds find a way";
}

// A search prepares only the cells it reaches, so whatever an earlier search left in the others must
// not count: many searches in a row on one field, by units of both sides that see its cells
// differently (bushes dear, cheap or closed; fortress pieces open to the defenders, dear or closed
// to the invaders), with cells falling between them, find what a search with every cell prepared
// finds.
TEST(PathSearchTest, SearchesInARowIgnoreWhatEarlierOnesPrepared)
{
    FieldFixture fixture;
    struct Field
    {
        const char* name;
        Land* land;
    };
    const Field fields[] = {
        {"thicket", fixture.OpenLand("Thicket")},
        {"fortress",
         fixture.FortressLand("Tower (2, 2, 3); Wall (3, 2, 2, 3, stNorth); Gate (5, 2, 1, 3, stNorth);",
                              "Moat { SouthEast (1, 1); WestEast (2, 1, 5); NorthSouth (1, 2, 2); }")},
    };
    const char* types[] = {"Runner", "Ram", "Sapper", "Knight"};
    std::srand(77);
    for (const Field& field : fields)
    {
        ASSERT_NE(field.land, nullptr) << field.name;
        BattleMap map(field.land);
        Battle battle(new BattleSide, new BattleSide);
        const int size = map.GetSize();
        for (int x = 0; x < size; x++)
            for (int y = 0; y < size; y++)
                if (map.GetCell(x, y)->HoldsObstacle() && std::rand() % 100 < 50)
                    map.GetCell(x, y)->Flatten();
        int paths = 0;
        for (int round = 0; round < 80; round++)
        {
            BattleSide* side = round % 3 ? battle.GetInvaderSide() : battle.GetDefenderSide();
            BattleUnit unit(side, fixture.Type(types[std::rand() % 4]), u16(1 + std::rand() % 40));
            BattleUnit other(side, fixture.Type("Runner"), 1);
            bool placed = false;
            for (int tries = 0; tries < 100 && !placed; tries++)
                placed = unit.Occupy(std::rand() % size, std::rand() % size, u32(std::rand() % 8)) &&
                         map.GetCell(unit.GetX(), unit.GetY())->GetHeight(&unit) == 0;
            ASSERT_TRUE(placed) << field.name << " round " << round;
            const int otherX = std::rand() % size;
            const int otherY = std::rand() % size;
            const bool otherPlaced = other.Occupy(otherX, otherY, 0);
            const int goalX = std::rand() % size;
            const int goalY = std::rand() % size;
            const bool avoid = std::rand() % 2;
            u32 before = BattleMap::GetSearchCount();
            Cells found = Search(map, unit, goalX, goalY, avoid);
            u32 nodes = BattleMap::GetSearchCount() - before;
            const bool there = unit.GetX() == goalX && unit.GetY() == goalY;
            PlainSearch plain;
            Cells expected = there ? Cells{} : plain.Run(map, unit, goalX, goalY, avoid);
            EXPECT_EQ(found, expected) << field.name << " round " << round;
            EXPECT_EQ(nodes, there ? 0u : u32(plain.taken)) << field.name << " round " << round;
            paths += found.empty() ? 0 : 1;
            map.GetCell(unit.GetX(), unit.GetY())->SetOccupant(nullptr);
            if (otherPlaced)
                map.GetCell(otherX, otherY)->SetOccupant(nullptr);
            // A cell falls now and then: an obstacle cleared, a piece a level lower.
            FieldObject* struck = map.GetCell(std::rand() % size, std::rand() % size);
            if (std::rand() % 4 == 0)
                struck->Collapse();
        }
        EXPECT_GT(paths, 30) << field.name << ": most searches find a way";
    }
}

// No way: the whole reachable area is searched and the path is empty. A goal that a friend holds
// is never entered while friends are avoided.
TEST(PathSearchTest, UnreachableGoalsGiveAnEmptyPath)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Thicket"));
    Carve(map, {"...#", "...#", "####"});
    Battle battle(new BattleSide, new BattleSide);
    BattleUnit ram(battle.GetInvaderSide(), fixture.Type("Ram"), 5);
    ASSERT_TRUE(ram.Occupy(0, 0, 4));
    u32 before = BattleMap::GetSearchCount();
    EXPECT_TRUE(Search(map, ram, 8, 8).empty());
    EXPECT_EQ(BattleMap::GetSearchCount() - before, 6u);

    BattleUnit friendUnit(battle.GetInvaderSide(), fixture.Type("Ram"), 5);
    BattleUnit enemy(battle.GetDefenderSide(), fixture.Type("Ram"), 5);
    ASSERT_TRUE(friendUnit.Occupy(2, 1, 0));
    EXPECT_TRUE(Search(map, ram, 2, 1, true).empty());
    EXPECT_EQ(Search(map, ram, 2, 1, false), (Cells{{2, 1}, {1, 1}}));
    // Friends in the way are walked around.
    EXPECT_EQ(Search(map, ram, 2, 0, true), (Cells{{2, 0}, {1, 0}}));
    map.GetCell(2, 1)->SetOccupant(nullptr);
    ASSERT_TRUE(enemy.Occupy(2, 1, 0));
    EXPECT_EQ(Search(map, ram, 2, 1, true), (Cells{{2, 1}, {1, 1}}));
}

// The budget: a unit below 1 waits (false); a search takes one per node however far it goes
// below zero; each battle tick gives 50 back, up to 500.
TEST(PathSearchTest, SearchesAreBudgetedPerUnit)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Lawn"));
    Battle battle(nullptr, new BattleSide);
    BattleUnit unit(nullptr, fixture.Type("Ram"), 5);
    BattleUnit other(nullptr, fixture.Type("Ram"), 5);
    ASSERT_TRUE(unit.Occupy(0, 0, 2));
    ReferenceList<FieldObject> path;

    unit.SetPathBudget(0);
    EXPECT_FALSE(map.FindPath(&unit, 5, 5, path, false));
    map.Tick();
    EXPECT_EQ(unit.GetPathBudget(), 50);
    EXPECT_EQ(other.GetPathBudget(), 500);

    unit.SetPathBudget(1);
    u32 before = BattleMap::GetSearchCount();
    ASSERT_TRUE(map.FindPath(&unit, 11, 11, path, false));
    EXPECT_EQ(path.Count(), 11);
    u32 nodes = BattleMap::GetSearchCount() - before;
    EXPECT_GT(nodes, 1u);
    EXPECT_EQ(unit.GetPathBudget(), 1 - i16(nodes));
    EXPECT_FALSE(map.FindPath(&unit, 5, 5, path, false));
    EXPECT_EQ(path.Count(), 0);

    unit.SetPathBudget(480);
    map.Tick();
    EXPECT_EQ(unit.GetPathBudget(), 500);
}

// Units on raised pieces, units that cannot move, and units already at the goal stay put: true
// with an empty path, no budget spent.
TEST(PathSearchTest, SomeUnitsStayPut)
{
    FieldFixture fixture;
    Land* land = fixture.FortressLand("Tower (2, 2, 3); Court (3, 2, 2, 2);", "", false);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    Battle battle(new BattleSide, new BattleSide);
    PieceObject* tower = land->GetFortress()->GetParts().At(0)->GetObjects().At(0);
    BattleUnit sapper(battle.GetDefenderSide(), fixture.Type("Sapper"), 5);
    BattleUnit statue(battle.GetDefenderSide(), fixture.Type("Statue"), 5);
    ASSERT_TRUE(sapper.Occupy(tower->GetX(), tower->GetY(), 4));
    ASSERT_TRUE(statue.Occupy(0, 0, 4));
    ReferenceList<FieldObject> path;
    for (BattleUnit* unit : {&sapper, &statue})
    {
        unit->SetPathBudget(10);
        EXPECT_TRUE(map.FindPath(unit, 0, 11, path, false));
        EXPECT_EQ(path.Count(), 0);
        EXPECT_TRUE(map.FindPath(unit, unit->GetX(), unit->GetY(), path, false));
        EXPECT_EQ(unit->GetPathBudget(), 10);
    }
    // A goal off the grid is nowhere to go.
    BattleUnit runner(battle.GetInvaderSide(), fixture.Type("Runner"), 5);
    ASSERT_TRUE(runner.Occupy(11, 11, 0));
    EXPECT_TRUE(map.FindPath(&runner, map.GetSize(), 3, path, false));
    EXPECT_EQ(path.Count(), 0);
}

// Standing pieces cost height x strength x the miss chance against the material's Defense, held at
// 65535 where the product passes 16 bits; they are blocked for the defenders, after the end, for
// units without Siege, and where the material absorbs every blow. A filled moat is blocked without
// Digging; a bridge or a drained moat is open ground.
TEST(PathSearchTest, FortressPiecesCostOrBlockBySide)
{
    FieldFixture fixture;
    Land* land =
        fixture.FortressLand("Tower (2, 2, 250); Wall (3, 2, 2, 3, stNorth); Gate (5, 2, 1, 3, stNorth);",
                             "Moat { SouthEast (1, 1); WestEast (2, 1, 5); NorthSouth (1, 2, 2); "
                             "Bridge : Bridge (4, 1); }");
    ASSERT_NE(land, nullptr);
    Fortress* fortress = land->GetFortress();
    BattleMap map(land);
    Battle battle(new BattleSide, new BattleSide);
    BattleUnit runner(battle.GetInvaderSide(), fixture.Type("Runner"), 1);
    BattleUnit ram(battle.GetInvaderSide(), fixture.Type("Ram"), 1);
    BattleUnit defender(battle.GetDefenderSide(), fixture.Type("Runner"), 1);
    auto cell = [&](u16 part, u16 object)
    {
        PieceObject* piece = fortress->GetParts().At(part)->GetObjects().At(object);
        return map.GetCell(piece->GetX(), piece->GetY());
    };
    struct Case
    {
        const char* name;
        FieldObject* cell;
        const BattleUnit* unit;
        bool passable, cornerCut;
        u16 cost;
    };
    // Tower (Timber Defense 40) at Siege 30: a blow gets through 18 in 100, one soldier misses 82.
    // Wall (Strength 25, no Defense) at Siege 30: 70, at Siege 80: 20; the gate (Strength 1): 70 per
    // level.
    // Moat (Strength 1) at Digging 30: 70.
    const Case cases[] = {
        {"tower, runner", cell(0, 0), &runner, true, false, 65535},
        {"wall, runner", cell(1, 0), &runner, true, false, 3 * 25 * 70},
        {"wall, ram", cell(1, 0), &ram, true, false, 3 * 25 * 20},
        {"gate, runner", cell(2, 0), &runner, true, false, 3 * 70},
        {"gate, defender", cell(2, 0), &defender, true, true, 0},
        {"wall, defender", cell(1, 0), &defender, false, false, 0},
        {"moat, runner", cell(3, 1), &runner, true, false, 70},
        {"moat, ram", cell(3, 1), &ram, false, false, 0},
        {"moat, defender", cell(3, 1), &defender, false, false, 0},
        {"bridge, ram", cell(3, 3), &ram, true, true, 0},
    };
    for (const Case& c : cases)
    {
        c.cell->GetPathCost(c.unit);
        EXPECT_EQ(c.cell->IsPassable() != 0, c.passable) << c.name;
        EXPECT_EQ(c.cell->CanCutCorner() != 0, c.cornerCut) << c.name;
        if (c.passable)
        {
            EXPECT_EQ(c.cell->GetCost(), c.cost) << c.name;
        }
    }

    // A unit type without Siege breaks no standing piece.
    BattleUnit knight(battle.GetInvaderSide(), fixture.Type("Knight"), 1);
    cell(1, 0)->GetPathCost(&knight);
    EXPECT_FALSE(cell(1, 0)->IsPassable());
    // Drained, the moat is open ground.
    cell(3, 1)->Collapse();
    cell(3, 1)->GetPathCost(&ram);
    EXPECT_TRUE(cell(3, 1)->IsPassable());
    EXPECT_EQ(cell(3, 1)->GetCost(), 0);
    // After the end nobody breaks anything.
    battle.End();
    cell(1, 0)->GetPathCost(&runner);
    EXPECT_FALSE(cell(1, 0)->IsPassable());
    cell(2, 0)->GetPathCost(&runner);
    EXPECT_TRUE(cell(2, 0)->IsPassable());
    EXPECT_EQ(cell(2, 0)->GetCost(), 0);
}
