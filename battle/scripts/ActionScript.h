#pragma once

// A script of one action: Next yields it once, handing it over, and then nothing. An action never
// yielded is deleted with the script.

#include "battle/scripts/UnitScript.h"

class ActionScript : public UnitScript
{
public:
    explicit ActionScript(UnitAction* action);
    ~ActionScript() override;

    UnitAction* Next() override;

private:
    UnitAction* action;
};
