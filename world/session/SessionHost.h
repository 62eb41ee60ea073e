#pragma once

// The application as the session sees it.
//
// The session starts and ends games, and a game's start, end and turn changes open the map
// screen, the turn dialog and the main screen, play sounds and write or delete the save files.
// All of that lives in higher layers, which install one SessionHost at start-up (see Hook); with
// none installed a session runs headless: nothing is shown and nothing is saved. Every operation of the base
// does nothing, so an installer overrides only what it provides. What the players and lands show during a
// game (the map view, the map screen's input and panels, the turn dialog, message boxes) goes through the
// world's GameScreens.

#include "foundation/Hook.h"
#include "foundation/Types.h"

class ScoreEntry;

class SessionHost : public Hook<SessionHost>
{
public:
    // The map screen: open it (a game starts or resumes); show another player's turn; close it.
    // The start of a turn shows through GameScreens::BeginTurn.
    virtual void ShowMapScreen();
    virtual void ShowOtherTurn();
    virtual void CloseMapScreen();
    // The running session is about to go (its destructor, while its players, lands and battle
    // still live): every screen and dialog that may show them is hidden, asking nothing and
    // needing no memory, so that none paints them once they are gone.
    virtual void CloseGameForms();
    // The main screen after a game: make it current, show the frame ("DefeatFrame",
    // "VictoryFrame") with the hall-of-fame entry of the victory (none when it did not rank),
    // open it.
    virtual void ShowMainScreen();
    virtual void ShowMainFrame(const char* frameName, ScoreEntry* fame);
    virtual void OpenMainScreen();
    virtual void PlaySound(const char* name);
    // The save files: write the running session (the previous save becomes the undo file), true
    // when it was written (headless nothing is); delete the save and the undo file.
    [[nodiscard]] virtual bool SaveSession();
    virtual void DeleteSave();
    virtual void DeleteUndo();
};
