// Parses arbitrary bytes as a "Blueprint.dat" and reads its first record as a blueprint of a small
// world. A valid blueprint is then built as a fortress with and without its moat, completed,
// measured, placed and repaired, and placed on a land's battle map where units search and strike:
// whatever the file says, no piece may lie off the battle field, no extent may be left unset and
// no integrity may divide by zero.

#include "foundation/datatree/Document.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/BattleFieldCheck.h"
#include "tests/world/support/MapFixture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

// The test world: its battle field (the Stockade of Timber, and Plain of a material the world
// lacks) and the Vale, whose land Ash takes each valid blueprint's fortress onto its battle map.
struct Fixture
{
    MallocHeap heap;
    MapFixture maps;
    Map* vale = maps.NewGame();
};

void Exercise(Blueprint& blueprint, bool withMoat)
{
    Fortress fortress(&blueprint, withMoat, true);
    Check(fortress.GetIntegrity() == 100);
    u8 minX = 0;
    u8 minY = 0;
    u8 maxX = 0;
    u8 maxY = 0;
    Check(fortress.GetExtent(minX, minY, maxX, maxY));
    Check(maxX <= PlacedPiece::MaxCoordinate && maxY <= PlacedPiece::MaxCoordinate);
    Check(minX <= maxX && minY <= maxY);
    fortress.PlaceOnField(6, 6);
    for (FortressPart* part : fortress.GetParts())
        for (PieceObject* object : part->GetObjects())
            Check(object->GetX() >= 6 && object->GetX() <= PlacedPiece::MaxCoordinate + 6 &&
                  object->GetY() >= 6 && object->GetY() <= PlacedPiece::MaxCoordinate + 6);
    for (FortressPart* part : fortress.GetParts())
        for (PieceObject* object : part->GetObjects())
            object->SetHeight(0);
    (void)fortress.GetRequiredStock();
    (void)fortress.GetSalvageStock();
    fortress.GetStock().SetMoney(200);
    fortress.Repair(50);
    (void)fortress.GetIntegrity();
}

// The fortress, complete, on the battle map of a land.
void PlaceOnBattleMap(Blueprint& blueprint, bool withMoat, Land* land)
{
    land->RemoveFortress();
    Check(land->BuildFortress(&blueprint, withMoat, true));
    std::srand(7);
    ExerciseBattleField(land);
    land->RemoveFortress();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    Document* document = ParseDocument(std::string(reinterpret_cast<const char*>(data), size));
    Blueprint blueprint(document->ChildCount() > 0 ? document->FirstChild() : nullptr);
    delete document;
    if (!blueprint.IsValid())
        return 0;
    (void)blueprint.TotalCost(true);
    (void)blueprint.TotalInputs();
    (void)blueprint.TotalWork(true);
    Exercise(blueprint, false);
    Exercise(blueprint, true);
    if (Land* ash = fixture.vale ? fixture.vale->FindLand("Ash") : nullptr)
    {
        PlaceOnBattleMap(blueprint, false, ash);
        PlaceOnBattleMap(blueprint, true, ash);
    }
    return 0;
}
