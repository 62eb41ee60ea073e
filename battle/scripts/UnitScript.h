#pragma once

// The standing order of a battle unit: it turns an intention (move to a cell, wander, chase,
// attack, besiege, guard) into the unit's next UnitAction each time the unit has finished one.
//
// Scripts form a small tree: a composite script holds one child and plans a new child whenever the
// current one is exhausted. A script that yields no action is finished, and its holder (the parent,
// or the unit for its own script) lets it go. Scripts hear the unit's notices (a unit fell, a field
// object was destroyed, an intruder entered the fortress).
//
// Letting go is safe while the script's own code runs: a notice may make a script abort itself
// (a target fell) or make a guard replace the child whose Next is running. So a script is never
// deleted where it is let go: its holder detaches it, ends its orders at once (Finish: an attack
// stops counting against its target) and hands it to the unit (BattleUnit::Retire), which deletes
// it at the start of its next update, when none of its scripts can be running. A detached script is
// never called again.
//
// Every script carries a description for the console ("move to %02d:%02d", "attack %02d"; the
// number of a unit is its index in the battle's list of all units when the script was made),
// formatted when read.

#include "foundation/Types.h"
#include "foundation/text/DeferredText.h"

class BattleUnit;
class CompositeScript;
class FieldObject;
class UnitAction;
struct FieldDrawing;

class UnitScript
{
public:
    explicit UnitScript(BattleUnit* unit);
    // A script whose ending does something runs Finish in its own destructor too, so that a script
    // deleted without being let go first still gives back what it holds.
    virtual ~UnitScript();

    UnitScript(const UnitScript&) = delete;
    UnitScript& operator=(const UnitScript&) = delete;

    // The next action, owned by the caller; none when the script is finished.
    virtual UnitAction* Next();
    virtual void OnUnitFallen(BattleUnit* fallen);
    // A field object was destroyed.
    virtual void OnFieldChanged(FieldObject* object);
    // A unit stepped onto a fortress cell from outside.
    virtual void OnDefenderNotice(BattleUnit* intruder);
    // Draws what the script is about on the current canvas in picture coordinates, for the battle
    // view's debug overlay. Nothing in the base.
    virtual void DrawDebug(const FieldDrawing& drawing);
    // The script's orders end: whatever it holds of other units is given back. Runs once, when the
    // script is let go or deleted; the children of a composite end with it.
    void Finish();

    // The script gives up: its parent drops it, or, without a parent, the unit clears its orders.
    void Abort();

    BattleUnit* GetUnit() const { return unit; }
    CompositeScript* GetParent() const { return parent; }
    void SetParent(CompositeScript* script) { parent = script; }
    const String& GetDescription() const { return description.Text(); }

protected:
    // What Finish does beyond marking the script finished.
    virtual void OnFinish();

    BattleUnit* unit;
    CompositeScript* parent = nullptr;
    DeferredText description;

private:
    u8 finished = 0;
};
