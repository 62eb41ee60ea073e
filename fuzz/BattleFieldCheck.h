#pragma once

// What the battle-field fuzz targets check of a battle map built from whatever the input said:
// every cell holds an object that knows its cell, every fortress piece stands on the grid in a
// fortress cell, and searches, sight lines and blows from a few units keep to the grid and give
// connected paths.

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/PieceFieldObject.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/rules/World.h"

#include <cstdlib>
#include <memory>
#include <vector>

inline void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// A path runs from the goal back to a cell next to the start, one step between neighbours.
inline void CheckPath(const ReferenceList<FieldObject>& path, const BattleUnit& unit, int goalX, int goalY)
{
    if (path.Count() == 0)
        return;
    Check(path.At(0)->GetX() == goalX && path.At(0)->GetY() == goalY);
    int x = unit.GetX();
    int y = unit.GetY();
    for (u16 i = path.Count(); i-- > 0;)
    {
        const FieldObject* cell = path.At(i);
        Check(std::abs(cell->GetX() - x) <= 1 && std::abs(cell->GetY() - y) <= 1 &&
              (cell->GetX() != x || cell->GetY() != y));
        x = cell->GetX();
        y = cell->GetY();
    }
}

// Builds the land's battle map and works it over; the generator is seeded by the caller.
inline void ExerciseBattleField(Land* land)
{
    BattleMap map(land);
    int size = map.GetSize();
    World* world = World::Current();
    Check(size >= (world ? world->GetFieldSize() : 0) || size == 0);
    for (int x = 0; x < size; x++)
        for (int y = 0; y < size; y++)
        {
            FieldObject* cell = map.GetCell(x, y);
            Check(cell && cell->GetX() == x && cell->GetY() == y);
        }
    if (Fortress* fortress = land->GetFortress(); fortress && size > 0)
        for (FortressPart* part : fortress->GetParts())
            for (PieceObject* piece : part->GetObjects())
            {
                Check(piece->GetX() < size && piece->GetY() < size);
                Check(dynamic_cast<PieceFieldObject*>(map.GetCell(piece->GetX(), piece->GetY())) != nullptr);
            }
    if (size == 0 || !world || world->GetUnitTypes().Count() == 0)
        return;

    Battle battle(new BattleSide, new BattleSide);
    std::vector<std::unique_ptr<BattleUnit>> units;
    const ObjectList<UnitType>& types = world->GetUnitTypes();
    for (u16 i = 0; i < 4; i++)
    {
        BattleSide* side = i % 2 ? battle.GetDefenderSide() : battle.GetInvaderSide();
        auto unit =
            std::make_unique<BattleUnit>(side, types.At(u16(i % types.Count())), u16(1 + std::rand() % 60));
        for (int tries = 0; tries < 20 && !unit->IsPlaced(); tries++)
            (void)unit->Occupy(std::rand() % size, std::rand() % size, u32(std::rand() % 8));
        units.push_back(std::move(unit));
    }
    ReferenceList<FieldObject> path;
    for (auto& unit : units)
    {
        if (!unit->IsPlaced())
            continue;
        const int goals[][2] = {{(size - 1) * (std::rand() % 2), size - 1}, {std::rand() % size, std::rand() % size}};
        for (const auto& goal : goals)
        {
            unit->SetPathBudget(BattleUnit::MaxPathBudget);
            if (map.FindPath(unit.get(), goal[0], goal[1], path, std::rand() % 2))
                CheckPath(path, *unit, goal[0], goal[1]);
        }
        for (auto& other : units)
            if (other->IsPlaced())
            {
                (void)unit->CanSee(other.get());
                (void)unit->IsInRange(other.get());
            }
        FieldObject* next = unit->GetCell()->GetNeighbour(u32(std::rand() % 8));
        if (next)
            (void)next->OnStruck(unit.get());
    }
    map.Tick();
    units.clear();
}
