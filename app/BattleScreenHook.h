#pragma once

// The battle screen as the dialogs see it: the one route by which they reach it. The battle screen
// installs itself as it is made and goes with it, so these calls reach the screen exactly while
// there is one; with none every operation does nothing and every question is answered no (see
// Hook).

#include "foundation/Hook.h"

class BattleScreenHook : public Hook<BattleScreenHook>
{
public:
    // The fortress's construction panel read again (its stock was allocated).
    virtual void RefreshConstruction();
    // The field was made anew (the fortress dug a moat): the view builds its picture again.
    virtual void ReloadField();
    // The screen, just made ready to open, shows the running attack's battle.
    virtual void ShowBattle();
    // The screen, when it is open, gives way to the map screen.
    virtual void GiveWayToMap();
    // The screen's music played when the screen is shown; false when it is not.
    virtual bool PlayShownMusic();
};
