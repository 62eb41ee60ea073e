#pragma once

// What the battle asks of the screens, as far as the screens serve it today: the application timer
// that ticks the running battle, and an attack's battle run on the application's loop. Installed by
// GameHooks.
//
// RunBattle shows an automatic battle (no person takes part) while the application's loop runs
// until the battle ends, the battle goes (a game that ends deletes it) or the program quits; every
// 2000 ms the map screen offers its long-battle dialog (MapScreen::ShowLongBattleDialog, which
// waits while a modal form is open). Until the battle dialog and the battle screen exist, the
// battles a person takes part in run the same way at the automatic speed. Without an Application
// nothing is shown and the runner ticks the battle itself.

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
    Shown RunBattle(Battle& battle, BattleRunner::Presentation presentation) override;

    // The battle's timer while it runs; null otherwise.
    Timer* BattleTimer() const { return battleTimer; }

private:
    void OnBattleTimer();
    void OnLongBattleTimer();

    Timer* battleTimer = nullptr;
};
