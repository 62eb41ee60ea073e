/*
 * Runs one unit on the grid. Each tick, Update deletes what was retired, lets Think give a unit
 * without orders a guard or attack script, asks the script for the next action (a pause when there
 * is none) and steps that action. Orders change through SetScript, ClearOrders and DropAction,
 * which never delete in place: they retire scripts and actions into lists that are emptied at the
 * next update. ResolveAttack and Strike only count casualties; ApplyLosses later takes them off
 * the soldiers and the army and makes the unit fall. Put and EnterCell keep the cell's occupant
 * and the unit's cell and coordinates in step.
 */
#include "battle/units/BattleUnit.h"

#include "battle/actions/UnitAction.h"
#include "battle/actions/WaitAction.h"
#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/field/Direction.h"
#include "battle/field/FieldObject.h"
#include "battle/scripts/AttackScript.h"
#include "battle/scripts/ChaseScript.h"
#include "battle/scripts/GuardScript.h"
#include "battle/scripts/MoveScript.h"
#include "battle/scripts/SiegeScript.h"
#include "battle/scripts/WanderScript.h"
#include "battle/units/BattleSide.h"
#include "foundation/text/String.h"
#include "media/canvas/Canvas.h"
#include "media/filters/BlendFilter.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/LightFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "world/battlefield/Animation.h"
#include "world/battlefield/AnimationVariant.h"
#include "world/battlefield/CellLook.h"
#include "world/battlefield/DirectionAnimation.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/battlefield/FrameSequence.h"
#include "world/military/Army.h"
#include "world/military/Shield.h"
#include "world/military/UnitType.h"
#include "world/military/Weapon.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"

#include <cstdlib>

namespace
{
// The facing toward a cell by where it lies: west column NW, W, SW; same column N, (same cell) E,
// S; east column NE, E, SE.
constexpr u8 FacingTowards[9] = {7, 6, 5, 0, 2, 4, 1, 2, 3};

// Gives 0, 1 or 2 as `to` is less than, equal to or greater than `from`, the digits of
// FacingTowards' index: a cell to the west and north gives index 0, facing 7.
i32 Sign3(i32 to, i32 from)
{
    return to < from ? 0 : to == from ? 1 : 2;
}

i16 Truncated(i32 value)
{
    return static_cast<i16>(value);
}
} // namespace

// Patience starts full at the type's latency; the variant is found in the side's animation by the
// type's id, and the unit joins the current battle's list.
BattleUnit::BattleUnit(BattleSide* side, UnitType* type, u16 soldiers)
    : side(side), type(type), soldiers(soldiers), patience(type ? type->GetLatency() : 0)
{
    Animation* animation = side ? side->GetAnimation() : nullptr;
    variant = animation && type ? animation->Find(type->GetId()) : nullptr;
    UpdateAnimation();
    if (Battle* battle = Battle::Current())
        battle->AddUnit(this);
}

// Script and action go through Retire like any others, so the script's Finish still runs; they are
// then deleted at once, together with everything retired earlier.
BattleUnit::~BattleUnit()
{
    UnitScript* oldScript = script;
    script = nullptr;
    if (oldScript)
        Retire(oldScript);
    UnitAction* oldAction = action;
    action = nullptr;
    if (oldAction)
        Retire(oldAction);
    DeleteRetired();
    if (Battle* battle = Battle::Current())
        battle->RemoveUnit(this);
}

void BattleUnit::Think()
{
    // A unit with a script, or without soldiers, gets no new orders. Otherwise a side holding the
    // fortress on a fortress map guards, and any other seeks the nearest target, which may yield
    // no script at all.
    if (script || soldiers == 0)
        return;
    BattleMap* map = BattleMap::Current();
    if (map && map->GetFortress() && side && side->HoldsFortress())
        Guard();
    else
        AttackNearest(true);
}

void BattleUnit::OnAttacked(BattleUnit* attacker)
{
    // The attacker replaces the current target only when it is strictly nearer; at equal distance
    // the unit keeps its target.
    if (!attacker || (target && GetDistance(target) <= GetDistance(attacker)))
        return;
    Attack(attacker, true);
}

void BattleUnit::OnUnitFallen(BattleUnit* fallen)
{
    // Both the running action and the script hear of the fall, and the target is cleared, so
    // OnAttacked never compares against a fallen unit.
    if (action)
        action->OnUnitFallen(fallen);
    if (script)
        script->OnUnitFallen(fallen);
    if (target == fallen)
        target = nullptr;
}

void BattleUnit::OnFieldChanged(FieldObject* object)
{
    if (script)
        script->OnFieldChanged(object);
}

void BattleUnit::OnDefenderNotice(BattleUnit* intruder)
{
    if (script)
        script->OnDefenderNotice(intruder);
}

void BattleUnit::OnFalling() {}

void BattleUnit::Update()
{
    DeleteRetired();
    if (!placed)
        return;
    Think();
    if (!action)
    {
        // A script that yields no action is finished, and the orders are cleared; the pause set
        // below lets Think choose new orders on the next tick.
        if (script)
        {
            if (UnitAction* next = script->Next())
                SetAction(next);
            else
                ClearOrders();
        }
        if (!action)
            SetAction(new WaitAction(this));
    }
    // The frame advances every tick before the action steps, and an action whose Step reports
    // completion is retired.
    picture = sequence ? sequence->Next(frame) : nullptr;
    if (action && action->Step())
        DropAction();
}

bool BattleUnit::Occupy(i32 cellX, i32 cellY, u32 direction)
{
    BattleMap* map = BattleMap::Current();
    FieldObject* at = map ? map->GetCell(cellX, cellY) : nullptr;
    if (!at || at->GetOccupant() || !at->IsFree(this))
        return false;
    Put(at, direction);
    return true;
}

// Put keeps both ends of the link, the cell's occupant and the unit's cell and coordinates; the
// facing is reduced modulo Direction::Count, and any step in progress is reset.
void BattleUnit::Put(FieldObject* at, u32 direction)
{
    at->SetOccupant(this);
    placed = 1;
    x = at->GetX();
    y = at->GetY();
    cell = at;
    facing = direction % Direction::Count;
    stepProgress = 0;
    UpdatePosition();
    UpdateAnimation();
}

bool BattleUnit::PlaceNear(i32 cellX, i32 cellY, u32 direction)
{
    if (Occupy(cellX, cellY, direction))
        return true;
    BattleMap* map = BattleMap::Current();
    i32 size = map ? map->GetSize() : 0;
    // The square rings around the cell: its top and bottom rows column by column, then its left
    // and right columns row by row, each cell where it lies on the grid. `take` answers whether the
    // cell gives the unit its place.
    auto ring = [&](i32 r, auto take) -> bool
    {
        for (i32 i = cellX - r; i <= cellX + r; i++)
            if (i >= 0 && i < size && (take(i, cellY - r) || take(i, cellY + r)))
                return true;
        for (i32 j = cellY - r; j <= cellY + r; j++)
            if (j >= 0 && j < size && (take(cellX - r, j) || take(cellX + r, j)))
                return true;
        return false;
    };
    auto occupy = [&](i32 i, i32 j) { return Occupy(i, j, direction); };
    // Rings grow from radius 1 to size - 1, so the cell taken lies on the nearest ring that has a
    // free cell.
    for (i32 r = 1; r < size; r++)
        if (ring(r, occupy))
            return true;
    // No cell of the grid takes the unit: it clears the nearest obstacle and stands there.
    auto clear = [&](i32 i, i32 j)
    {
        FieldObject* object = map->GetCell(i, j);
        if (!object || object->GetOccupant() || !object->HoldsObstacle())
            return false;
        object->Flatten();
        if (Battle* battle = Battle::Current())
            battle->RefreshCell(object->GetX(), object->GetY());
        return Occupy(i, j, direction);
    };
    // The second pass starts at radius 0, the cell itself, and flattens the first unoccupied
    // obstacle it reaches. size is 0 without a map, so map is never read when null.
    for (i32 r = 0; r < size; r++)
        if (ring(r, clear))
            return true;
    return false;
}

void BattleUnit::EnterCell(u8 cellX, u8 cellY)
{
    BattleMap* map = BattleMap::Current();
    FieldObject* next = map ? map->GetCell(cellX, cellY) : nullptr;
    if (!next)
        return;
    FieldObject* old = cell;
    // The old cell is cleared only if it still names this unit, so a cell that another unit has
    // taken meanwhile is left alone.
    if (old && old->GetOccupant() == this)
        old->SetOccupant(nullptr);
    cell = next;
    next->SetOccupant(this);
    // Only invaders alarm the fortress: a defender walking into its own fortress is no intruder.
    bool entersFortress = (!old || !old->GetFortressFlag()) && next->GetFortressFlag();
    // The alarm is raised only for crossing in, from no cell or a non-fortress cell onto a
    // fortress cell; moving within the fortress raises none.
    if (entersFortress && !Battle::IsDefending(this))
        if (Battle* battle = Battle::Current())
            battle->NotifyDefenders(this);
}

u8 BattleUnit::GetHeight() const
{
    return cell ? cell->GetHeight(this) : 0;
}

void BattleUnit::SetFacing(u32 direction)
{
    direction %= Direction::Count;
    if (direction == facing)
        return;
    facing = direction;
    stepProgress = 0;
    UpdatePosition();
    UpdateAnimation();
}

void BattleUnit::FaceCell(i32 cellX, i32 cellY)
{
    // Example: a cell due south (same column, greater y) gives index 3 x 1 + 2 = 5, which is
    // facing 4.
    SetFacing(FacingTowards[3 * Sign3(cellX, x) + Sign3(cellY, y)]);
}

void BattleUnit::SetActionIndex(u32 index)
{
    if (index == actionIndex)
        return;
    actionIndex = index;
    frame = 0;
    UpdateAnimation();
}

void BattleUnit::RefreshAnimation()
{
    if (!placed)
        return;
    UpdateAnimation();
    UpdatePosition();
}

Point BattleUnit::DrawnCorner(const FieldDrawing& drawing) const
{
    // The picture is centred on position horizontally, its bottom sits half a cell below position,
    // and each height level lifts it by levelHeight: a 40-high picture at y 100 with cellHeight
    // 16, level 2 and levelHeight 8 gets top 100 + 8 - 40 - 16 = 52.
    const i32 left = position.x - picture->Width() / 2;
    const i32 top =
        position.y + drawing.cellHeight / 2 - picture->Height() - i32(GetHeight()) * drawing.levelHeight;
    return Point(static_cast<i16>(left), static_cast<i16>(top));
}

void BattleUnit::Draw(const FieldDrawing& drawing) const
{
    Canvas* canvas = Canvas::Current();
    if (!canvas || !picture)
        return;
    const Point corner = DrawnCorner(drawing);
    BlendFilter* colour = side ? side->GetColourFilter() : nullptr;
    ::Filter* previous = canvas->Filter();
    // A selected unit is drawn through the side's tint combined with the default light; in either
    // branch, the canvas's previous filter is restored afterwards.
    if (selected)
    {
        CompositeFilter lit(colour, GraphicsManager::Defaults().light);
        canvas->SetFilter(&lit);
        picture->Draw(corner.x, corner.y);
    }
    else
    {
        canvas->SetFilter(colour);
        picture->Draw(corner.x, corner.y);
    }
    canvas->SetFilter(previous);
}

void BattleUnit::DescribeLook(const FieldDrawing& drawing, CellLook& look) const
{
    if (!picture)
        return;
    const BlendFilter* colour = side ? side->GetColourFilter() : nullptr;
    look.Add(picture, colour, selected ? 1 : 0,
             Rect(DrawnCorner(drawing), Size(picture->Width(), picture->Height())));
}

void BattleUnit::DescribeState(String& text) const
{
    const char* id = type ? type->GetId() : nullptr;
    (void)text.Format("%s %u at %02u:%02u patience %u budget %d", id ? id : "-", unsigned(soldiers),
                      unsigned(x), unsigned(y), unsigned(patience), int(pathBudget));
}

void BattleUnit::UpdateAnimation()
{
    BattleHost* host = BattleHost::Current();
    i8 rotation =
        host && host->HasView() ? static_cast<i8>(host->GetRotation() & 3) : AnimationVariant::NoView;
    directionAnimation = variant ? variant->ForDirection(facing, rotation) : nullptr;
    sequence = directionAnimation ? directionAnimation->ForAction(actionIndex) : nullptr;
    picture = sequence ? sequence->GetFrame(frame) : nullptr;
}

void BattleUnit::UpdatePosition()
{
    World* world = World::Current();
    i32 width = world ? world->GetCellWidth() : 0;
    i32 height = world ? world->GetCellHeight() : 0;
    BattleHost* host = BattleHost::Current();
    u32 rotation = 0;
    Point point;
    // With a view, the cell goes through the host's rotated projection; without one, cells lie on
    // a plain grid of the world's cell size.
    if (host && host->HasView())
    {
        rotation = host->GetRotation() & 3;
        point = host->FieldToScreen(x, y, rotation);
    }
    else
        point = Point(Truncated(x * width), Truncated(y * height));
    i32 px = point.x + width / 2;
    i32 py = point.y + height / 2;
    if (stepProgress > 0)
    {
        // The step as the view shows it: the facing turned back by the view's quarter turns.
        u32 shown = (facing + Direction::Count - 2 * rotation) % Direction::Count;
        // Each quarter turn of the view is two facings. The offset is the step's share of a cell:
        // width 32 at progress 50 moves 16 pixels by the shown direction's StepX.
        px += width * stepProgress / 100 * Direction::StepX[shown];
        py += height * stepProgress / 100 * Direction::StepY[shown];
    }
    position = Point(Truncated(px), Truncated(py));
}

bool BattleUnit::IsOnLastFrame() const
{
    u8 count = sequence ? sequence->GetCount() : 0;
    return count == 0 || frame + 1 >= count;
}

void BattleUnit::MoveTo(i32 cellX, i32 cellY)
{
    SetScript(new MoveScript(this, cellX, cellY));
}

void BattleUnit::Wander()
{
    SetScript(new WanderScript(this));
}

void BattleUnit::Chase(BattleUnit* unit)
{
    if (unit)
        SetScript(new ChaseScript(this, unit));
}

void BattleUnit::Attack(BattleUnit* unit, bool retarget)
{
    if (unit)
        SetScript(new AttackScript(this, unit, retarget));
}

void BattleUnit::Guard()
{
    SetScript(new GuardScript(this));
}

void BattleUnit::Siege()
{
    SetScript(new SiegeScript(this));
}

void BattleUnit::AttackNearest(bool retarget)
{
    if (BattleUnit* nearest = ChooseTarget())
        Attack(nearest, retarget);
}

void BattleUnit::SetScript(UnitScript* newScript)
{
    if (!newScript)
        return;
    // SetScript always takes ownership of the script; for a unit without soldiers, the new script
    // is retired straight away.
    if (soldiers == 0)
    {
        Retire(newScript);
        return;
    }
    UnitScript* old = script;
    script = newScript;
    if (old)
        Retire(old);
    // An interruptible action is dropped so that the next Update asks the new script; an
    // uninterruptible one runs to its end first.
    if (action && !action->IsUninterruptible())
        DropAction();
}

void BattleUnit::SetAction(UnitAction* newAction)
{
    DropAction();
    action = newAction;
    if (action)
        action->Start();
}

void BattleUnit::DropAction()
{
    UnitAction* old = action;
    action = nullptr;
    if (old)
        Retire(old);
}

void BattleUnit::ClearOrders()
{
    UnitScript* old = script;
    script = nullptr;
    if (old)
        Retire(old);
    if (action && !action->IsUninterruptible())
        DropAction();
}

void BattleUnit::Retire(UnitScript* old)
{
    // Finish runs now, so what the script holds is given back at once, while deletion waits for
    // DeleteRetired; a script the list cannot take is deleted here instead.
    old->Finish();
    if (!retiredScripts.Append(old))
        delete old;
}

void BattleUnit::Retire(UnitAction* old)
{
    if (!retiredActions.Append(old))
        delete old;
}

void BattleUnit::DeleteRetired()
{
    // Deleting a script may let go of nothing further: its children go with it.
    for (UnitScript* old : retiredScripts)
        delete old;
    retiredScripts.Clear();
    for (UnitAction* old : retiredActions)
        delete old;
    retiredActions.Clear();
}

BattleUnit* BattleUnit::ChooseTarget() const
{
    // limit shares out the attackers: 20 active units against 5 give 20 / 5 + 4 = 8. reach is 10
    // per range step, with exactly 10 raised to 14, as in IsInRange at height 0.
    BattleSide* enemy = Battle::GetOpponent(side);
    if (!enemy)
        return nullptr;
    u32 enemyActive = enemy->CountActive();
    if (enemyActive == 0)
        return nullptr;
    u8 limit = static_cast<u8>((side ? side->CountActive() : 0) / enemyActive + 4);
    u32 reach = 10u * (type ? type->GetRange() : 0);
    if (reach == 10)
        reach = 14;
    BattleUnit* visible = nullptr;
    BattleUnit* hidden = nullptr;
    u16 visibleDistance = 0;
    u16 hiddenDistance = 0;
    for (BattleUnit* other : enemy->GetUnits())
    {
        if (!other->IsActive())
            continue;
        u16 distance = GetDistance(other);
        // Among visible enemies the nearest wins, and a tie keeps the first; an enemy beyond reach
        // is passed over once limit units already attack it.
        if (CanSee(other))
        {
            if (visible && visibleDistance <= distance)
                continue;
            if (distance > reach && other->attackers >= limit)
                continue;
            visible = other;
            visibleDistance = distance;
        }
        else
        {
            // A hidden enemy counts only while below the limit, and it is returned only when no
            // enemy is visible.
            if (hidden && hiddenDistance <= distance)
                continue;
            if (other->attackers < limit)
            {
                hidden = other;
                hiddenDistance = distance;
            }
        }
    }
    return visible ? visible : hidden;
}

u16 BattleUnit::AttackChance(const UnitType* attacker, const UnitType* defender)
{
    // No weapon deals nothing; no shield, or one of Strength 0, divides by 1.
    const Weapon* weapon = attacker ? attacker->GetWeapon() : nullptr;
    const Shield* shield = defender ? defender->GetShield() : nullptr;
    u32 damage = weapon ? weapon->DamageAgainst(shield) : 0;
    u32 value = damage * (attacker ? attacker->GetAttack() : 0) / 100;
    u32 strength = shield && shield->GetStrength() > 0 ? shield->GetStrength() : 1;
    // Example: damage 20 and Attack 100 give value 20; against Strength 50 the chance is 20 x 100
    // / 50 = 40.
    return static_cast<u16>(value * 100 / strength);
}

bool BattleUnit::ResolveAttack(BattleUnit* attacker)
{
    i32 chance = AttackChance(attacker->GetType(), type);
    // Each level the defender stands above the attacker divides the chance further: two levels up
    // turns 60 into 20.
    i32 above = i32(GetHeight()) - i32(attacker->GetHeight());
    if (above > 0)
        chance /= above + 1;
    i32 ownCombat = side ? static_cast<i32>(side->GetCombat()) : 0;
    i32 theirCombat = attacker->GetSide() ? static_cast<i32>(attacker->GetSide()->GetCombat()) : 0;
    // The combat difference wraps to a signed byte; each point the defender is better removes a
    // tenth, so 2 points take 50 down to 40.
    i32 better = static_cast<i8>(static_cast<u8>(ownCombat - theirCombat));
    if (better > 0)
        chance -= better * chance / 10;
    // Clamped to 1..100, so every blow keeps some chance of landing.
    chance = chance < 1 ? 1 : chance > 100 ? 100 : chance;
    return Strike(static_cast<u8>(chance), attacker->GetSoldiers());
}

bool BattleUnit::Strike(u8 chance, u16 blows)
{
    // Each blow lands with chance percent and is then turned aside with Defense percent; every
    // toughness wounds make one casualty, and wounds carry over between strikes.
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
    // Casualties are only counted here, and soldiers change in ApplyLosses, so the result reports
    // only a unit that was already empty.
    return soldiers == 0;
}

void BattleUnit::ApplyLosses()
{
    if (casualties == 0)
        return;
    // The loss is capped at the soldiers left and also taken off this type's army entry, never
    // below 0, so the army holds the survivors.
    u16 lost = casualties > soldiers ? soldiers : casualties;
    soldiers = static_cast<u16>(soldiers - lost);
    if (Army* army = side ? side->GetArmy() : nullptr)
        if (ArmyEntry* entry = army->Find(type))
            entry->SetCount(entry->GetCount() > lost ? static_cast<u16>(entry->GetCount() - lost) : 0);
    casualties = 0;
    Battle* battle = Battle::Current();
    if (battle)
        battle->NoteCasualties();
    if (soldiers > 0)
        return;
    // On falling, the hook runs, the orders end, the fall action replaces whatever was running,
    // the cell is released if it still holds this unit, and the battle is told.
    OnFalling();
    ClearOrders();
    SetAction(new UnitAction(this, DirectionAnimation::Fall, false));
    if (cell && cell->GetOccupant() == this)
        cell->ReleaseUnit();
    if (battle)
    {
        battle->NotifyUnitFallen(this);
        if (PreferenceCatalogue::GetBoolean("FallSounds"))
            battle->QueueSound(type ? type->GetFallSound() : nullptr);
    }
}

bool BattleUnit::Advance(u8 step)
{
    // Progress counts in hundredths of a step, with the remainder kept: steps of 30 give 30, 60,
    // 90, then 120, which completes the step and carries 20.
    stepProgress = static_cast<u8>(stepProgress + step);
    if (stepProgress < 100)
    {
        UpdatePosition();
        return false;
    }
    stepProgress = static_cast<u8>(stepProgress - 100);
    // The claimed cell is the one the step leads to.
    if (cell)
    {
        x = cell->GetX();
        y = cell->GetY();
    }
    else
    {
        x = static_cast<u8>(x + Direction::StepX[facing]);
        y = static_cast<u8>(y + Direction::StepY[facing]);
    }
    UpdatePosition();
    return true;
}

bool BattleUnit::Rest()
{
    // Patience drops by one per call and stops at 0; the result is true while some is left.
    if (patience > 0)
        --patience;
    return patience > 0;
}

void BattleUnit::Exert()
{
    // Gives back one point per call, up to the type's latency, where patience starts.
    if (type && patience < type->GetLatency())
        ++patience;
}

void BattleUnit::AddAttacker()
{
    if (attackers < 0xFFFF)
        ++attackers;
}

void BattleUnit::RemoveAttacker()
{
    if (attackers > 0)
        --attackers;
}

u32 BattleUnit::DistanceTo(i32 cellX, i32 cellY) const
{
    return BattleMap::Estimate(x, y, cellX, cellY);
}

u16 BattleUnit::GetDistance(const BattleUnit* other) const
{
    // Each level of height difference adds 5 to the map's estimate, and the sum is capped at
    // 0xFFFF.
    i32 own = GetHeight();
    i32 theirs = other->GetHeight();
    u32 distance =
        DistanceTo(other->x, other->y) + 5u * static_cast<u32>(own > theirs ? own - theirs : theirs - own);
    return static_cast<u16>(distance > 0xFFFF ? 0xFFFF : distance);
}

bool BattleUnit::IsInRange(const BattleUnit* other) const
{
    // Reach grows by 5 per height level and 10 per range step: range 3 at height 1 gives 5 x (1 +
    // 6) = 35; exactly 10 (range 1 on the ground) becomes 14.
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
    // Example: Defense 20 and value 50 give perBlow 40, and three soldiers take the miss chance
    // from 100 to 60, 36, then 21.
    if (perBlow <= 0)
        return 100;
    if (perBlow > 100)
        perBlow = 100;
    // The cache holds MissCacheSize results, overwritten in turn, keyed by value, defence and the
    // current soldier count.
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
    // The budget refills by BudgetPerTick, up to MaxPathBudget, however far below zero searching
    // drove it.
    i32 restored = pathBudget + BudgetPerTick;
    pathBudget = static_cast<i16>(restored > MaxPathBudget ? MaxPathBudget : restored);
}
