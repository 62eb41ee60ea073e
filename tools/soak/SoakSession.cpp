/*
 * A session of computer players that marks itself finished once at most one is alive.
 */
#include "tools/soak/SoakSession.h"

SoakSession::SoakSession(Map* map) : Session(ClassNameText, map)
{
    CreatePlayers();
}

SoakSession::SoakSession(u32 id, LoadTag tag) : Session(id, tag) {}

bool SoakSession::EndCheck()
{
    finished = CountLivePlayers() <= 1;
    return finished;
}
