#include "app/GameBattleHost.h"

#include "app/dialogs/LongBattleDialog.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "ui/app/Application.h"
#include "ui/timers/MethodTimer.h"

GameBattleHost::~GameBattleHost()
{
    StopTimer();
}

void GameBattleHost::StartTimer(u32 period)
{
    if (!Application::Current())
        return;
    if (battleTimer)
        battleTimer->SetPeriod(period);
    else
        battleTimer = new MethodTimer<GameBattleHost>(period, true, this, &GameBattleHost::OnBattleTimer);
    battleTimer->Start();
}

void GameBattleHost::SetTimerPeriod(u32 period)
{
    if (battleTimer)
        battleTimer->SetPeriod(period);
}

void GameBattleHost::StopTimer()
{
    if (!battleTimer)
        return;
    Timer* stopped = battleTimer;
    battleTimer = nullptr;
    stopped->Release();
}

void GameBattleHost::OnBattleTimer()
{
    if (Battle* battle = Battle::Current())
        battle->Tick();
}

void GameBattleHost::OnLongBattleTimer()
{
    if (MapScreen* screen = MapScreen::Current())
        screen->ShowLongBattleDialog();
}

BattleHost::Shown GameBattleHost::RunBattle(Battle& battle, BattleRunner::Presentation presentation)
{
    Application* application = Application::Current();
    if (!application)
        return Shown::No;
    // The battle dialog and the battle screen come later: their battles run as automatic ones.
    if (presentation != BattleRunner::Presentation::Automatic)
        battle.SetSpeed(Battle::AutomaticSpeed);
    Timer* reminder = nullptr;
    if (presentation == BattleRunner::Presentation::Automatic)
        reminder =
            new MethodTimer<GameBattleHost>(LongBattlePeriod, true, this, &GameBattleHost::OnLongBattleTimer);
    // A game that ends meanwhile deletes the battle: it is then no longer the current one.
    const Battle* running = &battle;
    bool quitting = application->IsQuitting();
    while (!quitting && Battle::Current() == running && !battle.HasEnded())
        quitting = application->ProcessEvents();
    if (reminder)
        reminder->Release();
    // The reminder's window goes with the battle, so that a game nobody watches moves on.
    LongBattleDialog::CloseShown();
    return quitting ? Shown::Quitting : Shown::Ended;
}
