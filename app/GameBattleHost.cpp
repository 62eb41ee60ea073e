/*
 * Connects a running battle to the game's screens and dialogs. A repeating timer ticks the current
 * battle, and requests such as redraws, scrolling and field-to-screen positions go to the current
 * battle view only once its field has a layout; before that they do nothing or return empty
 * values. RunBattle picks how the battle is shown. When nothing shows it, the battle runs at
 * automatic speed with a long-battle reminder timer. It then processes the application's events
 * until the battle ends, stops being the current one, or the program quits.
 */
#include "app/GameBattleHost.h"

#include "app/GameApplication.h"
#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/LongBattleDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "battle/units/BattleSide.h"
#include "media/sound/SoundSystem.h"
#include "ui/app/Application.h"
#include "ui/timers/MethodTimer.h"

GameBattleHost::~GameBattleHost()
{
    // Stopping the timer here keeps it from calling OnBattleTimer on a host that no longer exists.
    StopTimer();
}

void GameBattleHost::StartTimer(u32 period)
{
    // Without an application no timer is made, so OnBattleTimer never runs and the battle is not
    // ticked from here.
    if (!Application::Current())
        return;
    // An existing timer is reused with the new period, so repeated starts never leave two timers
    // ticking the same battle.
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
    // The member is cleared before Release, so it never points to a released timer, and a second
    // StopTimer returns at once.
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

BattleView* GameBattleHost::ShownView()
{
    BattleView* view = BattleView::Current();
    // A view whose field layout is empty counts as not shown, so every method that goes through
    // ShownView does nothing until the field is laid out.
    return view && view->FieldLayout().GetSize() > 0 ? view : nullptr;
}

bool GameBattleHost::IsScreenOpen()
{
    BattleScreen* screen = BattleScreen::Current();
    return screen && screen->IsOpen();
}

void GameBattleHost::RefreshSummary()
{
    if (BattleScreen* screen = BattleScreen::Current())
        screen->RefreshSummary();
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

bool GameBattleHost::ShowsShades()
{
    BattleView* view = BattleView::Current();
    return view && view->ShowsShades();
}

void GameBattleHost::LayoutField()
{
    if (BattleView* view = ShownView())
        view->LayoutField();
}

void GameBattleHost::RedrawCell(u8 x, u8 y)
{
    if (BattleView* view = ShownView())
        view->RedrawCell(x, y);
}

void GameBattleHost::ComputeHiddenCells()
{
    if (BattleView* view = ShownView())
        view->ComputeHiddenCells();
}

void GameBattleHost::FitToPicture()
{
    if (BattleView* view = ShownView())
        view->RedrawAll();
}

void GameBattleHost::InvalidateView()
{
    if (BattleView* view = ShownView())
        view->RefreshChanged();
}

Point GameBattleHost::GetScrollPosition()
{
    // This uses the current view directly, not ShownView, so it reads the scroll origin even
    // before the field has a layout.
    BattleView* view = BattleView::Current();
    return view ? view->ScrollOrigin() : Point();
}

void GameBattleHost::SetScrollPosition(i16 x, i16 y)
{
    if (BattleView* view = ShownView())
        view->SteerTo(x, y);
}

void GameBattleHost::SetDebugOverlay(u8 on)
{
    if (BattleView* view = BattleView::Current())
    {
        view->SetDebug(on != 0);
        view->Invalidate();
    }
}

void GameBattleHost::SetGrid(u8 on)
{
    if (BattleView* view = BattleView::Current())
    {
        view->SetGrid(on != 0);
        view->Invalidate();
    }
}

void GameBattleHost::PlaySound(Sound* sound)
{
    ::PlaySound(sound, false);
}

void GameBattleHost::FollowView(const Point& point)
{
    if (BattleView* view = ShownView())
        view->ScrollToward(point);
}

void GameBattleHost::CenterView(const Point& point)
{
    if (BattleView* view = ShownView())
        view->SteerCentreTo(point);
}

bool GameBattleHost::HasView()
{
    return ShownView() != nullptr;
}

u32 GameBattleHost::GetRotation()
{
    BattleView* view = ShownView();
    return view ? view->GetRotation() : 0;
}

Point GameBattleHost::FieldToScreen(u8 x, u8 y, u32 rotation)
{
    BattleView* view = ShownView();
    if (!view)
        return Point();
    const Point at = view->FieldToScreen(x, y, rotation);
    // The view's point is moved by its margins; for example, a point (10, 20) with margins 4 and 6
    // gives (14, 26), each truncated to i16.
    return Point(i16(at.x + view->LeftMargin()), i16(at.y + view->TopMargin()));
}

Size GameBattleHost::GetPictureSize()
{
    BattleView* view = ShownView();
    return view ? Size(view->PictureWidth(), view->PictureHeight()) : Size();
}

Timer* GameBattleHost::ShowAutomatic(Battle& battle)
{
    battle.SetSpeed(Battle::AutomaticSpeed);
    battle.Start();
    // The caller owns the reminder; RunBattle releases it once its loop ends.
    Timer* reminder =
        new MethodTimer<GameBattleHost>(LongBattlePeriod, true, this, &GameBattleHost::OnLongBattleTimer);
    // The reminder keeps the real clock: ticks that the battle makes slow are made up in full, so
    // that the window comes 2000 ms into the battle however long each tick took, not only once
    // enough ticks of at most 50 ms each were credited.
    reminder->SetMaxCatchUp(0);
    return reminder;
}

bool GameBattleHost::ShowOnScreen(Battle& battle)
{
    GameApplication* game = GameApplication::Current();
    if (!game)
        return false;
    // The map screen is closed before the battle screen is shown.
    if (MapScreen* map = MapScreen::Current(); map && map->IsOpen())
        map->Close();
    auto* screen = dynamic_cast<BattleScreen*>(game->ShowBattleScreen());
    if (!screen || screen->IsIncomplete())
        return false;
    screen->ShowBattle();
    // This succeeds only if the battle shown is still the current one and the screen actually
    // opened.
    return Battle::Current() == &battle && screen->IsOpen();
}

bool GameBattleHost::OpenBattleDialog()
{
    GameApplication* game = GameApplication::Current();
    Form* dialog = game ? game->Forms().ShowForm("BattleDialog") : nullptr;
    if (!dialog)
        return false;
    dialog->Open();
    // The dialog counts as shown only if Open left it open; otherwise RunBattle falls back to the
    // automatic run.
    return dialog->IsOpen();
}

void GameBattleHost::Finish(Battle& battle)
{
    // While the dialog is open, closing it is the whole finish, and the sides are not refreshed.
    if (IsDialogOpen())
    {
        BattleDialog::Current()->Close();
        return;
    }
    // The battle screen shows the outcome: the survivors wander.
    for (BattleSide* side : {battle.GetInvaderSide(), battle.GetDefenderSide()})
        if (side)
            side->Refresh();
}

BattleHost::Shown GameBattleHost::RunBattle(Battle& battle, BattleRunner::Presentation presentation)
{
    Application* application = Application::Current();
    if (!application)
        return Shown::No;
    // Automatic leaves this false, so the battle always takes the unwatched fast path below.
    bool shown = false;
    switch (presentation)
    {
    case BattleRunner::Presentation::Screen:
        shown = ShowOnScreen(battle);
        break;
    case BattleRunner::Presentation::Dialog:
        shown = OpenBattleDialog();
        break;
    case BattleRunner::Presentation::Automatic:
        break;
    }
    // Nobody watches it (or nothing could show it): it runs at once, at the fastest speed.
    Timer* reminder = !shown && Battle::Current() == &battle ? ShowAutomatic(battle) : nullptr;
    // A game that ends meanwhile deletes the battle: it is then no longer the current one.
    const Battle* running = &battle;
    // A quit already under way skips the loop altogether.
    bool quitting = application->IsQuitting();
    // Each pass processes events, and the battle advances through its timer in between; the loop
    // leaves once ProcessEvents reports a quit.
    while (!quitting && Battle::Current() == running && !battle.HasEnded())
        quitting = application->ProcessEvents();
    if (reminder)
        reminder->Release();
    // Finish runs only for a battle that was shown and is still current, since a deleted battle
    // must not be touched.
    if (shown && Battle::Current() == running)
        Finish(battle);
    // The reminder's window goes with the battle, so that a game nobody watches moves on.
    LongBattleDialog::CloseShown();
    // Shown::No is returned only when there is no application; a quit during the loop gives
    // Quitting, and everything else gives Ended.
    return quitting ? Shown::Quitting : Shown::Ended;
}
