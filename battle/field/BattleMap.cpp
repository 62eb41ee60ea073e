#include "battle/field/BattleMap.h"

#include "battle/field/FieldObject.h"
#include "battle/field/GateFieldObject.h"
#include "battle/field/MoatFieldObject.h"
#include "battle/field/ObstacleObject.h"
#include "battle/field/PieceFieldObject.h"
#include "foundation/Verify.h"
#include "foundation/memory/Heap.h"
#include "foundation/settings/System.h"
#include "world/battlefield/Scenery.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/rules/World.h"

#include <cstdlib>
#include <cstring>

u32 BattleMap::searchCount = 0;

namespace
{

// Seeds the C runtime's generator, through the System when one is installed.
void SeedRandom(u32 seed)
{
    if (System* system = System::Current())
        system->SeedRandom(seed);
    else
        std::srand(seed);
}

// The land's index in the current map's list of lands; 0 when it is in none.
u32 LandIndex(Land* land)
{
    Map* map = Map::Current();
    i32 index = map ? map->GetLands().IndexOf(land) : -1;
    return index > 0 ? static_cast<u32>(index) : 0;
}

// The field object that stands for the piece object in the grid.
FieldObject* MakePieceField(PieceObject* piece)
{
    if (MoatObject* moat = piece->AsMoat())
        return new MoatFieldObject(moat);
    if (piece->IsGate())
        return new GateFieldObject(piece);
    return new PieceFieldObject(piece);
}

u32 CountPieceObjects(const Fortress* fortress)
{
    u32 count = 0;
    if (fortress)
        for (FortressPart* part : fortress->GetParts())
            count += part->GetObjects().Count();
    return count;
}

} // namespace

BattleMap::BattleMap(Land* land) : land(land)
{
    fortress = land ? land->GetFortress() : nullptr;

    u8 minX = 0;
    u8 minY = 0;
    u8 maxX = 0;
    u8 maxY = 0;
    i32 across = 0;
    if (fortress)
    {
        (void)fortress->GetExtent(minX, minY, maxX, maxY);
        i32 spanX = maxX - minX;
        i32 spanY = maxY - minY;
        across = (spanX > spanY ? spanX : spanY) + World::FieldMargin;
    }
    World* world = World::Current();
    u8 fieldSize = world ? world->GetFieldSize() : 0;
    if (across < fieldSize)
        across = fieldSize;
    // Blueprints too wide for the largest field are not kept (Blueprint::FitsField).
    Verify(across <= 0xFF);
    size = static_cast<u8>(across);

    u32 cellCount = u32(size) * size;
    if (cellCount > 0)
    {
        cells = static_cast<FieldObject**>(FrameworkAlloc(cellCount * u32(sizeof(FieldObject*))));
        // Every cell gets its object; with the room reserved up front no append can fail half-way.
        u32 objectCount = cellCount + CountPieceObjects(fortress);
        if (!cells || objectCount > 0xFFFF || !objects.Reserve(static_cast<u16>(objectCount)) ||
            !open.Reserve(cellCount))
        {
            // The heap cannot hold this field: it stays without cells.
            FrameworkFree(cells);
            cells = nullptr;
            size = 0;
            cellCount = 0;
        }
        else
            std::memset(cells, 0, cellCount * sizeof(FieldObject*));
    }

    if (fortress)
    {
        if (size > 0)
            PlaceFortress(minX, minY, maxX, maxY);
        SeedRandom(LandIndex(land));
    }
    DrawTerrain();
    if (System* system = System::Current())
        system->Init();
    searchCount = 0;
}

BattleMap::~BattleMap()
{
    if (fortress)
        fortress->RemoveFromField();
    FrameworkFree(cells);
    cells = nullptr;
    size = 0;
}

bool BattleMap::PlaceFortress(u8 minX, u8 minY, u8 maxX, u8 maxY)
{
    // Signed, truncating toward zero: a fortress drawn far from the blueprint's origin moves back.
    xOffset = static_cast<i16>((size - minX - maxX) / 2);
    yOffset = static_cast<i16>((size - minY - maxY) / 2);
    fortress->PlaceOnField(xOffset, yOffset);
    for (FortressPart* part : fortress->GetParts())
        for (PieceObject* piece : part->GetObjects())
        {
            FieldObject* field = MakePieceField(piece);
            bool onGrid = piece->GetX() < size && piece->GetY() < size;
            // Every piece of a kept blueprint lies on the field.
            Verify(onGrid);
            if (!objects.Adopt(field))
            {
                return false;
            }
            // A later piece on the same cell takes it; the grid keeps one object per cell.
            if (onGrid)
                cells[piece->GetX() * size + piece->GetY()] = field;
        }
    return true;
}

void BattleMap::DrawTerrain()
{
    Scenery* scenery = land ? land->GetScenery() : nullptr;
    u16 total = scenery ? scenery->TotalOccurence() : 0;
    for (i32 x = 0; x < size; x++)
        for (i32 y = 0; y < size; y++)
        {
            if (cells[x * size + y])
                continue;
            i32 draw = std::rand() % 1000;
            FieldObject* object = nullptr;
            if (draw < total)
                for (Obstacle* obstacle : scenery->GetObstacles())
                {
                    draw -= obstacle->GetOccurence();
                    if (draw < 0)
                    {
                        object = new ObstacleObject(obstacle);
                        break;
                    }
                }
            Put(object ? object : new FieldObject, x, y);
        }
}

void BattleMap::Put(FieldObject* object, i32 x, i32 y)
{
    object->SetCell(static_cast<u8>(x), static_cast<u8>(y));
    bool kept = objects.Adopt(object) != nullptr;
    // Room for every cell was reserved.
    Verify(kept);
    cells[x * size + y] = object;
}
