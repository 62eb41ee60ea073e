#pragma once

// What the session asks of the game application: the map screen, its save files, its sounds, the
// start screen after a game (prepared, showing the victory or defeat page with the hall-of-fame
// entry of a victory, then opened), and the game's screens and dialogs closed as the session goes.
// Each goes to the current GameApplication, map screen, start screen or Application and does
// nothing while there is none. Installed by GameHooks: no one of those serves the hook alone, and
// the form viewer runs the screens over a session without a GameApplication.

#include "world/session/SessionHost.h"

class GameSessionHost : public SessionHost
{
public:
    // The map screen made ready from the form cache (the hidden forms released first) in the
    // display's stored orientation; the session opens it.
    void ShowMapScreen() override;
    void ShowOtherTurn() override;
    void CloseMapScreen() override;
    // Hides every open game screen and dialog (GameScreen, CommonDialog), the topmost first, with
    // every event held, so that it ends whatever their records connect to "Hide": the start
    // screen and the framework's own windows stay.
    void CloseGameForms() override;
    void ShowMainScreen() override;
    void ShowMainFrame(const char* frameName, ScoreEntry* fame) override;
    void OpenMainScreen() override;
    void PlaySound(const char* name) override;
    [[nodiscard]] bool SaveSession() override;
    void DeleteSave() override;
    void DeleteUndo() override;
};
