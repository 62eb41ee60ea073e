#pragma once

// The game's screens as the world sees them.
//
// The world and the turn logic call into the screens (message boxes, the map screen and its map
// view now; battle screens later) only through this hook, which the screens layer installs at
// start-up (see Hook). With none installed the world runs headless: nothing is shown and every
// question is answered 0 (no). Every operation of the base does nothing, so an installer overrides
// only what it provides. What the session asks of the application as a whole (opening screens,
// the save files, sounds) is the session's own hook, SessionHost.

#include "foundation/Hook.h"
#include "foundation/Types.h"

class Army;
class Land;
class Picture;
class Player;

class GameScreens : public Hook<GameScreens>
{
public:
    // Shows a message box with the caption, the text and an optional picture. Mode 0 is a notice
    // without buttons, 1 a question with yes and no, 2 a notice with a close button. Returns 1 when
    // the positive answer was given, else 0.
    virtual u8 RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode);

    // Marks the map view's area of the land's outline for repainting (its display state changed).
    virtual void InvalidateLand(Land* land);
    // The map view: repaint one land; repaint the whole view; fit the view to its picture again
    // and repaint it; blink a land that changes hands (a null player: it becomes free).
    virtual void DrawLand(Land* land);
    virtual void InvalidateMapView();
    virtual void RefitMapView();
    virtual void FlashCapture(Land* land, Player* newOwner);
    // The map view: centre the view on the land; make the land the selected one (none clears the
    // selection).
    virtual void ScrollToLand(Land* land);
    virtual void SelectLand(Land* land);

    // The map screen: show the start of the current player's turn; show the current player's own
    // screen again without a turn start (the player's name, flag, panels and layout, the actions at
    // the player's location); take input again (the session hands the turn over, then repaints
    // through Update); take no input until the next turn (a turn ended);
    // enable or disable the game menu's exit command; redraw the campaign-army panel; refresh the
    // selected land's panels and actions.
    virtual void BeginTurn();
    virtual void ShowCurrentPlayer();
    virtual void EnableMapScreen();
    virtual void DisableMapScreen();
    virtual void SetExitEnabled(bool enabled);
    virtual void RefreshCampaignArmy();
    virtual void RefreshLandInfo();
    // The map screen: show the text in the status line; hide and disable the action buttons (a
    // person watches another player's attack); redraw the treasury panel.
    virtual void SetStatus(const char* text);
    virtual void HideActions();
    virtual void RefreshStock();
    // Opens the turn dialog for the player with the text, modally: the device changes hands
    // during an attack, a person has lost the last stronghold, or a person has won.
    virtual void ShowTurnInfo(Player* player, const char* text);

    // Around a battle. The defend dialog for the attacked land (the current player attacks):
    // nonzero to fight, 0 to give the land up without a battle. The victory or defeat dialog with
    // the land and both sides' losses, modally. The map screen again after the battle: the music
    // restarts when the map screen stayed open; otherwise the battle screen closes and the map
    // screen is shown and refreshed.
    virtual u8 RunDefendDialog(Land* land);
    virtual void ShowBattleResult(bool victory, Land* land, const Army& attackerLosses,
                                  const Army& defenderLosses);
    virtual void ReturnFromBattle();

    // Repaints the screen once, so that it is current before a pause (a computer's end of turn).
    virtual void Update();
    // Opens the system dialog with the memory figures (the console's "memory").
    virtual void OpenSystemDialog();
};
