#pragma once

// What the battle needs of the screens, which sit above it: the timer that ticks the battle, which
// of the battle's forms are open, and the battle view. The screens derive one host and install it
// at start-up (see Hook); with none installed (tests, tools, headless runs) every call does nothing
// or answers none: no form is open, no timer runs (whoever runs the battle calls Battle::Tick
// itself), nothing is drawn or heard, and unit positions are reckoned without a view.
//
// The battle reaches the host only through Battle::Host(), and only from the battle layer; the
// screens reach the battle through Battle::Current().

#include "foundation/Hook.h"
#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Size.h"
#include "world/players/BattleRunner.h"

class Battle;
class Sound;

class BattleHost : public Hook<BattleHost>
{
public:
    // How an attack's battle went on the screens (RunBattle).
    enum class Shown : u8
    {
        // Nothing was shown: the caller runs the battle itself.
        No,
        // The battle ran on the screens until it ended.
        Ended,
        // The application began to quit during the battle.
        Quitting,
    };

    // The periodic timer whose every period calls Battle::Tick of the current battle; the period
    // in milliseconds. A started timer runs until stopped.
    virtual void StartTimer(u32 period);
    virtual void SetTimerPeriod(u32 period);
    virtual void StopTimer();

    // Whether the battle screen or the battle dialog is open.
    virtual bool IsScreenOpen();
    virtual bool IsDialogOpen();
    // Casualties happened: the battle screen's summary, or the battle dialog's two armies.
    virtual void RefreshSummary();
    virtual void RefreshArmies();

    // The battle view: whether it shades cells hidden behind higher ones (a changed cell then needs
    // the whole field laid out again); laying out the field, one cell's redraw, the hidden cells,
    // the scroll extent fitted to the picture, and the invalidation of the visible part.
    virtual bool ShowsShades();
    virtual void LayoutField();
    virtual void RedrawCell(u8 x, u8 y);
    virtual void ComputeHiddenCells();
    virtual void FitToPicture();
    virtual void InvalidateView();
    // The view's scroll position, and scrolling it (the shake after a fortress piece fell).
    virtual Point GetScrollPosition();
    virtual void SetScrollPosition(i16 x, i16 y);
    // The battle view's debug overlay (the selected units and their orders) and its grid, switched
    // on or off by the battle's console.
    virtual void SetDebugOverlay(u8 on);
    virtual void SetGrid(u8 on);
    // Plays the sound once on the battle screen.
    virtual void PlaySound(Sound* sound);
    // Moves the view a step toward the point, or centres it there (picture coordinates).
    virtual void FollowView(const Point& point);
    virtual void CenterView(const Point& point);

    // Whether a battle view exists; without one, units take their positions from the cell sizes
    // alone (rotation 0, no offset).
    virtual bool HasView();
    // The view's rotation in quarter turns (0-3).
    virtual u32 GetRotation();
    // The picture position of grid cell (x, y) under the rotation, the view's offset added.
    virtual Point FieldToScreen(u8 x, u8 y, u32 rotation);
    // The size of the view's picture, whose middle a side without units is followed to.
    virtual Size GetPictureSize();

    // Shows an attack's battle in the presentation asked for (the automatic one with its long-battle
    // reminder, the battle dialog, or the battle screen), starts it and runs the application's loop
    // until it ends or the application quits.
    virtual Shown RunBattle(Battle& battle, BattleRunner::Presentation presentation);
};
