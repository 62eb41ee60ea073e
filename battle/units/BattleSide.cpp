/*
 * Builds one side's units from its army, owns them with their groups, places them on the grid and
 * runs them each tick. The constructor turns every nonempty army entry into a group of units
 * (Split, Adopt) or into one elite unit. Deploy, DeployInFortress and ScatterUnits then put the
 * units on cells through their Occupy and PlaceNear, and Deploy and DeployInFortress record
 * whether the side holds the fortress. Update, Refresh and the notices all walk the same unit
 * list.
 */
#include "battle/units/BattleSide.h"

#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleUnit.h"
#include "battle/units/EliteUnit.h"
#include "battle/units/UnitGroup.h"
#include "media/filters/BlendFilter.h"
#include "world/battlefield/Animation.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/Player.h"
#include "world/rules/World.h"

#include <cstdlib>

namespace
{
// The animation of the owner's nation; without an owner (or a nation) the world's default.
Animation* SideAnimation(const Player* owner)
{
    Character* character = owner ? owner->GetCharacter() : nullptr;
    Nation* nation = character ? character->GetNation() : nullptr;
    if (nation && nation->GetAnimation())
        return nation->GetAnimation();
    World* world = World::Current();
    return world ? world->GetDefaultAnimation() : nullptr;
}

u8 GridSize()
{
    BattleMap* map = BattleMap::Current();
    return map ? map->GetSize() : 0;
}
} // namespace

BattleSide::BattleSide() = default;

BattleSide::BattleSide(Army& army, u16 total, Player* owner)
    : owner(owner), combat(owner ? Skills::LevelOf(owner->GetSkills().GetCombat()) : 0), army(&army),
      animation(SideAnimation(owner))
{
    // With the army's own total, the entries share the world's MaxUnits among themselves by their
    // troops.
    if (total == 0)
        total = army.TotalCount();
    World* world = World::Current();
    UnitType* eliteType = world ? world->GetEliteType() : nullptr;
    for (u16 i = 0; i < army.Count(); i++)
    {
        ArmyEntry* entry = army.At(i);
        u16 count = entry ? entry->GetCount() : 0;
        if (count == 0)
            continue;
        UnitType* type = entry->GetUnitType();
        auto* group = new UnitGroup(this);
        group->SetFormation(type ? type->GetFormation() : nullptr);
        group->SetFront(type ? type->GetPosition() : 1);
        if (!groups.Adopt(group))
        {
            continue;
        }
        // The elite type becomes one EliteUnit holding the entry's whole count, and the side keeps
        // it as its elite only if the list took it.
        if (type && type == eliteType)
        {
            auto* unit = new EliteUnit(this, count);
            if (Adopt(unit, group))
                elite = unit;
        }
        else
            Split(group, type, count, total);
    }
    if (owner)
        colour = new BlendFilter(owner->GetColor(), ColourAlpha);
}

BattleSide::~BattleSide()
{
    delete colour;
}

void BattleSide::Split(UnitGroup* group, UnitType* type, u16 c, u16 total)
{
    World* world = World::Current();
    u32 worldMax = world ? world->GetMaxUnits() : 0;
    // Reckoned in 32 bits: MaxUnits x c passes 16 bits with armies of a few hundred.
    u32 n = total > 0 ? worldMax * c / total : 0;
    // Example: world MaxUnits 16, c 300 and total 1200 give n = 16 x 300 / 1200 = 4; without a
    // type, only the world's maximum caps it.
    u32 typeMax = type ? type->GetMaxUnits() : worldMax;
    if (n > typeMax)
        n = typeMax;
    // n is at least 1, so a small branch still fields a unit, and at most c, so every share is at
    // least one soldier.
    if (n == 0)
        n = 1;
    if (n > c)
        n = c;
    u32 carry = 0;
    // Tracing c 10 over n 3: shares 3 (carry 1), 3 (carry 2), 4 (carry 0), so all c soldiers are
    // handed out.
    for (u32 k = 0; k < n; k++)
    {
        u32 share = (carry + c) / n;
        carry = (carry + c) % n;
        Adopt(new BattleUnit(this, type, static_cast<u16>(share)), group);
    }
}

bool BattleSide::Adopt(BattleUnit* unit, UnitGroup* group)
{
    if (!units.Adopt(unit))
    {
        return false;
    }
    group->Add(unit);
    return true;
}

void BattleSide::Enlist(BattleUnit* unit)
{
    // An enlisted unit joins no group: Deploy, which places groups, leaves it alone, while
    // DeployInFortress and ScatterUnits, which go by units, place it.
    units.Adopt(unit);
}

u8 BattleSide::CountActive() const
{
    u32 active = 0;
    for (BattleUnit* unit : units)
        if (unit->IsActive())
            active++;
    return static_cast<u8>(active > 0xFF ? 0xFF : active);
}

bool BattleSide::IsDefeated() const
{
    if (gaveUp)
        return true;
    for (BattleUnit* unit : units)
        if (unit->IsActive())
            return false;
    return true;
}

Point BattleSide::GetCentre() const
{
    if (elite)
        return elite->GetPosition();
    i32 sumX = 0;
    i32 sumY = 0;
    i32 count = 0;
    for (BattleUnit* unit : units)
        if (unit->GetSoldiers() > 0)
        {
            sumX += unit->GetPosition().x;
            sumY += unit->GetPosition().y;
            count++;
        }
    if (count > 0)
        return Point(static_cast<i16>(sumX / count), static_cast<i16>(sumY / count));
    BattleHost* host = BattleHost::Current();
    Size picture = host ? host->GetPictureSize() : Size();
    return Point(static_cast<i16>(picture.width / 2), static_cast<i16>(picture.height / 2));
}

void BattleSide::CenterView() const
{
    if (BattleHost* host = BattleHost::Current())
        host->CenterView(GetCentre());
}

void BattleSide::FollowView() const
{
    if (BattleHost* host = BattleHost::Current())
        host->FollowView(GetCentre());
}

void BattleSide::Deploy(u8 x, u8 y, u8 w, u8 h, u8 mode)
{
    ReferenceList<UnitGroup> front;
    ReferenceList<UnitGroup> rear;
    for (UnitGroup* group : groups)
        (void)(group->IsFront() ? front : rear).Append(group);
    u8 hw = static_cast<u8>(w / 2);
    u8 hh = static_cast<u8>(h / 2);
    // Example: h 10 in mode 0 puts the front in rows y to y+4, toward smaller y (north), and the
    // rear in y+5 to y+9; an odd h leaves the last row empty. Every mode above 2 is treated as 3.
    switch (mode)
    {
    case 0:
        PlaceGroups(front, x, y, w, hh, mode);
        PlaceGroups(rear, x, static_cast<u8>(y + hh), w, hh, mode);
        break;
    case 1:
        PlaceGroups(front, x, static_cast<u8>(y + hh), w, hh, mode);
        PlaceGroups(rear, x, y, w, hh, mode);
        break;
    case 2:
        PlaceGroups(front, x, y, hw, h, mode);
        PlaceGroups(rear, static_cast<u8>(x + hw), y, hw, h, mode);
        break;
    default:
        PlaceGroups(front, static_cast<u8>(x + hw), y, hw, h, mode);
        PlaceGroups(rear, x, y, hw, h, mode);
        break;
    }
    // A side deployed on open ground no longer holds the fortress, so Think gives its units attack
    // scripts instead of guard scripts.
    holdsFortress = 0;
}

void BattleSide::PlaceGroups(const ReferenceList<UnitGroup>& placed, u8 x, u8 y, u8 w, u8 h, u8 mode)
{
    u16 n = placed.Count();
    if (n == 0)
        return;
    bool eastWest = mode == 0 || mode == 1;
    // Each group gets an equal slot along the front and stands in its middle: w 20 with 3 groups
    // gives slot 6 and centres at offsets 3, 9 and 15. With more groups than cells, the slot is 0
    // and all groups share the first cell.
    u32 slot = (eastWest ? w : h) / n;
    for (u16 k = 0; k < n; k++)
    {
        u32 along = k * slot + slot / 2;
        if (eastWest)
            placed.At(k)->Place(static_cast<u8>(x + along), static_cast<u8>(y + h / 2), mode);
        else
            placed.At(k)->Place(static_cast<u8>(x + w / 2), static_cast<u8>(y + along), mode);
    }
}

bool BattleSide::ProbeCell(FortressPart* part, BattleUnit* unit)
{
    const EntryBlock<PieceObject>& pieces = part->GetObjects();
    u16 n = pieces.Count();
    // A part without pieces has nowhere to station anybody (and nothing to draw from).
    if (n == 0 || !part->Accepts(unit->GetType()))
        return false;
    constexpr u32 South = 4;
    for (u16 i = 0; i < n; i++)
    {
        // The random draws may repeat a piece, so it is the ordered pass below that makes every
        // piece get tried.
        PieceObject* piece = pieces.At(static_cast<u16>(std::rand() % n));
        if (unit->Occupy(piece->GetX(), piece->GetY(), South))
            return true;
    }
    for (PieceObject* piece : pieces)
        if (unit->Occupy(piece->GetX(), piece->GetY(), South))
            return true;
    return false;
}

void BattleSide::DeployInFortress(Fortress* fortress)
{
    auto* leftOver = new UnitGroup(this);
    for (BattleUnit* unit : units)
    {
        bool stationed = false;
        // Parts are tried in the fortress's order, and the first that takes the unit wins; with no
        // fortress, every unit is left over.
        for (u16 i = 0; fortress && !stationed && i < fortress->GetParts().Count(); i++)
            stationed = ProbeCell(fortress->GetParts().At(i), unit);
        if (!stationed)
            leftOver->Add(unit);
    }
    // An empty leftover group is deleted. A kept one stands in the middle column, StripDepth / 2
    // rows from the top, placed with mode 1 (south).
    if (leftOver->GetUnits().Count() == 0)
        delete leftOver;
    else if (groups.Adopt(leftOver))
        leftOver->Place(static_cast<u8>(GridSize() / 2), StripDepth / 2, 1);
    holdsFortress = 1;
}

void BattleSide::ScatterUnits()
{
    World* world = World::Current();
    u8 size = GridSize();
    // One draw per grid cell, so a crowded field ends in PlaceNear instead of drawing for ever.
    u32 draws = u32(size) * size;
    // The world's field size, which the grid is never smaller than; a world without one scatters
    // over the whole grid.
    u8 span = world ? world->GetFieldSize() : 0;
    if (span == 0 || span > size)
        span = size;
    if (span == 0)
        return;
    for (BattleUnit* unit : units)
    {
        i32 x = 0;
        i32 y = 0;
        u32 facing = 0;
        bool placed = false;
        for (u32 draw = 0; draw < draws && !placed; draw++)
        {
            i32 r1 = std::rand();
            i32 r2 = std::rand();
            i32 r3 = std::rand();
            x = r3 % span;
            y = r2 % span;
            facing = static_cast<u32>(r1 % 8);
            placed = unit->Occupy(x, y, facing);
        }
        // The last drawn cell is the anchor. If PlaceNear fails too, the unit stays unplaced, and
        // its Update then does nothing.
        if (!placed)
            (void)unit->PlaceNear(x, y, facing);
    }
}

void BattleSide::Update()
{
    for (BattleUnit* unit : units)
        unit->Update();
    for (BattleUnit* unit : units)
        if (unit->GetSoldiers() > 0)
            unit->ApplyLosses();
}

void BattleSide::Refresh()
{
    for (BattleUnit* unit : units)
        if (unit->GetSoldiers() > 0)
            unit->Wander();
}

void BattleSide::ForEachUnitFallen(BattleUnit* fallen)
{
    for (BattleUnit* unit : units)
        if (unit->GetSoldiers() > 0)
            unit->OnUnitFallen(fallen);
}

void BattleSide::ForEachFieldChanged(FieldObject* object)
{
    for (BattleUnit* unit : units)
        if (unit->GetSoldiers() > 0)
            unit->OnFieldChanged(object);
}

void BattleSide::ForEachDefenderNotice(BattleUnit* intruder)
{
    for (BattleUnit* unit : units)
        if (unit->GetSoldiers() > 0)
            unit->OnDefenderNotice(intruder);
}
