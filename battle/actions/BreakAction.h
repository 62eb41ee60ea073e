#pragma once

// Striking a field object that blocks the way (an obstacle, a fortress piece, the moat) until it
// loses a level or is gone.

#include "battle/actions/UnitAction.h"

class FieldObject;

class BreakAction : public UnitAction
{
public:
    BreakAction(BattleUnit* unit, FieldObject* object);

    // Done when the object lost a level or was already destroyed.
    bool Step() override;

    FieldObject* GetObject() const { return object; }

private:
    FieldObject* object;
};
