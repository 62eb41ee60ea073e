#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/MoatFieldObject.h"
#include "battle/field/ObstacleObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/battle/support/FieldFixture.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/world/support/IconPalette.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A unit that counts what the battle tells it.
struct ListeningUnit : BattleUnit
{
    using BattleUnit::BattleUnit;
    void OnFieldChanged(FieldObject* object) override
    {
        changes++;
        changed = object;
    }
    int changes = 0;
    FieldObject* changed = nullptr;
};

// Every sound name resolves to a pointer of its own.
struct NamedSounds : WorldResources
{
    NamedSounds() { Install(this); }
    Sound* FindSound(const char* name) override
    {
        names.push_back(name);
        return reinterpret_cast<Sound*>(uintptr_t(names.size()) * 16);
    }
    std::vector<std::string> names;
};

// Plays the rolls of Hit on the generator: per blow one roll against the chance and, when it
// lands, one against the defence; the first blow that brings the damage to the strength ends it.
struct Rolls
{
    int damage;
    bool collapsed;
};
Rolls Simulate(int chance, int blows, int defence, int strength, int damage)
{
    for (int blow = 0; blow < blows; blow++)
    {
        if (std::rand() % 100 >= chance)
            continue;
        if (std::rand() % 100 < defence)
            continue;
        if (++damage >= strength)
            return {damage, true};
    }
    return {damage, false};
}

// A tower of 3 levels (Timber: Strength 30, Defense 40, Hazard 10), a gate of 4, a court of two
// cells, and a moat around them with a bridge at (3, 1).
const char* const Castle = "Tower (2, 2, 3); Gate (3, 2, 1, 4, stNorth); Court (2, 3, 2, 1);";
const char* const CastleMoat = "Moat { SouthEast (1, 1); WestEast (2, 1, 3); NorthSouth (1, 2, 3); "
                               "Bridge : Bridge (3, 1); }";

FieldObject* CellOf(const BattleMap& map, const Fortress* fortress, u16 part, u16 object)
{
    PieceObject* piece = fortress->GetParts().At(part)->GetObjects().At(object);
    return piece ? map.GetCell(piece->GetX(), piece->GetY()) : nullptr;
}

// The castle on the Vale's Ash, and Ash's battle map.
class CastleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        land = fixture.FortressLand(Castle, CastleMoat);
        ASSERT_NE(land, nullptr);
        map = std::make_unique<BattleMap>(land);
    }
    // The cell of a piece object: part index, then object index (Castle's order: tower, gate,
    // court, moat).
    FieldObject* Cell(u16 part, u16 object) const { return CellOf(*map, land->GetFortress(), part, object); }

    FieldFixture fixture;
    Land* land = nullptr;
    std::unique_ptr<BattleMap> map;
};

} // namespace

// The table of operations over the kinds of fortress piece, for the units of either side and
// once the battle has ended.
TEST_F(CastleTest, PiecesFollowTheirOperationTable)
{
    Battle battle(new BattleSide, new BattleSide);
    BattleUnit invader(battle.GetInvaderSide(), fixture.Type("Knight"), 10);
    BattleUnit defender(battle.GetDefenderSide(), fixture.Type("Knight"), 10);
    BattleUnit sapper(battle.GetInvaderSide(), fixture.Type("Sapper"), 10);

    FieldObject* tower = Cell(0, 0);
    FieldObject* gate = Cell(1, 0);
    FieldObject* court = Cell(2, 0);
    // Moat cells: the corner, then (2, 1), the bridge at (3, 1), (4, 1), then south from (1, 2).
    FieldObject* water = Cell(3, 1);
    FieldObject* bridge = Cell(3, 2);
    ASSERT_TRUE(tower && gate && court && water && bridge);

    struct Case
    {
        const char* name;
        FieldObject* cell;
        const BattleUnit* unit;
        u8 height;
        bool free, walkable, destroyed;
    };
    const Case running[] = {
        {"tower, knight", tower, &invader, 3, false, false, false},
        {"tower, emplaced sapper", tower, &sapper, 3, true, false, false},
        {"gate, invader", gate, &invader, 4, false, false, false},
        {"gate, defender", gate, &defender, 0, false, true, false},
        {"court", court, &invader, 0, true, true, true},
        {"moat", water, &invader, 0, false, false, false},
        {"moat with a bridge", bridge, &defender, 0, false, true, false},
    };
    for (const Case& c : running)
    {
        EXPECT_EQ(c.cell->GetHeight(c.unit), c.height) << c.name;
        EXPECT_EQ(c.cell->IsFree(c.unit), c.free) << c.name;
        EXPECT_EQ(c.cell->IsWalkable(c.unit), c.walkable) << c.name;
        EXPECT_EQ(c.cell->IsDestroyed(), c.destroyed) << c.name;
    }

    court->SetOccupant(&defender);
    EXPECT_FALSE(court->IsFree(&invader));
    EXPECT_TRUE(court->NeedsRedraw());
    court->Reset();
    EXPECT_TRUE(court->IsFree(&invader));

    // Drained, the moat is walkable and destroyed; it holds its water in the fortress's moat object.
    water->Collapse();
    EXPECT_TRUE(water->IsDestroyed());
    EXPECT_TRUE(water->IsWalkable(&invader));
    EXPECT_FALSE(static_cast<MoatFieldObject*>(water)->GetMoat()->IsFilled());
    // Once the battle has ended everybody walks through the gate; its raw height stays.
    battle.End();
    EXPECT_EQ(gate->GetHeight(&invader), 0);
    EXPECT_TRUE(gate->IsWalkable(&invader));
    EXPECT_EQ(gate->GetRawHeight(), 4);
    // Flattened, a piece is level with the ground.
    tower->Flatten();
    EXPECT_EQ(tower->GetHeight(&invader), 0);
    EXPECT_TRUE(tower->IsDestroyed());
}

// Without a battle a gate is a wall for everybody.
TEST_F(CastleTest, AGateWithoutABattleIsClosed)
{
    BattleUnit unit(nullptr, fixture.Type("Knight"), 10);
    EXPECT_EQ(Cell(1, 0)->GetHeight(&unit), 4);
}

TEST(FieldObjectTest, GroundAndObstaclesFollowTheirOperationTable)
{
    FieldFixture fixture;
    BattleUnit unit(nullptr, fixture.Type("Knight"), 10);
    {
        BattleMap lawn(fixture.OpenLand("Lawn"));
        FieldObject* ground = lawn.GetCell(3, 3);
        EXPECT_EQ(ground->GetHeight(&unit), 0);
        EXPECT_TRUE(ground->IsFree(&unit));
        EXPECT_TRUE(ground->IsWalkable(&unit));
        EXPECT_FALSE(ground->IsDestroyed());
        EXPECT_FALSE(ground->OnStruck(&unit));
        EXPECT_FALSE(ground->NeedsRedraw());
        EXPECT_EQ(ground->GetStrength(), 1);
        EXPECT_EQ(ground->GetDefence(), 0);
        EXPECT_EQ(ground->GetFortressFlag() + ground->GetMoatFlag(), 0);
        ground->Flash();
        EXPECT_EQ(ground->GetFlash(), 3);
        EXPECT_TRUE(ground->NeedsRedraw());
    }
    BattleMap thicket(fixture.OpenLand("Thicket"));
    auto* bush = static_cast<ObstacleObject*>(thicket.GetCell(3, 3));
    ASSERT_NE(bush->GetObstacle(), nullptr);
    EXPECT_EQ(bush->GetStrength(), 10);
    EXPECT_EQ(bush->GetHeight(&unit), 0);
    EXPECT_FALSE(bush->IsFree(&unit));
    EXPECT_FALSE(bush->IsWalkable(&unit));
    EXPECT_FALSE(bush->IsDestroyed());
    EXPECT_FALSE(bush->CanCutCorner());
    EXPECT_TRUE(bush->NeedsRedraw());
    // A bush never blocks sight.
    EXPECT_TRUE(thicket.IsLineClear(0, 3, 6, 3));
    bush->Collapse();
    EXPECT_EQ(bush->GetObstacle(), nullptr);
    EXPECT_TRUE(bush->IsFree(&unit));
    EXPECT_TRUE(bush->IsWalkable(&unit));
    EXPECT_TRUE(bush->IsDestroyed());
    EXPECT_TRUE(bush->CanCutCorner());
    EXPECT_EQ(bush->GetCost(), 0);
    EXPECT_FALSE(bush->NeedsRedraw());
}

// Two rolls per blow that lands; the blow that brings the damage to the strength takes a level and
// the rest of the volley is lost; the damage then starts over.
TEST_F(CastleTest, HitRollsTwicePerBlowAndLosesTheRestOfTheVolley)
{
    Battle battle(new BattleSide, new BattleSide);
    FieldObject* tower = Cell(0, 0);

    std::srand(9);
    bool collapsed = tower->Hit(60, 40);
    int next = std::rand();
    std::srand(9);
    Rolls rolls = Simulate(60, 40, 40, 30, 0);
    ASSERT_FALSE(rolls.collapsed);
    EXPECT_FALSE(collapsed);
    EXPECT_EQ(tower->GetDamage(), rolls.damage);
    EXPECT_EQ(next, std::rand());

    tower->SetDamage(27);
    std::srand(10);
    collapsed = tower->Hit(100, 40);
    next = std::rand();
    std::srand(10);
    rolls = Simulate(100, 40, 40, 30, 27);
    ASSERT_TRUE(rolls.collapsed);
    EXPECT_TRUE(collapsed);
    EXPECT_EQ(next, std::rand()) << "the blows after the collapse are not rolled";
    EXPECT_EQ(tower->GetRawHeight(), 2);
    EXPECT_EQ(tower->GetDamage(), 0);

    // No blows, no rolls.
    std::srand(11);
    EXPECT_FALSE(tower->Hit(100, 0));
    next = std::rand();
    std::srand(11);
    EXPECT_EQ(next, std::rand());
}

// Damage reaches the strength when it gets there or beyond: a strength of 0 gives at the first
// blow that lands, and damage above the strength (as a save of other rules may hold) at the next.
TEST(FieldObjectTest, DamageAtOrPastTheStrengthBreaks)
{
    FieldFixture fixture;
    {
        BattleMap reeds(fixture.OpenLand("Reeds"));
        FieldObject* reed = reeds.GetCell(0, 0);
        EXPECT_EQ(reed->GetStrength(), 0);
        EXPECT_TRUE(reed->Hit(100, 5));
        EXPECT_TRUE(reed->IsDestroyed());
    }
    Land* land = fixture.FortressLand(Castle, CastleMoat);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    FieldObject* tower = CellOf(map, land->GetFortress(), 0, 0);
    tower->SetDamage(255);
    std::srand(4);
    EXPECT_TRUE(tower->Hit(100, 200));
    EXPECT_EQ(tower->GetRawHeight(), 2);
}

// A destroyed object tells every unit with soldiers, once; hitting it again changes nothing and
// rolls nothing.
TEST(FieldObjectTest, ADestroyedObjectIsAnnouncedOnce)
{
    FieldFixture fixture;
    BattleMap thicket(fixture.OpenLand("Thicket"));
    Battle battle(new BattleSide, new BattleSide);
    ListeningUnit invader(battle.GetInvaderSide(), fixture.Type("Knight"), 10);
    ListeningUnit fallen(battle.GetDefenderSide(), fixture.Type("Knight"), 0);
    ListeningUnit defender(battle.GetDefenderSide(), fixture.Type("Knight"), 10);
    FieldObject* bush = thicket.GetCell(5, 5);

    EXPECT_FALSE(bush->Hit(100, 9));
    EXPECT_EQ(invader.changes, 0);
    EXPECT_TRUE(bush->Hit(100, 9));
    EXPECT_TRUE(bush->IsDestroyed());
    EXPECT_EQ(invader.changes, 1);
    EXPECT_EQ(invader.changed, bush);
    EXPECT_EQ(defender.changes, 1);
    EXPECT_EQ(fallen.changes, 0);

    std::srand(12);
    EXPECT_TRUE(bush->Hit(100, 9));
    int next = std::rand();
    std::srand(12);
    EXPECT_EQ(next, std::rand());
    EXPECT_EQ(invader.changes, 1);

    // A unit's Attack and soldiers make its blows against an obstacle.
    FieldObject* other = thicket.GetCell(6, 6);
    BattleUnit horde(battle.GetInvaderSide(), fixture.Type("Sapper"), 200);
    std::srand(13);
    EXPECT_TRUE(other->OnStruck(&horde));
}

// A piece that loses a level makes the battle view refit, shakes the screen (4 ticks when it is
// gone, else 2) and plays its material's sound, at most once in three ticks.
TEST(FieldObjectTest, ACollapsingPieceShakesTheBattleAndSounds)
{
    NamedSounds sounds;
    FieldFixture fixture;
    Land* land = fixture.FortressLand(Castle, CastleMoat);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    Battle battle(new BattleSide, new BattleSide);
    FieldObject* tower = CellOf(map, land->GetFortress(), 0, 0);

    tower->Collapse();
    EXPECT_TRUE(battle.NeedsRefit());
    EXPECT_EQ(battle.GetShake(), 2);
    ASSERT_EQ(battle.GetQueuedSounds().Count(), 1);
    Sound* timber = static_cast<Sound*>(battle.GetQueuedSounds().At(0));
    EXPECT_EQ(sounds.names.at(reinterpret_cast<uintptr_t>(timber) / 16 - 1), "Siege.Timber");
    tower->Collapse();
    tower->Collapse();
    EXPECT_EQ(tower->GetRawHeight(), 0);
    EXPECT_EQ(battle.GetShake(), 4);
    EXPECT_EQ(battle.GetQueuedSounds().Count(), 1);
    // At the ground it loses nothing more.
    tower->Collapse();
    EXPECT_EQ(tower->GetRawHeight(), 0);
}

// A piece strikes back at the unit breaking it (its Hazard, one blow); a unit that has no soldiers
// left does no harm. The moat takes the unit's Digging, the other pieces its Siege.
TEST_F(CastleTest, PiecesStrikeBackAtTheirBreakers)
{
    Battle battle(new BattleSide, new BattleSide);
    FieldObject* tower = Cell(0, 0);
    FieldObject* water = Cell(3, 1);

    BattleUnit gone(battle.GetInvaderSide(), fixture.Type("Sapper"), 0);
    std::srand(20);
    EXPECT_FALSE(tower->OnStruck(&gone));
    EXPECT_FALSE(water->OnStruck(&gone));
    EXPECT_EQ(tower->GetDamage(), 0);
    int next = std::rand();
    std::srand(20);
    EXPECT_EQ(next, std::rand());

    // The sappers' 50 soldiers: the hazard's one blow first (two rolls at most), then the volley.
    BattleUnit sappers(battle.GetInvaderSide(), fixture.Type("Sapper"), 50);
    std::srand(21);
    bool broke = tower->OnStruck(&sappers);
    next = std::rand();
    std::srand(21);
    u16 casualties = 0;
    if (std::rand() % 100 < 10 && std::rand() % 100 >= 0)
        casualties = 1;
    Rolls rolls = Simulate(30, 50, 40, 30, 0);
    EXPECT_EQ(sappers.GetCasualties(), casualties);
    EXPECT_EQ(broke, rolls.collapsed);
    EXPECT_EQ(next, std::rand());

    // Digging 40 against a moat of Strength 1: the first blow that lands drains it.
    std::srand(22);
    EXPECT_TRUE(water->OnStruck(&sappers));
    EXPECT_TRUE(water->IsDestroyed());
}

// A diagonal step needs both straight cells it passes to let corners be cut; the edge of the grid
// and cells the search made impassable give no neighbour.
TEST(FieldObjectTest, NeighboursAcrossCornersNeedBothSidesOpen)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Thicket"));
    Carve(map, {".#.", "#..", "..."});
    FieldObject* origin = map.GetCell(0, 0);
    EXPECT_EQ(origin->GetNeighbour(3), nullptr);
    EXPECT_EQ(origin->GetNeighbour(2), map.GetCell(1, 0));
    EXPECT_EQ(origin->GetNeighbour(0), nullptr);
    EXPECT_EQ(origin->GetNeighbour(6), nullptr);
    EXPECT_EQ(origin->GetNeighbour(8), nullptr);
    map.GetCell(1, 0)->Flatten();
    EXPECT_EQ(origin->GetNeighbour(3), nullptr);
    map.GetCell(0, 1)->Flatten();
    EXPECT_EQ(origin->GetNeighbour(3), map.GetCell(1, 1));
    // The corner cell at the far edge has no neighbour beyond it.
    FieldObject* corner = map.GetCell(11, 11);
    EXPECT_EQ(corner->GetNeighbour(3), nullptr);
    EXPECT_EQ(corner->GetNeighbour(4), nullptr);
}

// A unit that falls on a cell stays listed there and frees the cell; Reset forgets both.
TEST(FieldObjectTest, FallenUnitsStayOnTheirCell)
{
    FieldFixture fixture;
    BattleMap map(fixture.OpenLand("Lawn"));
    BattleUnit unit(nullptr, fixture.Type("Knight"), 3);
    ASSERT_TRUE(unit.Occupy(4, 4, 0));
    FieldObject* cell = map.GetCell(4, 4);
    EXPECT_EQ(cell->GetOccupant(), &unit);
    cell->ReleaseUnit();
    EXPECT_EQ(cell->GetOccupant(), nullptr);
    ASSERT_EQ(cell->GetFallenUnits().Count(), 1);
    EXPECT_EQ(cell->GetFallenUnits().At(0), &unit);
    EXPECT_TRUE(cell->NeedsRedraw());
    cell->ReleaseUnit();
    EXPECT_EQ(cell->GetFallenUnits().Count(), 1);
    cell->SetDamage(3);
    cell->Reset();
    EXPECT_EQ(cell->GetFallenUnits().Count(), 0);
    EXPECT_EQ(cell->GetDamage(), 0);
}

namespace
{
// The palette's pictures for the field fixture's world (cells 24 x 16, levels 8 high), and the
// default filters.
struct DrawnField
{
    IconPalette palette;
    FieldFixture fixture;
    GraphicsManager graphics;
    const FieldDrawing drawing{24, 16, 8, 0, 0};
};

// The rectangles of the canvas whose pixels differ from `background`, as "x,y" of each such pixel's
// row start and length, scanned row by row; enough to tell where something was drawn.
std::string Drawn(const PixelCanvas& canvas, u16 background)
{
    std::string out;
    for (i16 y = 0; y < canvas.Height(); ++y)
        for (i16 x = 0; x < canvas.Width(); ++x)
            if (canvas.At(x, y) != background && (x == 0 || canvas.At(i16(x - 1), y) == background))
            {
                i16 end = x;
                while (end < canvas.Width() && canvas.At(end, y) != background)
                    ++end;
                out += (out.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y) + "+" +
                       std::to_string(end - x);
            }
    return out;
}
} // namespace

// The moving pass: a tapped cell darkens every other drawing while its flash counts down, and the
// units on it are drawn over it; a unit stands raised by the level it stands at.
TEST(FieldObjectTest, TheMovingPassFlashesAndDrawsTheUnits)
{
    DrawnField field;
    GraphicsManager::Defaults().sub->SetColor(Color(16, 16, 16));
    Land* land = field.fixture.FortressLand(Castle, CastleMoat);
    ASSERT_NE(land, nullptr);
    BattleMap map(land);
    FieldObject* court = CellOf(map, land->GetFortress(), 2, 0);
    Army army;
    BattleSide side(army, 0, nullptr);
    auto* knight = new BattleUnit(&side, field.fixture.Type("Knight"), 3);
    side.Enlist(knight);
    ASSERT_TRUE(knight->Occupy(court->GetX(), court->GetY(), 0));
    const u16 frame = field.palette.ColourOf("Footmen.KnightN.Stand");
    ASSERT_NE(frame, 0);
    // The court as the view lays it out at rotation 0 without margins, in the world's cells, from
    // which the units take their positions.
    const FieldDrawing drawing = FieldDrawing::OfWorld(0, false);
    const i16 width = drawing.cellWidth;
    const i16 height = drawing.cellHeight;
    court->SetScreenRect(Rect(i16(width * court->GetX()), i16(height * court->GetY()), width, height));
    const i16 left = court->GetScreenRect().Left();
    const i16 top = court->GetScreenRect().Top();
    // The knight's 4 x 4 frame stands on the bottom of the cell, centred across it.
    const Point frameAt(i16(left + width / 2 - 2), i16(top + height - 4));
    const u16 grey = Color(128, 128, 128).ToRGB565();
    u16 darker = grey;
    GraphicsManager::Defaults().sub->PutColor(darker, Color());
    ASSERT_NE(darker, grey);

    court->Flash();
    const bool dark[] = {true, false, true, false};
    for (bool darkened : dark)
    {
        PixelCanvas canvas(480, 400, grey);
        canvas.MakeCurrent();
        court->Draw(drawing);
        EXPECT_EQ(canvas.At(left, top), darkened ? darker : grey);
        EXPECT_EQ(canvas.At(i16(left + width - 1), i16(top + height - 5)), darkened ? darker : grey);
        EXPECT_EQ(canvas.At(i16(left + width), top), grey);
        EXPECT_EQ(canvas.At(frameAt.x, frameAt.y), frame);
        EXPECT_EQ(canvas.Filter(), nullptr);
    }
    EXPECT_EQ(court->GetFlash(), 0);

    // Raised by two levels, the knight stands two level heights higher.
    court->SetRawHeight(2);
    PixelCanvas canvas(480, 400);
    canvas.MakeCurrent();
    court->Draw(drawing);
    std::string raised;
    for (i32 row = 0; row < 4; ++row)
        raised += (row ? " " : "") + std::to_string(frameAt.x) + "," +
                  std::to_string(frameAt.y - 2 * drawing.levelHeight + row) + "+4";
    EXPECT_EQ(Drawn(canvas, 0), raised);
}

// The static pass leaves the ground to the view and draws the fortress pieces; an obstacle is drawn
// with what moves, on its cell's ground rectangle, until it is destroyed.
TEST(FieldObjectTest, PiecesDrawStaticallyAndObstaclesWithWhatMoves)
{
    DrawnField field;
    Land* land = field.fixture.FortressLand(Castle, CastleMoat);
    ASSERT_NE(land, nullptr);
    {
        BattleMap map(land);
        FieldObject* tower = CellOf(map, land->GetFortress(), 0, 0);
        FieldObject* ground = map.GetCell(0, map.GetSize() - 1);
        ASSERT_EQ(tower->GetRawHeight(), 3);
        // Lifted by 3 x 8: the rectangle is 40 high, the origin at its corner.
        tower->SetScreenRect(Rect(48, 8, 24, 40));
        PixelCanvas canvas(120, 80);
        canvas.MakeCurrent();
        canvas.SetOrigin(Point(48, 8));
        ground->DrawStatic(field.drawing);
        EXPECT_EQ(Drawn(canvas, 0), "");
        tower->DrawStatic(field.drawing);
        EXPECT_EQ(field.palette.NameOf(canvas.At(48, 32)), "Tower.Footing");
        EXPECT_EQ(field.palette.NameOf(canvas.At(48, 8)), "Tower.Top");
    }

    BattleMap thicket(field.fixture.OpenLand("Thicket"));
    FieldObject* bush = thicket.GetCell(2, 1);
    ASSERT_TRUE(bush->HoldsObstacle());
    bush->SetScreenRect(Rect(48, 16, 24, 16));
    const u16 picture = field.palette.ColourOf("Thicket.Bush");
    ASSERT_NE(picture, 0);
    PixelCanvas canvas(120, 80);
    canvas.MakeCurrent();
    bush->DrawStatic(field.drawing);
    EXPECT_EQ(Drawn(canvas, 0), "");
    bush->Draw(field.drawing);
    // A 4 x 4 picture centred across the cell on its bottom edge.
    EXPECT_EQ(canvas.At(58, 28), picture);
    EXPECT_EQ(canvas.At(61, 31), picture);
    EXPECT_EQ(Drawn(canvas, 0), "58,28+4 58,29+4 58,30+4 58,31+4");
    bush->Flatten();
    canvas.Fill(0);
    bush->Draw(field.drawing);
    EXPECT_EQ(Drawn(canvas, 0), "");
}

// The grid: the outline and both diagonals of the cell's rectangle at half opacity in black, the
// canvas's opacity and pen as they were.
TEST(FieldObjectTest, TheGridOutlinesTheCellAndCrossesIt)
{
    FieldObject cell;
    cell.SetScreenRect(Rect(10, 10, 9, 9));
    PixelCanvas canvas(30, 30, 0xFFFF);
    canvas.MakeCurrent();
    canvas.SetPenColor(Color(255, 0, 0));
    cell.DrawGrid();
    EXPECT_EQ(canvas.Opacity(), 255);
    EXPECT_TRUE(canvas.PenColor().Equals(Color(255, 0, 0)));
    const u16 line = canvas.At(10, 10);
    EXPECT_NE(line, 0xFFFF);
    EXPECT_NE(line, 0);
    std::string wrong;
    for (i16 y = 0; y < 30; ++y)
        for (i16 x = 0; x < 30; ++x)
        {
            const i16 dx = i16(x - 10);
            const i16 dy = i16(y - 10);
            const bool inside = dx >= 0 && dx < 9 && dy >= 0 && dy < 9;
            const bool marked =
                inside && (dx == 0 || dy == 0 || dx == 8 || dy == 8 || dx == dy || dx + dy == 8);
            const u16 pixel = canvas.At(x, y);
            if (marked ? pixel == 0xFFFF : pixel != 0xFFFF)
                wrong += std::to_string(x) + "," + std::to_string(y) + " ";
        }
    EXPECT_EQ(wrong, "");
}
