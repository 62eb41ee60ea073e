/*
 * Answers the commands of the "session" console service, reading each line as words through
 * ConsoleLine and acting on the owning session. Replies go to the asking console, except a save's
 * result, which is broadcast.
 */
#include "world/console/SessionConsole.h"

#include "world/console/ConsoleLine.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/session/Session.h"
#include "world/session/SessionHost.h"

SessionConsole::SessionConsole(Session* session) : Service("session", "session>"), owner(session) {}

SessionConsole::~SessionConsole() = default;

void SessionConsole::HandleLine(ServiceSession& session, const char* text)
{
    ConsoleLine line(text);
    // A blank line gets no answer at all, not even "command not recognized".
    if (line.Count() == 0)
        return;
    // Only "debug off" clears the flag; "debug" alone or followed by any other word sets it to 1.
    if (line.Is(0, "debug"))
        owner->SetDebugFlag(line.Is(1, "off") ? 0 : 1);
    else if (line.Is(0, "list"))
        for (Player* player : owner->GetPlayers())
        {
            Character* character = player->GetCharacter();
            // A missing id or name prints as empty text, so a player without a character still
            // gets a line, reading just "=".
            String entry;
            (void)entry.Format("%s=%s", character && character->GetId() ? character->GetId() : "",
                               character && character->GetName() ? character->GetName() : "");
            SendTo(session, entry.CStr());
        }
    else if (line.Is(0, "turn"))
    {
        String turn;
        (void)turn.Format("%d", int(owner->GetTurnCounter()));
        SendTo(session, turn.CStr());
    }
    else if (line.Is(0, "save"))
    {
        SessionHost* host = SessionHost::Current();
        Broadcast(host && host->SaveSession() ? "session saved" : "session not saved");
    }
    else
        SendTo(session, "command not recognized");
}
