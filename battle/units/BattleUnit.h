#pragma once

// A body of soldiers of one unit type on one cell of the battle grid.
//
// Every tick the unit thinks (takes a script when it has none), takes its next timed action from its
// script (a random wait when there is none), animates, and carries the action one step further
// (Update). Units choose targets, hit each other with volleys of blows resolved soldier by soldier,
// collect wounds and casualties, and fall when their last soldier dies. Casualties of a tick come
// off the unit and its side's army when the side applies them, after all its units acted
// (ApplyLosses), so the army that remains after the battle is the survivors.
//
// Distances, ranges and sight are measured on the grid (in tenths of a cell, 5 per level of height
// between the units). Patience: a unit starts with its type's patience limit; each step of a move,
// break or attack adds one back (Exert), each tick of waiting takes one away (Rest); a unit blocked
// by friends with no patience left plans around them.
//
// The unit owns its script and its action. Scripts and actions it lets go are kept until the start
// of its next update and deleted there (Retire), because a notice may let go of the very script or
// action whose code is running.
//
// A unit that found no cell to stand on when its side deployed is inert: it never acts, nobody
// chooses it as a target, and it does not keep its side from being defeated (its soldiers stay in
// the army).
//
// Every unit appends itself to the current battle's list of units when it is made and takes itself
// out when it is deleted. It does not own its cell; the battle map outlives its units.

#include "foundation/Types.h"
#include "foundation/containers/ReferenceList.h"
#include "foundation/geometry/Point.h"

class AnimationVariant;
class String;
class BattleSide;
class DirectionAnimation;
class FieldObject;
class FrameSequence;
class Icon;
class UnitAction;
class UnitScript;
class UnitType;
struct FieldDrawing;
class CellLook;

class BattleUnit
{
public:
    // The search budget a unit starts with and never exceeds, and what each battle tick gives back.
    static constexpr i16 MaxPathBudget = 500;
    static constexpr i16 BudgetPerTick = 50;

    BattleUnit(BattleSide* side, UnitType* type, u16 soldiers);
    virtual ~BattleUnit();

    BattleUnit(const BattleUnit&) = delete;
    BattleUnit& operator=(const BattleUnit&) = delete;

    // Gives the unit a script when it needs one: guarding where its side holds the fortress,
    // attacking the nearest enemy otherwise. Nothing for a unit with a script or without soldiers.
    virtual void Think();
    // The unit was attacked: unless its own target is at least as near, it turns on the attacker.
    virtual void OnAttacked(BattleUnit* attacker);
    // A unit fell: the action hears of it, then the script; a fallen target is forgotten.
    virtual void OnUnitFallen(BattleUnit* fallen);
    // A field object was destroyed: the script may have to plan anew.
    virtual void OnFieldChanged(FieldObject* object);
    // An invader stepped into the fortress.
    virtual void OnDefenderNotice(BattleUnit* intruder);

    // One tick: think, take the next action when there is none, animate, step the action.
    void Update();

    // Placement. Occupy takes the cell facing that way; it fails off the grid, on an occupied cell
    // and where the cell is not free for this unit. PlaceNear takes the cell or the nearest one that
    // accepts the unit, ring by ring around it; where no cell is left on the whole grid it clears the
    // nearest obstacle and stands there; a unit that still finds nothing stays unplaced (inert).
    [[nodiscard]] bool Occupy(i32 cellX, i32 cellY, u32 direction);
    bool PlaceNear(i32 cellX, i32 cellY, u32 direction);
    // Claims the cell for a step: the old cell loses the unit at once. An invader stepping onto a
    // fortress cell from outside alerts the defenders.
    void EnterCell(u8 cellX, u8 cellY);
    // The level the unit stands at: its cell's height for this unit (a defender in its gate stands
    // at 0); 0 without a cell.
    u8 GetHeight() const;

    // Facing and animation.
    void SetFacing(u32 direction);
    // Faces toward the cell (the nearest of the eight directions; east for the own cell).
    void FaceCell(i32 cellX, i32 cellY);
    void SetActionIndex(u32 index);
    // After the view turned: the direction animation, the position and the frame anew.
    void RefreshAnimation();
    void UpdateAnimation();
    void UpdatePosition();
    // Whether the animation shows the last frame of its sequence (always, without frames).
    bool IsOnLastFrame() const;
    // Draws the current frame on the current canvas in picture coordinates: centred on the unit's
    // position across, standing on the bottom of its cell raised by its level, through the side's
    // colour filter; a selected unit is lit as well. Nothing without a frame.
    void Draw(const FieldDrawing& drawing) const;
    // What Draw draws, as a part of its cell's look: the frame, where, through which filter.
    void DescribeLook(const FieldDrawing& drawing, CellLook& look) const;
    // The unit's own line of the battle view's debug overlay: its type, soldiers, cell, patience
    // and search budget ("Knight 5 at 03:04 patience 12 budget 500").
    void DescribeState(String& text) const;

    // Orders: each replaces the script (SetScript).
    void MoveTo(i32 cellX, i32 cellY);
    void Wander();
    void Chase(BattleUnit* unit);
    void Attack(BattleUnit* unit, bool retarget);
    void Guard();
    void Siege();
    void AttackNearest(bool retarget);
    // A unit without soldiers lets the new script go at once; otherwise the old script goes and an
    // interruptible action is dropped (a move finishes first).
    void SetScript(UnitScript* newScript);
    // Drops the current action and starts the new one.
    void SetAction(UnitAction* newAction);
    void DropAction();
    // The script goes, and the action unless it cannot be interrupted.
    void ClearOrders();
    // Keeps a let-go script or action until the next update, when it is deleted; a script's orders
    // end at once (UnitScript::Finish).
    void Retire(UnitScript* old);
    void Retire(UnitAction* old);

    // Ranges. Distances are estimates from the unit's cell in tenths of a cell.
    u32 DistanceTo(i32 cellX, i32 cellY) const;
    // The distance to the other unit, 5 more per level of height between them.
    u16 GetDistance(const BattleUnit* other) const;
    // Within 5 x (own level + 2 x the type's Range); a reach of exactly 10 counts as 14, so that
    // Range 1 on the ground reaches the eight neighbours.
    bool IsInRange(const BattleUnit* other) const;
    // No raised cell lies between the two.
    bool CanSee(const BattleUnit* other) const;
    // The percent chance that every soldier misses an object of that defence when each hits with
    // chance `value`: 100 for a unit without soldiers or when no blow can get through, 0 once it
    // rounds down to nothing. The last few answers are kept while the soldiers stay the same, so a
    // search that asks for every cell computes each once.
    u32 EstimateMissChance(u8 value, u8 defence) const;

    // Combat.
    // The enemy to attack: the nearest one in sight unless it already draws as many attackers as a
    // target should (the own side's active units per active enemy, plus 4) and is beyond reach;
    // else the nearest hidden one that does not draw that many; none when the enemy has no active
    // unit. Ties keep the earlier unit.
    BattleUnit* ChooseTarget() const;
    // The attacker's volley against this unit: the weapon's damage against this unit's shield,
    // scaled by the attacker's Attack and divided by the shield's Strength, lessened by height and
    // by the better Combat skill of this unit's side, held to 1..100 percent; one blow per soldier
    // of the attacker. True when this unit has no soldiers.
    bool ResolveAttack(BattleUnit* attacker);
    // The percent chance of an attacker's blow against a defender by their types alone, before
    // height and skill (and not yet held to 1..100): the weapon's damage against the shield (the
    // weapon's own damage when the table names no such shield) times the Attack, in percent of the
    // shield's Strength. No weapon deals nothing; no shield, or one of Strength 0, divides by 1.
    static u16 AttackChance(const UnitType* attacker, const UnitType* defender);
    // `blows` blows of `chance` percent: a blow that lands wounds unless a second roll falls below the
    // type's Defense; wounds that reach the type's Strength make a casualty. The volley stops when
    // every soldier is a casualty. True when the unit has no soldiers.
    bool Strike(u8 chance, u16 blows);
    // The tick's casualties come off the unit and its side's army; a unit that lost its last soldier
    // falls (its orders cleared, the fall shown, its cell freed, every unit told, its sound queued
    // when "FallSounds" is on).
    void ApplyLosses();
    // Moves the step on by `step` hundredths of a cell; true when the unit arrived in the next cell.
    bool Advance(u8 step);
    // Waiting costs patience (false once none is left); effort brings it back up to the limit.
    bool Rest();
    void Exert();
    void AddAttacker();
    void RemoveAttacker();

    // One node of a search: the budget drops by one, even below zero.
    void SpendSearchNode();
    // A battle tick: the budget grows by BudgetPerTick, up to MaxPathBudget.
    void RestoreBudget();

    BattleSide* GetSide() const { return side; }
    UnitType* GetType() const { return type; }
    u16 GetSoldiers() const { return soldiers; }
    u16 GetCasualties() const { return casualties; }
    u8 GetWounds() const { return wounds; }
    u32 GetFacing() const { return facing; }
    u32 GetActionIndex() const { return actionIndex; }
    u8 GetFrame() const { return frame; }
    Icon* GetPicture() const { return picture; }
    AnimationVariant* GetVariant() const { return variant; }
    const FrameSequence* GetSequence() const { return sequence; }
    u8 GetX() const { return x; }
    u8 GetY() const { return y; }
    u8 GetStepProgress() const { return stepProgress; }
    u16 GetAttackers() const { return attackers; }
    u8 GetPatience() const { return patience; }
    FieldObject* GetCell() const { return cell; }
    const Point& GetPosition() const { return position; }
    UnitAction* GetAction() const { return action; }
    UnitScript* GetScript() const { return script; }
    BattleUnit* GetTarget() const { return target; }
    void SetTarget(BattleUnit* unit) { target = unit; }
    i16 GetPathBudget() const { return pathBudget; }
    void SetPathBudget(i16 value) { pathBudget = value; }
    u8 IsSelected() const { return selected; }
    void SetSelected(u8 value) { selected = value; }
    bool IsPlaced() const { return placed != 0; }
    // Placed and with soldiers: the unit takes part in the fight.
    bool IsActive() const { return placed != 0 && soldiers > 0; }

protected:
    // The unit's last soldier fell; the elite lets go of its selected target first.
    virtual void OnFalling();
    // Deletes what Retire kept.
    void DeleteRetired();

    BattleUnit* target = nullptr;

private:
    // The frame's top-left corner in picture coordinates; the unit has a frame.
    Point DrawnCorner(const FieldDrawing& drawing) const;

    struct MissEstimate
    {
        u8 value;
        u8 defence;
        u16 soldiers;
        u8 result;
        u8 used;
    };
    static constexpr u8 MissCacheSize = 4;

    // Takes the cell without looking whether it is free.
    void Put(FieldObject* at, u32 direction);

    BattleSide* side;
    UnitType* type;
    u16 soldiers;
    u16 casualties = 0;
    u8 wounds = 0;
    u32 facing = 0;
    u32 actionIndex = 0;
    AnimationVariant* variant = nullptr;
    DirectionAnimation* directionAnimation = nullptr;
    FrameSequence* sequence = nullptr;
    Icon* picture = nullptr;
    u8 frame = 0;
    u8 x = 0;
    u8 y = 0;
    u8 stepProgress = 0;
    // Counted in 16 bits: more attack scripts may aim at one unit than a byte holds.
    u16 attackers = 0;
    u8 patience = 0;
    FieldObject* cell = nullptr;
    Point position;
    UnitAction* action = nullptr;
    UnitScript* script = nullptr;
    i16 pathBudget = MaxPathBudget;
    u8 selected = 0;
    u8 placed = 0;
    ReferenceList<UnitScript> retiredScripts;
    ReferenceList<UnitAction> retiredActions;
    mutable MissEstimate missCache[MissCacheSize] = {};
    mutable u8 missCacheNext = 0;
};
