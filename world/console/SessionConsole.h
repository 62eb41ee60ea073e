#pragma once

// The console service of the running session, "session": the debug flag (human turns end at
// once), the players, the turn counter, and saving the game. A save answers every connected
// console whether the game was written ("session saved") or not ("session not saved").

#include "foundation/console/Service.h"

class Session;

class SessionConsole : public Service
{
public:
    explicit SessionConsole(Session* session);
    ~SessionConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;

private:
    Session* owner;
};
