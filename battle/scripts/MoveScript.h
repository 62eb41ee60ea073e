#pragma once

// Moving to a cell along a searched path, one step at a time.
//
// Without a next cell the script takes the first step of its path, searching one when the path is
// empty (a search the unit's budget cannot pay waits a tick and tries again; an empty path means the
// unit stands there or no way exists, and the move is finished). Then, by what the next cell holds:
// - it cannot be walked on (an obstacle, a standing piece, a filled moat): the unit breaks at it,
//   in the fortress view, where nobody besieges anything, the move ends;
// - nobody stands on it: the unit moves there;
// - an enemy: the unit attacks it;
// - a friend: the unit waits a tick; once its patience is gone it searches a way around friends.
// A field object destroyed elsewhere spoils the plan (the unit searches again and may use the new
// opening), unless it is a moat this unit can dig through anyway.

#include "battle/scripts/UnitScript.h"
#include "foundation/containers/ReferenceList.h"

class MoveScript : public UnitScript
{
public:
    // The target is held to the grid's last row and column.
    MoveScript(BattleUnit* unit, i32 x, i32 y);

    UnitAction* Next() override;
    void OnFieldChanged(FieldObject* object) override;
    // The ground rectangles of the cells still ahead, darkened to half.
    void DrawDebug(const FieldDrawing& drawing) override;

    u8 GetTargetX() const { return targetX; }
    u8 GetTargetY() const { return targetY; }
    FieldObject* GetNextCell() const { return nextCell; }
    // The cells still ahead, the target first and the next step last (the battle view's overlay
    // draws them).
    const ReferenceList<FieldObject>& GetPath() const { return path; }
    bool IsAvoidingFriends() const { return avoidFriends != 0; }

private:
    void Replan();

    u8 targetX = 0;
    u8 targetY = 0;
    FieldObject* nextCell = nullptr;
    ReferenceList<FieldObject> path;
    u8 avoidFriends = 0;
};
