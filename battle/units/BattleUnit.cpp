#include "battle/units/BattleUnit.h"

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "world/military/UnitType.h"

#include <cstdlib>

BattleUnit::BattleUnit(BattleSide* side, UnitType* type, u16 soldiers)
    : side(side), type(type), soldiers(soldiers)
{
    if (Battle* battle = Battle::Current())
        battle->AddUnit(this);
}

BattleUnit::~BattleUnit()
{
    if (Battle* battle = Battle::Current())
        battle->RemoveUnit(this);
}

void BattleUnit::OnFieldChanged(FieldObject*) {}

bool BattleUnit::Occupy(i32 cellX, i32 cellY, u32 direction)
{
    BattleMap* map = BattleMap::Current();
    FieldObject* target = map ? map->GetCell(cellX, cellY) : nullptr;
    if (!target || target->GetOccupant() || !target->IsFree(this))
        return false;
    target->SetOccupant(this);
    placed = 1;
    x = static_cast<u8>(cellX);
    y = static_cast<u8>(cellY);
    cell = target;
    facing = direction;
    return true;
}

u8 BattleUnit::GetHeight() const
{
    return cell ? cell->GetHeight(this) : 0;
}

bool BattleUnit::Strike(u8 chance, u16 blows)
{
    u8 defense = type ? type->GetDefense() : 0;
    u8 toughness = type ? type->GetStrength() : 1;
    for (u32 blow = 0; blow < blows && casualties < soldiers; blow++)
    {
        if (std::rand() % 100 >= chance)
            continue;
        if (std::rand() % 100 < defense)
            continue;
        ++wounds;
        // Reached or passed: a Strength of 0 makes every wound a casualty.
        if (wounds >= toughness)
        {
            wounds = 0;
            ++casualties;
        }
    }
    return soldiers == 0;
}

u32 BattleUnit::DistanceTo(i32 cellX, i32 cellY) const
{
    return BattleMap::Estimate(x, y, cellX, cellY);
}

u16 BattleUnit::GetDistance(const BattleUnit* other) const
{
    i32 own = GetHeight();
    i32 theirs = other->GetHeight();
    u32 distance =
        DistanceTo(other->x, other->y) + 5u * static_cast<u32>(own > theirs ? own - theirs : theirs - own);
    return static_cast<u16>(distance > 0xFFFF ? 0xFFFF : distance);
}

bool BattleUnit::IsInRange(const BattleUnit* other) const
{
    u32 reach = 5u * (GetHeight() + 2u * (type ? type->GetRange() : 0));
    if (reach == 10)
        reach = 14;
    return GetDistance(other) <= reach;
}

bool BattleUnit::CanSee(const BattleUnit* other) const
{
    BattleMap* map = BattleMap::Current();
    return map && map->IsLineClear(x, y, other->x, other->y);
}

u32 BattleUnit::EstimateMissChance(u8 value, u8 defence) const
{
    if (soldiers < 1)
        return 100;
    // The chance that one soldier's blow lands and is not absorbed, as a percentage.
    i32 perBlow = (100 - static_cast<i32>(defence)) * value / 100;
    if (perBlow <= 0)
        return 100;
    if (perBlow > 100)
        perBlow = 100;
    for (const MissEstimate& known : missCache)
        if (known.used && known.value == value && known.defence == defence && known.soldiers == soldiers)
            return known.result;
    // Each soldier takes a share off what is left; it reaches 0 within 100 soldiers at most.
    u32 miss = 100;
    for (u32 i = 0; i < soldiers && miss > 0; i++)
        miss = static_cast<u16>(miss * static_cast<u32>(100 - perBlow) / 100);
    missCache[missCacheNext] = {value, defence, soldiers, static_cast<u8>(miss), 1};
    missCacheNext = static_cast<u8>((missCacheNext + 1) % MissCacheSize);
    return miss;
}

void BattleUnit::SpendSearchNode()
{
    // The budget may run far below zero; it is only held at what an i16 can count.
    if (pathBudget > -0x8000)
        --pathBudget;
}

void BattleUnit::RestoreBudget()
{
    i32 restored = pathBudget + BudgetPerTick;
    pathBudget = static_cast<i16>(restored > MaxPathBudget ? MaxPathBudget : restored);
}
