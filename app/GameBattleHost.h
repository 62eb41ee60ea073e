#pragma once

// What the battle asks of the screens: the application timer that ticks the running battle, the
// battle screen and its battle view, and an attack's battle run on the application's loop.
// Installed by GameHooks.
//
// The view's operations go to the current battle view and do nothing (or answer none) without
// one; the screen's to the battle screen while it is open. Positions are the view's picture
// coordinates: the cell's corner under the rotation plus the margins.
//
// RunBattle shows an attack's battle in its presentation (Show...), runs the application's loop
// until the battle ends, the battle goes (a game that ends deletes it) or the program quits, then
// lets the presentation finish (Finish...):
// - Automatic (no person takes part): started at once at 200 ticks per second; every 2000 ms the
//   map screen offers its long-battle dialog (MapScreen::ShowLongBattleDialog, which waits while a
//   modal form is open). The reminder's timer makes up every millisecond of a slow tick (no cap
//   on catching up), so the 2000 ms are the clock's, however slowly the battle ticks.
// - Screen: the map screen closes and the battle screen shows the battle (BattleScreen::
//   ShowBattle), paused and unstarted until the player starts it; at its end the surviving units
//   of both sides wander while the outcome is shown (the attack closes the screen afterwards,
//   GameScreens::ReturnFromBattle). Without a battle screen to show it the battle runs as an
//   automatic one.
// - Dialog: the battle dialog opens over the map screen and the battle waits there for the
//   person to start it; at its end the dialog closes. Without the dialog's record the battle runs
//   as an automatic one.
// A battle that moved from the screen to the dialog ("QuickBattle") ends as a dialog's.
// Without an Application nothing is shown and the runner ticks the battle itself.

#include "battle/core/BattleHost.h"

class BattleView;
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

    bool IsScreenOpen() override;
    void RefreshSummary() override;
    // The battle dialog's.
    bool IsDialogOpen() override;
    void RefreshArmies() override;

    bool ShowsShades() override;
    void LayoutField() override;
    void RedrawCell(u8 x, u8 y) override;
    void ComputeHiddenCells() override;
    // The whole picture drawn again for the field laid out anew.
    void FitToPicture() override;
    // The view repaints what changed since its last frame.
    void InvalidateView() override;
    Point GetScrollPosition() override;
    void SetScrollPosition(i16 x, i16 y) override;
    void SetDebugOverlay(u8 on) override;
    void SetGrid(u8 on) override;
    void PlaySound(Sound* sound) override;
    void FollowView(const Point& point) override;
    void CenterView(const Point& point) override;
    // A battle view with a field laid out (between its load and unload).
    bool HasView() override;
    u32 GetRotation() override;
    Point FieldToScreen(u8 x, u8 y, u32 rotation) override;
    Size GetPictureSize() override;

    Shown RunBattle(Battle& battle, BattleRunner::Presentation presentation) override;

    // The battle's timer while it runs; null otherwise.
    Timer* BattleTimer() const { return battleTimer; }

private:
    void OnBattleTimer();
    void OnLongBattleTimer();
    // The battle view with a field laid out; null otherwise.
    static BattleView* ShownView();

    // The presentations' beginnings and ends; the timer of an automatic battle's reminder.
    Timer* ShowAutomatic(Battle& battle);
    bool ShowOnScreen(Battle& battle);
    // The battle dialog from the form cache, opened; false without its record.
    static bool OpenBattleDialog();
    void Finish(Battle& battle);

    Timer* battleTimer = nullptr;
};
