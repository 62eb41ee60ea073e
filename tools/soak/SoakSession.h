#pragma once

// The soak tool's session: computer players only, and the game ends when at most one of them is
// left alive (a session of the program ends in defeat when no person is left, which would be at
// once). Ending here only marks the session finished: it stays for the tool to report on.

#include "world/session/Session.h"

class SoakSession : public Session
{
public:
    static constexpr const char* ClassNameText = "SoakSession";

    // A new game: computer players up to "PlayersNumber".
    explicit SoakSession(Map* map);
    SoakSession(u32 id, LoadTag tag);

    bool IsFinished() const { return finished; }

protected:
    bool EndCheck() override;

private:
    bool finished = false;
};
