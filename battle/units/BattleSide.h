#pragma once

// One side of a battle: the invader or the defender (the fortress view of a land has only the
// defender).
//
// A side turns an Army (one count per unit type) into battle units. Every troop branch becomes a
// UnitGroup, split into at most the world's "MaxUnits" units shared among the branches by their
// troops (the battle passes the larger army's total, so both sides are cut to the same scale), and
// never more than the type's own MaxUnits; the world's "Elite" type becomes the single EliteUnit
// that the player commands. The side fights with the army it was made from: casualties come off it
// as they happen, so it always holds the survivors.
//
// Deployment puts the groups on the grid: in a rectangle whose half nearer the enemy takes the front
// groups and the other half the rear ones (the unit type's "Position"), each group arranged by its
// type's Formation around a centre, facing the way the mode gives (0 north, 1 south, 2 west,
// 3 east); or into the pieces of the land's fortress; or scattered at random (the fortress view).
//
// The side owns its units and groups. Every tick it runs its units and then applies their losses, so
// the casualties of a tick take effect only after all units of the side have acted. A side is
// defeated when it gave up or none of its units is still active.
//
// Its units are drawn tinted in the owner's colour: the side owns a blend filter of that colour at
// alpha 60 (none without an owner).

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/ReferenceList.h"
#include "foundation/geometry/Point.h"

class Animation;
class Army;
class BlendFilter;
class BattleUnit;
class EliteUnit;
class FieldObject;
class Fortress;
class FortressPart;
class Player;
class UnitGroup;
class UnitType;

class BattleSide
{
public:
    // The facing each deployment mode gives: north, south, west, east.
    static constexpr u8 ModeFacing[4] = {0, 4, 6, 2};
    // The depth of the strips the sides of a fortress battle deploy in.
    static constexpr u8 StripDepth = 6;
    // How strongly the owner's colour tints the units (of 256).
    static constexpr u8 ColourAlpha = 60;

    // A side without owner, army or units (the units of the tests are made on their own).
    BattleSide();
    // Splits the army into units. `total` 0 means the army's own total. The owner may be none.
    // With an owner, the colour filter is made of its colour.
    BattleSide(Army& army, u16 total, Player* owner);
    ~BattleSide();

    BattleSide(const BattleSide&) = delete;
    BattleSide& operator=(const BattleSide&) = delete;

    // Takes a unit made on its own into the side, which owns it from then on (the tests and the
    // tools make units one by one). A unit the list cannot take is deleted.
    void Enlist(BattleUnit* unit);

    // The units with soldiers that stand on the field.
    u8 CountActive() const;
    bool IsDefeated() const;
    // The side gives up (the battle dialog's retreat, or a withdrawal): it counts as defeated.
    void GiveUp() { gaveUp = 1; }

    // The picture point of the side on the battle view: the elite's position when there is an
    // elite; else the mean position of the units with soldiers; else the middle of the picture.
    Point GetCentre() const;
    // Scrolls the battle view to the centre, or moves it a step toward it.
    void CenterView() const;
    void FollowView() const;

    // Deployment.
    void Deploy(u8 x, u8 y, u8 w, u8 h, u8 mode);
    // Each unit in turn is stationed on the first fortress part that takes it (ProbeCell); the units
    // no part takes stand together north of the fortress, facing south.
    void DeployInFortress(Fortress* fortress);
    // Each unit tries random cells of the world's field size (facing at random) until one takes it;
    // after as many draws as the grid has cells it stands on the cell nearest the last draw instead.
    void ScatterUnits();
    // Spreads the groups along the front: east-west for modes 0 and 1, north-south for 2 and 3.
    void PlaceGroups(const ReferenceList<UnitGroup>& placed, u8 x, u8 y, u8 w, u8 h, u8 mode);
    // Stations the unit on the part facing south: n draws of one of its n pieces, then each piece in
    // order; false when the part does not take the unit's type, or has no pieces.
    static bool ProbeCell(FortressPart* part, BattleUnit* unit);

    // One tick: every unit updates, then every unit with soldiers applies its losses.
    void Update();
    // Every unit with soldiers wanders (the fortress view, and the survivors after a battle).
    void Refresh();
    // The notices, to every unit with soldiers.
    void ForEachUnitFallen(BattleUnit* fallen);
    void ForEachFieldChanged(FieldObject* object);
    void ForEachDefenderNotice(BattleUnit* intruder);

    Player* GetOwner() const { return owner; }
    u32 GetCombat() const { return combat; }
    // The army the side fights with; none for a side made without one.
    Army* GetArmy() const { return army; }
    Animation* GetAnimation() const { return animation; }
    // The owner's colour at alpha 60, through which the units are drawn; none without an owner.
    BlendFilter* GetColourFilter() const { return colour; }
    const ObjectList<BattleUnit>& GetUnits() const { return units; }
    const ObjectList<UnitGroup>& GetGroups() const { return groups; }
    EliteUnit* GetElite() const { return elite; }
    u8 HasGivenUp() const { return gaveUp; }
    u8 HoldsFortress() const { return holdsFortress; }

private:
    // Makes the units of one branch of c soldiers: n = MaxUnits x c / total, at most the type's
    // MaxUnits, at least 1, at most c; the soldiers shared out as evenly as they go, the larger
    // shares last.
    void Split(UnitGroup* group, UnitType* type, u16 c, u16 total);
    // Keeps the unit; one the list cannot take is deleted.
    bool Adopt(BattleUnit* unit, UnitGroup* group);

    Player* owner = nullptr;
    u32 combat = 0;
    Army* army = nullptr;
    Animation* animation = nullptr;
    BlendFilter* colour = nullptr;
    ObjectList<BattleUnit> units;
    ObjectList<UnitGroup> groups;
    EliteUnit* elite = nullptr;
    u8 gaveUp = 0;
    u8 holdsFortress = 0;
};
