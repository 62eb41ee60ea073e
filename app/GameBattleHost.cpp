#include "app/GameBattleHost.h"

#include "app/GameApplication.h"
#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/LongBattleDialog.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "battle/units/BattleSide.h"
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

bool GameBattleHost::IsDialogOpen()
{
    BattleDialog* dialog = BattleDialog::Current();
    return dialog && dialog->IsOpen();
}

void GameBattleHost::RefreshArmies()
{
    if (BattleDialog* dialog = BattleDialog::Current())
        dialog->RefreshArmies();
}

bool GameBattleHost::OpenBattleDialog()
{
    GameApplication* game = GameApplication::Current();
    Form* dialog = game ? game->Forms().ShowForm("BattleDialog") : nullptr;
    if (!dialog)
        return false;
    dialog->Open();
    return dialog->IsOpen();
}

BattleHost::Shown GameBattleHost::RunBattle(Battle& battle, BattleRunner::Presentation presentation)
{
    Application* application = Application::Current();
    if (!application)
        return Shown::No;
    Timer* reminder = nullptr;
    if (presentation == BattleRunner::Presentation::Dialog && !OpenBattleDialog())
        presentation = BattleRunner::Presentation::Automatic;
    // The battle screen comes later: its battles run as automatic ones.
    if (presentation == BattleRunner::Presentation::Screen)
        presentation = BattleRunner::Presentation::Automatic;
    if (presentation == BattleRunner::Presentation::Automatic)
    {
        // Nobody watches it: it runs at once, at the fastest speed.
        battle.SetSpeed(Battle::AutomaticSpeed);
        battle.Start();
        reminder =
            new MethodTimer<GameBattleHost>(LongBattlePeriod, true, this, &GameBattleHost::OnLongBattleTimer);
    }
    // A game that ends meanwhile deletes the battle: it is then no longer the current one.
    const Battle* running = &battle;
    bool quitting = application->IsQuitting();
    while (!quitting && Battle::Current() == running && !battle.HasEnded())
        quitting = application->ProcessEvents();
    if (reminder)
        reminder->Release();
    if (Battle::Current() == running && presentation != BattleRunner::Presentation::Automatic)
    {
        if (IsDialogOpen())
            BattleDialog::Current()->Close();
        else
        {
            // The battle screen shows the outcome: the survivors wander.
            if (BattleSide* side = battle.GetInvaderSide())
                side->Refresh();
            if (BattleSide* side = battle.GetDefenderSide())
                side->Refresh();
        }
    }
    // The reminder's window goes with the battle, so that a game nobody watches moves on.
    LongBattleDialog::CloseShown();
    return quitting ? Shown::Quitting : Shown::Ended;
}
