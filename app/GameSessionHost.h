#pragma once

// What the session asks of the game application: its save files, its sounds, and the start screen
// after a game. Each goes to the current GameApplication and does nothing while there is none; the
// screens' operations keep the base's until the screens exist. Installed by GameHooks.

#include "world/session/SessionHost.h"

class GameSessionHost : public SessionHost
{
public:
    void OpenMainScreen() override;
    void PlaySound(const char* name) override;
    bool SaveSession() override;
    void DeleteSave() override;
    void DeleteUndo() override;
};
