#pragma once

// What the battle asks of the screens, as far as the screens serve it today: the application timer
// that ticks the running battle, and an attack's battle run on the application's loop. Installed by
// GameHooks.
//
// RunBattle shows the battle while the application's loop runs until the battle ends, the battle
// goes (a game that ends deletes it) or the program quits. An automatic battle (no person takes
// part) starts at once at the fastest speed; every 2000 ms the map screen offers its long-battle
// dialog (MapScreen::ShowLongBattleDialog, which waits while a modal form is open). A battle
// watched in the battle dialog waits there for the person to start it; when it has ended the
// dialog closes, or, on the battle screen, the survivors wander while the outcome shows. Until the
// battle screen exists its battles run as automatic ones, and so does a battle whose dialog cannot
// open. Without an Application nothing is shown and the runner ticks the battle itself.

#include "battle/core/BattleHost.h"

class Timer;

class GameBattleHost : public BattleHost
{
public:
    static constexpr u32 LongBattlePeriod = 2000;

    GameBattleHost() = default;
    ~GameBattleHost() override;

    GameBattleHost(const GameBattleHost&) = delete;
    GameBattleHost& operator=(const GameBattleHost&) = delete;

    void StartTimer(u32 period) override;
    void SetTimerPeriod(u32 period) override;
    void StopTimer() override;
    // The battle dialog's.
    bool IsDialogOpen() override;
    void RefreshArmies() override;
    Shown RunBattle(Battle& battle, BattleRunner::Presentation presentation) override;

    // The battle's timer while it runs; null otherwise.
    Timer* BattleTimer() const { return battleTimer; }

private:
    // The battle dialog from the form cache, opened; false without its record.
    static bool OpenBattleDialog();
    void OnBattleTimer();
    void OnLongBattleTimer();

    Timer* battleTimer = nullptr;
};
