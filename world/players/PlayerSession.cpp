#include "world/players/PlayerSession.h"

#include "world/players/Player.h"

PlayerSession* PlayerSession::current = nullptr;

PlayerSession::~PlayerSession()
{
    if (current == this)
        current = nullptr;
}

Player* CurrentPlayer()
{
    PlayerSession* session = PlayerSession::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

u16 CurrentTurn()
{
    PlayerSession* session = PlayerSession::Current();
    return session ? session->GetTurnCounter() : 1;
}

u8 CountLiveHumans()
{
    PlayerSession* session = PlayerSession::Current();
    u8 count = 0;
    for (u16 i = 0; session && i < session->PlayerCount(); i++)
    {
        Player* player = session->PlayerAt(i);
        if (player && player->IsHuman() && !player->IsVanished() && count < 0xFF)
            count++;
    }
    return count;
}
