#pragma once

// The console service of the current battle, "battle": its speed, the battle view's debug overlay
// and grid, and the units by their number (their index in the battle's list of units): listing and
// selecting them and giving them orders. Made by the battle and deleted with it, so a console
// connected to it is disconnected when the battle ends.
//
// A cell for "script <index> move" must lie on the battle map: the order takes the column and row
// as bytes, and a cell off the map would send the unit after a place it can never reach.

#include "foundation/console/Service.h"

class ConsoleLine;

class BattleConsole : public Service
{
public:
    BattleConsole();
    ~BattleConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;

private:
    void Script(ServiceSession& session, const ConsoleLine& line);
};
