// Parses arbitrary bytes as a "Blueprint.dat" and reads its first record as a blueprint of a small
// world. A valid blueprint is then built as a fortress with and without its moat, completed,
// measured, placed and repaired: whatever the file says, no piece may lie off the battle field,
// no extent may be left unset and no integrity may divide by zero.

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{

const char* const Rules = R"(
Entities {
    Stock { Gold; Wood; Iron; }
    Production { Forest : Wood; }
}
BattleField {
    FieldSize (24);
    DefaultArchitecture (Stockade);
    Materials {
        Timber {
            Court { Cost { Gold (3); } }
            Tower { Inputs { Gold (6); Wood (3); } Scrap { Wood (1); } Strength (30); }
            Wall { Inputs { Gold (4); Wood (2); } }
            Gate { Inputs { Gold (6); Iron (1); } }
            Moat { Cost { Gold (8); } Inputs { Gold (2); } }
        }
    }
    Architectures {
        Stockade : Timber { Court (Court); Tower (Tower); Wall; Gate; Moat; }
        Bare : Nothing { Tower (Tower); }
    }
}
)";

Document* Parse(const void* data, size_t size)
{
    MemoryStream stream;
    (void)stream.Write(data, u32(size));
    stream.Rewind();
    return new Document(stream);
}

struct Fixture
{
    Fixture()
    {
        library.AddDocument(Parse(Rules, std::strlen(Rules)));
        world = new World(&info);
    }

    MallocHeap heap;
    HeapDataBlockRegistry registry;
    Library library;
    WorldInfo info{nullptr, static_cast<const Node*>(nullptr)};
    World* world = nullptr;
};

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    Document* document = Parse(data, size);
    Blueprint blueprint(document->ChildCount() > 0 ? document->FirstChild() : nullptr);
    delete document;
    if (!blueprint.IsValid())
        return 0;
    (void)blueprint.TotalCost(true);
    (void)blueprint.TotalInputs();
    (void)blueprint.TotalWork(true);
    Exercise(blueprint, false);
    Exercise(blueprint, true);
    return 0;
}
