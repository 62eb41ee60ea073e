#pragma once

// What the session asks of the game application: the map screen, its save files, its sounds, and
// the start screen after a game. Each goes to the current GameApplication or the map screen and
// does nothing while there is none; the start screen's operations keep the base's until the start
// screen exists. Installed by GameHooks.

#include "world/session/SessionHost.h"

class GameSessionHost : public SessionHost
{
public:
    // The map screen made ready from the form cache (the hidden forms released first) in the
    // display's stored orientation; the session opens it.
    void ShowMapScreen() override;
    void ShowOtherTurn() override;
    void CloseMapScreen() override;
    // The start screen after a game: the hidden forms released (the closed map screen among them),
    // the start screen made ready from the form cache, the display upright.
    void ShowMainScreen() override;
    void OpenMainScreen() override;
    void PlaySound(const char* name) override;
    bool SaveSession() override;
    void DeleteSave() override;
    void DeleteUndo() override;
};
